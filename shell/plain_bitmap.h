#pragma once
// Bitmap pictures for the splash and about windows: plain bitmaps decoded by
// platform::DecodePlainBitmap, without Qt's image plug-in search; others by Qt.
#include <QImage>
#include <string>
#include <string_view>

// The picture in the bytes of a bitmap file without compression, 24 or 32 bits
// a pixel, rows upwards or downwards, as an opaque RGB32 image; a null image
// for any other kind of file (which Qt's readers then take).
QImage ReadPlainBitmap(std::string_view bytes);

// The picture in the file: read plainly when it is such a bitmap, else by Qt.
QImage LoadBitmapPicture(const std::string& path);
