#pragma once
// Pictures the program writes for itself: saved through the safe save, and
// checked by decoding them, so that one left empty or cut short by a crash is
// made again rather than failing every window that paints with it.
#include <QImage>
#include <filesystem>

namespace platform::qt {

// Encodes the picture in the format ("BMP", "PNG") and saves it safely.
bool SaveImageSafely(const QImage& image, const std::filesystem::path& path, const char* format);

// Whether the file is there and decodes to a picture.
bool ImageFileDecodes(const std::filesystem::path& path);

}  // namespace platform::qt
