/*
 * Every helper here writes text through DrawTextAt or DrawTextInRect, which pick one of eight
 * numbered styles from two fixed tables and set the colours and font on the canvas before writing.
 * DrawFieldLine, DrawBox, DrawTitleBar, DrawShadedBar and DrawHeaderBox combine these with lines,
 * rectangles and fills to build the sheet's fields. Nothing is restored afterwards, so whatever
 * pen, font or colours a helper set last stays selected on the canvas.
 */
#include "charsheet/sheet_primitives.h"

#include <array>

#include "platform/text_codec.h"

namespace charsheet {
namespace {

using platform::CanvasColor;
using platform::CanvasFont;
using platform::kCanvasBlack;
using platform::kCanvasWhite;

// Font family values, passed through unchanged to CanvasFont.
constexpr int kModern = 0x30;
constexpr int kScript = 0x40;
constexpr int kDecorative = 0x50;

// All styles share one typeface and differ only in height, width, weight, family and colours.
SheetTextStyle Style(int height, int width, int weight, int family, CanvasColor text, CanvasColor back) {
  return {CanvasFont{"MS Sans Serif", height, width, weight, family}, text, back};
}

// Styles for DrawTextAt, built once on first use. Slots 1, 3, 5 and 6 write white text on a dark
// back; the rest are black on white.
const std::array<SheetTextStyle, 8>& AtStyles() {
  static const std::array<SheetTextStyle, 8> styles = {
      Style(14, 7, 600, kModern, kCanvasBlack, kCanvasWhite),     Style(14, 7, 600, kModern, kCanvasWhite, kCanvasBlack),
      Style(12, 4, 400, kScript, kCanvasBlack, kCanvasWhite),     Style(12, 4, 400, kScript, kCanvasWhite, kCanvasBlack),
      Style(12, 4, 400, kScript, kCanvasBlack, kCanvasWhite),     Style(12, 4, 400, kScript, kCanvasWhite, kSheetMidGrey),
      Style(14, 7, 600, kDecorative, kCanvasWhite, kSheetMidGrey), Style(12, 4, 400, kScript, kCanvasBlack, kCanvasWhite),
  };
  return styles;
}

// Styles for DrawTextInRect: all at weight 400, with slot 1 in the decorative family and slot 4 at
// the larger 14-high size, unlike the DrawTextAt table.
const std::array<SheetTextStyle, 8>& InRectStyles() {
  static const std::array<SheetTextStyle, 8> styles = {
      Style(14, 7, 400, kModern, kCanvasBlack, kCanvasWhite),      Style(14, 7, 400, kDecorative, kCanvasWhite, kCanvasBlack),
      Style(12, 4, 400, kScript, kCanvasBlack, kCanvasWhite),      Style(12, 4, 400, kScript, kCanvasWhite, kCanvasBlack),
      Style(14, 7, 400, kScript, kCanvasBlack, kCanvasWhite),      Style(12, 4, 400, kScript, kCanvasWhite, kSheetMidGrey),
      Style(14, 7, 400, kDecorative, kCanvasWhite, kSheetMidGrey), Style(12, 4, 400, kScript, kCanvasBlack, kCanvasWhite),
  };
  return styles;
}

// A style outside 0 to 7 draws as style 0.
std::size_t StyleSlot(int style) { return style >= 0 && style < 8 ? static_cast<std::size_t>(style) : 0; }

// Sets only colours and font; the background mode stays as the caller left it.
void ApplyStyle(DrawingCanvas& dc, const SheetTextStyle& style) {
  dc.SetTextColor(style.TextColor);
  dc.SetBackgroundColor(style.BackgroundColor);
  dc.SelectFont(style.Font);
}

}  // namespace

const SheetTextStyle& TextAtStyle(int style) { return AtStyles()[StyleSlot(style)]; }
const SheetTextStyle& TextInRectStyle(int style) { return InRectStyles()[StyleSlot(style)]; }

// Empty text returns before any canvas state changes. The transparent mode keeps the style's
// background colour from being painted behind the text.
void DrawTextAt(DrawingCanvas& dc, int x, int y, std::string_view text, int style) {
  if (text.empty()) return;
  dc.SetBackgroundColor(kCanvasWhite);
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc.SetTextColor(kCanvasBlack);
  ApplyStyle(dc, TextAtStyle(style));
  dc.TextAt(x, y, text);
}

// Unlike DrawTextAt, the style is applied even for empty text and the background mode is not
// touched. Only the low 16 bits of format reach the canvas.
void DrawTextInRect(DrawingCanvas& dc, const CanvasRect& rect, std::string_view text, int style, unsigned format) {
  dc.SetBackgroundColor(kCanvasWhite);
  dc.SetTextColor(kCanvasBlack);
  ApplyStyle(dc, TextInRectStyle(style));
  if (!text.empty()) dc.TextInRect(rect, text, format & 0xFFFF);
}

// The label is written in style 2 and the value 15 above y, and the line runs 2 above y across
// width w. Align 1 centres at an estimated 8 per character, 2 at 4 per character in small style 7,
// and 3 is small and left aligned; any other value is left aligned in style 4. A 5-character value
// with align 1 in width 170 starts at x + 85 - 20 = x + 65.
void DrawFieldLine(DrawingCanvas& dc, int x, int y, int w, std::string_view label, std::string_view value, int align) {
  DrawTextAt(dc, x, y, label, 2);
  if (!value.empty()) {
    int d = 0;
    int style = 4;
    switch (align) {
      case 1: d = w / 2 - 4 * TextLength(value); break;
      case 2: d = w / 2 - 2 * TextLength(value); style = 7; break;
      case 3: style = 7; break;
      default: break;
    }
    DrawTextAt(dc, x + d, y - 15, value, style);
  }
  dc.Line(x, y - 2, x + w, y - 2);
}

void DrawBox(DrawingCanvas& dc, int x, int y, int w, int h, std::string_view label, std::string_view value,
             unsigned flags, int labelLines) {
  platform::CanvasPen pen;
  // A dotted frame overrides a thick one and is always 1 wide.
  if (flags & BoxThickFrame) pen.Width = 5;
  if (flags & BoxDottedFrame) {
    pen.Width = 1;
    pen.Style = platform::PenStyle::Dotted;
  }
  pen.Color = (flags & BoxGreyFrame) ? kSheetLightGrey : kCanvasBlack;
  dc.SelectPen(pen);
  // The pen stays selected even when BoxNoFrame skips the rectangle.
  if (!(flags & BoxNoFrame)) dc.Rectangle({x, y, x + w, y + h});

  if (!value.empty()) {
    const bool small = (flags & BoxSmallValue) != 0;
    const int perCharacter = small ? 4 : 7;
    // The value wraps when its estimated width (4 or 7 per character) exceeds the box width less
    // 2. A 7-character normal value needs 49, so a box 45 wide wraps it.
    unsigned format = perCharacter * TextLength(value) > w - 2 ? kFormatWrapped : kFormatMiddleLeft;
    if (flags & BoxCenterValue) format |= platform::kTextCenter;
    DrawTextInRect(dc, {x + 2, y, x + w, y + h}, value, small ? 7 : 4, format);
  }

  // Only the first matching label flag counts, checked in the order above, inside top, inside
  // bottom, below; with none the label is not drawn. Bands take 12 per line outside the box and 10
  // per line inside it.
  const int n = labelLines;
  CanvasRect band;
  if (flags & BoxLabelAbove)
    band = {x, y - 12 * n - 2, x + w, y - 2};
  else if (flags & BoxLabelInsideTop)
    band = {x, y, x + w, y + 10 * n + 1};
  else if (flags & BoxLabelInsideBottom)
    band = {x, y + h - 10 * n - 1, x + w, y + h};
  else if (flags & BoxLabelBelow)
    band = {x, y + h, x + w, y + h + 12 * n + 2};
  else
    return;
  // An empty label draws no text but still applies style 2.
  DrawTextInRect(dc, band, label, 2, platform::kTextCenter);
}

// Both texts go in one black bar, the title in style 1 at the top and the subtitle in style 3 at
// the bottom; either may be empty.
void DrawTitleBar(DrawingCanvas& dc, int x, int y, int w, int h, std::string_view title, std::string_view subtitle) {
  const CanvasRect bar{x, y, x + w, y + h};
  dc.FillRect(bar, kCanvasBlack);
  DrawTextInRect(dc, bar, title, 1, kFormatTopCentred);
  DrawTextInRect(dc, bar, subtitle, 3, kFormatBottomCentred);
}

void DrawShadedBar(DrawingCanvas& dc, int x, int y, int w, int h, std::string_view title, std::string_view subtitle,
                   bool dark) {
  // The text area starts 5 right of the bar's left edge, and with no subtitle the title is centred
  // vertically.
  dc.FillRect({x, y, x + w, y + h}, dark ? kSheetDarkGrey : kSheetLightGrey);
  const CanvasRect inner{x + 5, y, x + w, y + h};
  if (!subtitle.empty()) {
    DrawTextInRect(dc, inner, title, 0, kFormatTopCentred);
    DrawTextInRect(dc, inner, subtitle, 2, kFormatBottomCentred);
  } else {
    DrawTextInRect(dc, inner, title, 0, kFormatMiddleCentred);
  }
}

void DrawHeaderBox(DrawingCanvas& dc, int x, int y, int w, int h, std::string_view caption, std::string_view value,
                   bool smallCaption, bool smallValue) {
  // The caption bar stands above the box, 20 high for the normal caption or 10 for the small one,
  // and the value is centred either way.
  DrawBox(dc, x, y, w, h, {}, value, smallValue ? (BoxSmallValue | BoxCenterValue) : BoxCenterValue, 1);
  if (!smallCaption) {
    const CanvasRect bar{x, y - 20, x + w, y};
    dc.FillRect(bar, kCanvasBlack);
    DrawTextInRect(dc, bar, caption, 1, kFormatMiddleCentred);
  } else {
    // The low bar's caption is written small and white, as on a paper sheet: black
    // on the black bar it would show only where the background mode is opaque.
    const CanvasRect bar{x, y - 10, x + w, y};
    dc.FillRect(bar, kCanvasBlack);
    DrawTextInRect(dc, bar, caption, 3, kFormatMiddleCentred);
  }
}

}  // namespace charsheet
