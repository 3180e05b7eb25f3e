#include "shell/program_icons.h"
QImage DrawProgramIcon(int, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(QColor(75, 85, 125));
  return image;
}
