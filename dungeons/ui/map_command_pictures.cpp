/*
 * Builds the map window's tool bar pictures and drawing-tool cursors by painting them in code.
 * DrawMapCommandPicture makes a transparent 24 x 24 image, turns on antialiasing and hands the
 * painter to Draw. Draw switches on the command id and combines small helpers such as the pencil,
 * room, grid, magnifier and turn arrow. Each helper sets its own pen and brush before drawing,
 * because the painter keeps whatever the previous step left. MapCursor paints a 32 x 32 image the
 * same way and picks a hot spot for each cursor id.
 */
#include "dungeons/ui/map_command_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "dungeons/ui/map_commands.h"

namespace dungeons {

namespace {

// Side of every command picture in pixels: Blank makes images this size, and Lettering centres its
// text in a square of it.
constexpr int kSide = 24;
const QColor kInk(34, 36, 48);
const QColor kPaper(255, 255, 255);
const QColor kStone(176, 168, 150);
const QColor kFloorTileColour(196, 150, 110);
const QColor kBlue(44, 98, 200);
const QColor kRed(212, 40, 36);
const QColor kGreen(44, 150, 64);
const QColor kGold(246, 196, 48);
const QColor kWood(150, 92, 44);

// Round caps and joins stop the short strokes of these small pictures from ending in square
// corners; with no arguments the pen is 1 pixel wide in kInk.
QPen Ink(double width = 1.0, const QColor& colour = kInk) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Bold letters in the middle of the button.
void Lettering(QPainter& p, const QString& text, int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  p.setFont(font);
  // drawText uses the pen for its colour, so the pen is set here even though a helper drawn
  // earlier may already have set one.
  p.setPen(kInk);
  p.drawText(QRectF(0, 0, kSide, kSide), Qt::AlignCenter, text);
}

// A pencil from the top right down to its point at the bottom left.
void Pencil(QPainter& p, QPointF tip) {
  // The body runs from the tip up and to the right to a square end; with tip (3, 21) that end lies
  // between (17, 3) and (21, 7), inside the picture's top right corner.
  QPolygonF body({tip, tip + QPointF(3, -7), tip + QPointF(14, -18), tip + QPointF(18, -14), tip + QPointF(7, -3)});
  p.setPen(Ink());
  p.setBrush(kGold);
  p.drawPolygon(body);
  p.setBrush(kInk);
  // The dark point is drawn after the body so that it covers the gold at the tip.
  p.drawPolygon(QPolygonF({tip, tip + QPointF(1.5, -3.5), tip + QPointF(3.5, -1.5)}));
}

void Squiggle(QPainter& p) {
  QPainterPath path;
  path.moveTo(3, 19);
  path.cubicTo(7, 11, 11, 23, 15, 15);
  path.cubicTo(17, 11, 19, 13, 21, 9);
  p.setPen(Ink(1.6));
  // drawPath fills the path with the current brush, so the brush is cleared here in case an
  // earlier step left one set.
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void Arrow(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kPaper);
  // Seven points outline an arrow whose tip is at (6, 3), filled with kPaper so it stands out on
  // the transparent ground.
  p.drawPolygon(QPolygonF({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15.5, 20}, {12.5, 14}, {18, 14}}));
}

void Room(QPainter& p, const QRectF& r, const QColor& floor) {
  p.setPen(Ink(1.4));
  p.setBrush(floor);
  p.drawRect(r);
}

void Polygon(QPainter& p) {
  p.setPen(Ink(1.4));
  p.setBrush(kStone);
  p.drawPolygon(QPolygonF({{4, 9}, {12, 3}, {21, 8}, {18, 20}, {7, 20}}));
}

// Dotted lines run both ways from 3 to 21. A step of 6 gives lines at 3, 9, 15 and 21; a step of 9
// gives lines at 3, 12 and 21.
void Grid(QPainter& p, int step) {
  p.setPen(QPen(kInk, 1, Qt::DotLine));
  for (int v = 3; v <= 21; v += step) {
    p.drawLine(QPointF(3, v), QPointF(21, v));
    p.drawLine(QPointF(v, 3), QPointF(v, 21));
  }
}

// A positive sign adds the vertical stroke that turns the minus into a plus; any other sign leaves
// just the minus.
void Magnifier(QPainter& p, int sign) {
  p.setPen(Ink(1.4));
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
  p.setPen(Ink(3.0, kWood));
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
  p.setPen(Ink(1.6));
  p.drawLine(QPointF(7, 10), QPointF(13, 10));
  if (sign > 0) p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

void Door(QPainter& p) {
  p.setPen(Ink(1.4));
  p.drawLine(QPointF(2, 12), QPointF(7, 12));
  p.drawLine(QPointF(17, 12), QPointF(22, 12));
  p.setBrush(kWood);
  p.drawRect(QRectF(7, 10, 10, 4));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree. The circle has centre (7, 12) and radius 10, so this
  // quarter arc runs from (17, 12), the leaf's free end, up to (7, 2).
  p.drawArc(QRectF(-3, 2, 20, 20), 0, 90 * 16);
}

// The ring has centre (12, 12) and radius 8, and it starts at the top (90 * 16). A positive angle
// sweeps counterclockwise and a negative one clockwise. For 90 the sweep is 270 degrees and ends
// at the right, (20, 12). For -90 it ends at the left, (4, 12). For 180 the sweep is half a turn
// and ends at the bottom, (12, 20). The dot marks where the turn ends.
void Turn(QPainter& p, int degrees) {
  p.setPen(Ink(1.6, kBlue));
  p.setBrush(Qt::NoBrush);
  const int span = degrees == 180 ? 180 : 270;
  p.drawArc(QRectF(4, 4, 16, 16), 90 * 16, (degrees < 0 ? -span : span) * 16);
  p.setBrush(kBlue);
  const QPointF end = degrees == 180 ? QPointF(12, 20) : (degrees < 0 ? QPointF(4, 12) : QPointF(20, 12));
  p.drawEllipse(end, 2.2, 2.2);
}

// Horizontal strokes from x 5 to x 19. With (4, 7, 4), as CM_MAPLINELIST uses, they fall at y 7,
// 11, 15 and 19.
void Lines(QPainter& p, int count, double top, double gap) {
  p.setPen(Ink(1.4));
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(5, top + i * gap), QPointF(19, top + i * gap));
}

QImage Blank() {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  // A newly made QImage holds uninitialised pixels, so it is cleared to transparent and only the
  // painted pixels show.
  image.fill(Qt::transparent);
  return image;
}

// Returns false for an id with no picture. CM_MAPZOOM200, CM_MAPZOOM50, CM_MAPDELETE and
// CM_MAPCLEARALL all reach the default case, so they get no picture.
bool Draw(QPainter& p, int id) {
  switch (id) {
    case CM_MAPPEN: Squiggle(p); Pencil(p, {3, 21}); return true;
    case CM_MAPSELECT: Arrow(p); return true;
    case CM_MAPLINE:
      p.setPen(Ink(2.0));
      p.drawLine(QPointF(4, 20), QPointF(20, 4));
      return true;
    case CM_MAPBOX: Room(p, QRectF(4, 5, 16, 14), kStone); return true;
    case CM_MAPPOLYGON: Polygon(p); return true;
    case CM_MAPPENSIZE:
      for (int i = 0; i < 3; ++i) {
        // Pen widths 1, 3 and 5 at y 6, 12 and 18 show the pen getting thicker.
        p.setPen(Ink(1.0 + 2.0 * i));
        p.drawLine(QPointF(5, 6 + 6 * i), QPointF(19, 6 + 6 * i));
      }
      return true;
    case CM_MAPPENCOLOR: {
      const QColor colours[] = {kRed, kGreen, kBlue, kGold};
      for (int i = 0; i < 4; ++i) {
        p.setPen(Ink());
        p.setBrush(colours[i]);
        // The swatches form a 2 x 2 grid: i % 2 picks the column and i / 2 the row. For i = 3 this
        // gives an 8-pixel square at (12.5, 12.5).
        p.drawRect(QRectF(3 + (i % 2) * 9.5, 3 + (i / 2) * 9.5, 8, 8));
      }
      return true;
    }
    case CM_MAPFLOOR:
      Room(p, QRectF(3, 3, 18, 18), kFloorTileColour);
      p.setPen(QPen(kWood, 1));
      // Boards at y 7, 11, 15 and 19 cross the floor.
      for (int y = 7; y < 21; y += 4) p.drawLine(QPointF(4, y), QPointF(20, y));
      return true;
    case CM_MAPSHOWGRID: Grid(p, 6); return true;
    case CM_MAPGRIDUP:
      Grid(p, 9);
      p.setPen(Ink(2.0, kGreen));
      // Grid up puts a green plus at (17, 17) over a coarse grid; grid down below draws only the
      // red bar, a minus.
      p.drawLine(QPointF(17, 13), QPointF(17, 21));
      p.drawLine(QPointF(13, 17), QPointF(21, 17));
      return true;
    case CM_MAPGRIDDOWN:
      Grid(p, 9);
      p.setPen(Ink(2.0, kRed));
      p.drawLine(QPointF(13, 17), QPointF(21, 17));
      return true;
    case CM_MAPZOOMIN: Magnifier(p, 1); return true;
    case CM_MAPZOOMOUT: Magnifier(p, -1); return true;
    case CM_MAPZOOM100: Lettering(p, QStringLiteral("1:1"), 9); return true;
    case CM_MAPFRACTALIZE: {
      QPolygonF jagged({{3, 14}, {6, 9}, {8, 13}, {11, 6}, {14, 12}, {16, 8}, {18, 14}, {21, 10}});
      p.setPen(Ink(1.6));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(jagged);
      return true;
    }
    case CM_MAPDRAWTOOL:
      Room(p, QRectF(3, 6, 18, 14), kFloorTileColour);
      p.setPen(Ink(3.0, kWood));
      p.drawLine(QPointF(14, 14), QPointF(21, 3));
      return true;
    case CM_MAPERASE:
      p.setPen(Ink());
      p.setBrush(QColor(240, 150, 170));
      p.drawPolygon(QPolygonF({{4, 16}, {13, 7}, {20, 14}, {11, 21}}));
      return true;
    case CM_MAPPLACETHING: Door(p); return true;
    case CM_MAPROTATE90: Turn(p, 90); return true;
    case CM_MAPROTATEBACK90: Turn(p, -90); return true;
    case CM_MAPROTATE180: Turn(p, 180); return true;
    case CM_MAPMOVETOTOP:
      Room(p, QRectF(3, 9, 12, 12), kStone);
      // The second room is drawn last, so it overlaps the first and appears to be on top.
      Room(p, QRectF(9, 3, 12, 12), kFloorTileColour);
      return true;
    case CM_MAPRANDOMDUNGEON:
      Room(p, QRectF(2, 3, 9, 8), kStone);
      Room(p, QRectF(13, 12, 9, 9), kStone);
      Room(p, QRectF(5, 14, 4, 7), kStone);
      p.setPen(Ink(1.4));
      // The corridor leaves the first room's right edge (x 11) at y 7 and turns down at x 17 to
      // the top of the second room (y 12).
      p.drawLine(QPointF(11, 7), QPointF(17, 7));
      p.drawLine(QPointF(17, 7), QPointF(17, 12));
      return true;
    case CM_MAPLINELIST:
      p.setPen(Ink());
      p.setBrush(kPaper);
      p.drawRect(QRectF(3, 2, 18, 20));
      Lines(p, 4, 7, 4);
      return true;
    case CM_MAPBACKGROUND:
      p.setPen(Ink());
      p.setBrush(QColor(160, 205, 240));
      p.drawRect(QRectF(2, 4, 20, 16));
      p.setBrush(kGreen);
      p.drawPolygon(QPolygonF({{3, 19}, {9, 10}, {14, 16}, {17, 13}, {21, 19}}));
      return true;
    case CM_MAPSETUPREFERENCE:
      p.setPen(Ink(2.0, kBlue));
      p.setBrush(Qt::NoBrush);
      // Two rings that overlap by 2 pixels, x 3 to 13 and x 11 to 21.
      p.drawEllipse(QRectF(3, 8, 10, 8));
      p.drawEllipse(QRectF(11, 8, 10, 8));
      return true;
    case CM_MAPEDITLABEL: Lettering(p, QStringLiteral("Ab"), 14); return true;
    default: return false;
  }
}

}  // namespace

QImage DrawMapCommandPicture(int commandId) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // An unknown id gives a null image instead of a blank one.
  if (!Draw(p, commandId)) return {};
  return image;
}

// The crosshair cursors keep their hot spot at the centre, (16, 16). The pen cursor moves it to
// the pencil tip, (1, 22), so drawing starts where the point is. kLineCursor and any other id fall
// to the plain crosshair.
QCursor MapCursor(int cursorId) {
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPoint hotSpot(16, 16);
  switch (cursorId) {
    case kPenCursor:
      Pencil(p, {1, 22});
      hotSpot = {1, 22};
      break;
    case kBoxCursor:
      // Each arm is drawn 3 pixels wide in white and then 1 pixel wide in black, so the crosshair
      // shows on both dark and light ground.
      p.setPen(QPen(Qt::white, 3));
      // The comma operator runs both drawLine calls, giving the vertical and the horizontal arm.
      p.drawLine(16, 4, 16, 28), p.drawLine(4, 16, 28, 16);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(16, 4, 16, 28), p.drawLine(4, 16, 28, 16);
      p.setBrush(Qt::NoBrush);
      // The box cursor adds a small rectangle below and to the right of the centre.
      p.drawRect(18, 18, 10, 8);
      break;
    default:
      p.setPen(QPen(Qt::white, 3));
      p.drawLine(16, 4, 16, 28), p.drawLine(4, 16, 28, 16);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(16, 4, 16, 28), p.drawLine(4, 16, 28, 16);
      break;
  }
  // Painting is ended so that every stroke is finished in the image before QPixmap::fromImage
  // reads it.
  p.end();
  return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

}  // namespace dungeons
