#pragma once
// The pictures of the map window's tool bar and the cursors of the drawing
// tools, drawn in code.
#include <QCursor>
#include <QImage>

namespace dungeons {

// A 24 x 24 picture of the map command on a transparent ground; null for a
// command without one.
QImage DrawMapCommandPicture(int commandId);
// The cursor of a drawing tool: 400 the pen, 402 the box, 403 line and polygon.
QCursor MapCursor(int cursorId);

}  // namespace dungeons
