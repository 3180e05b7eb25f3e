/*
 * Stacks two auto-repeating arrow buttons, each of which calls onDelta with +1 or -1 when onDelta
 * is set. The clicks never change the stored position; the owner sets it.
 */
#include "controls/up_down.h"

#include <QToolButton>

#include "controls/control_messages.h"

namespace controls {

RGUpDown::RGUpDown(QWidget* parent, int x, int y, int w, int h) : QWidget(parent) {
  SetControlId(this, kUpDownId);
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
  }
  connect(up_, &QToolButton::clicked, this, [this] {
    if (onDelta) onDelta(+1);
  });
  connect(down_, &QToolButton::clicked, this, [this] {
    if (onDelta) onDelta(-1);
  });
  setGeometry(x, y, w, h);
}

// The up arrow takes the top half and the down arrow the rest, so a height of 21 splits as 10 and
// 11.
void RGUpDown::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace controls
