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
  if (picture_.isNull()) picture_ = DrawSplashPicture();
  setFixedSize(width, height);
  frame_ = new QGroupBox(this);
  frame_->setGeometry(1, 285, 297, 40);
  text_ = new QLabel(QString::fromStdString(current_), frame_);
  text_->setGeometry(6, 10, 285, 24);
  text_->setAlignment(Qt::AlignCenter);
  QPalette pal = text_->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  text_->setPalette(pal);
  if (QScreen* screen = QApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width / 2, height / 2));
  }
}

bool RGSplashWindow::SetText(const std::string& text) {
  if (platform::EqualsNoCase(text, current_)) return false;
  current_ = text;
  text_->setText(QString::fromStdString(text));
  frame_->repaint();
  ++repaints_;
  return true;
}

void RGSplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(75, 85, 125));
  painter.drawImage(QPoint(0, 0), picture_);
}
