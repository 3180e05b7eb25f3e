#pragma once
// The drawing canvas on a QPainter: an image for the screen, a printer or a PDF
// file. It stands in for a Windows device context: white-filled rectangles
// with the selected pen, text cells filled in opaque mode, the named font
// replaced by an installed face of the same kind, sized to the requested cell
// height and average character width.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <tuple>

class QPrinter;

#include "platform/drawing_canvas.h"

namespace platform::qt {

class PainterCanvas : public platform::DrawingCanvas {
 public:
  // The painter stays the caller's and must outlive the canvas.
  explicit PainterCanvas(QPainter& painter);

  void TextAt(int x, int y, std::string_view text) override;
  void TextInRect(const platform::CanvasRect& rect, std::string_view text, unsigned format) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(const platform::CanvasRect& rect) override;
  void FillRect(const platform::CanvasRect& rect, platform::CanvasColor color) override;

  // The Qt font that stands for a canvas font.
  static QFont FontFor(const platform::CanvasFont& font);
  // The Qt pen that stands for a canvas pen.
  static QPen PenFor(const platform::CanvasPen& pen);

 private:
  void UseFont();
  void UsePen();

  QPainter& painter_;
};

// Qt's alignment and wrapping flags for the text layout bits of text in a rectangle.
int QtTextFlags(unsigned format);

// A width x height image filled white with the drawing on it.
QImage RenderCanvasImage(int width, int height, const std::function<void(platform::DrawingCanvas&)>& draw);

// Sets the painter so that width x height units fill `area` (device units) as
// far as their proportions allow, from its top-left corner.
void FitUnitsToArea(QPainter& painter, const QRect& area, int width, int height);

// Prints pageCount pages on the printer, one page of width x height units on each
// sheet of paper, scaled to its printable area keeping their proportions. False
// when the printer cannot be started or a page cannot be begun.
bool PrintCanvasPages(QPrinter& printer, int width, int height, int pageCount,
                      const std::function<void(platform::DrawingCanvas&, int page)>& draw);

// Writes a PDF of pageCount pages; each page's width x height units are scaled
// to the paper keeping their proportions. False when the file cannot be written.
bool WriteCanvasPdf(const QString& path, int width, int height, int pageCount,
                    const std::function<void(platform::DrawingCanvas&, int page)>& draw);

}  // namespace platform::qt
