/*
 * Implements the drawing canvas on a QPainter, plus the helpers that render it to an image, a
 * printer or a PDF. Canvas fonts and pens are turned into Qt fonts and pens at every drawing call;
 * fonts are resolved to an installed face and cached by face, height, width and weight. Text
 * layout bits become Qt alignment flags, lines and rectangle outlines are drawn on pixel centres,
 * and printing scales a fixed-unit page into each sheet's printable area.
 */
#include "platform/qt/painter_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <cmath>

#include "platform/qt/colors.h"

namespace platform::qt {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Faces tried, in order, for a font whose face is not installed: the sheet's
// sans-serif look first, then whatever the system calls its sans-serif.
const QStringList& FallbackFaces() {
  static const QStringList faces = {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans",
                                    "Noto Sans",            "FreeSans",        "Nimbus Sans"};
  return faces;
}

QString InstalledFace(const QString& wanted) {
  // Each wanted name is resolved against the font database only once; later calls reuse the stored
  // answer for the life of the process.
  static std::map<QString, QString> chosen;
  const auto found = chosen.find(wanted);
  if (found != chosen.end()) return found->second;
  const QStringList installed = QFontDatabase::families();
  QString face;
  // Matching is case-insensitive. When neither the wanted face nor any fallback is installed, the
  // system's general font family is used.
  if (installed.contains(wanted, Qt::CaseInsensitive)) face = wanted;
  for (const QString& candidate : FallbackFaces()) {
    if (!face.isEmpty()) break;
    if (installed.contains(candidate, Qt::CaseInsensitive)) face = candidate;
  }
  if (face.isEmpty()) face = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  chosen.emplace(wanted, face);
  return face;
}

// A Windows text format's lines become Qt's line breaks.
QString WithQtBreaks(std::string_view text) {
  QString s = ToQString(text);
  // Only CRLF pairs are converted; a lone '\r' stays in the text.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

}  // namespace

int QtTextFlags(unsigned format) {
  // Horizontal placement is either centred or left; no other horizontal alignment is produced
  // here.
  int flags = (format & platform::kTextCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
  if (format & platform::kTextSingleLine) {
    flags |= Qt::TextSingleLine;
    // When both bits are set, bottom wins over vertical centre.
    if (format & platform::kTextBottom)
      flags |= Qt::AlignBottom;
    else if (format & platform::kTextVCenter)
      flags |= Qt::AlignVCenter;
    else
      flags |= Qt::AlignTop;
  } else {
    flags |= Qt::AlignTop;  // vertical placement needs a single line
  }
  if (format & platform::kTextWordBreak) flags |= Qt::TextWordWrap;
  return flags;
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  // Antialiasing is off so that one-unit lines and fills cover whole pixels.
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

QFont PainterCanvas::FontFor(const platform::CanvasFont& font) {
  using Key = std::tuple<std::string, int, int, int>;
  // The cache is static, shared by all canvases, and never cleared.
  static std::map<Key, QFont> cache;
  const Key key{font.Face, font.Height, font.Width, font.Weight};
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;

  QFont q(InstalledFace(ToQString(font.Face)));
  q.setStyleHint(QFont::SansSerif);
  // Weights of 600 and above become DemiBold and anything lower becomes Normal; no other weights
  // are produced.
  q.setWeight(font.Weight >= 600 ? QFont::DemiBold : QFont::Normal);
  // The height asked for is the character cell; fit the face's line height to it.
  const int cell = std::max(font.Height, 1);
  q.setPixelSize(cell);
  const int lineHeight = QFontMetrics(q).height();
  // For example, a cell of 16 whose line height is 19 at 16 px gives lround(16 * 16 / 19) = 13 px,
  // bringing the line height close to 16.
  if (lineHeight > 0) q.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * double(cell) / lineHeight))));
  // Stretch the face so that its average character is as wide as asked.
  const int average = QFontMetrics(q).averageCharWidth();
  // Asking for width 7 from a face averaging 8 gives a stretch of lround(87.5) = 88 percent. The
  // result is held to 50..200, and a width of 0 leaves the face's natural width.
  if (average > 0 && font.Width > 0)
    q.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * font.Width / average)), 50, 200));
  cache.emplace(key, q);
  return q;
}

void PainterCanvas::UseFont() {
  // The font and text colour are set again before every text call because UsePen changes the same
  // painter pen for lines.
  painter_.setFont(FontFor(Font()));
  painter_.setPen(ColorFromColorRef(TextColor()));
}

QPen PainterCanvas::PenFor(const platform::CanvasPen& pen) {
  QPen q(ColorFromColorRef(pen.Color));
  q.setWidth(pen.Width);
  // Only dotted and solid are told apart; any other style draws solid.
  q.setStyle(pen.Style == platform::PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  // Flat caps keep a line from reaching past its end points.
  q.setCapStyle(Qt::FlatCap);
  q.setJoinStyle(Qt::MiterJoin);
  return q;
}

void PainterCanvas::UsePen() { painter_.setPen(PenFor(Pen())); }

void PainterCanvas::TextAt(int x, int y, std::string_view text) {
  if (text.empty()) return;
  UseFont();
  const QString s = ToQString(text);
  const QFontMetrics metrics(painter_.font());
  // In opaque mode, the text's cell (one advance wide and one line high from (x, y)) is filled
  // with the background colour first.
  if (Mode() == platform::BackgroundMode::Opaque)
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), ColorFromColorRef(BackgroundColor()));
  // (x, y) is the top-left of the text cell, so the baseline is moved down by the ascent.
  painter_.drawText(QPoint(x, y + metrics.ascent()), s);
}

void PainterCanvas::TextInRect(const platform::CanvasRect& rect, std::string_view text, unsigned format) {
  if (text.empty()) return;
  UseFont();
  const QRect box(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
  const QString s = WithQtBreaks(text);
  const int flags = QtTextFlags(format);
  if (Mode() == platform::BackgroundMode::Opaque)
    painter_.fillRect(painter_.boundingRect(box, flags, s).intersected(box), ColorFromColorRef(BackgroundColor()));
  painter_.drawText(box, flags, s);
}

// The end is pulled one unit back toward the start on each axis where it differs. A line from
// (0,0) to (10,0) is drawn from 0.5 to 9.5, covering pixels 0 through 9 and leaving pixel 10
// unpainted.
void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
  UsePen();
  // Pixel centres, so that a one-unit line covers exactly its row; the end point is left out.
  painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5 - (x2 > x1) + (x2 < x1), y2 + 0.5 - (y2 > y1) + (y2 < y1)));
}

void PainterCanvas::Rectangle(const platform::CanvasRect& rect) {
  const int w = rect.Right - rect.Left;
  const int h = rect.Bottom - rect.Top;
  // Empty or inverted rectangles draw nothing at all, not even the fill.
  if (w <= 0 || h <= 0) return;
  // The interior is filled white before the outline, whatever the canvas background colour.
  painter_.fillRect(QRect(rect.Left, rect.Top, w, h), Qt::white);
  UsePen();
  painter_.setBrush(Qt::NoBrush);
  // The outline sits on pixel centres and is one unit smaller, so a one-pixel pen covers exactly
  // columns Left..Right-1 and rows Top..Bottom-1.
  painter_.drawRect(QRectF(rect.Left + 0.5, rect.Top + 0.5, w - 1, h - 1));
}

void PainterCanvas::FillRect(const platform::CanvasRect& rect, platform::CanvasColor color) {
  painter_.fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                    ColorFromColorRef(color));
}

QImage RenderCanvasImage(int width, int height, const std::function<void(platform::DrawingCanvas&)>& draw) {
  // RGB32 has no alpha, so the white fill shows wherever the drawing leaves pixels untouched.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  draw(canvas);
  // The painter is ended before the image is returned, so all painting has finished in it.
  painter.end();
  return image;
}

void FitUnitsToArea(QPainter& painter, const QRect& area, int width, int height) {
  if (width <= 0 || height <= 0) return;
  // The smaller ratio keeps the proportions. An 800x600 area for 400x400 units gives scale 1.5 and
  // a 600x600 viewport at the area's corner.
  const double scale = std::min(double(area.width()) / width, double(area.height()) / height);
  painter.setViewport(area.x(), area.y(), static_cast<int>(width * scale), static_cast<int>(height * scale));
  painter.setWindow(0, 0, width, height);
}

bool PrintCanvasPages(QPrinter& printer, int width, int height, int pageCount,
                      const std::function<void(platform::DrawingCanvas&, int page)>& draw) {
  // Page units that are not positive fail before the printer is started. A pageCount of 0 prints
  // no page but still begins and ends the painter.
  if (width <= 0 || height <= 0) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int page = 0; page < pageCount; ++page) {
    // Each sheet after the first is started with newPage; if that fails, the painter is ended and
    // false returned.
    if (page > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    // The viewport is read before fitting and restored after each page, so every page is fitted to
    // the device's full area rather than the previous page's fit.
    const QRect area = painter.viewport();
    FitUnitsToArea(painter, area, width, height);
    PainterCanvas canvas(painter);
    draw(canvas, page);
    painter.setViewport(area);
  }
  return painter.end();
}

bool WriteCanvasPdf(const QString& path, int width, int height, int pageCount,
                    const std::function<void(platform::DrawingCanvas&, int page)>& draw) {
  // Output is high-resolution PDF on letter paper with 12 mm margins on each side.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
  return PrintCanvasPages(printer, width, height, pageCount, draw);
}

}  // namespace platform::qt
