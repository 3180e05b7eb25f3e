#include "controls/mdi_frame_placement.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace controls {

MdiFramePlacement::MdiFramePlacement(QMdiSubWindow& frame, platform::WindowPlacement& placement)
    : frame_(&frame), watched_(&frame), placement_(placement) {
  frame.installEventFilter(this);
  Note(true);
}

MdiFramePlacement::~MdiFramePlacement() {
  // Also run while the frame is torn down, when it is no longer a sub-window.
  if (!frame_.isNull()) const_cast<QObject*>(watched_)->removeEventFilter(this);
}

bool MdiFramePlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
    Note(false);
  return QObject::eventFilter(watched, event);
}

void MdiFramePlacement::Note(bool settled) {
  if (frame_.isNull()) return;
  const int state = frame_->isMinimized() ? 0 : frame_->isMaximized() ? 2 : 1;
  if (state == 1 && placement_.state == 2) {
    // Put back to normal by the user, or by the client area because another
    // window opens maximised in front of it: known once that window is shown.
    if (!settled) {
      QTimer::singleShot(0, this, [this] { Note(true); });
      return;
    }
    if (QMdiArea* area = frame_->mdiArea())
      for (const QMdiSubWindow* other : area->subWindowList())
        if (other != frame_ && other->isMaximized()) return;
  }
  placement_.state = state;
  if (state == 1) {
    placement_.width = frame_->width();
    placement_.height = frame_->height();
  }
}

}  // namespace controls
