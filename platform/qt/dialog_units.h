#pragma once
// Dialog templates give positions in dialog units: a quarter of the dialog font's
// average character width across and an eighth of its height down.
#include <QFont>
#include <QRect>

namespace platform::qt {

struct DialogUnits {
  double x = 1.5;  // pixels per horizontal unit
  double y = 1.625;  // pixels per vertical unit
  QRect ToPixels(int left, int top, int width, int height) const;
};

DialogUnits DialogUnitsOf(const QFont& font);

// The font dialogs are laid out in: the application's font at 8 points.
QFont DialogFont();

}  // namespace platform::qt
