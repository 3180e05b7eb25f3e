#pragma once
// The program's own icons, drawn at any size on a transparent background.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <initializer_list>

class QPainter;
class QRectF;

enum ProgramIconId : int {
  IDI_PROGRAM = 1001,    // the program: a twenty-sided die
  IDI_CHARACTER = 1002,  // character windows: a person on a shield
};

// The icon at size x size pixels (16..256, clamped); a null image for an unknown id.
QImage DrawProgramIcon(int iconId, int size);

// The icon with a picture at each of the sizes; a size is drawn only when first
// asked for (a window that is never given its icon by the platform draws none),
// and any size asked gives what the icon of all those pictures gives.
QIcon ProgramIcon(int iconId, std::initializer_list<int> sizes);

// A twenty-sided die seen face on, filling the square in the middle of bounds:
// shaded faces of the given colour with edges of the edge colour, and "20" on
// the front face when numbered. The icon, the splash picture and the tool bar share it.
void PaintDie20(QPainter& painter, const QRectF& bounds, const QColor& face, const QColor& edge,
                double edgeWidth, bool numbered = false);
