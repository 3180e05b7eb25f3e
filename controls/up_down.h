#pragma once
// A pair of arrow buttons that propose a step (+1 up, -1 down) to their owner;
// the owner decides the new position and sets it.
#include <QWidget>
#include <functional>

class QToolButton;

namespace controls {

constexpr int kUpDownId = 150;

class RGUpDown : public QWidget {
 public:
  RGUpDown(QWidget* parent, int x, int y, int w, int h);
  int Position() const { return position_; }
  void SetPosition(int position) { position_ = position; }
  QToolButton* UpArrow() const { return up_; }
  QToolButton* DownArrow() const { return down_; }
  std::function<void(int step)> onDelta;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  int position_ = 0;
};

}  // namespace controls
