/*
 * Builds a frameless, always-on-top window that shows a picture and a framed line of progress
 * text. The picture comes from a bitmap file, or is drawn when that file cannot be loaded. SetText
 * changes the label only when the new text differs, ignoring case. Repaints of the frame are
 * limited by one frame interval that every window shares: a text that comes too early is held
 * until a later SetText or ShowHeldText finds the interval has passed.
 */
#include "shell/splash_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "platform/case_fold.h"
#include "shell/plain_bitmap.h"
#include "shell/splash_picture.h"

RGSplashWindow::RGSplashWindow(const std::string& picture, int width, int height)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(QStringLiteral("Loading..."));
  picture_ = LoadBitmapPicture(picture);
  // A bitmap that cannot be loaded gives a null image, so the drawn picture stands in.
  if (picture_.isNull()) picture_ = DrawSplashPicture();
  setFixedSize(width, height);
  frame_ = new QGroupBox(this);
  // The box starts at y 285, the same as kSplashProgressTop, so it covers only the plain foot of
  // the 300-pixel-wide picture.
  frame_->setGeometry(1, 285, 297, 40);
  text_ = new QLabel(QString::fromStdString(current_), frame_);
  text_->setGeometry(6, 10, 285, 24);
  text_->setAlignment(Qt::AlignCenter);
  QPalette pal = text_->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  text_->setPalette(pal);
  if (QScreen* screen = QApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    // With a 300 x 328 window and an area centred at (960, 520), the top-left corner goes to (810,
    // 356).
    move(area.center() - QPoint(width / 2, height / 2));
  }
}

namespace {

std::chrono::steady_clock::duration& SplashFrameInterval() {
  // This static is shared by every splash window and starts at 16 ms.
  static std::chrono::steady_clock::duration interval = std::chrono::milliseconds(16);
  return interval;
}

}  // namespace

void RGSplashWindow::SetFrameInterval(std::chrono::steady_clock::duration interval) {
  SplashFrameInterval() = interval;
}

bool RGSplashWindow::SetText(const std::string& text) {
  if (platform::EqualsNoCase(text, current_)) return false;
  current_ = text;
  text_->setText(QString::fromStdString(text));
  // held_ is set before the repaint is tried, so a repaint that is skipped leaves the text marked
  // as held.
  held_ = true;
  RepaintWhenAFrameHasPassed();
  return true;
}

void RGSplashWindow::ShowHeldText() {
  if (held_) RepaintWhenAFrameHasPassed();
}

void RGSplashWindow::RepaintWhenAFrameHasPassed() {
  const auto now = std::chrono::steady_clock::now();
  // The first repaint always goes through. After that, with 16 ms, a text set 5 ms after the last
  // repaint returns here unpainted.
  if (repaints_ > 0 && now - lastRepaint_ < SplashFrameInterval()) return;
  frame_->repaint();
  lastRepaint_ = now;
  held_ = false;
  ++repaints_;
}

void RGSplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(75, 85, 125));
  painter.drawImage(QPoint(0, 0), picture_);
}
