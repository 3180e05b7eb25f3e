/*
 * Paints the map's thing strip and floor-tile strip in code, and can write both as BMP files.
 * DrawThingStrip lays out one kThingCell-wide cell per thing type. It translates and clips the
 * painter for each cell, so every Draw* helper works in cell coordinates 0 to 19, using colours
 * from the ThingInk passed in. DrawFloorStrip first sets every pixel of each 48-pixel tile from
 * seeded noise, then paints pattern strokes over most tiles. WriteMissingMapPictures writes
 * whichever of the four files does not decode.
 */
#include "dungeons/ui/map_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cstdint>

#include "controls/bitmap_drawing.h"
#include "dungeons/map_object.h"
#include "platform/qt/image_file.h"
#include "platform/text_file.h"

namespace dungeons {

namespace {

// Colours of one strip: the colour pictures and their black-and-white forms
// share every drawing step and differ only here.
struct ThingInk {
  // One colour per role; every drawing helper takes its colours only from these fields.
  QColor line, wood, water, waterLight, stone, stoneDark, fire, soot;
};

ThingInk ColourInk() {
  return {QColor(30, 24, 18),   QColor(139, 90, 43),  QColor(46, 104, 176), QColor(132, 182, 230),
          QColor(168, 166, 158), QColor(104, 102, 98), QColor(240, 128, 24), QColor(58, 52, 48)};
}

ThingInk MonoInk() {
  const QColor black(0, 0, 0), white(255, 255, 255);
  // The values follow the field order. Wood, water, stone and fire become white, while the line,
  // the light water strokes, dark stone and soot become black, so each part keeps a contrasting
  // edge.
  return {black, white, white, black, white, black, white, black};
}

void Outline(QPainter& p, const ThingInk& ink) {
  p.setPen(QPen(ink.line, 1));
}

void DrawDoor(QPainter& p, const ThingInk& ink, bool secret) {
  // A door leaf across the wall line, with its swing as a quarter arc.
  Outline(p, ink);
  p.setBrush(secret ? Qt::NoBrush : QBrush(ink.wood));
  // A secret door is an unfilled, dashed leaf marked with an S; an ordinary door is a wood-filled
  // leaf with a hinge stroke at x 4.
  if (secret) p.setPen(QPen(ink.line, 1, Qt::DashLine));
  p.drawRect(1, 7, 17, 5);
  if (secret) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    // Text antialiasing is separate from the Antialiasing hint turned off in DrawThingStrip.
    // Without this setting, the edges of the S could blend with the strip's transparent fill
    // colour.
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(ink.line);
    p.drawText(QRect(0, 5, 20, 10), Qt::AlignCenter, QStringLiteral("S"));
  } else {
    p.drawLine(4, 7, 4, 12);
  }
}

void DrawPool(QPainter& p, const ThingInk& ink, int side) {
  // Centres a square of `side` pixels in the cell: side 18 gives o = 1 and side 10 gives o = 5.
  // The rectangle is drawn with side - 1 because a 1-pixel outline covers one pixel more than the
  // rectangle's width.
  const int o = (kThingCell - side) / 2;
  Outline(p, ink);
  p.setBrush(ink.water);
  p.drawRect(o, o, side - 1, side - 1);
  p.setPen(QPen(ink.waterLight, 1));
  // Two ripples, each a third of the side long. For side 18 they run from (3, 7) to (9, 7) and
  // from (10, 13) to (16, 13).
  const int w = side / 3;
  p.drawLine(o + 2, o + side / 3, o + 2 + w, o + side / 3);
  p.drawLine(o + side / 2, o + 2 * side / 3, o + side / 2 + w, o + 2 * side / 3);
}

void DrawStatue(QPainter& p, const ThingInk& ink) {
  Outline(p, ink);
  p.setBrush(ink.stone);
  p.drawRect(3, 3, 13, 13);
  p.setBrush(ink.stoneDark);
  p.drawEllipse(QPoint(10, 7), 2, 2);
  p.drawRect(8, 10, 4, 5);
}

void DrawTable(QPainter& p, const ThingInk& ink, bool round, int side) {
  const int o = (kThingCell - side) / 2;
  Outline(p, ink);
  p.setBrush(ink.wood);
  if (round)
    p.drawEllipse(o, o, side - 1, side - 1);
  else
    p.drawRect(o, o, side - 1, side - 1);
  // The grain of the top.
  p.setPen(QPen(ink.line, 1, Qt::DotLine));
  // The grain runs along the middle row, y 10. For side 16 (o = 2) it goes from x 5 to x 14.
  p.drawLine(o + 3, kThingCell / 2, o + side - 4, kThingCell / 2);
}

void DrawFireplace(QPainter& p, const ThingInk& ink) {
  Outline(p, ink);
  p.setBrush(ink.stone);
  p.drawRect(1, 1, 17, 9);
  p.setBrush(ink.soot);
  p.drawRect(4, 3, 11, 6);
  QPainterPath flame;
  flame.moveTo(6, 9);
  flame.lineTo(8, 4);
  flame.lineTo(10, 7);
  flame.lineTo(12, 3);
  flame.lineTo(14, 9);
  flame.closeSubpath();
  // The flame uses the fire colour for both pen and fill. Outline then restores the line pen for
  // the hearth below.
  p.setPen(QPen(ink.fire, 1));
  p.setBrush(ink.fire);
  p.drawPath(flame);
  // The hearth stones in front.
  Outline(p, ink);
  p.setBrush(ink.stone);
  p.drawRect(1, 11, 17, 4);
}

void DrawSpiralStairs(QPainter& p, const ThingInk& ink) {
  Outline(p, ink);
  p.setBrush(ink.stone);
  p.drawEllipse(1, 1, 17, 17);
  for (int step = 0; step < 8; ++step) {
    static constexpr std::array<QPoint, 8> rim{QPoint(10, 1), QPoint(16, 4), QPoint(18, 10), QPoint(16, 16),
                                               QPoint(10, 18), QPoint(4, 16), QPoint(1, 10), QPoint(4, 4)};
    // Eight spokes from the centre to fixed rim points divide the round stair into steps.
    p.drawLine(QPoint(10, 10), rim[static_cast<std::size_t>(step)]);
  }
  p.setBrush(ink.stoneDark);
  p.drawEllipse(QPoint(10, 10), 2, 2);
}

void DrawCommonStairs(QPainter& p, const ThingInk& ink) {
  Outline(p, ink);
  p.setBrush(ink.stone);
  p.drawRect(2, 1, 15, 17);
  // Treads at y 4, 7, 10, 13 and 16.
  for (int y = 4; y < 18; y += 3) p.drawLine(2, y, 17, y);
  // The arrow points up the flight.
  p.drawLine(10, 15, 10, 5);
  p.drawLine(10, 5, 8, 7);
  p.drawLine(10, 5, 12, 7);
}

// Type 0 and any type not listed draw nothing, so the cell keeps the strip's fill colour.
void DrawThing(QPainter& p, const ThingInk& ink, int type) {
  switch (type) {
    case 1: DrawDoor(p, ink, false); break;
    case 2: DrawDoor(p, ink, true); break;
    case 3: DrawPool(p, ink, 18); break;
    case 4: DrawPool(p, ink, 10); break;
    case 5: DrawStatue(p, ink); break;
    case 6: DrawTable(p, ink, false, 16); break;
    case 7: DrawTable(p, ink, false, 10); break;
    case 8: DrawTable(p, ink, true, 16); break;
    case 9: DrawTable(p, ink, true, 10); break;
    case 10: DrawFireplace(p, ink); break;
    case 11: DrawSpiralStairs(p, ink); break;
    case 12: DrawCommonStairs(p, ink); break;
    default: break;  // "None" stays empty.
  }
}

// A small fixed generator: the tiles look the same on every machine and every start.
class TileNoise {
 public:
  explicit TileNoise(std::uint32_t seed) : state_(seed) {}
  int Next(int range) {
    // Unsigned arithmetic wraps modulo 2^32. The low 8 bits are dropped before the remainder
    // because in this kind of step the lowest bits repeat with short periods. `range` must be
    // positive, since zero would divide by zero.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(range));
  }

 private:
  std::uint32_t state_;
};

QColor Shade(const QColor& base, int delta) {
  // Each channel moves by `delta` and is held within 0 to 255; for example, (150, 120, 104) with
  // -10 gives (140, 110, 94). Alpha is not carried over.
  auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  return QColor(clamp(base.red() + delta), clamp(base.green() + delta), clamp(base.blue() + delta));
}

// Speckles every pixel of the tile around a base colour; in black and white a
// few pixels turn black instead.
void Speckle(QImage& image, int x0, const QColor& base, int spread, bool mono, int monoDensity, std::uint32_t seed) {
  TileNoise noise(seed);
  for (int y = 0; y < kFloorTile; ++y)
    for (int x = 0; x < kFloorTile; ++x) {
      if (mono) {
        // A pixel turns black when Next returns 0, about one pixel in `monoDensity`; for 60 that
        // is roughly one in sixty.
        image.setPixel(x0 + x, y, noise.Next(monoDensity) == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      } else {
        // Next(2 * spread + 1) - spread gives an offset from -spread to +spread; for spread 10
        // that is -10 to 10.
        image.setPixel(x0 + x, y, Shade(base, noise.Next(2 * spread + 1) - spread).rgb());
      }
    }
}

// Courses of bricks that repeat every tile, so tiles join without seams.
void DrawBricks(QPainter& p, int x0, int course, int length, const QColor& mortar) {
  p.setPen(QPen(mortar, 1));
  for (int row = 0; row * course < kFloorTile; ++row) {
    const int y = row * course;
    p.drawLine(x0, y, x0 + kFloorTile - 1, y);
    const int shift = (row % 2) * (length / 2);
    for (int x = shift; x < kFloorTile; x += length) p.drawLine(x0 + x, y, x0 + x, y + course - 1);
  }
}

void DrawRoughStone(QPainter& p, int x0, const QColor& crack) {
  // Irregular joints meeting at fixed points that wrap around the tile edges.
  static constexpr std::array<QPoint, 14> joints{
      QPoint(0, 10),  QPoint(14, 6),  QPoint(30, 12), QPoint(47, 10), QPoint(9, 28),  QPoint(24, 24), QPoint(40, 30),
      QPoint(0, 34),  QPoint(16, 40), QPoint(33, 44), QPoint(47, 34), QPoint(14, 0),  QPoint(30, 0),  QPoint(16, 47)};
  static constexpr std::array<std::array<int, 2>, 17> cracks{{{0, 1},  {1, 2},  {2, 3},  {1, 11}, {2, 12},
                                                              {0, 4},  {4, 5},  {5, 2},  {5, 6},  {6, 3},
                                                              {4, 7},  {7, 8},  {8, 9},  {9, 10}, {6, 10},
                                                              {8, 13}, {5, 8}}};
  p.setPen(QPen(crack, 1));
  for (const auto& c : cracks) {
    // Each crack joins two joints by their index in the table, offset to the tile at x0.
    const QPoint a = joints[static_cast<std::size_t>(c[0])], b = joints[static_cast<std::size_t>(c[1])];
    p.drawLine(x0 + a.x(), a.y(), x0 + b.x(), b.y());
  }
}

void DrawGrassBlades(QPainter& p, int x0, const QColor& blade, std::uint32_t seed, int count) {
  TileNoise noise(seed);
  p.setPen(QPen(blade, 1));
  for (int i = 0; i < count; ++i) {
    // A blade's base y lies between 3 and 47, so its tip, 3 pixels higher, never goes above row 0.
    const int x = noise.Next(kFloorTile), y = noise.Next(kFloorTile - 3) + 3;
    // The tip leans -1, 0 or +1 and wraps within the tile. Adding kFloorTile keeps the operand
    // non-negative when x is 0 and the lean is -1.
    p.drawLine(x0 + x, y, x0 + (x + noise.Next(3) - 1 + kFloorTile) % kFloorTile, y - 3);
  }
}

void DrawPebbles(QPainter& p, int x0, bool mono, std::uint32_t seed) {
  TileNoise noise(seed);
  for (int i = 0; i < 22; ++i) {
    // Positions from 0 to 43 with a size of 2 to 4 keep each pebble inside the 48-pixel tile.
    const int x = noise.Next(kFloorTile - 4), y = noise.Next(kFloorTile - 4);
    const int size = 2 + noise.Next(3);
    p.setPen(QPen(mono ? QColor(0, 0, 0) : QColor(70, 66, 60), 1));
    // The pen and brush are set inside the loop because each pebble gets its own shade; in black
    // and white every pebble is white with a black outline.
    p.setBrush(mono ? QColor(255, 255, 255) : Shade(QColor(150, 146, 138), noise.Next(40) - 20));
    p.drawEllipse(x0 + x, y, size, size);
  }
}

}  // namespace

// RGB32 has no alpha, so the unpainted parts keep TransparentColor(). Antialiasing is off so that
// no edge pixel blends into that colour. Each cell is drawn between save and restore with its own
// translation and clip; type 3, for example, lands at x 60 to 79.
QImage DrawThingStrip(bool mono) {
  QImage strip(kThingCell * kThingTypeCount, kThingCell, QImage::Format_RGB32);
  strip.fill(controls::TransparentColor());
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing, false);
  const ThingInk ink = mono ? MonoInk() : ColourInk();
  for (int type = 0; type < kThingTypeCount; ++type) {
    p.save();
    p.translate(type * kThingCell, 0);
    p.setClipRect(0, 0, kThingCell, kThingCell);
    DrawThing(p, ink, type);
    p.restore();
  }
  return strip;
}

QImage DrawFloorStrip(bool mono) {
  QImage strip(kFloorTile * kFloorTileCount, kFloorTile, QImage::Format_RGB32);
  strip.fill(Qt::white);
  const QColor black(0, 0, 0);
  // Masonry 1: small bricks; Masonry 2: large flagstones.
  Speckle(strip, 0, QColor(150, 120, 104), 10, mono, 60, 11u);
  Speckle(strip, kFloorTile, QColor(158, 156, 148), 8, mono, 60, 12u);
  Speckle(strip, 2 * kFloorTile, QColor(118, 114, 106), 16, mono, 14, 13u);
  Speckle(strip, 3 * kFloorTile, QColor(84, 140, 60), 14, mono, 40, 14u);
  Speckle(strip, 4 * kFloorTile, QColor(140, 104, 66), 14, mono, 9, 15u);
  Speckle(strip, 5 * kFloorTile, QColor(132, 100, 70), 12, mono, 12, 16u);
  // The painter is opened only after every setPixel call, so direct pixel writes and painting do
  // not overlap on the same image.
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing, false);
  DrawBricks(p, 0, 8, 16, mono ? black : QColor(96, 76, 66));
  DrawBricks(p, kFloorTile, 24, 24, mono ? black : QColor(92, 90, 86));
  DrawRoughStone(p, 2 * kFloorTile, mono ? black : QColor(62, 58, 54));
  DrawGrassBlades(p, 3 * kFloorTile, mono ? black : QColor(44, 100, 34), 21u, mono ? 26 : 90);
  DrawPebbles(p, 5 * kFloorTile, mono, 22u);
  return strip;
}

int WriteMissingMapPictures(const std::filesystem::path& folder) {
  struct Picture {
    const char* name;
    // Each entry pairs a drawing function with the mono flag it is called with.
    QImage (*draw)(bool);
    bool mono;
  };
  static constexpr std::array<Picture, 4> pictures{{{"DungeonFeatures.bmp", &DrawThingStrip, false},
                                                    {"DungeonFeaturesBW.bmp", &DrawThingStrip, true},
                                                    {"DungeonDraw.bmp", &DrawFloorStrip, false},
                                                    {"DungeonDrawBW.bmp", &DrawFloorStrip, true}}};
  int written = 0;
  std::error_code ec;
  // Written only where no picture decodes: nothing anyone saved is lost, and no question is asked.
  const platform::UnguardedSaves ownPictures;
  for (const auto& picture : pictures) {
    const std::filesystem::path path = folder / picture.name;
    // A picture of the user's own is kept; one that no longer decodes (left empty by a crash) is made again.
    if (platform::qt::ImageFileDecodes(path)) continue;
    // Only successful saves are counted, so the result is between 0 and 4; a failed save does not
    // stop the remaining files from being tried.
    if (platform::qt::SaveImageSafely(picture.draw(picture.mono), path, "BMP")) ++written;
  }
  return written;
}

}  // namespace dungeons
