/*
 * Shows a bar that tracks a step counter against a total set by SetTotal, and Step recomputes the
 * percentage after each step. EnableCancel adds the label and the button once. resizeEvent lays
 * out the children according to whether they exist. The Cancel button and a close request only set
 * a flag that the owner polls.
 */
#include "controls/progress_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "controls/control_look.h"

namespace controls {

RGProgressWindow::RGProgressWindow(QWidget* parent, int x, int y, int width, int height, const QString& title)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(title);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ButtonFace());
  setPalette(pal);
  gauge_ = new QProgressBar(this);
  gauge_->setObjectName(QStringLiteral("gauge"));
  gauge_->setRange(0, 100);
  gauge_->setValue(0);
  setGeometry(x, y, width, height);
  gauge_->setGeometry(0, 0, width, height);
}

void RGProgressWindow::SetTotal(int total) {
  total_ = total;
  // A new total restarts the count.
  count_ = 0;
  if (total_ > 0) {
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
  } else {
    gauge_->setRange(0, 0);  // no total to divide by: a busy bar
  }
}

void RGProgressWindow::Step() {
  ++count_;
  if (total_ <= 0) return;
  // Widened so that count * 100 cannot overflow int: 30 steps of 40 give 3000 / 40 = 75 per cent.
  const long long percent = static_cast<long long>(count_) * 100 / total_;
  // Steps beyond the total keep the bar full.
  gauge_->setValue(static_cast<int>(percent > 100 ? 100 : percent));
}

// A range of 0 to 0 is the busy bar that SetTotal sets.
int RGProgressWindow::Percent() const { return gauge_->maximum() == 0 ? -1 : gauge_->value(); }

void RGProgressWindow::EnableCancel() {
  if (cancel_) return;
  text_ = new QLabel(this);
  text_->setFont(GuiFont());
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    cancelled_ = true;
    // Disabled so that the request is made only once.
    cancel_->setEnabled(false);
  });
  text_->show();
  cancel_->show();
  // Called directly, so the new children are placed at once instead of at the next resize.
  resizeEvent(nullptr);
}

void RGProgressWindow::SetText(const QString& text) {
  if (text_) text_->setText(text);
}

void RGProgressWindow::resizeEvent(QResizeEvent* event) {
  // A null event comes from that direct call and has nothing to pass on.
  if (event) QWidget::resizeEvent(event);
  const int w = width();
  const int h = height();
  if (!cancel_) {
    gauge_->setGeometry(0, 0, w, h - 20);
    return;
  }
  text_->setGeometry(10, 8, w - 20, 20);
  gauge_->setGeometry(10, 32, w - 20, 24);
  cancel_->setGeometry(w / 2 - 40, h - 36, 80, 28);
}

void RGProgressWindow::closeEvent(QCloseEvent* event) {
  // The window goes with its work, not with a click on its frame.
  event->ignore();
  // Without a Cancel button, a close request does nothing at all.
  if (cancel_) cancelled_ = true;
}

}  // namespace controls
