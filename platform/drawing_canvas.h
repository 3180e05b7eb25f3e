#pragma once
// A surface to draw a printed page on, with the state a Windows device context
// keeps between calls: the selected pen and font, the text and background
// colours and the background mode. Drawing operations use the state in effect
// when they are called; a back-end (a display list, a QPainter) supplies them.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Colours the Windows way, 0x00BBGGRR.
using CanvasColor = std::uint32_t;
constexpr CanvasColor CanvasRgb(int r, int g, int b) {
  return static_cast<CanvasColor>(r & 0xFF) | (static_cast<CanvasColor>(g & 0xFF) << 8) |
         (static_cast<CanvasColor>(b & 0xFF) << 16);
}
inline constexpr CanvasColor kCanvasBlack = CanvasRgb(0, 0, 0);
inline constexpr CanvasColor kCanvasWhite = CanvasRgb(255, 255, 255);

// A rectangle from (Left, Top) to (Right, Bottom); the right and bottom edges
// lie outside it, as in Windows.
struct CanvasRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const CanvasRect&) const = default;
};

enum class PenStyle { Solid, Dotted };

struct CanvasPen {
  int Width = 1;
  PenStyle Style = PenStyle::Solid;
  CanvasColor Color = kCanvasBlack;
  bool operator==(const CanvasPen&) const = default;
};

// A font by its logical description: cell height and average character width
// in canvas units, weight (400 normal, 600 semi-bold) and the pitch-and-family
// byte. A back-end picks an installed face when the named one is missing.
struct CanvasFont {
  std::string Face = "MS Sans Serif";
  int Height = 14;
  int Width = 7;
  int Weight = 400;
  int PitchAndFamily = 0;
  bool operator==(const CanvasFont&) const = default;
};

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

// Text layout bits of text in a rectangle (the Windows values).
inline constexpr unsigned kTextCenter = 0x01;
inline constexpr unsigned kTextVCenter = 0x04;
inline constexpr unsigned kTextBottom = 0x08;
inline constexpr unsigned kTextWordBreak = 0x10;
inline constexpr unsigned kTextSingleLine = 0x20;

class DrawingCanvas {
 public:
  virtual ~DrawingCanvas() = default;

  // State; it stays as set until set again.
  void SelectPen(const CanvasPen& pen) { pen_ = pen; }
  void SelectFont(const CanvasFont& font) { font_ = font; }
  void SetTextColor(CanvasColor color) { text_color_ = color; }
  void SetBackgroundColor(CanvasColor color) { background_color_ = color; }
  void SetBackgroundMode(BackgroundMode mode) { background_mode_ = mode; }
  const CanvasPen& Pen() const { return pen_; }
  const CanvasFont& Font() const { return font_; }
  CanvasColor TextColor() const { return text_color_; }
  CanvasColor BackgroundColor() const { return background_color_; }
  BackgroundMode Mode() const { return background_mode_; }

  // Text with the top-left corner of its cell at (x, y), in the selected font and
  // text colour; an opaque background mode fills the cell with the background colour.
  virtual void TextAt(int x, int y, std::string_view text) = 0;
  // Text laid out in the rectangle by the layout bits; "\r\n" breaks a line.
  virtual void TextInRect(const CanvasRect& rect, std::string_view text, unsigned format) = 0;
  // A line from (x1, y1) up to, not including, (x2, y2) with the selected pen.
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // The frame with the selected pen, its inside filled white (the context's brush).
  virtual void Rectangle(const CanvasRect& rect) = 0;
  // The rectangle filled with a colour, no frame.
  virtual void FillRect(const CanvasRect& rect, CanvasColor color) = 0;

 private:
  CanvasPen pen_;
  CanvasFont font_{"System", 16, 7, 700, 0};
  CanvasColor text_color_ = kCanvasBlack;
  CanvasColor background_color_ = kCanvasWhite;
  BackgroundMode background_mode_ = BackgroundMode::Opaque;
};

}  // namespace platform
