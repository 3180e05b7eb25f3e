/*
 * Draws the tool bar's command pictures in code. Pictures maps each command id to a painting
 * function. DrawCommandPicture runs that function on a transparent, premultiplied 24 by 24 canvas
 * with antialiasing, then OverBackground flattens the result onto light grey. Small helpers such
 * as Page, the folder halves, Person, Star, Magnifier and ArrowRight draw parts in that 24 unit
 * square and are shared between pictures. Many coordinates end in .5, the centres of pixels.
 * Pieces drawn later cover earlier ones, so the order of calls inside each painter shapes the
 * picture.
 */
#include "shell/command_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>

#include "controls/bitmap_drawing.h"
#include "controls/picture_palette.h"
#include "resources/command_ids.h"
#include "shell/program_icons.h"

namespace {

using namespace resources;

// The side of both the drawing canvas and the flattened result; every painter's coordinates assume
// this square.
constexpr int kSide = 24;
// OverBackground writes this for untouched pixels, and TBmpMenu::Picture later turns exactly this
// colour transparent.
constexpr QRgb kBackground = 0xFFC0C0C0;  // the tool bar's transparent colour
using namespace controls::palette;

// A line with a dark rim: the rim is drawn wider underneath.
void RimmedLine(QPainter& p, const QPainterPath& path, double width, const QColor& colour) {
  // The wider ink stroke goes first and the coloured stroke over it, leaving a dark rim one unit
  // wide on each side; drawn the other way round, the ink would hide the colour.
  p.setBrush(Qt::NoBrush);
  p.setPen(Ink(width + 2.0));
  p.drawPath(path);
  p.setPen(Ink(width, colour));
  p.drawPath(path);
}

// A sheet of paper with its top right corner folded and a few lines of text.
void Page(QPainter& p, const QRectF& r, int lines, const QColor& lineColour = kTextLine) {
  // The outline cuts the top right corner diagonally by fold units, and the triangle drawn next
  // fills that cut as the folded flap.
  const double fold = 4.0;
  const QPolygonF outline({r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold},
                           r.bottomRight(), r.bottomLeft()});
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawPolygon(outline);
  p.setBrush(kPaperFold);
  p.drawPolygon(QPolygonF({{r.right() - fold, r.top()},
                           {r.right() - fold, r.top() + fold},
                           {r.right(), r.top() + fold}}));
  p.setPen(QPen(lineColour, 1.0, Qt::SolidLine, Qt::FlatCap));
  double y = r.top() + 3.0;
  // Lines begin 3 units below the top, 2 units apart, and stop at the count or within 1.5 of the
  // bottom. For QRectF(2.5, 1.5, 11, 14) the lines fall at y 4.5, 6.5, 8.5, 10.5 and 12.5 and stop
  // before 14, so at most five fit.
  for (int i = 0; i < lines && y < r.bottom() - 1.5; ++i, y += 2.0) {
    // Lines level with the fold end short of it so they do not cross the flap.
    const double right = y < r.top() + fold + 1.0 ? r.right() - fold - 1.5 : r.right() - 2.0;
    // Every third line is 3 units shorter, giving a ragged text edge.
    const double shorten = (i % 3 == 2) ? 3.0 : 0.0;
    p.drawLine(QPointF(r.left() + 2.0, y), QPointF(right - shorten, y));
  }
}

void FolderBack(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kFolderBack);
  // The back panel carries the tab; FolderFront must be drawn after it to cover its lower part.
  p.drawPolygon(QPolygonF({{1.5, 20.5},
                           {1.5, 6.5},
                           {2.5, 5.5},
                           {7.5, 5.5},
                           {9.5, 7.5},
                           {18.5, 7.5},
                           {18.5, 20.5}}));
}

void FolderFront(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kFolder);
  // A slanted panel over the back, its top edge at y 11.5.
  p.drawPolygon(QPolygonF({{1.5, 20.5}, {5.5, 11.5}, {22.5, 11.5}, {18.5, 20.5}}));
}

// Head and shoulders; the head's centre and a scale place it.
void Person(QPainter& p, QPointF head, double scale, const QColor& shirt) {
  // w is half the shoulder width and top is the shoulder line, 5 * scale below the head's centre.
  // The bust runs from the bottom edge at 22.5 up to rounded shoulders, and the head is drawn last
  // so it sits over them.
  const double w = 7.5 * scale;
  const double top = head.y() + 5.0 * scale;
  QPainterPath bust;
  bust.moveTo(head.x() - w, 22.5);
  bust.lineTo(head.x() - w, top + 3.5 * scale);
  bust.quadTo(head.x() - w, top, head.x() - w + 3.5 * scale, top);
  bust.lineTo(head.x() + w - 3.5 * scale, top);
  bust.quadTo(head.x() + w, top, head.x() + w, top + 3.5 * scale);
  bust.lineTo(head.x() + w, 22.5);
  bust.closeSubpath();
  p.setPen(Ink());
  p.setBrush(shirt);
  p.drawPath(bust);
  p.setBrush(kSkin);
  p.drawEllipse(head, 4.0 * scale, 4.3 * scale);
}

void Star(QPainter& p, QPointF centre, double outer, const QColor& fill, const QColor& rim) {
  QPolygonF star;
  // Ten vertices 36 degrees apart alternate between the outer radius and 0.45 of it, giving five
  // points.
  for (int k = 0; k < 10; ++k) star << controls::PolarPoint(centre, k % 2 ? outer * 0.45 : outer, -90.0 + 36.0 * k);
  p.setPen(Ink(1.0, rim));
  p.setBrush(fill);
  p.drawPolygon(star);
}

// A four pointed glint.
void Sparkle(QPainter& p, QPointF c, double size, const QColor& fill) {
  // The inner corners sit on the diagonals at 0.28 of the point length, which keeps the four
  // points thin.
  const double s = size * 0.28;
  QPolygonF glint({{c.x(), c.y() - size}, {c.x() + s, c.y() - s}, {c.x() + size, c.y()}, {c.x() + s, c.y() + s},
                   {c.x(), c.y() + size}, {c.x() - s, c.y() + s}, {c.x() - size, c.y()}, {c.x() - s, c.y() - s}});
  p.setPen(Ink(0.8, kGoldDark));
  p.setBrush(fill);
  p.drawPolygon(glint);
}

void Magnifier(QPainter& p, QPointF c, double radius, QPointF handleEnd) {
  // dir is the unit vector from the lens centre to the handle end; the handle starts half a unit
  // outside the lens radius.
  const QPointF dir = (handleEnd - c) / std::hypot(handleEnd.x() - c.x(), handleEnd.y() - c.y());
  const QPointF handleStart = c + dir * (radius + 0.5);
  // The handle is drawn before the lens so the rim covers its base: a dark 4.5 stroke, then a 2.2
  // wood stroke starting 1.5 further out to leave a dark cap at the lens.
  p.setPen(Ink(4.5));
  p.drawLine(handleStart, handleEnd);
  p.setPen(Ink(2.2, kWood));
  p.drawLine(handleStart + dir * 1.5, handleEnd);
  p.setPen(Ink());
  p.setBrush(kSteel);
  p.drawEllipse(c, radius + 1.0, radius + 1.0);
  p.setBrush(kLightBlue);
  p.drawEllipse(c, radius - 1.0, radius - 1.0);
  p.setPen(Ink(1.2, kPaper));
  p.setBrush(Qt::NoBrush);
  const double h = radius - 2.6;
  // Qt arc angles are in sixteenths of a degree: a 70 degree glint starting at 100 degrees, inside
  // the glass.
  p.drawArc(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h), 100 * 16, 70 * 16);
}

// A filled arrow pointing right, its tip at tip.
void ArrowRight(QPainter& p, QPointF tip, double length, const QColor& fill) {
  // The head is 4 units long and 4 units either side of the tip's line; the shaft is 1.6 either
  // side. Example: tip (22.5, 19) with length 9.5 puts the tail at x 13 and the head's base at x
  // 18.5.
  const double head = 4.0;
  const double shaft = 1.6;
  const double x0 = tip.x() - length;
  const double xh = tip.x() - head;
  p.setPen(Ink());
  p.setBrush(fill);
  p.drawPolygon(QPolygonF({{x0, tip.y() - shaft},
                           {xh, tip.y() - shaft},
                           {xh, tip.y() - head},
                           tip,
                           {xh, tip.y() + head},
                           {xh, tip.y() + shaft},
                           {x0, tip.y() + shaft}}));
}

// A round badge with a white "i".
void InfoBadge(QPainter& p, QPointF c, double radius) {
  p.setPen(Ink());
  p.setBrush(kBlue);
  p.drawEllipse(c, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  // u scales the dot and the stem of the "i" to the badge; radius 10.5 gives u 1.05 and a dot
  // centred 5.25 above the centre.
  const double u = radius / 10.0;
  p.drawEllipse(QPointF(c.x(), c.y() - 5.0 * u), 1.6 * u + 0.2, 1.6 * u + 0.2);
  p.drawRoundedRect(QRectF(c.x() - 1.5 * u - 0.2, c.y() - 2.0 * u, 3.0 * u + 0.4, 8.0 * u), 0.6, 0.6);
}

// A question mark stroked with a pen of the given width.
void QuestionMark(QPainter& p, QPointF c, double size, double width, const QColor& colour) {
  const double r = size * 0.28;
  QPainterPath hook;
  const QPointF bowl(c.x(), c.y() - size * 0.22);
  // The hook starts at 160 degrees on the bowl's circle and sweeps 230 degrees clockwise, then
  // curves down into the stem; the dot sits 0.36 * size below the centre.
  hook.arcMoveTo(QRectF(bowl.x() - r, bowl.y() - r, 2 * r, 2 * r), 160);
  hook.arcTo(QRectF(bowl.x() - r, bowl.y() - r, 2 * r, 2 * r), 160, -230);
  hook.quadTo(QPointF(c.x(), c.y() + size * 0.02), QPointF(c.x(), c.y() + size * 0.14));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(c.x(), c.y() + size * 0.36), width * 0.62, width * 0.62);
}

// A closed book seen from the front, its pages showing at the foot.
void Book(QPainter& p, const QColor& cover) {
  p.setPen(Ink());
  p.setBrush(kPaper);
  // The strip of pages is drawn first so the cover overlaps its top; the darker spine is drawn
  // last, over the cover's left side.
  p.drawRect(QRectF(5.5, 17.5, 14, 4));
  p.setPen(QPen(kTextLine, 1.0));
  p.drawLine(QPointF(7, 19.5), QPointF(19, 19.5));
  p.setPen(Ink());
  p.setBrush(cover);
  p.drawRoundedRect(QRectF(4.5, 2.5, 15, 16), 1.0, 1.0);
  p.setBrush(cover.darker(140));
  p.drawRect(QRectF(4.5, 2.5, 3, 19));
}

void PaintNewCharacter(QPainter& p) {
  Person(p, {9.5, 8.5}, 1.0, kBlue);
  Star(p, {18.0, 6.0}, 5.2, kGold, kGoldDark);
}

void PaintCharacterWizard(QPainter& p) {
  QPainterPath wand;
  wand.moveTo(3.5, 20.5);
  wand.lineTo(14.0, 10.0);
  // A dark purple shaft with a white tip drawn as a second rimmed segment.
  RimmedLine(p, wand, 2.4, QColor(70, 50, 100));
  QPainterPath tip;
  tip.moveTo(14.0, 10.0);
  tip.lineTo(16.0, 8.0);
  RimmedLine(p, tip, 2.4, kPaper);
  Sparkle(p, {18.5, 5.5}, 5.0, kGold);
  Sparkle(p, {9.0, 5.0}, 3.0, QColor(255, 236, 120));
  Sparkle(p, {19.5, 15.5}, 3.0, QColor(255, 236, 120));
}

void PaintNewCampaign(QPainter& p) {
  // A map folded in three panels.
  const QColor light(244, 226, 170), dark(222, 196, 128);
  // Three panels whose edges meet at x 8.5 and 15.5; the middle one is darker so the folds show.
  const QPolygonF left({{1.5, 5.5}, {8.5, 3.5}, {8.5, 18.5}, {1.5, 20.5}});
  const QPolygonF middle({{8.5, 3.5}, {15.5, 5.5}, {15.5, 20.5}, {8.5, 18.5}});
  const QPolygonF right({{15.5, 5.5}, {22.5, 3.5}, {22.5, 18.5}, {15.5, 20.5}});
  p.setPen(Ink());
  p.setBrush(light);
  p.drawPolygon(left);
  p.drawPolygon(right);
  p.setBrush(dark);
  p.drawPolygon(middle);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 180, 90));
  p.drawEllipse(QRectF(3.0, 7.0, 4.5, 5.0));
  p.drawEllipse(QRectF(16.8, 13.0, 4.0, 3.5));
  // A dashed red route ends near the red cross that marks the goal.
  QPen route(kRed, 1.3, Qt::DashLine, Qt::FlatCap);
  route.setDashPattern({1.5, 1.2});
  p.setPen(route);
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(4.0, 17.0);
  path.cubicTo(9.0, 15.0, 9.0, 9.0, 13.5, 10.5);
  p.drawPath(path);
  p.setPen(Ink(1.6, kRed));
  p.drawLine(QPointF(16.5, 7.0), QPointF(20.5, 11.0));
  p.drawLine(QPointF(20.5, 7.0), QPointF(16.5, 11.0));
}

void PaintOpen(QPainter& p) {
  FolderBack(p);
  FolderFront(p);
}

void PaintSave(QPainter& p) {
  const QColor body(52, 78, 160);
  p.setPen(Ink());
  p.setBrush(body);
  p.drawPolygon(QPolygonF({{2.5, 2.5}, {19.5, 2.5}, {21.5, 4.5}, {21.5, 21.5}, {2.5, 21.5}}));
  p.setBrush(QColor(210, 216, 228));
  // The label, then a darker shutter drawn without an outline inside it, then the paper label
  // lower down.
  p.drawRect(QRectF(6.5, 2.5, 11, 7));
  p.setBrush(body.darker(130));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(13.0, 3.5, 3, 5));
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 12.5, 13, 9));
  p.setPen(QPen(kTextLine, 1.0));
  p.drawLine(QPointF(7.5, 15.5), QPointF(16.5, 15.5));
  p.drawLine(QPointF(7.5, 18.5), QPointF(14.5, 18.5));
}

void PaintCharacterInfo(QPainter& p) {
  Person(p, {8.5, 7.5}, 0.95, QColor(90, 150, 90));
  InfoBadge(p, {17.0, 16.5}, 5.8);
}

void PaintCharacterGeneration(QPainter& p) {
  // The die is drawn by the shared PaintDie20 over almost the whole square.
  PaintDie20(p, QRectF(1.0, 0.5, 22.0, 23.0), QColor(200, 44, 40), kInk, 1.1);
}

void PaintSpells(QPainter& p) {
  Book(p, QColor(112, 56, 150));
  Star(p, {13.0, 10.0}, 4.8, kGold, kGoldDark);
}

void PaintCoinsAndMagicItems(QPainter& p) {
  // Coins from the bottom of the stack up.
  for (int i = 0; i < 4; ++i) {
    // Coins go bottom to top, each 3 units above the last, so higher coins overlap lower ones; odd
    // coins shift 1 unit right for an uneven stack. Each coin is a side band, then its top
    // ellipse.
    const double y = 17.0 - 3.0 * i;
    const QRectF top(2.5 + (i % 2), y - 2.5, 13, 5);
    p.setPen(Ink());
    p.setBrush(kGoldDark);
    QPainterPath rim;
    rim.moveTo(top.left(), y);
    rim.lineTo(top.left(), y + 2.5);
    // This arc traces the lower half of the coin's edge ellipse, closing the band between the top
    // face and its copy 2.5 lower.
    rim.arcTo(QRectF(top.left(), y, top.width(), 5), 180, 180);
    rim.lineTo(top.right(), y);
    rim.closeSubpath();
    p.drawPath(rim);
    p.setBrush(kGold);
    p.drawEllipse(top);
  }
  p.setPen(Ink(0.9, kGoldDark));
  // A thin ring on the face of the top coin, which sits at y 8.
  p.drawEllipse(QRectF(6.5, 6.0, 6, 2));
  // A cut gem beside the stack.
  const QPointF g(19.0, 15.5);
  const QPolygonF gem({{g.x() - 3.5, g.y() - 1.5}, {g.x() - 2.0, g.y() - 3.5}, {g.x() + 2.0, g.y() - 3.5},
                       {g.x() + 3.5, g.y() - 1.5}, {g.x(), g.y() + 4.0}});
  p.setPen(Ink());
  p.setBrush(QColor(40, 170, 120));
  p.drawPolygon(gem);
  p.setPen(Ink(0.7, QColor(170, 240, 210)));
  p.drawLine(QPointF(g.x() - 3.0, g.y() - 1.5), QPointF(g.x() + 3.0, g.y() - 1.5));
  p.drawLine(QPointF(g.x() - 1.0, g.y() - 1.5), QPointF(g.x(), g.y() + 3.0));
}

void PaintCreatures(QPainter& p) {
  const QColor paw(128, 62, 30);
  p.setPen(Ink());
  p.setBrush(paw);
  QPainterPath pad;
  pad.moveTo(12.0, 11.5);
  pad.cubicTo(17.5, 11.5, 19.5, 17.0, 18.5, 19.5);
  pad.cubicTo(17.5, 22.0, 14.5, 20.5, 12.0, 20.5);
  pad.cubicTo(9.5, 20.5, 6.5, 22.0, 5.5, 19.5);
  pad.cubicTo(4.5, 17.0, 6.5, 11.5, 12.0, 11.5);
  p.drawPath(pad);
  const QPointF toes[] = {{4.0, 9.5}, {9.0, 5.5}, {15.0, 5.5}, {20.0, 9.5}};
  const double tilt[] = {-35, -10, 10, 35};
  // Each toe is moved and turned about its own centre so the claw, drawn first, points outward
  // along the toe's tilt; save and restore keep the transform from reaching the next toe.
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(toes[i]);
    p.rotate(tilt[i]);
    p.setPen(Ink());
    p.setBrush(QColor(240, 232, 206));
    // A claw above each toe.
    p.drawPolygon(QPolygonF({{-1.2, -2.5}, {0.0, -6.0}, {1.2, -2.5}}));
    p.setBrush(paw);
    p.drawEllipse(QPointF(0, 0), 2.3, 3.0);
    p.restore();
  }
}

void PaintCut(QPainter& p) {
  // Two blades crossing at the pivot, ring handles below.
  p.setPen(Ink());
  p.setBrush(QColor(214, 222, 234));
  // Two blades mirrored about x 12, crossing near the pivot drawn next.
  p.drawPolygon(QPolygonF({{6.0, 1.0}, {9.5, 2.5}, {14.5, 13.5}, {11.5, 15.0}}));
  p.drawPolygon(QPolygonF({{18.0, 1.0}, {14.5, 2.5}, {9.5, 13.5}, {12.5, 15.0}}));
  p.setBrush(kInk);
  p.drawEllipse(QPointF(12.0, 10.0), 1.0, 1.0);
  QPen ring(kInk, 4.2);
  p.setBrush(Qt::NoBrush);
  // Each ring is a 4.2 ink circle covered by a 2.2 red circle on the same path, leaving a dark
  // rim.
  for (double x : {7.0, 17.0}) {
    p.setPen(ring);
    p.drawEllipse(QPointF(x, 18.5), 3.0, 3.0);
    p.setPen(QPen(kRed, 2.2));
    p.drawEllipse(QPointF(x, 18.5), 3.0, 3.0);
  }
  // The shanks joining rings to blades use the same dark-under-red layering.
  p.setPen(Ink(3.0));
  p.drawLine(QPointF(9.6, 16.0), QPointF(11.5, 13.5));
  p.drawLine(QPointF(14.4, 16.0), QPointF(12.5, 13.5));
  p.setPen(Ink(1.2, kRed));
  p.drawLine(QPointF(9.6, 16.0), QPointF(11.5, 13.5));
  p.drawLine(QPointF(14.4, 16.0), QPointF(12.5, 13.5));
}

void PaintCopy(QPainter& p) {
  Page(p, QRectF(2.5, 1.5, 11, 14), 5);
  // The second page is drawn after the first and overlaps its lower right.
  Page(p, QRectF(9.5, 7.5, 12, 15), 6);
}

void PaintPaste(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(176, 116, 56));
  p.drawRoundedRect(QRectF(2.5, 3.5, 15, 18), 1.5, 1.5);
  p.setBrush(kSteel);
  p.drawRoundedRect(QRectF(6.5, 1.5, 7, 4), 1.0, 1.0);
  Page(p, QRectF(9.5, 8.5, 12, 14), 5);
}

void PaintUndo(QPainter& p) {
  QPainterPath tail;
  tail.moveTo(19.0, 20.0);
  tail.cubicTo(21.0, 12.0, 15.0, 8.5, 8.0, 9.0);
  // The tail curves from lower right to the arrowhead, which points left.
  RimmedLine(p, tail, 3.0, kBlue);
  p.setPen(Ink());
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({{2.0, 9.0}, {9.5, 3.0}, {9.5, 15.0}}));
}

void PaintFind(QPainter& p) { Magnifier(p, {9.5, 9.5}, 6.5, {20.5, 20.5}); }

void PaintFindNext(QPainter& p) {
  Magnifier(p, {8.5, 8.5}, 6.0, {15.5, 15.5});
  ArrowRight(p, {22.5, 19.0}, 9.5, kGreen);
}

void PaintPrint(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawRect(QRectF(6.5, 2.5, 11, 9));
  p.setBrush(QColor(222, 222, 212));
  p.drawRoundedRect(QRectF(1.5, 9.5, 21, 9), 1.5, 1.5);
  p.setBrush(QColor(150, 150, 140));
  p.drawRect(QRectF(1.5, 15.5, 21, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(19.0, 12.5), 1.2, 1.2);
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 16.5, 13, 6));
  p.setPen(QPen(kTextLine, 1.0));
  p.drawLine(QPointF(7.5, 18.5), QPointF(16.5, 18.5));
  p.drawLine(QPointF(7.5, 20.5), QPointF(13.5, 20.5));
}

void PaintPrintPreview(QPainter& p) {
  Page(p, QRectF(2.5, 1.5, 14, 20), 9);
  // The lens sits over the page's lower right, drawn after it.
  Magnifier(p, {14.0, 13.0}, 4.5, {21.5, 21.0});
}

void PaintAbout(QPainter& p) { InfoBadge(p, {12.0, 12.0}, 10.5); }

void PaintContextHelp(QPainter& p) {
  // The mouse pointer.
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({{2.5, 2.5},
                           {2.5, 17.5},
                           {6.0, 14.0},
                           {8.5, 20.0},
                           {11.0, 19.0},
                           {8.5, 13.0},
                           {13.0, 13.0}}));
  // The pointer is drawn first; the question mark sits to its right.
  QuestionMark(p, {18.0, 11.0}, 16.0, 2.6, kBlue);
}

void PaintNewRtf(QPainter& p) { Page(p, QRectF(4.5, 1.5, 15, 21), 9); }

void PaintOpenRtf(QPainter& p) {
  FolderBack(p);
  Page(p, QRectF(5.5, 1.5, 11, 14), 4);
  // The page stands between the folder's back and front, so the front hides its lower part.
  FolderFront(p);
}

void PaintClose(QPainter& p) {
  Page(p, QRectF(2.5, 1.5, 14, 20), 9);
  QPainterPath cross;
  cross.moveTo(13.5, 13.5);
  cross.lineTo(20.5, 20.5);
  cross.moveTo(20.5, 13.5);
  cross.lineTo(13.5, 20.5);
  // Both strokes of the cross share one rimmed path over the page's corner.
  RimmedLine(p, cross, 2.6, kRed);
}

void PaintExit(QPainter& p) {
  // A door frame, the door swung open inwards, and the way out.
  p.setPen(Ink());
  p.setBrush(QColor(40, 40, 56));
  p.drawRect(QRectF(3.5, 2.5, 11, 19));
  p.setBrush(kWood);
  // The door leaf is drawn over the dark frame, hinged on the left edge.
  p.drawPolygon(QPolygonF({{3.5, 2.5}, {10.5, 4.5}, {10.5, 23.0}, {3.5, 21.5}}));
  p.setBrush(kGold);
  p.drawEllipse(QPointF(8.8, 13.0), 0.9, 0.9);
  ArrowRight(p, {22.5, 12.0}, 11.0, kGreen);
}

void PaintColourBar(QPainter& p, const QColor& colour) {
  p.setPen(Ink());
  p.setBrush(colour);
  p.drawRect(QRectF(2.5, 18.5, 19, 4));
}

void PaintFontColor(QPainter& p) {
  // A bold capital A with its counter cut out.
  QPainterPath a;
  a.moveTo(3.5, 16.5);
  a.lineTo(9.5, 1.5);
  a.lineTo(14.5, 1.5);
  a.lineTo(20.5, 16.5);
  a.lineTo(16.5, 16.5);
  a.lineTo(15.2, 13.0);
  a.lineTo(8.8, 13.0);
  a.lineTo(7.5, 16.5);
  a.closeSubpath();
  a.moveTo(10.0, 10.0);
  a.lineTo(12.0, 4.8);
  a.lineTo(14.0, 10.0);
  a.closeSubpath();
  // With odd-even fill the second subpath, the triangle inside the letter, is left empty.
  a.setFillRule(Qt::OddEvenFill);
  p.setPen(Ink());
  p.setBrush(QColor(60, 64, 84));
  p.drawPath(a);
  PaintColourBar(p, kRed);
}

void PaintInputColor(QPainter& p) {
  // Saving and restoring limits the rotated coordinates to the pencil, so the colour bar below is
  // drawn unrotated.
  p.save();
  p.translate(12.0, 9.0);
  p.rotate(-45);
  p.setPen(Ink());
  p.setBrush(QColor(236, 120, 150));
  p.drawRoundedRect(QRectF(6.5, -2.5, 3.5, 5), 1.0, 1.0);
  p.setBrush(kSteel);
  p.drawRect(QRectF(5.0, -2.5, 1.5, 5));
  p.setBrush(kGold);
  p.drawRect(QRectF(-6.0, -2.5, 11, 5));
  p.setBrush(QColor(238, 200, 150));
  p.drawPolygon(QPolygonF({{-6.0, -2.5}, {-10.5, 0}, {-6.0, 2.5}}));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({{-9.0, -0.8}, {-10.5, 0}, {-9.0, 0.8}}));
  p.restore();
  PaintColourBar(p, kBlue);
}

void PaintTables(QPainter& p) {
  const QRectF grid(2.5, 3.5, 19, 17);
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawRect(grid);
  p.setBrush(kBlue);
  p.drawRect(QRectF(2.5, 3.5, 19, 4));
  p.setPen(QPen(kInk, 1.0));
  for (double y : {11.5, 15.5}) p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
  for (double x : {8.5, 14.5}) p.drawLine(QPointF(x, 3.5), QPointF(x, 20.5));
}

void PaintNotesAndRules(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(255, 238, 140));
  p.drawRect(QRectF(3.5, 3.5, 17, 19));
  p.setPen(QPen(QColor(90, 130, 200), 1.0));
  for (double y = 9.5; y < 22.0; y += 3.0) p.drawLine(QPointF(5.0, y), QPointF(19.0, y));
  p.setPen(QPen(kRed, 1.0));
  p.drawLine(QPointF(7.5, 6.0), QPointF(7.5, 22.0));
  // Spiral rings along the top.
  for (double x = 6.0; x < 20.0; x += 3.0) {
    p.setPen(Ink(1.0));
    p.setBrush(kSteel);
    p.drawRoundedRect(QRectF(x - 0.9, 1.5, 1.8, 4.5), 0.9, 0.9);
  }
}

void PaintHelpContents(QPainter& p) {
  Book(p, kBlue);
  QuestionMark(p, {13.0, 10.0}, 12.0, 2.2, kPaper);
}

using Painter = void (*)(QPainter&);

const std::map<int, Painter>& Pictures() {
  // Built on first use as a function-local static and shared after that.
  static const std::map<int, Painter> pictures = {
      {CM_NEWCHARACTER, PaintNewCharacter},
      {CM_CHARACTERWIZARD, PaintCharacterWizard},
      {CM_NEWCAMPAIGN, PaintNewCampaign},
      {CM_FILEOPEN, PaintOpen},
      {CM_FILESAVE, PaintSave},
      {CM_EDITCHARACTERCONFIG, PaintCharacterInfo},
      {CM_CHARACTERGENERATION, PaintCharacterGeneration},
      {CM_EDITSPELLS, PaintSpells},
      {CM_EDITTREASURE, PaintCoinsAndMagicItems},
      {CM_EDITCREATURES, PaintCreatures},
      {CM_EDITCUT, PaintCut},
      {CM_EDITCOPY, PaintCopy},
      {CM_EDITPASTE, PaintPaste},
      {CM_EDITUNDO, PaintUndo},
      {CM_EDITFIND, PaintFind},
      {CM_EDITFINDNEXT, PaintFindNext},
      {CM_FILEPRINT, PaintPrint},
      {CM_FILEPRINTPREVIEW, PaintPrintPreview},
      {CM_ABOUT, PaintAbout},
      {CM_CONTEXTHELP, PaintContextHelp},
      {CM_NEWRTF, PaintNewRtf},
      {CM_OPENRTF, PaintOpenRtf},
      {CM_FILECLOSE, PaintClose},
      {CM_EXIT, PaintExit},
      {CM_FONTCOLOR, PaintFontColor},
      {CM_INPUTCOLOR, PaintInputColor},
      {CM_EDITTABLES, PaintTables},
      {CM_EDITNOTESRULES, PaintNotesAndRules},
      {CM_HELPCONTENTS, PaintHelpContents},
  };
  return pictures;
}

// Lays the drawing over the light grey. Any drawn pixel that happens to come
// out exactly light grey is moved one step darker, so it does not turn
// transparent on the tool bar.
QImage OverBackground(const QImage& drawing) {
  // Every pixel of the result is written, so no fill is needed first.
  QImage result(kSide, kSide, QImage::Format_ARGB32);
  for (int y = 0; y < kSide; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < kSide; ++x) {
      // Because the colours are already scaled by alpha, adding the grey's share 192 * (255 - a) /
      // 255, rounded, completes source-over. Example: a 128 and premultiplied red 100 give 100 +
      // 24511 / 255 = 100 + 96 = 196.
      const QRgb px = in[x];  // premultiplied
      const int a = qAlpha(px);
      if (a == 0) {
        out[x] = kBackground;
        continue;
      }
      auto blend = [a](int premultiplied) { return premultiplied + (192 * (255 - a) + 127) / 255; };
      // The clamp keeps rounding from carrying a channel past 255.
      QRgb mixed = qRgb(std::min(255, blend(qRed(px))), std::min(255, blend(qGreen(px))),
                        std::min(255, blend(qBlue(px))));
      // Only an exact match is nudged to 191, so drawing never reads as transparent on the tool
      // bar.
      if (mixed == kBackground) mixed = qRgb(191, 191, 191);
      out[x] = mixed;
    }
  }
  return result;
}

}  // namespace

bool HasCommandPicture(int commandId) { return Pictures().count(commandId) != 0; }

QImage DrawCommandPicture(int commandId) {
  const auto found = Pictures().find(commandId);
  if (found == Pictures().end()) return {};
  // The premultiplied canvas is what OverBackground's blend expects.
  QImage drawing(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  drawing.fill(Qt::transparent);
  {
    // The painter lives in its own block so painting ends before OverBackground reads the pixels.
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
  }
  return OverBackground(drawing);
}
