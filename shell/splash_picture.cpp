#include "shell/splash_picture.h"
QImage DrawSplashPicture() {
  QImage image(300, 328, QImage::Format_ARGB32);
  image.fill(QColor(75, 85, 125));
  return image;
}
