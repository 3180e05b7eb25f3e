/*
 * Draws the program's two icons, a shaded twenty-sided die and a person on a parchment shield, on
 * square transparent images, and wraps them in a QIcon that paints each size only when it is first
 * needed. DrawProgramIcon rejects unknown ids, clamps the side and hands a painter to the matching
 * paint function. ProgramIcon gives a LazyProgramIconEngine that turns each request into one of
 * its listed sides, calls DrawProgramIcon for that side once, and caches the picture in state its
 * copies share. PaintDie20 builds the die from a hexagon outline and an inner triangle.
 */
#include "shell/program_icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "controls/bitmap_drawing.h"

namespace {

// Light falls from the upper left: faces turned that way are lighter.
QColor Shade(const QColor& base, QPointF direction) {
  // The direction runs from the die's centre to a face's middle; its unit dot product with roughly
  // (-0.55, -0.83) gives lit in about -1..1, so factor stays near 72..128. A face straight up
  // gives lit 0.83 and factor 123, so lighter(123); straight down gives factor 76, so darker(124).
  const double length = std::hypot(direction.x(), direction.y());
  // A zero-length direction would divide by zero, so it is shaded as a lit face.
  if (length <= 0.0) return base.lighter(118);
  const double lit = (-0.55 * direction.x() - 0.83 * direction.y()) / length;
  const int factor = static_cast<int>(100 + 28 * lit);
  return factor >= 100 ? base.lighter(factor) : base.darker(200 - factor);
}

void PaintProgramIcon(QPainter& painter, double size) {
  // The outline is 4.5% of the side but never under one pixel: 32 gives 1.44, while 16 gives 0.72
  // and so 1.
  const double edge = std::max(1.0, size * 0.045);
  // The front face carries its number once the die is big enough to read it.
  PaintDie20(painter, QRectF(0, 0, size, size), QColor(75, 85, 125), QColor(222, 178, 60), edge, size >= 48);
}

void PaintCharacterIcon(QPainter& painter, double size) {
  // At 64 pixels s is 2, so the shield's top edge sits at y 7.
  const double s = size / 32.0;  // drawn on a 32 unit grid
  const double line = std::max(1.0, size * 0.04);
  QPainterPath shield;
  shield.moveTo(4 * s, 3.5 * s);
  shield.lineTo(28 * s, 3.5 * s);
  shield.lineTo(28 * s, 14 * s);
  shield.cubicTo(28 * s, 22 * s, 22 * s, 27 * s, 16 * s, 30 * s);
  shield.cubicTo(10 * s, 27 * s, 4 * s, 22 * s, 4 * s, 14 * s);
  shield.closeSubpath();
  // The gradient runs corner to corner across the whole icon, lightest at the top left.
  QLinearGradient parchment(0, 0, size, size);
  parchment.setColorAt(0, QColor(248, 236, 200));
  parchment.setColorAt(1, QColor(222, 196, 140));
  painter.setPen(QPen(QColor(110, 70, 30), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(parchment);
  painter.drawPath(shield);

  // The person stays inside the shield.
  painter.save();
  // The bust reaches y 31, below the shield's tip at 30, and its lower corners stick out past the
  // curved sides; the clip trims them to the shield's outline.
  painter.setClipPath(shield);
  const QColor cloth(75, 85, 125);
  painter.setPen(QPen(QColor(40, 40, 60), line * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(cloth);
  QPainterPath bust;
  bust.moveTo(7 * s, 31 * s);
  bust.cubicTo(7 * s, 23 * s, 10 * s, 20 * s, 16 * s, 20 * s);
  bust.cubicTo(22 * s, 20 * s, 25 * s, 23 * s, 25 * s, 31 * s);
  bust.closeSubpath();
  painter.drawPath(bust);
  // Restoring drops the clip, so the head and the second outline are drawn unclipped.
  painter.restore();
  painter.setPen(QPen(QColor(40, 40, 60), line * 0.8));
  painter.setBrush(QColor(240, 200, 160));
  painter.drawEllipse(QPointF(16 * s, 13 * s), 4.6 * s, 5.0 * s);
  // The shield's edge is drawn again over the clipped bust so it stays crisp.
  painter.setPen(QPen(QColor(110, 70, 30), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shield);
}

// Draws each size of a program icon when it is first asked for. Which picture
// serves a request, and how it is scaled, is as an icon holding every size
// would do it: the smallest picture at least as large, else the largest,
// handed to an icon of that one picture.
class LazyProgramIconEngine : public QIconEngine {
 public:
  // Sides are clamped as DrawProgramIcon clamps them, then sorted and made distinct, which Serving
  // relies on: {8, 16, 300, 256} becomes {16, 256}.
  LazyProgramIconEngine(int iconId, std::vector<int> sizes) : drawn_(std::make_shared<Drawn>()) {
    drawn_->iconId = iconId;
    for (int& side : sizes) side = std::clamp(side, 16, 256);  // as drawn
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    drawn_->sizes = std::move(sizes);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    // The pixmap is asked for in device pixels: a 32 by 32 rect at ratio 2 takes a 64 by 64 pixmap
    // drawn into it.
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (drawn_->sizes.empty()) return {};
    QSize actual(Serving(size), Serving(size));
    // A side larger than the request shrinks to fit, staying square: with sides {16, 32}, a 20 by
    // 40 request serves 32 and reports 20 by 20.
    if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (drawn_->sizes.empty()) return {};
    // The served picture goes into a QIcon of its own, which scales it to the request and gives
    // the look for the mode and state.
    return Picture(Serving(size)).pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> all;
    // Sizes are listed only for the normal, off look; other modes and states report none, though
    // pixmap still serves them.
    if (mode == QIcon::Normal && state == QIcon::Off)
      for (int side : drawn_->sizes) all.push_back(QSize(side, side));
    return all;
  }
  bool isNull() override { return drawn_->sizes.empty(); }
  // The copy shares drawn_, so a picture drawn through either copy serves both.
  QIconEngine* clone() const override { return new LazyProgramIconEngine(*this); }
  QString key() const override { return QStringLiteral("VellumarProgramIcon"); }

 private:
  struct Drawn {
    int iconId = 0;
    std::vector<int> sizes;  // ascending
    std::map<int, QIcon> pictures;
  };

  // Both callers return early on an empty list, so back() always has an element.
  int Serving(const QSize& size) const {
    // Requests are compared by area in 64 bits so a large width times height cannot overflow; a 16
    // by 64 request has area 1024 and so takes side 32 when listed.
    const qint64 wanted = static_cast<qint64>(size.width()) * size.height();
    for (int side : drawn_->sizes)
      if (static_cast<qint64>(side) * side >= wanted) return side;
    return drawn_->sizes.back();
  }
  const QIcon& Picture(int side) {
    // A side first asked for adds a null QIcon to the map, which is then filled; map entries stay
    // put, so the reference returned stays valid.
    QIcon& picture = drawn_->pictures[side];
    if (picture.isNull()) picture.addPixmap(QPixmap::fromImage(DrawProgramIcon(drawn_->iconId, side)));
    return picture;
  }

  std::shared_ptr<Drawn> drawn_;  // shared by the copies of the icon, so each size is drawn once
};

}  // namespace

QIcon ProgramIcon(int iconId, std::initializer_list<int> sizes) {
  // An unknown id gives a null icon without an engine.
  if (iconId != IDI_PROGRAM && iconId != IDI_CHARACTER) return {};
  return QIcon(new LazyProgramIconEngine(iconId, std::vector<int>(sizes)));
}

void PaintDie20(QPainter& painter, const QRectF& bounds, const QColor& face, const QColor& edge,
                double edgeWidth, bool numbered) {
  const double side = std::min(bounds.width(), bounds.height());
  const QPointF centre = bounds.center();
  // The radius is inset by half the edge width so the stroked outline stays inside the square.
  const double radius = side / 2.0 - edgeWidth / 2.0;
  std::array<QPointF, 6> hex;
  // The hexagon's corners lie 60 degrees apart starting at -90.
  for (int k = 0; k < 6; ++k) hex[k] = controls::PolarPoint(centre, radius, -90.0 + 60.0 * k);
  const double inner = radius * 0.56;
  // The inner triangle sits at 0.56 of the radius, each corner tri[k] on the ray to hex[2k].
  const std::array<QPointF, 3> tri = {controls::PolarPoint(centre, inner, -90.0), controls::PolarPoint(centre, inner, 30.0),
                                      controls::PolarPoint(centre, inner, 150.0)};
  // The ten faces seen: the front one and the nine around it.
  const std::array<std::array<QPointF, 3>, 10> faces = {{
      {tri[0], tri[1], tri[2]},
      {hex[0], hex[1], tri[0]},
      {hex[5], hex[0], tri[0]},
      {hex[5], tri[0], tri[2]},
      {hex[1], tri[1], tri[0]},
      {hex[1], hex[2], tri[1]},
      {hex[2], hex[3], tri[1]},
      {hex[3], tri[2], tri[1]},
      {hex[3], hex[4], tri[2]},
      {hex[4], hex[5], tri[2]},
  }};
  // Saving keeps the antialiasing, pens, brush and font set here from reaching the caller.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (size_t i = 0; i < faces.size(); ++i) {
    const auto& f = faces[i];
    const QPointF middle = (f[0] + f[1] + f[2]) / 3.0;
    // The front face's middle is the centre itself, so it gets a fixed lighter(125) in place of
    // Shade's zero-length case.
    const QColor fill = i == 0 ? face.lighter(125) : Shade(face, middle - centre);
    painter.setPen(QPen(fill, 0.6));  // closes the hairline gaps between faces
    painter.setBrush(fill);
    painter.drawPolygon(QPolygonF({f[0], f[1], f[2]}));
  }
  // Inner edges are 60% of the outline's width, never under 0.7.
  QPen inside(edge, std::max(0.7, edgeWidth * 0.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(inside);
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(QPolygonF({tri[0], tri[1], tri[2]}));
  for (int k = 0; k < 3; ++k) {
    // Each triangle corner joins the hexagon corner on its own ray and the two beside it.
    painter.drawLine(tri[k], hex[(2 * k + 5) % 6]);
    painter.drawLine(tri[k], hex[2 * k]);
    painter.drawLine(tri[k], hex[(2 * k + 1) % 6]);
  }
  // The outline is drawn last, at full width, over the inner lines' ends.
  painter.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolygon(QPolygonF({hex[0], hex[1], hex[2], hex[3], hex[4], hex[5]}));
  if (numbered) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    // The digits are 18% of the side, at least 6 pixels: 48 gives 8.
    font.setPixelSize(std::max(6, static_cast<int>(side * 0.18)));
    painter.setFont(font);
    painter.setPen(edge.lighter(112));
    // The text box spans the triangle's width and runs from 0.35 of the inner radius above the
    // centre to 0.4 below.
    const QRectF number(centre.x() - inner, centre.y() - inner * 0.35, 2 * inner, inner * 0.75);
    painter.drawText(number, Qt::AlignCenter, QStringLiteral("20"));
  }
  painter.restore();
}

QImage DrawProgramIcon(int iconId, int size) {
  // An unknown id returns a null image before any size is clamped.
  if (iconId != IDI_PROGRAM && iconId != IDI_CHARACTER) return {};
  size = std::clamp(size, 16, 256);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The painter lives in its own scope so it has ended before the image is converted.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (iconId == IDI_PROGRAM)
      PaintProgramIcon(painter, size);
    else
      PaintCharacterIcon(painter, size);
  }
  // Painting is done premultiplied; callers get straight ARGB32.
  return image.convertToFormat(QImage::Format_ARGB32);
}
