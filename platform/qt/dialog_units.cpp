/*
 * Converts dialog-template coordinates to pixels. DialogUnitsOf measures a font's average letter
 * width and line height to get pixels per unit, ToPixels scales a template rectangle by those
 * values, and DialogFont supplies the font to measure.
 */
#include "platform/qt/dialog_units.h"

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

namespace platform::qt {

QRect DialogUnits::ToPixels(int left, int top, int width, int height) const {
  return QRect(static_cast<int>(std::lround(left * x)), static_cast<int>(std::lround(top * y)),
               static_cast<int>(std::lround(width * x)), static_cast<int>(std::lround(height * y)));
}

DialogUnits DialogUnitsOf(const QFont& font) {
  QFontMetricsF metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The average is taken over the 52 letters A-Z and a-z; an advance of 312 pixels gives 6, so x
  // becomes 1.5. A zero width or height keeps the struct's defaults.
  double average = metrics.horizontalAdvance(letters) / letters.size();
  DialogUnits units;
  if (average > 0) units.x = average / 4.0;
  if (metrics.height() > 0) units.y = metrics.height() / 8.0;
  return units;
}

QFont DialogFont() {
  QFont font = QApplication::font();
  font.setPointSize(8);
  return font;
}

}  // namespace platform::qt
