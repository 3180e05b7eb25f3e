/*
 * Reads a bitmap file into a QImage by trying platform::DecodePlainBitmap first and Qt's own image
 * loader second. A decoded image keeps the decoder's pixel buffer as its own storage.
 */
#include "shell/plain_bitmap.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/plain_bitmap.h"
#include "platform/text_file.h"

QImage ReadPlainBitmap(std::string_view bytes) {
  std::optional<platform::PlainBitmap> picture = platform::DecodePlainBitmap(bytes);
  if (!picture) return {};
  // The image takes the decoded pixels over rather than copying them.
  auto* pixels = new std::vector<std::uint32_t>(std::move(picture->pixels));
  // Each row is width times four bytes, one RGB32 pixel each. The cleanup function deletes the
  // heap vector once the last QImage sharing the buffer lets go of it.
  return QImage(
      reinterpret_cast<uchar*>(pixels->data()), picture->width, picture->height, picture->width * 4,
      QImage::Format_RGB32, [](void* held) { delete static_cast<std::vector<std::uint32_t>*>(held); }, pixels);
}

QImage LoadBitmapPicture(const std::string& path) {
  // A failure to read the bytes, or to decode them, leaves the picture to Qt's loader below.
  if (auto bytes = platform::ReadFileBytes(path, nullptr, std::size_t{64} << 20)) {
    QImage plain = ReadPlainBitmap(*bytes);
    if (!plain.isNull()) return plain;
  }
  // When Qt cannot read the file either, the result is a null image.
  QImage image;
  image.load(QString::fromStdString(path));
  return image;
}
