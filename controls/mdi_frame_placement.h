#pragma once
// Follows a child window's frame in the client area and keeps the size and
// state the user left it in, for the next window of its kind to open in.
#include <QObject>
#include <QPointer>

#include "platform/window_settings.h"

class QMdiSubWindow;

namespace controls {

class MdiFramePlacement : public QObject {
 public:
  // Writes the frame's state and normal size into `placement`, which outlives this.
  MdiFramePlacement(QMdiSubWindow& frame, platform::WindowPlacement& placement);
  ~MdiFramePlacement() override;
  MdiFramePlacement(const MdiFramePlacement&) = delete;
  MdiFramePlacement& operator=(const MdiFramePlacement&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Note(bool settled);

  QPointer<QMdiSubWindow> frame_;
  // Compared with, never used: events still reach the filter while the frame is torn down.
  const QObject* watched_;
  platform::WindowPlacement& placement_;
};

}  // namespace controls
