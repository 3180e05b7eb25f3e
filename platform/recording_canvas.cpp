/*
 * Records each drawing call as a CanvasOp stamped with the canvas's current pen, font, colours and
 * background mode, appending it to ops_ in call order; the query methods then filter that list by
 * text or by kind.
 */
#include "platform/recording_canvas.h"

namespace platform {

// Copies the state at the moment of the call, so a later pen or font change does not alter
// operations already recorded.
CanvasOp RecordingCanvas::Stamp(CanvasOp::Kind kind) const {
  CanvasOp op;
  op.What = kind;
  op.Pen = Pen();
  op.Font = Font();
  op.TextColor = TextColor();
  op.BackgroundColor = BackgroundColor();
  op.Mode = Mode();
  return op;
}

void RecordingCanvas::TextAt(int x, int y, std::string_view text) {
  CanvasOp op = Stamp(CanvasOp::Kind::TextAt);
  // A point is stored as a rectangle whose two corners coincide.
  op.Rect = {x, y, x, y};
  op.Text = std::string(text);
  ops_.push_back(std::move(op));
}

void RecordingCanvas::TextInRect(const CanvasRect& rect, std::string_view text, unsigned format) {
  CanvasOp op = Stamp(CanvasOp::Kind::TextInRect);
  op.Rect = rect;
  op.Text = std::string(text);
  op.Format = format;
  ops_.push_back(std::move(op));
}

void RecordingCanvas::Line(int x1, int y1, int x2, int y2) {
  CanvasOp op = Stamp(CanvasOp::Kind::Line);
  op.Rect = {x1, y1, x2, y2};
  ops_.push_back(std::move(op));
}

void RecordingCanvas::Rectangle(const CanvasRect& rect) {
  CanvasOp op = Stamp(CanvasOp::Kind::Rectangle);
  op.Rect = rect;
  ops_.push_back(std::move(op));
}

void RecordingCanvas::FillRect(const CanvasRect& rect, CanvasColor color) {
  CanvasOp op = Stamp(CanvasOp::Kind::Fill);
  op.Rect = rect;
  op.FillColor = color;
  ops_.push_back(std::move(op));
}

// The pointers point into ops_ and hold only until the next recorded operation or Clear, which may
// reallocate or empty the vector.
std::vector<const CanvasOp*> RecordingCanvas::TextsEqual(std::string_view text) const {
  std::vector<const CanvasOp*> found;
  for (const CanvasOp& op : ops_)
    if ((op.What == CanvasOp::Kind::TextAt || op.What == CanvasOp::Kind::TextInRect) && op.Text == text)
      found.push_back(&op);
  return found;
}

const CanvasOp* RecordingCanvas::FirstText(std::string_view text) const {
  const auto found = TextsEqual(text);
  // Collects every match first, then takes the earliest in drawing order.
  return found.empty() ? nullptr : found.front();
}

std::vector<const CanvasOp*> RecordingCanvas::OfKind(CanvasOp::Kind kind) const {
  std::vector<const CanvasOp*> found;
  for (const CanvasOp& op : ops_)
    if (op.What == kind) found.push_back(&op);
  return found;
}

}  // namespace platform
