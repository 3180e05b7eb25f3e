#pragma once
// Uncompressed 24- and 32-bit bitmap files decoded without an image library, so
// that a start need not search for image plug-ins to show its splash picture.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct PlainBitmap {
  int width = 0;
  int height = 0;
  // Opaque 0xffRRGGBB pixels, the top row first.
  std::vector<std::uint32_t> pixels;
};

// The picture in the bytes of a bitmap file without compression, 24 or 32 bits
// a pixel, rows upwards or downwards; nothing for any other kind of file.
std::optional<PlainBitmap> DecodePlainBitmap(std::string_view bytes);

}  // namespace platform
