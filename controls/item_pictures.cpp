// The item pictures of the items tree, drawn in code on a 16 by 16 grid.
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "controls/list_pictures.h"

namespace controls {
namespace {

// Side in pixels of every item picture; each drawing function below works in this 16 by 16 space,
// and many of its points fall on half or tenth pixels.
constexpr int kItemPictureSize = 16;

const QColor kItemSteel(150, 160, 175);
const QColor kItemDarkSteel(80, 88, 100);
const QColor kItemWood(140, 90, 45);
const QColor kItemGold(212, 170, 50);
const QColor kItemLeather(170, 120, 70);
const QColor kItemOutline(45, 40, 35);

// Round caps and joins keep the ends of thick short strokes from turning square at this size.
// Every picture sets its own pen and brush before drawing, because a painter keeps the last ones
// set.
void ItemPen(QPainter& p, const QColor& colour, double width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The blade is a thin four-sided strip from the top right corner down to (5,10)-(6,11). A gold
// guard crosses it at right angles, and the wooden grip carries on in the blade's line toward the
// lower left.
void ItemSword(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(kItemSteel);
  QPainterPath blade;
  blade.moveTo(14, 1);
  blade.lineTo(15, 2);
  blade.lineTo(6, 11);
  blade.lineTo(5, 10);
  blade.closeSubpath();
  p.drawPath(blade);
  ItemPen(p, kItemGold, 2);
  p.drawLine(QPointF(3, 8), QPointF(8, 13));
  ItemPen(p, kItemWood, 2);
  p.drawLine(QPointF(4.5, 11.5), QPointF(2, 14));
}

// The path starts at the handle end (2,14)-(4,15) and runs up to (14,5), where the cubic rounds
// the head back over to (11,2). Closing the path joins (11,2) to (2,14), so the shape widens
// toward the top right.
void ItemClub(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(kItemWood);
  QPainterPath club;
  club.moveTo(2, 14);
  club.lineTo(4, 15);
  club.lineTo(14, 5);
  club.cubicTo(15.5, 2, 14, 0.5, 11, 2);
  club.closeSubpath();
  p.drawPath(club);
}

// Angles here are in sixteenths of a degree, counted anticlockwise from three o'clock. For
// `cross`, 90*16 to a further 90*16 is the upper left quarter of the ellipse centred at (10,7),
// running from (10,1) to (4,7); the string joins exactly those two ends.
void ItemBow(QPainter& p, bool cross) {
  ItemPen(p, kItemWood, 2);
  if (cross) {
    p.drawLine(QPointF(3, 13), QPointF(12, 4));
    ItemPen(p, kItemDarkSteel, 1.6);
    p.drawArc(QRectF(4, 1, 12, 12), 90 * 16, 90 * 16);
    ItemPen(p, kItemOutline, 0.8);
    p.drawLine(QPointF(4, 7), QPointF(10, 1));
    return;
  }
  // The ellipse's box starts off the picture at x = -6, so its centre is (3,8). The arc from -70
  // to +70 degrees is only its right side, and its ends fall near x = 6, just right of the string
  // drawn at x = 5.2.
  p.drawArc(QRectF(-6, 1, 18, 14), -70 * 16, 140 * 16);
  ItemPen(p, kItemOutline, 0.8);
  p.drawLine(QPointF(5.2, 1.6), QPointF(5.2, 14.4));
  ItemPen(p, kItemDarkSteel, 1.2);
  // The arrow lies flat at y = 8, and its head is two short strokes back from the tip at (15,8).
  p.drawLine(QPointF(3, 8), QPointF(15, 8));
  p.drawLine(QPointF(15, 8), QPointF(12.5, 6));
  p.drawLine(QPointF(15, 8), QPointF(12.5, 10));
}

void ItemDoubleAxe(QPainter& p) {
  ItemPen(p, kItemWood, 2);
  p.drawLine(QPointF(8, 1), QPointF(8, 15));
  ItemPen(p, kItemOutline, 1);
  p.setBrush(kItemSteel);
  // `side` mirrors one blade about the haft at x = 8. For side 1 the blade bulges out to (15,7);
  // for side -1 it bulges out to (1,7).
  for (int side : {-1, 1}) {
    QPainterPath blade;
    blade.moveTo(8, 3);
    blade.quadTo(8 + side * 7, 1, 8 + side * 7, 7);
    blade.quadTo(8 + side * 4, 6, 8, 8);
    blade.closeSubpath();
    p.drawPath(blade);
  }
}

void ItemStar(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(kItemSteel);
  QPainterPath star;
  // Eight points alternate between a tip 7 pixels from the centre (8,8) and an inner corner 1.5
  // pixels off each axis.
  const QPointF points[] = {{8, 1}, {9.5, 6.5}, {15, 8}, {9.5, 9.5}, {8, 15}, {6.5, 9.5}, {1, 8}, {6.5, 6.5}};
  star.moveTo(points[0]);
  for (const QPointF& point : points) star.lineTo(point);
  star.closeSubpath();
  p.drawPath(star);
  p.setBrush(kItemDarkSteel);
  p.drawEllipse(QPointF(8, 8), 1.3, 1.3);
}

// A sleeveless body piece; `links` dots it as mail, `plates` shades it as plate.
void ItemArmor(QPainter& p, const QColor& fill, bool links, bool plates) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(fill);
  QPainterPath body;
  body.moveTo(4, 1.5);
  body.lineTo(6.5, 2.5);
  body.quadTo(8, 4, 9.5, 2.5);
  body.lineTo(12, 1.5);
  body.lineTo(13.5, 5);
  body.lineTo(12.5, 6);
  body.lineTo(12.5, 14.5);
  body.lineTo(3.5, 14.5);
  body.lineTo(3.5, 6);
  body.lineTo(2.5, 5);
  body.closeSubpath();
  p.drawPath(body);
  // Mail is drawn as small dark squares with no outline, so the pen is turned off before them.
  if (links) {
    p.setPen(Qt::NoPen);
    p.setBrush(kItemDarkSteel);
    // Odd rows move right by one to stagger the links. For y = 6, (6/2)%2 is 1, so the dots fall
    // at x 6, 8 and 10; for y = 8 it is 0, giving 5, 7, 9 and 11.
    for (int y = 6; y <= 13; y += 2)
      for (int x = 5 + (y / 2) % 2; x <= 11; x += 2) p.drawRect(QRectF(x, y, 0.9, 0.9));
  }
  // A vertical and a horizontal seam split the body into four plates.
  if (plates) {
    ItemPen(p, kItemDarkSteel, 0.9);
    p.drawLine(QPointF(8, 5), QPointF(8, 14));
    p.drawLine(QPointF(4, 10), QPointF(12, 10));
  }
}

// The top is flat and the straight sides reach down to y = 7. From there two curves meet in the
// point at (8,15), and a gold cross is drawn over the face.
void ItemShield(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(QColor(70, 100, 160));
  QPainterPath shield;
  shield.moveTo(2.5, 2);
  shield.lineTo(13.5, 2);
  shield.lineTo(13.5, 7);
  shield.quadTo(13, 12.5, 8, 15);
  shield.quadTo(3, 12.5, 2.5, 7);
  shield.closeSubpath();
  p.drawPath(shield);
  ItemPen(p, kItemGold, 1.4);
  p.drawLine(QPointF(8, 3), QPointF(8, 13));
  p.drawLine(QPointF(4, 6.5), QPointF(12, 6.5));
}

void ItemTunic(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(QColor(60, 110, 170));
  QPainterPath tunic;
  tunic.moveTo(5, 1.5);
  tunic.lineTo(11, 1.5);
  tunic.lineTo(15, 5);
  tunic.lineTo(13, 7);
  tunic.lineTo(11.5, 6);
  tunic.lineTo(12, 14.5);
  tunic.lineTo(4, 14.5);
  tunic.lineTo(4.5, 6);
  tunic.lineTo(3, 7);
  tunic.lineTo(1, 5);
  tunic.closeSubpath();
  p.drawPath(tunic);
  ItemPen(p, kItemGold, 1);
  p.drawLine(QPointF(4.3, 11), QPointF(11.7, 11));
}

void ItemPack(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(kItemLeather);
  p.drawRoundedRect(QRectF(3, 4, 10, 11), 2.5, 2.5);
  // darker(120) gives the leather at about five sixths of its brightness for the flap over the top
  // 4.5 rows. The flap is drawn second, so it covers the body's top.
  p.setBrush(kItemLeather.darker(120));
  p.drawRoundedRect(QRectF(3, 4, 10, 4.5), 2, 2);
  ItemPen(p, kItemOutline, 1.2);
  // The arc from 0 to 180*16 is the upper half of its box, which forms the strap above the pack.
  p.drawArc(QRectF(5.5, 1, 5, 6), 0, 180 * 16);
  p.setBrush(kItemGold);
  p.drawRect(QRectF(7.2, 7.5, 1.6, 2));
}

void ItemPotion(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(QColor(200, 40, 60));
  p.drawEllipse(QRectF(3, 6, 10, 9));
  p.setBrush(QColor(220, 230, 240));
  p.drawRect(QRectF(6.5, 2.5, 3, 4));
  p.setBrush(kItemWood);
  p.drawRect(QRectF(6, 1, 4, 1.8));
}

// Without a brush only the gold band shows. The stone at (8,4) sits over the band's top edge at y
// = 5.
void ItemRing(QPainter& p) {
  ItemPen(p, kItemGold, 2.2);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(3, 5, 10, 10));
  ItemPen(p, kItemOutline, 0.8);
  p.setBrush(QColor(80, 200, 120));
  p.drawEllipse(QPointF(8, 4), 2.2, 2.2);
}

void ItemScroll(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(QColor(235, 220, 170));
  p.drawRect(QRectF(3, 3, 10, 10));
  p.setBrush(QColor(210, 190, 130));
  // The rods are drawn after the sheet, so they cover its top and bottom edges. The loop that
  // follows adds writing lines at y 6, 8 and 10.
  p.drawEllipse(QRectF(1.5, 1.5, 13, 3));
  p.drawEllipse(QRectF(1.5, 11.5, 13, 3));
  ItemPen(p, QColor(120, 100, 80), 0.8);
  for (int y = 6; y <= 10; y += 2) p.drawLine(QPointF(5, y), QPointF(11, y));
}

// This draws a diagonal shaft with a round tip at (13,3). DrawItemPicture calls it for pictures 15
// to 17, each with its own shaft colour, width and tip colour.
void ItemStick(QPainter& p, const QColor& colour, double width, const QColor& tip) {
  ItemPen(p, colour, width);
  p.drawLine(QPointF(3, 14), QPointF(13, 3));
  ItemPen(p, kItemOutline, 0.8);
  p.setBrush(tip);
  p.drawEllipse(QPointF(13, 3), 2, 2);
}

void ItemGem(QPainter& p) {
  ItemPen(p, QColor(20, 60, 110), 1);
  p.setBrush(QColor(90, 170, 230));
  QPainterPath gem;
  gem.moveTo(4, 2.5);
  gem.lineTo(12, 2.5);
  gem.lineTo(15, 6);
  gem.lineTo(8, 14.5);
  gem.lineTo(1, 6);
  gem.closeSubpath();
  p.drawPath(gem);
  // The outline pen draws the facets too: a girdle at y = 6 and two lines from the table down to
  // the point at (8,14.5).
  p.drawLine(QPointF(1, 6), QPointF(15, 6));
  p.drawLine(QPointF(6, 2.5), QPointF(8, 14.5));
  p.drawLine(QPointF(10, 2.5), QPointF(8, 14.5));
}

void ItemGoblet(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(kItemGold);
  QPainterPath cup;
  cup.moveTo(3, 1.5);
  cup.lineTo(13, 1.5);
  cup.quadTo(13, 8, 8.8, 8.5);
  cup.lineTo(8.8, 12.5);
  cup.lineTo(12, 14.5);
  cup.lineTo(4, 14.5);
  cup.lineTo(7.2, 12.5);
  cup.lineTo(7.2, 8.5);
  // The last curve ends at the starting point (3,1.5), so the cup is filled as one closed shape
  // even though closeSubpath is not called.
  cup.quadTo(3, 8, 3, 1.5);
  p.drawPath(cup);
  p.setBrush(QColor(190, 40, 60));
  p.drawEllipse(QPointF(8, 4.5), 1.5, 1.5);
}

void ItemCoins(QPainter& p) {
  ItemPen(p, QColor(120, 90, 20), 1);
  p.setBrush(kItemGold);
  // Coin i lies at y 10, 7, then 4, so each later coin is drawn above the one before. One more
  // coin lies beside the stack on the right.
  for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(2, 10 - 3 * i, 9, 4));
  p.drawEllipse(QRectF(7, 9, 7, 6));
}

void ItemRope(QPainter& p) {
  ItemPen(p, QColor(170, 140, 90), 1.8);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(2, 3, 12, 10));
  p.drawEllipse(QRectF(4, 5, 8, 6));
  p.drawLine(QPointF(12, 11), QPointF(15, 15));
}

void ItemLantern(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(QColor(250, 210, 90));
  p.drawRect(QRectF(4, 5, 8, 8));
  p.setBrush(kItemDarkSteel);
  p.drawRect(QRectF(3, 3.5, 10, 2));
  p.drawRect(QRectF(3, 13, 10, 2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(5.5, 0.5, 5, 5), 0, 180 * 16);
  // The flame has no outline; it is a plain orange oval on the glass.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 110, 30));
  p.drawEllipse(QPointF(8, 9.5), 1.4, 2.2);
}

void ItemBook(QPainter& p) {
  ItemPen(p, kItemOutline, 1);
  p.setBrush(QColor(240, 235, 220));
  // The pages are drawn first, offset right and down. The cover drawn over them then leaves only
  // their edges showing.
  p.drawRect(QRectF(4, 3, 10, 11));
  p.setBrush(QColor(120, 40, 40));
  p.drawRect(QRectF(2.5, 2, 10, 11));
  ItemPen(p, kItemGold, 1);
  p.drawRect(QRectF(5, 4.5, 5, 3));
}

void ItemHammer(QPainter& p) {
  ItemPen(p, kItemWood, 2);
  p.drawLine(QPointF(3, 14), QPointF(10, 5));
  ItemPen(p, kItemOutline, 1);
  p.setBrush(kItemDarkSteel);
  QPainterPath head;
  head.moveTo(6.5, 3);
  head.lineTo(10, 0.5);
  head.lineTo(15, 5.5);
  head.lineTo(12.5, 9);
  head.closeSubpath();
  p.drawPath(head);
}

// Picks the picture for an image number. Numbers 6 to 8 share the armour shape and 15 to 17 share
// the stick. Any other number not listed, including a negative one or any from 24 up, draws the
// hammer.
void DrawItemPicture(QPainter& p, int image) {
  switch (image) {
    case 0: ItemClub(p); break;
    case 1: ItemBow(p, true); break;
    case 2: ItemSword(p); break;
    case 3: ItemBow(p, false); break;
    case 4: ItemDoubleAxe(p); break;
    case 5: ItemStar(p); break;
    case 6: ItemArmor(p, QColor(205, 180, 130), false, false); break;
    case 7: ItemArmor(p, kItemSteel, true, false); break;
    case 8: ItemArmor(p, QColor(185, 195, 210), false, true); break;
    case 9: ItemShield(p); break;
    case 10: ItemTunic(p); break;
    case 11: ItemPack(p); break;
    case 12: ItemPotion(p); break;
    case 13: ItemRing(p); break;
    case 14: ItemScroll(p); break;
    case 15: ItemStick(p, QColor(60, 40, 30), 1.5, QColor(120, 200, 255)); break;
    case 16: ItemStick(p, kItemWood, 2.2, QColor(140, 90, 200)); break;
    case 17: ItemStick(p, kItemDarkSteel, 2.2, kItemGold); break;
    case 18: ItemGem(p); break;
    case 19: ItemGoblet(p); break;
    case 20: ItemCoins(p); break;
    case 21: ItemRope(p); break;
    case 22: ItemLantern(p); break;
    case 23: ItemBook(p); break;
    default: ItemHammer(p); break;
  }
}

}  // namespace

// Builds one icon for each image number from 0 up to kItemImageCount, so an icon's index in the
// vector is the number DrawItemPicture was given.
std::vector<QIcon> ItemCategoryPictures() {
  std::vector<QIcon> icons;
  icons.reserve(kItemImageCount);
  for (int image = 0; image < kItemImageCount; ++image) {
    QPixmap pixmap(kItemPictureSize, kItemPictureSize);
    // Fills with transparent first because a new QPixmap's contents are undefined; only the drawn
    // shape should cover the tree's background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawItemPicture(p, image);
    // Painting is ended before the pixmap goes into the icon, instead of waiting for the painter
    // to be destroyed at the end of the loop body.
    p.end();
    icons.emplace_back(pixmap);
  }
  return icons;
}

}  // namespace controls
