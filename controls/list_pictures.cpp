#include "controls/list_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace controls {
namespace {

constexpr int kSize = 20;

void Box(QPainter& p, QColor fill) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(fill);
  p.drawRect(3, 3, 13, 13);
}

void Tick(QPainter& p, QColor colour) {
  p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath path;
  path.moveTo(5.5, 10);
  path.lineTo(8.5, 13.5);
  path.lineTo(14.5, 5.5);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void Disc(QPainter& p, QColor fill, bool ranked) {
  p.setPen(QPen(fill.darker(160), 1));
  p.setBrush(fill);
  p.drawEllipse(QRectF(3.5, 3.5, 13, 13));
  if (ranked) Tick(p, Qt::white);
}

QIcon DrawCheckListPicture(int image) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor classColour(40, 150, 60), crossColour(210, 160, 30);
  switch (image) {
    case 0:
      Box(p, Qt::white);
      break;
    case 1:
      Box(p, Qt::white);
      Tick(p, QColor(20, 90, 20));
      break;
    case 2:
      Box(p, QColor(225, 225, 225));
      Tick(p, QColor(110, 110, 110));
      break;
    case 4:
      Disc(p, classColour, false);
      break;
    case 5:
      Disc(p, crossColour, false);
      break;
    case 6:
      p.setPen(QPen(QColor(190, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(5, 5, 15, 15);
      p.drawLine(15, 5, 5, 15);
      break;
    case 7:
      Disc(p, classColour, true);
      break;
    case 8:
      Disc(p, crossColour, true);
      break;
    default:
      break;
  }
  return QIcon(pixmap);
}

}  // namespace

QIcon CheckListPicture(int image) {
  // Each picture is drawn once: lists set one on every row at every refill.
  // Kept to the end of the process, as Qt's own globals go before statics would.
  // Numbers without a picture of their own share the last, blank one.
  static auto* drawn = new std::array<QIcon, kCheckImageCount + 1>;
  const std::size_t slot = image >= 0 && image < kCheckImageCount ? static_cast<std::size_t>(image) : kCheckImageCount;
  if ((*drawn)[slot].isNull()) (*drawn)[slot] = DrawCheckListPicture(image);
  return (*drawn)[slot];
}

}  // namespace controls
