// Decodes arbitrary bytes as a plain bitmap file: the header checks must refuse
// what would read past the bytes, and a picture decoded has one opaque pixel
// for each place of its width and height.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/plain_bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto picture = platform::DecodePlainBitmap(bytes);
  if (!picture) return 0;
  if (picture->width <= 0 || picture->height <= 0) std::abort();
  if (picture->pixels.size() != static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height))
    std::abort();
  for (std::uint32_t pixel : picture->pixels)
    if ((pixel >> 24) != 0xffu) std::abort();
  return 0;
}
