#include "shell/plain_bitmap.h"

#include <QString>
#include <optional>

#include "platform/plain_bitmap.h"
#include "platform/text_file.h"

QImage ReadPlainBitmap(std::string_view bytes) {
  const std::optional<platform::PlainBitmap> picture = platform::DecodePlainBitmap(bytes);
  if (!picture) return {};
  const QImage view(reinterpret_cast<const uchar*>(picture->pixels.data()), picture->width, picture->height,
                    picture->width * 4, QImage::Format_RGB32);
  return view.copy();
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
