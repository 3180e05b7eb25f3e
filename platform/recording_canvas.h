#pragma once
// A canvas that keeps every drawing operation, with the state it was drawn in,
// as a display list: what a printed page consists of, without pixels.
#include <string>
#include <vector>

#include "platform/drawing_canvas.h"

namespace platform {

struct CanvasOp {
  enum class Kind { TextAt, TextInRect, Line, Rectangle, Fill };
  Kind What = Kind::TextAt;
  // TextAt: Left/Top is the point. Line: (Left, Top) to (Right, Bottom).
  CanvasRect Rect;
  std::string Text;
  unsigned Format = 0;
  CanvasColor FillColor = kCanvasWhite;
  CanvasPen Pen;
  CanvasFont Font;
  CanvasColor TextColor = kCanvasBlack;
  CanvasColor BackgroundColor = kCanvasWhite;
  BackgroundMode Mode = BackgroundMode::Opaque;
};

class RecordingCanvas : public DrawingCanvas {
 public:
  void TextAt(int x, int y, std::string_view text) override;
  void TextInRect(const CanvasRect& rect, std::string_view text, unsigned format) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(const CanvasRect& rect) override;
  void FillRect(const CanvasRect& rect, CanvasColor color) override;

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }

  // Every text operation whose text equals the text, in drawing order.
  std::vector<const CanvasOp*> TextsEqual(std::string_view text) const;
  // The first text operation with that text; null when none.
  const CanvasOp* FirstText(std::string_view text) const;
  // Every operation of a kind, in drawing order.
  std::vector<const CanvasOp*> OfKind(CanvasOp::Kind kind) const;

 private:
  CanvasOp Stamp(CanvasOp::Kind kind) const;
  std::vector<CanvasOp> ops_;
};

}  // namespace platform
