#pragma once
// The map's transfer data on the clipboard and in drag and drop: the "RodiVaz"
// text of copied lines and things under a MIME type of its own, with a picture
// of what was copied for programs that take only pictures.
#include <QImage>
#include <QMimeData>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace dungeons {

inline constexpr const char* kMapMimeType = "application/x-vellumar-rodivaz";

std::unique_ptr<QMimeData> MakeMapMimeData(const std::string& stream, const QImage& picture);
// The "RodiVaz" text of the data; nothing when it holds none.
std::optional<std::string> MapStreamOf(const QMimeData& data);
// Drags the data (taken over) out of `source`; how it was dropped.
Qt::DropAction RunMapDrag(QWidget* source, QMimeData* data);

}  // namespace dungeons
