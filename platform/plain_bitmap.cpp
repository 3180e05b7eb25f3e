/*
 * Decodes bitmap file bytes by hand. It checks the 14-byte file header and the 40-byte info
 * header, then reads the size, planes, bit depth and compression. It refuses every other layout,
 * any side above the limit, and pixel data that would run past the end. The accepted rows are then
 * copied top row first into opaque 0xffRRGGBB words.
 */
#include "platform/plain_bitmap.h"

#include <cstddef>

namespace platform {

namespace {

std::uint32_t PlainBitmapWord(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Little-endian: the bytes 36 00 00 00 give 0x36, that is 54.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// Larger than any picture a splash or an about box would show.
constexpr std::int64_t kPlainBitmapMaxSide = 16384;

}  // namespace

std::optional<PlainBitmap> DecodePlainBitmap(std::string_view bytes) {
  constexpr std::size_t kFileHeader = 14;
  constexpr std::size_t kInfoHeader = 40;
  if (bytes.size() < kFileHeader + kInfoHeader || bytes.substr(0, 2) != "BM") return std::nullopt;
  const std::uint32_t dataAt = PlainBitmapWord(bytes, 10, 4);
  const std::uint32_t infoSize = PlainBitmapWord(bytes, 14, 4);
  // Only the plain header: the larger ones may carry an alpha mask or colour space.
  if (infoSize != kInfoHeader) return std::nullopt;
  // Cast through int32 so that a negative height, which marks rows stored top-down, keeps its
  // sign.
  const auto width = static_cast<std::int64_t>(static_cast<std::int32_t>(PlainBitmapWord(bytes, 18, 4)));
  const auto height = static_cast<std::int64_t>(static_cast<std::int32_t>(PlainBitmapWord(bytes, 22, 4)));
  const std::uint32_t planes = PlainBitmapWord(bytes, 26, 2);
  const std::uint32_t bits = PlainBitmapWord(bytes, 28, 2);
  const std::uint32_t compression = PlainBitmapWord(bytes, 30, 4);
  if (planes != 1 || (bits != 24 && bits != 32) || compression != 0) return std::nullopt;
  const std::int64_t rows = height < 0 ? -height : height;
  if (width <= 0 || rows <= 0 || width > kPlainBitmapMaxSide || rows > kPlainBitmapMaxSide) return std::nullopt;
  const std::int64_t pixelBytes = bits / 8;
  // Each row is padded to a multiple of four bytes: a width of 3 at 24 bits is 9 bytes, stored as
  // 12.
  const std::int64_t stride = (width * pixelBytes + 3) / 4 * 4;
  // The data must start past both headers and hold every padded row. The sides are capped at
  // 16384, so the product fits easily in 64 bits.
  if (dataAt < kFileHeader + kInfoHeader ||
      static_cast<std::int64_t>(dataAt) + stride * rows > static_cast<std::int64_t>(bytes.size()))
    return std::nullopt;
  PlainBitmap picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(rows);
  picture.pixels.resize(static_cast<std::size_t>(width * rows));
  std::uint32_t* out = picture.pixels.data();
  for (std::int64_t y = 0; y < rows; ++y) {
    // Rows run upwards unless the height is negative.
    const std::int64_t fileRow = height < 0 ? y : rows - 1 - y;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data() + dataAt + fileRow * stride);
    // Pixels are stored blue, green, red; the fourth byte of a 32-bit pixel is skipped and alpha
    // is always set to 0xff.
    for (std::int64_t x = 0; x < width; ++x, in += pixelBytes)
      *out++ = 0xff000000u | (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
  }
  return picture;
}

}  // namespace platform
