/*
 * Packs map transfer data as MIME data with an optional picture, reads the map text back out of
 * MIME data, and runs a drag of such data from a widget.
 */
#include "dungeons/ui/map_clipboard.h"

#include <QDrag>
#include <QWidget>

namespace dungeons {

std::unique_ptr<QMimeData> MakeMapMimeData(const std::string& stream, const QImage& picture) {
  auto data = std::make_unique<QMimeData>();
  // The text is stored as raw bytes, keeping its exact size even if it holds zero bytes.
  data->setData(kMapMimeType, QByteArray(stream.data(), static_cast<qsizetype>(stream.size())));
  if (!picture.isNull()) data->setImageData(picture);
  return data;
}

std::optional<std::string> MapStreamOf(const QMimeData& data) {
  // Data without the map type gives nothing, so pasting a picture alone yields no lines.
  if (!data.hasFormat(kMapMimeType)) return std::nullopt;
  const QByteArray bytes = data.data(kMapMimeType);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Qt::DropAction RunMapDrag(QWidget* source, QMimeData* data) {
  auto* drag = new QDrag(source);
  drag->setMimeData(data);
  // The drag is parented to the source widget and offers copy, move and link, with copy as the
  // default.
  return drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}

}  // namespace dungeons
