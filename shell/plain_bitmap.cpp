#include "shell/plain_bitmap.h"

#include <QString>
#include <cstdint>
#include <cstring>

#include "platform/text_file.h"

namespace {

std::uint32_t PlainBitmapWord(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// Larger than any picture a splash or an about box would show.
constexpr std::int64_t kPlainBitmapMaxSide = 16384;

}  // namespace

QImage ReadPlainBitmap(std::string_view bytes) {
  constexpr std::size_t kFileHeader = 14;
  constexpr std::size_t kInfoHeader = 40;
  if (bytes.size() < kFileHeader + kInfoHeader || bytes.substr(0, 2) != "BM") return {};
  const std::uint32_t dataAt = PlainBitmapWord(bytes, 10, 4);
  const std::uint32_t infoSize = PlainBitmapWord(bytes, 14, 4);
  // Only the plain header: the larger ones may carry an alpha mask or colour space.
  if (infoSize != kInfoHeader) return {};
  const auto width = static_cast<std::int64_t>(static_cast<std::int32_t>(PlainBitmapWord(bytes, 18, 4)));
  const auto height = static_cast<std::int64_t>(static_cast<std::int32_t>(PlainBitmapWord(bytes, 22, 4)));
  const std::uint32_t planes = PlainBitmapWord(bytes, 26, 2);
  const std::uint32_t bits = PlainBitmapWord(bytes, 28, 2);
  const std::uint32_t compression = PlainBitmapWord(bytes, 30, 4);
  if (planes != 1 || (bits != 24 && bits != 32) || compression != 0) return {};
  const std::int64_t rows = height < 0 ? -height : height;
  if (width <= 0 || rows <= 0 || width > kPlainBitmapMaxSide || rows > kPlainBitmapMaxSide) return {};
  const std::int64_t pixelBytes = bits / 8;
  const std::int64_t stride = (width * pixelBytes + 3) / 4 * 4;
  if (dataAt < kFileHeader + kInfoHeader || static_cast<std::int64_t>(dataAt) + stride * rows > static_cast<std::int64_t>(bytes.size()))
    return {};
  QImage image(static_cast<int>(width), static_cast<int>(rows), QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (std::int64_t y = 0; y < rows; ++y) {
    // Rows run upwards unless the height is negative.
    const std::int64_t fileRow = height < 0 ? y : rows - 1 - y;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data() + dataAt + fileRow * stride);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (std::int64_t x = 0; x < width; ++x, in += pixelBytes) out[x] = qRgb(in[2], in[1], in[0]);
  }
  return image;
}

QImage LoadBitmapPicture(const std::string& path) {
  if (auto bytes = platform::ReadFileBytes(path, nullptr, std::size_t{64} << 20)) {
    QImage plain = ReadPlainBitmap(*bytes);
    if (!plain.isNull()) return plain;
  }
  QImage image;
  image.load(QString::fromStdString(path));
  return image;
}
