#pragma once
// The graphic vocabulary of the printed character sheet: text in eight styles
// at a point or in a rectangle, a labelled writing line, a framed box with a
// label and a value, a black title bar, a shaded bar and a box under a black
// caption bar. Coordinates are units of a 900 x 1000 sheet page, already offset
// to the page. An empty text is no text.
#include <string>
#include <string_view>

#include "platform/drawing_canvas.h"
#include "platform/text_codec.h"

namespace charsheet {

// The characters of a text, as the sheet measures its fields (not bytes).
inline int TextLength(std::string_view text) { return static_cast<int>(platform::Utf8Length(text)); }

using platform::CanvasRect;
using platform::DrawingCanvas;

// Flags of DrawBox. Bit 0x0001 has no effect.
enum BoxFlags : unsigned {
  BoxCenterValue = 0x0002,        // C: value centred horizontally
  BoxThickFrame = 0x0004,         // K: frame pen 5 wide
  BoxGreyFrame = 0x0008,          // G: frame pen light grey
  BoxDottedFrame = 0x0010,        // D: frame pen 1 wide and dotted (over K)
  BoxLabelAbove = 0x0020,         // A: label in a band above the box
  BoxLabelBelow = 0x0040,         // B: label in a band below the box
  BoxLabelInsideTop = 0x0200,     // T: label inside the box at its top
  BoxLabelInsideBottom = 0x0400,  // U: label inside the box at its bottom
  BoxNoFrame = 0x0800,            // N: no rectangle
  BoxSmallValue = 0x1000,         // S: value in the small font
};

// Text formats the sheet lays text out with.
inline constexpr unsigned kFormatTopCentred = 0x21;
inline constexpr unsigned kFormatBottomCentred = 0x29;
inline constexpr unsigned kFormatMiddleCentred = 0x25;
inline constexpr unsigned kFormatMiddleLeft = 0x24;
inline constexpr unsigned kFormatWrapped = 0x10;
inline constexpr unsigned kFormatWrappedCentred = 0x11;

inline constexpr platform::CanvasColor kSheetMidGrey = platform::CanvasRgb(125, 125, 125);
inline constexpr platform::CanvasColor kSheetLightGrey = platform::CanvasRgb(200, 200, 200);
inline constexpr platform::CanvasColor kSheetDarkGrey = platform::CanvasRgb(45, 45, 45);

// The font and colours of a text style (0 to 7) at a point, respectively in a rectangle.
struct SheetTextStyle {
  platform::CanvasFont Font;
  platform::CanvasColor TextColor;
  platform::CanvasColor BackgroundColor;
};
const SheetTextStyle& TextAtStyle(int style);
const SheetTextStyle& TextInRectStyle(int style);

// Text with its top-left corner at (x, y); leaves the background mode transparent.
void DrawTextAt(DrawingCanvas& dc, int x, int y, std::string_view text, int style);
// Text laid out in the rectangle (low 16 bits of the format); the background mode is the context's.
void DrawTextInRect(DrawingCanvas& dc, const CanvasRect& rect, std::string_view text, int style, unsigned format);
// A writing line w wide: the label below it at (x, y), the value above it by align (0 to 3).
void DrawFieldLine(DrawingCanvas& dc, int x, int y, int w, std::string_view label, std::string_view value, int align);
// A framed box with a value and a label of labelLines lines; its pen stays selected.
void DrawBox(DrawingCanvas& dc, int x, int y, int w, int h, std::string_view label, std::string_view value,
             unsigned flags, int labelLines);
// A black bar, the title white at its top and the subtitle white at its bottom.
void DrawTitleBar(DrawingCanvas& dc, int x, int y, int w, int h, std::string_view title, std::string_view subtitle);
// A grey bar (dark or light) with black text.
void DrawShadedBar(DrawingCanvas& dc, int x, int y, int w, int h, std::string_view title, std::string_view subtitle,
                   bool dark);
// A value box with a black caption bar above it: 20 high with a white caption, or
// 10 high (smallCaption) with a small white caption.
void DrawHeaderBox(DrawingCanvas& dc, int x, int y, int w, int h, std::string_view caption, std::string_view value,
                   bool smallCaption, bool smallValue);

}  // namespace charsheet
