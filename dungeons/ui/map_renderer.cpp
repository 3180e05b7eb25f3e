#include "dungeons/ui/map_renderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "controls/bitmap_drawing.h"
#include "dungeons/ui/map_pictures.h"
#include "platform/drawing_canvas.h"
#include "platform/qt/colors.h"
#include "platform/qt/painter_canvas.h"

namespace dungeons {

namespace {

constexpr int kFloorStep = 48;          // floor tiles lie this far apart
constexpr int kSelectionHandle = 5;     // the side of a selection handle
constexpr int kFloorPictureCount = 6;

QImage Keyed(const QImage& strip) {
  if (strip.isNull()) return {};
  QImage keyed = strip.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = controls::TransparentColor() & 0xFFFFFF;
  for (int y = 0; y < keyed.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      row[x] = (row[x] & 0xFFFFFF) == transparent ? 0u : (row[x] | 0xFF000000u);
  }
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::vector<QImage> CutFloors(const QImage& strip) {
  std::vector<QImage> floors;
  if (strip.isNull() || strip.width() < kFloorPictureCount) return floors;
  const int width = strip.width() / kFloorPictureCount;
  for (int i = 0; i < kFloorPictureCount; ++i) floors.push_back(strip.copy(i * width, 0, width, strip.height()));
  return floors;
}

QRect ToQRect(const TRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

QPolygon PolygonOf(const std::vector<TPoint>& points) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const auto& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

// A closed outline of four axis-parallel sides covers exactly its rectangle.
bool IsBox(const std::vector<TPoint>& points, QRect& box) {
  if (points.size() != 5 || points.front() != points.back()) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const TPoint& a = points[i];
    const TPoint& b = points[i + 1];
    if (a.x != b.x && a.y != b.y) return false;
  }
  int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
  for (const auto& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  // Two corners on each side: a true rectangle, not a folded line.
  int corners = 0;
  for (std::size_t i = 0; i < 4; ++i)
    corners += (points[i].x == left || points[i].x == right) && (points[i].y == top || points[i].y == bottom);
  if (corners != 4 || right <= left || bottom <= top) return false;
  box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  return true;
}

void CentredText(QPainter& p, const TRect& bounds, const QString& text, const QFont& font, const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  p.setBackgroundMode(Qt::TransparentMode);
  p.drawText(QRect(bounds.left, bounds.top, bounds.Width(), bounds.Height()),
             Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

QString FromStd(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Where a room's floor goes: its rectangle for a box, else its outline's area
// (empty when the outline holds none).
struct MapRoomArea {
  bool isBox = false;
  QRect box;
  QPainterPath path;
};

MapRoomArea MapRoomAreaOf(const TLine& line) {
  MapRoomArea area;
  area.isBox = IsBox(line.points, area.box);
  if (!area.isBox) {
    area.path.setFillRule(Qt::OddEvenFill);
    area.path.addPolygon(PolygonOf(line.points));
    area.path.closeSubpath();
  }
  return area;
}

void DrawMapOutline(QPainter& p, const TLine& line) {
  if (line.points.empty()) return;
  QPen pen(platform::qt::ColorFromColorRef(DrawnColor(line.penColor)), std::max(line.penSize, 1), Qt::SolidLine,
           Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  if (line.points.size() == 1)
    p.drawPoint(line.points[0].x, line.points[0].y);
  else
    p.drawPolyline(PolygonOf(line.points));
}

}  // namespace

void MapPictures::SetStrips(QImage thingStrip, QImage thingStripMono, const QImage& floorStrip,
                            const QImage& floorStripMono) {
  things = std::move(thingStrip);
  thingsMono = std::move(thingStripMono);
  thingsKeyed = Keyed(things);
  floors = CutFloors(floorStrip);
  floorsMono = CutFloors(floorStripMono);
}

MapPictures MapPictures::Load(const std::filesystem::path& folder) {
  auto read = [&folder](const char* name) { return QImage(QString::fromStdString((folder / name).string())); };
  MapPictures pictures;
  pictures.SetStrips(read("DungeonFeatures.bmp"), read("DungeonFeaturesBW.bmp"), read("DungeonDraw.bmp"),
                     read("DungeonDrawBW.bmp"));
  return pictures;
}

MapPictures MapPictures::Drawn() {
  MapPictures pictures;
  pictures.SetStrips(DrawThingStrip(false), DrawThingStrip(true), DrawFloorStrip(false), DrawFloorStrip(true));
  return pictures;
}

QFont MapLabelFont(int height) {
  // Verdana, bold, swiss family with fixed pitch.
  return platform::qt::PainterCanvas::FontFor(platform::CanvasFont{"Verdana", height, 8, 700, 0x21});
}

void DrawGrid(QPainter& p, int step, int width, int height) {
  if (step < 12 || step > 48) return;
  p.save();
  p.setPen(QPen(Qt::black, 1, Qt::DotLine));
  for (int y = 0; y < 2 * height; y += step) p.drawLine(0, y, 2 * width, y);
  for (int x = 0; x < 2 * width; x += step) p.drawLine(x, 0, x, 2 * height);
  p.restore();
}

void DrawMapLine(QPainter& p, const QImage& picture, const TLine& line) {
  DrawMapOutline(p, line);
  if (!line.label) return;
  // Drawn alone, without a picture, the line lies on white.
  const bool onWhite = picture.isNull() || (picture.valid(line.bounds.left, line.bounds.top) &&
                                            (picture.pixel(line.bounds.left, line.bounds.top) & 0xFFFFFF) == 0xFFFFFF);
  CentredText(p, line.bounds, FromStd(*line.label), MapLabelFont(16), onWhite ? Qt::black : Qt::white);
}

bool FillRoom(QPainter& p, TLine& line, int floor, bool mono, const MapDrawState& state) {
  if (!line.filled) return false;
  if (floor == -1) floor = line.floor;
  if (floor < 0) return false;
  line.UpdateRegion();
  const MapPictures* pictures = state.pictures;
  if (!pictures) return false;
  const std::vector<QImage>& tiles = (mono || state.monochrome) ? pictures->floorsMono : pictures->floors;
  if (floor >= static_cast<int>(tiles.size()) || tiles[static_cast<std::size_t>(floor)].isNull()) return false;
  const QImage& tile = tiles[static_cast<std::size_t>(floor)];

  p.save();
  p.setPen(Qt::NoPen);
  const MapRoomArea area = MapRoomAreaOf(line);
  if (area.isBox) {
    p.fillRect(area.box, Qt::white);
    p.setClipRect(area.box, Qt::IntersectClip);
  } else if (area.path.boundingRect().isEmpty()) {
    // A room without area is tiled within its bounds.
    line.UpdateBounds();
    if (line.bounds.IsEmpty()) {
      p.restore();
      return false;
    }
    p.setClipRect(ToQRect(line.bounds), Qt::IntersectClip);
  } else {
    p.fillPath(area.path, Qt::white);
    p.setClipPath(area.path, Qt::IntersectClip);
  }
  const int left = std::max(line.bounds.left, 0);
  const int top = std::max(line.bounds.top, 0);
  const int right = std::min(line.bounds.right, state.extent.right - 1);
  const int bottom = std::min(line.bounds.bottom, state.extent.bottom - 1);
  for (int y = top; y < bottom; y += kFloorStep)
    for (int x = left; x < right; x += kFloorStep) p.drawImage(QPoint(x, y), tile);
  p.restore();
  return true;
}

void RedrawRoomWalls(QPainter& p, const TLine& line) {
  const MapRoomArea area = MapRoomAreaOf(line);
  p.save();
  if (area.isBox)
    p.setClipRect(area.box, Qt::IntersectClip);
  else if (!area.path.boundingRect().isEmpty())
    p.setClipPath(area.path, Qt::IntersectClip);
  DrawMapOutline(p, line);
  p.restore();
}

void DrawRoomText(QPainter& p, const TLine& line) {
  // The number and the label are drawn over each other, in the picture's text colour.
  if (line.roomNumber > 0) CentredText(p, line.bounds, QString::number(line.roomNumber), MapLabelFont(14), Qt::black);
  if (line.label) CentredText(p, line.bounds, FromStd(*line.label), MapLabelFont(14), Qt::black);
}

TRect ThingBox(const TThing& thing) { return thing.region.IsEmpty() ? thing.bounds : thing.region.Box(); }

bool DrawMapThing(QPainter& p, const TThing& thing, const QImage& strip, const QImage& keyedStrip, int zoom) {
  if (strip.isNull() || keyedStrip.isNull()) return false;
  const int sourceX = 20 * thing.type;
  // Only the strip's own pixels can be drawn, however large the thing claims to be.
  const int w = std::min(thing.width, strip.width() - sourceX);
  const int h = std::min(thing.height, strip.height());
  if (w <= 0 || h <= 0) return true;
  const int side = zoom > 100 ? zoom / 100 : 1;
  if (thing.angle == 0.0f && side == 1) {
    p.drawImage(QPoint(thing.position.x, thing.position.y), keyedStrip, QRect(sourceX, 0, w, h));
    return true;
  }
  // Turned or enlarged pixels are placed one by one on a clear picture that is then laid over.
  const int reach = w + h + side;
  QImage layer(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32);
  layer.fill(Qt::transparent);
  const QRect destination(reach, reach, w, h);
  if (thing.angle == 0.0f)
    controls::DrawTransparentScaled(layer, strip, reach, reach, w, h, sourceX, side);
  else if (side == 1)
    controls::DrawRotatedBitmap(layer, strip, destination, thing.angle, sourceX);
  else
    controls::DrawRotatedScaled(layer, strip, destination, thing.angle, sourceX, side);
  p.drawImage(QPoint(thing.position.x - reach, thing.position.y - reach), layer);
  return true;
}

void DrawThingSelection(QPainter& p, const TThing& thing) {
  const TRect box = ThingBox(thing);
  const int s = kSelectionHandle;
  const int midX = (box.left + box.right) / 2 - s / 2, midY = (box.top + box.bottom) / 2 - s / 2;
  const int xs[3] = {box.left - s, midX, box.right};
  const int ys[3] = {box.top - s, midY, box.bottom};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      if (row != 1 || col != 1) p.fillRect(QRect(xs[col], ys[row], s, s), Qt::black);
}

void DrawMap(QImage& picture, TDrawDocument& doc, const MapDrawState& state, bool all, const QRect& rect) {
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setClipRect(rect);
  p.fillRect(rect, Qt::white);
  if (state.showGrid) DrawGrid(p, state.gridStep, picture.width(), picture.height());
  // A part redrawn after an edit skips the lines that cannot reach into it: they
  // would be clipped away whole. Labels may stick out of any bounds and are kept.
  std::vector<TLine*> reaching;
  reaching.reserve(doc.lines.size());
  for (auto& line : doc.lines) {
    line->UpdateBounds();
    if (!all && !line->label) {
      // A room's number is centred in the room but may be wider than a small one.
      const int pen = std::max(line->penSize, 1) + (line->roomNumber > 0 ? 24 : 0);
      const QRect reach = QRect(QPoint(line->bounds.left, line->bounds.top),
                                QPoint(line->bounds.right, line->bounds.bottom)).adjusted(-pen, -pen, pen, pen);
      if (!reach.intersects(rect)) continue;
    }
    reaching.push_back(line.get());
  }
  for (TLine* line : reaching) DrawMapLine(p, picture, *line);
  if (state.workingLine && !state.workingLine->points.empty()) DrawMapLine(p, picture, *state.workingLine);
  // A floor covers what earlier lines drew inside its room, never the room's own
  // walls; the numbers and labels come after every floor, so that a room too
  // small for its number shows it whole.
  std::vector<TLine*> floored;
  p.save();
  for (TLine* line : reaching) {
    if (!FillRoom(p, *line, -1, false, state)) continue;
    RedrawRoomWalls(p, *line);
    floored.push_back(line);
  }
  for (TLine* line : floored) DrawRoomText(p, *line);
  p.restore();
  const MapPictures* pictures = state.pictures;
  for (auto& thing : doc.things) {
    thing->UpdateBounds();
    if (!all) {
      const TRect box = ThingBox(*thing);
      // A thing is redrawn when it reaches into the rectangle.
      if (!(rect.left() < box.right && box.left < rect.right() + 1 && rect.top() < box.bottom &&
            box.top < rect.bottom() + 1))
        continue;
    }
    if (pictures) {
      // Things are drawn in colour; the black-and-white strip is for rooms' floors only.
      DrawMapThing(p, *thing, pictures->things, pictures->thingsKeyed, state.zoom);
    }
    if (thing->selected) DrawThingSelection(p, *thing);
  }
}

QImage RenderMapPicture(TDrawDocument& doc, const MapDrawState& state) {
  QImage picture(std::max(doc.pageWidth, 1), std::max(doc.pageHeight, 1), QImage::Format_RGB32);
  DrawMap(picture, doc, state, true, picture.rect());
  return picture;
}

}  // namespace dungeons
