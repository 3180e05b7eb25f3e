/*
 * Turns a recorded canvas display list into a vector of ready-made painter steps once, in the
 * constructor, and replays those steps in Draw. Fonts live in two parallel vectors, the canvas
 * font and its QFont, so each distinct font is converted once and steps refer to it by index. Draw
 * remembers the last font index and compares pens, so it calls setFont or setPen only when they
 * change. Texts and Strokes report how many text and shape steps were kept; empty texts and empty
 * rectangles are left out.
 */
#pragma once
// The floor of drawing a printed page with QPainter: the page's own display list
// turned beforehand into Qt's texts, fonts, pens, text flags and opaque text
// backgrounds, so that drawing is only the painter's calls for the same picture,
// with a font or pen set only when it changes. Nothing of the rules or of the
// page's layout is left in it.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "platform/qt/colors.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"

class PreparedPage {
 public:
  PreparedPage(const platform::RecordingCanvas& list, int width, int height) : page_(0, 0, width, height) {
    // Opaque backgrounds of texts in rectangles are measured as the painter lays the text out.
    QImage scratch(1, 1, QImage::Format_RGB32);
    // A painter on a 1x1 image is used only to measure laid-out text bounds; nothing drawn on it
    // is kept.
    QPainter measure(&scratch);
    for (const platform::CanvasOp& op : list.Ops()) {
      Step step;
      step.kind = op.What;
      switch (op.What) {
        case platform::CanvasOp::Kind::TextAt:
        case platform::CanvasOp::Kind::TextInRect: {
          // Empty texts produce no step and are not counted in Texts.
          if (op.Text.empty()) continue;
          step.font = FontIndex(op.Font);
          step.pen = QPen(platform::qt::ColorFromColorRef(op.TextColor));
          step.text = QString::fromStdString(op.Text);
          const QFont& font = fonts_[static_cast<std::size_t>(step.font)];
          const bool opaque = op.Mode == platform::BackgroundMode::Opaque;
          if (op.What == platform::CanvasOp::Kind::TextAt) {
            const QFontMetrics metrics(font);
            // Adding the font's ascent turns the op's top edge into the baseline that drawText at
            // a point expects.
            step.at = QPoint(op.Rect.Left, op.Rect.Top + metrics.ascent());
            if (opaque)
              step.background = QRect(op.Rect.Left, op.Rect.Top, metrics.horizontalAdvance(step.text), metrics.height());
          } else {
            // CRLF breaks become single LF before both the measuring and the drawing.
            step.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            step.rect = QRect(op.Rect.Left, op.Rect.Top, op.Rect.Right - op.Rect.Left, op.Rect.Bottom - op.Rect.Top);
            step.flags = platform::qt::QtTextFlags(op.Format);
            measure.setFont(font);
            // The laid-out bounds are clipped to the rectangle, so an opaque background never
            // spills past it.
            if (opaque) step.background = measure.boundingRect(step.rect, step.flags, step.text).intersected(step.rect);
          }
          step.backgroundColor = platform::qt::ColorFromColorRef(op.BackgroundColor);
          ++texts_;
          break;
        }
        case platform::CanvasOp::Kind::Line: {
          const platform::CanvasRect& r = op.Rect;
          step.pen = platform::qt::PainterCanvas::PenFor(op.Pen);
          step.from = QPointF(r.Left + 0.5, r.Top + 0.5);
          // Both ends sit on pixel centres, and the end is pulled one pixel toward the start on
          // each axis that moves: (0,0) to (10,0) becomes 0.5,0.5 to 9.5,0.5, while an axis whose
          // two ends are equal stays unchanged.
          step.to = QPointF(r.Right + 0.5 - (r.Right > r.Left) + (r.Right < r.Left),
                            r.Bottom + 0.5 - (r.Bottom > r.Top) + (r.Bottom < r.Top));
          ++strokes_;
          break;
        }
        case platform::CanvasOp::Kind::Rectangle: {
          const int w = op.Rect.Right - op.Rect.Left;
          const int h = op.Rect.Bottom - op.Rect.Top;
          // Zero-size or inverted rectangles produce no step and are not counted in Strokes.
          if (w <= 0 || h <= 0) continue;
          step.pen = platform::qt::PainterCanvas::PenFor(op.Pen);
          step.rect = QRect(op.Rect.Left, op.Rect.Top, w, h);
          ++strokes_;
          break;
        }
        case platform::CanvasOp::Kind::Fill:
          step.rect = QRect(op.Rect.Left, op.Rect.Top, op.Rect.Right - op.Rect.Left, op.Rect.Bottom - op.Rect.Top);
          step.backgroundColor = platform::qt::ColorFromColorRef(op.FillColor);
          ++strokes_;
          break;
      }
      steps_.push_back(std::move(step));
    }
  }

  // The page on white, as the painter's calls alone draw it.
  void Draw(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(page_, Qt::white);
    painter.setBrush(Qt::NoBrush);
    // -1 stands for no font set yet, so the first text step always sets its font.
    int font = -1;
    const auto use = [&](const Step& step) {
      // Lines and rectangles carry font -1 and leave the current font as it is.
      if (step.font >= 0 && step.font != font) painter.setFont(fonts_[static_cast<std::size_t>(font = step.font)]);
      if (painter.pen() != step.pen) painter.setPen(step.pen);
    };
    for (const Step& step : steps_) {
      switch (step.kind) {
        case platform::CanvasOp::Kind::TextAt:
          // The background is filled before use changes the pen, since fillRect takes its colour
          // directly.
          if (step.background) painter.fillRect(*step.background, step.backgroundColor);
          use(step);
          painter.drawText(step.at, step.text);
          break;
        case platform::CanvasOp::Kind::TextInRect:
          if (step.background) painter.fillRect(*step.background, step.backgroundColor);
          use(step);
          painter.drawText(step.rect, step.flags, step.text);
          break;
        case platform::CanvasOp::Kind::Line:
          use(step);
          painter.drawLine(step.from, step.to);
          break;
        case platform::CanvasOp::Kind::Rectangle:
          // The interior is painted white first, then the outline is inset half a pixel with one
          // less in width and height: a 10x5 rectangle at 0,0 is stroked as 0.5,0.5 with size 9x4.
          painter.fillRect(step.rect, Qt::white);
          use(step);
          painter.drawRect(
              QRectF(step.rect.x() + 0.5, step.rect.y() + 0.5, step.rect.width() - 1, step.rect.height() - 1));
          break;
        case platform::CanvasOp::Kind::Fill:
          painter.fillRect(step.rect, step.backgroundColor);
          break;
      }
    }
  }

  int Texts() const { return texts_; }
  int Strokes() const { return strokes_; }

 private:
  struct Step {
    platform::CanvasOp::Kind kind = platform::CanvasOp::Kind::TextAt;
    int font = -1;
    QPen pen;
    QString text;
    QPoint at;
    QRect rect;
    int flags = 0;
    QPointF from;
    QPointF to;
    std::optional<QRect> background;
    QColor backgroundColor;
  };

  // Linear search over the fonts seen so far; a new font is appended to both vectors, which keeps
  // their indexes matched.
  int FontIndex(const platform::CanvasFont& font) {
    for (std::size_t i = 0; i < canvasFonts_.size(); ++i)
      if (canvasFonts_[i] == font) return static_cast<int>(i);
    canvasFonts_.push_back(font);
    fonts_.push_back(platform::qt::PainterCanvas::FontFor(font));
    return static_cast<int>(fonts_.size() - 1);
  }

  QRect page_;
  std::vector<Step> steps_;
  std::vector<platform::CanvasFont> canvasFonts_;
  std::vector<QFont> fonts_;
  int texts_ = 0;
  int strokes_ = 0;
};
