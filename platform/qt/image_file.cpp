/*
 * Saves generated pictures by encoding them in memory first and handing the bytes to
 * SaveFileAtomically. A stored picture is checked by decoding it fully.
 */
#include "platform/qt/image_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <string_view>

#include "platform/text_file.h"

namespace platform::qt {

bool SaveImageSafely(const QImage& image, const std::filesystem::path& path, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Because the picture is encoded into memory first, a failed encode returns false before the
  // file on disk is touched.
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) return false;
  return SaveFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool ImageFileDecodes(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  QImageReader reader(QString::fromStdString(path.string()));
  // A file that exists but is empty or cut short reads as a null image, so it counts as not
  // decoding.
  return !reader.read().isNull();
}

}  // namespace platform::qt
