#pragma once
// Uncompressed 24- and 32-bit bitmap files read without Qt's image readers,
// whose plug-in search costs a start more than the picture itself.
#include <QImage>
#include <string_view>

// The picture in the bytes of a bitmap file without compression, 24 or 32 bits
// a pixel, rows upwards or downwards, as an opaque RGB32 image; a null image
// for any other kind of file (which Qt's readers then take).
QImage ReadPlainBitmap(std::string_view bytes);

// The picture in the file: read plainly when it is such a bitmap, else by Qt.
QImage LoadBitmapPicture(const std::string& path);
