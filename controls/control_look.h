#pragma once
// The look every control shares: the label and number fonts, the configuration's
// text and input colours, the button-face background. The fonts the program was
// drawn for are not free; their stand-ins are chosen here and nowhere else.
#include <QColor>
#include <QFont>

namespace controls {

// Page labels (12 high) and small labels (10 high).
QFont LabelFont(int pixelHeight);
// The decorative face of track-bar values, challenge ratings and raised buttons.
QFont DisplayFont(int pixelHeight, int weight);
// The system's plain interface font, for check boxes.
QFont GuiFont();

QColor FontColor();   // the configuration's text colour
QColor InputColor();  // the configuration's colour of typed numbers
QColor ButtonFace();

}  // namespace controls
