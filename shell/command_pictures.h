#pragma once
// The tool bar's pictures, drawn in code: 24 x 24 pictograms on the light grey
// (192, 192, 192) that the tool bar treats as transparent.
#include <QImage>

// The picture of the command (QImage::Format_ARGB32), or a null image when the
// command has none. No pixel of the drawing itself is exactly the light grey.
QImage DrawCommandPicture(int commandId);
bool HasCommandPicture(int commandId);
