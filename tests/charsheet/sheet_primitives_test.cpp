// The sheet's drawing vocabulary as display lists: where each text, line, frame
// and bar lands, in which style, and the drawing state each call leaves behind.
#include <gtest/gtest.h>

#include "charsheet/sheet_primitives.h"
#include "platform/recording_canvas.h"

using namespace charsheet;
using platform::BackgroundMode;
using platform::CanvasOp;
using platform::CanvasRect;
using platform::PenStyle;
using platform::RecordingCanvas;
using Kind = platform::CanvasOp::Kind;

namespace {

constexpr platform::CanvasColor kBlack = platform::kCanvasBlack;
constexpr platform::CanvasColor kWhite = platform::kCanvasWhite;

struct FontFacts {
  int height, width, weight, family;
};

// Checks one recorded text against the sheet's fixed face, "MS Sans Serif", and the four font
// fields that FontFacts carries.
void ExpectFont(const CanvasOp& op, FontFacts f) {
  EXPECT_EQ(op.Font.Face, "MS Sans Serif");
  EXPECT_EQ(op.Font.Height, f.height);
  EXPECT_EQ(op.Font.Width, f.width);
  EXPECT_EQ(op.Font.Weight, f.weight);
  EXPECT_EQ(op.Font.PitchAndFamily, f.family);
}

// These are the two script fonts at regular weight 400. Small values and labels use the first, at
// 4 units a character; the second is 7 units a character.
const FontFacts kSmallScript{12, 4, 400, 0x40};
const FontFacts kLargeScript{14, 7, 400, 0x40};

}  // namespace

// Each style is drawn once at a point and once in a rectangle. Styles 0, 1 and 6 come out at
// weight 600 only at a point. Style 1 changes family between the two calls, and style 4 grows to
// the large script font only in a rectangle. Text and background colours are the same in both
// calls.
TEST(SheetTextStyles, PointAndRectangleTablesDifferWhereTheyShould) {
  struct Row {
    int style;
    FontFacts at, inRect;
    platform::CanvasColor text, back;
  };
  const platform::CanvasColor grey = platform::CanvasRgb(125, 125, 125);
  const Row rows[] = {
      {0, {14, 7, 600, 0x30}, {14, 7, 400, 0x30}, kBlack, kWhite},
      {1, {14, 7, 600, 0x30}, {14, 7, 400, 0x50}, kWhite, kBlack},
      {3, kSmallScript, kSmallScript, kWhite, kBlack},
      {4, kSmallScript, kLargeScript, kBlack, kWhite},
      {5, kSmallScript, kSmallScript, kWhite, grey},
      {6, {14, 7, 600, 0x50}, {14, 7, 400, 0x50}, kWhite, grey},
      {7, kSmallScript, kSmallScript, kBlack, kWhite},
  };
  for (const Row& r : rows) {
    RecordingCanvas dc;
    DrawTextAt(dc, 1, 2, "x", r.style);
    DrawTextInRect(dc, {0, 0, 10, 10}, "y", r.style, 0);
    // ASSERT rather than EXPECT, so the indexing below never reads past a short list.
    ASSERT_EQ(dc.Ops().size(), 2u);
    SCOPED_TRACE(r.style);
    ExpectFont(dc.Ops()[0], r.at);
    ExpectFont(dc.Ops()[1], r.inRect);
    for (const CanvasOp& op : dc.Ops()) {
      EXPECT_EQ(op.TextColor, r.text);
      EXPECT_EQ(op.BackgroundColor, r.back);
    }
  }
}

// Mode is a property of the canvas that calls leave behind. DrawTextInRect draws in whatever mode
// it finds, while DrawTextAt switches the canvas to transparent. After the first point text, later
// rectangle text is therefore transparent too.
TEST(SheetTextStyles, TextAtLeavesTheBackgroundTransparentAndTextInRectKeepsWhatItFinds) {
  RecordingCanvas dc;
  DrawTextInRect(dc, {0, 0, 50, 20}, "first", 0, kFormatMiddleCentred);
  // The Opaque check on the next line shows that an empty string records nothing and leaves the
  // mode untouched.
  DrawTextAt(dc, 5, 5, "", 0);  // no text: no change at all
  EXPECT_EQ(dc.Mode(), BackgroundMode::Opaque);
  DrawTextAt(dc, 5, 5, "second", 0);
  DrawTextInRect(dc, {0, 0, 50, 20}, "third", 0, 0x10025);
  ASSERT_EQ(dc.Ops().size(), 3u);
  EXPECT_EQ(dc.Ops()[0].Mode, BackgroundMode::Opaque);
  EXPECT_EQ(dc.Ops()[1].Mode, BackgroundMode::Transparent);
  // Point text has no box, so its rectangle collapses to the point: 5,5,5,5.
  EXPECT_EQ(dc.Ops()[1].Rect, (CanvasRect{5, 5, 5, 5}));
  EXPECT_EQ(dc.Ops()[2].Mode, BackgroundMode::Transparent);
  EXPECT_EQ(dc.Ops()[2].Format, 0x25u);  // only the low 16 bits count
}

// The label sits at x, y in the small font and the value 15 units higher, at y 185. With align 1,
// the value is centred at 4 units a character; with align 2, at 2 a character. Every other align
// puts the value flush left. The rule is drawn 2 units above y, with whatever pen the canvas
// already holds.
TEST(SheetFieldLine, ValuePlacedByAlignLabelBelowLineWithTheSelectedPen) {
  struct Case {
    int align;
    int dx;
    FontFacts font;
  };
  // A value of 10 characters on a line 120 wide: 60 - 4 x 10 = 20, 60 - 2 x 10 = 40.
  const Case cases[] = {{1, 20, kSmallScript}, {2, 40, kSmallScript}, {3, 0, kSmallScript}, {0, 0, kSmallScript},
                        {9, 0, kSmallScript}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.align);
    RecordingCanvas dc;
    // BoxNoFrame suppresses the rectangle, but the thick grey pen is still selected. That pen,
    // width 5 and grey 200, is the one the field's rule is expected to use.
    DrawBox(dc, 0, 0, 5, 5, {}, {}, BoxGreyFrame | BoxThickFrame | BoxNoFrame, 1);  // selects a pen only
    DrawFieldLine(dc, 100, 200, 120, "LABEL", "0123456789", k.align);
    ASSERT_EQ(dc.Ops().size(), 3u);
    EXPECT_EQ(dc.Ops()[0].Text, "LABEL");
    EXPECT_EQ(dc.Ops()[0].Rect.Left, 100);
    EXPECT_EQ(dc.Ops()[0].Rect.Top, 200);
    ExpectFont(dc.Ops()[0], kSmallScript);
    EXPECT_EQ(dc.Ops()[1].Text, "0123456789");
    EXPECT_EQ(dc.Ops()[1].Rect.Left, 100 + k.dx);
    EXPECT_EQ(dc.Ops()[1].Rect.Top, 185);
    ExpectFont(dc.Ops()[1], k.font);
    const CanvasOp& line = dc.Ops()[2];
    EXPECT_EQ(line.What, Kind::Line);
    // The rule runs 2 units above y (198 = 200 - 2), from x 100 to x + w = 220.
    EXPECT_EQ(line.Rect, (CanvasRect{100, 198, 220, 198}));
    EXPECT_EQ(line.Pen.Width, 5);
    EXPECT_EQ(line.Pen.Color, platform::CanvasRgb(200, 200, 200));
  }
}

TEST(SheetFieldLine, WithoutLabelOrValueOnlyTheLineIsDrawn) {
  RecordingCanvas dc;
  // With an empty label and value, only the rule is drawn, 2 above y and w long: 48 = 50 - 2 and
  // 40 = 10 + 30. It uses the canvas's default pen, since no earlier call changed it.
  DrawFieldLine(dc, 10, 50, 30, {}, {}, 1);
  ASSERT_EQ(dc.Ops().size(), 1u);
  EXPECT_EQ(dc.Ops()[0].What, Kind::Line);
  EXPECT_EQ(dc.Ops()[0].Rect, (CanvasRect{10, 48, 40, 48}));
  EXPECT_EQ(dc.Ops()[0].Pen, platform::CanvasPen{});  // the context's own pen
}

// The value's rectangle starts 2 right of the box, leaving w - 2 units of width. Wrapping (format
// 0x10) happens when width per character times character count exceeds that. Otherwise the value
// is one centred line, 0x24. BoxCenterValue makes these 0x25 and 0x11. Character count is taken on
// UTF-8 characters, not bytes.
TEST(SheetBox, ValueFormatFollowsLengthWidthAndFlags) {
  struct Case {
    const char* value;
    int w;
    unsigned flags;
    unsigned format;
    FontFacts font;
  };
  const Case cases[] = {
      {"abcde", 30, 0, 0x10, kLargeScript},              // 7 x 5 = 35 > 28: wrapped
      {"abcde", 38, 0, 0x24, kLargeScript},              // 35 > 36 fails: one centred line
      {"abcde", 38, BoxCenterValue, 0x25, kLargeScript},
      {"abcde", 30, BoxCenterValue | 1, 0x11, kLargeScript},
      {"abcde", 21, BoxSmallValue, 0x10, kSmallScript},  // 4 x 5 = 20 > 19
      {"abcde", 22, BoxSmallValue | BoxCenterValue, 0x25, kSmallScript},
      {"\xC3\xA9l\xC3\xA9v", 30, 0, 0x24, kLargeScript},  // six bytes, four characters: 28 fits
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.value) + " " + std::to_string(k.w));
    RecordingCanvas dc;
    // With no label, only two operations are recorded: the frame, then the value.
    DrawBox(dc, 10, 20, k.w, 23, {}, k.value, k.flags, 1);
    ASSERT_EQ(dc.Ops().size(), 2u);
    EXPECT_EQ(dc.Ops()[0].What, Kind::Rectangle);
    EXPECT_EQ(dc.Ops()[0].Rect, (CanvasRect{10, 20, 10 + k.w, 43}));
    EXPECT_EQ(dc.Ops()[1].What, Kind::TextInRect);
    EXPECT_EQ(dc.Ops()[1].Rect, (CanvasRect{12, 20, 10 + k.w, 43}));
    EXPECT_EQ(dc.Ops()[1].Format, k.format);
    ExpectFont(dc.Ops()[1], k.font);
  }
}

// Only one label band is drawn. Above beats Below, and InsideTop beats InsideBottom and Below. The
// Above band ends 2 units over the box and grows 12 a line: 98 - 24 = 74 for two lines, 98 - 12 =
// 86 for one. Labels always use format 0x01 in the small script font.
TEST(SheetBox, LabelBandsByTheFirstPlacementFlag) {
  struct Case {
    unsigned flags;
    int lines;
    CanvasRect band;
  };
  const Case cases[] = {
      {BoxLabelAbove, 2, {100, 74, 140, 98}},  // 26 units above the box
      {BoxLabelAbove, 1, {100, 86, 140, 98}},
      {BoxLabelInsideTop, 1, {100, 100, 140, 111}},
      {BoxLabelInsideBottom, 2, {100, 102, 140, 123}},
      {BoxLabelBelow, 3, {100, 123, 140, 161}},
      {BoxLabelBelow | BoxLabelAbove, 1, {100, 86, 140, 98}},
      {BoxLabelBelow | BoxLabelInsideBottom | BoxLabelInsideTop, 1, {100, 100, 140, 111}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.flags);
    RecordingCanvas dc;
    DrawBox(dc, 100, 100, 40, 23, "Armor\r\nBonus", {}, k.flags, k.lines);
    const CanvasOp* label = dc.FirstText("Armor\r\nBonus");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Rect, k.band);
    EXPECT_EQ(label->Format, 0x01u);
    ExpectFont(*label, kSmallScript);
  }
  // With no placement flag, the label is never drawn.
  RecordingCanvas none;
  DrawBox(none, 100, 100, 40, 23, "Hidden", {}, BoxCenterValue | BoxSmallValue, 1);
  EXPECT_EQ(none.FirstText("Hidden"), nullptr);
}

// Thick sets width 5, and grey swaps black for grey 200. Dotted forces width 1 even with thick.
// The chosen pen is recorded on the frame and stays selected on the canvas afterwards.
TEST(SheetBox, FramePenByFlagsStaysSelected) {
  struct Case {
    unsigned flags;
    platform::CanvasPen pen;
  };
  const platform::CanvasColor grey = platform::CanvasRgb(200, 200, 200);
  const Case cases[] = {
      {0, {1, PenStyle::Solid, kBlack}},
      {BoxThickFrame, {5, PenStyle::Solid, kBlack}},
      {BoxThickFrame | BoxGreyFrame, {5, PenStyle::Solid, grey}},
      {BoxThickFrame | BoxDottedFrame, {1, PenStyle::Dotted, kBlack}},
      {BoxDottedFrame | BoxGreyFrame, {1, PenStyle::Dotted, grey}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.flags);
    RecordingCanvas dc;
    DrawBox(dc, 0, 0, 10, 10, {}, {}, k.flags, 1);
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.Ops()[0].Pen, k.pen);
    EXPECT_EQ(dc.Pen(), k.pen);
  }
  // No frame, value or label: nothing drawn, but the pen is left selected.
  RecordingCanvas dc;
  // Nothing is recorded, yet the thick pen is still left on the canvas for later calls.
  DrawBox(dc, 600, 50, 70, 20, {}, {}, BoxNoFrame | BoxThickFrame, 1);
  EXPECT_TRUE(dc.Ops().empty());
  EXPECT_EQ(dc.Pen().Width, 5);
}

// The black fill covers the whole bar, 550 to 615 across and 230 to 253 down. The title shares
// that rectangle in the 0x50-family font. The subtitle uses format 0x29 and the small script font,
// both in white.
TEST(SheetBars, TitleBarIsBlackWithWhiteTitleAtTopAndSubtitleAtBottom) {
  RecordingCanvas dc;
  DrawTitleBar(dc, 550, 230, 65, 23, "MELEE", "BASE");
  ASSERT_EQ(dc.Ops().size(), 3u);
  const CanvasRect bar{550, 230, 615, 253};
  EXPECT_EQ(dc.Ops()[0].What, Kind::Fill);
  EXPECT_EQ(dc.Ops()[0].Rect, bar);
  EXPECT_EQ(dc.Ops()[0].FillColor, kBlack);
  EXPECT_EQ(dc.Ops()[1].Text, "MELEE");
  EXPECT_EQ(dc.Ops()[1].Rect, bar);
  EXPECT_EQ(dc.Ops()[1].Format, 0x21u);
  EXPECT_EQ(dc.Ops()[1].TextColor, kWhite);
  ExpectFont(dc.Ops()[1], {14, 7, 400, 0x50});
  EXPECT_EQ(dc.Ops()[2].Text, "BASE");
  EXPECT_EQ(dc.Ops()[2].Format, 0x29u);
  EXPECT_EQ(dc.Ops()[2].TextColor, kWhite);
  ExpectFont(dc.Ops()[2], kSmallScript);
}

TEST(SheetBars, ShadedBarGreyByDarknessTextShiftedRight) {
  RecordingCanvas dc;
  // The last argument picks the shade: false gives light grey 200 with black text, and true gives
  // dark grey 45. Text starts 5 units in, at 710, and keeps the bar's right edge, 705 + 25 = 730.
  // Without a subtitle a bar records two operations, so five in all here.
  DrawShadedBar(dc, 705, 80, 25, 25, "1", {}, false);
  DrawShadedBar(dc, 0, 0, 100, 30, "Title", "sub", true);
  ASSERT_EQ(dc.Ops().size(), 5u);
  EXPECT_EQ(dc.Ops()[0].FillColor, platform::CanvasRgb(200, 200, 200));
  EXPECT_EQ(dc.Ops()[1].Rect, (CanvasRect{710, 80, 730, 105}));
  EXPECT_EQ(dc.Ops()[1].Format, 0x25u);
  EXPECT_EQ(dc.Ops()[1].TextColor, kBlack);
  EXPECT_EQ(dc.Ops()[2].FillColor, platform::CanvasRgb(45, 45, 45));
  EXPECT_EQ(dc.Ops()[3].Format, 0x21u);
  EXPECT_EQ(dc.Ops()[4].Text, "sub");
  EXPECT_EQ(dc.Ops()[4].Format, 0x29u);
}

TEST(SheetBars, HeaderBoxCaptionBarHighOrLowWithAWhiteCaption) {
  RecordingCanvas dc;
  DrawHeaderBox(dc, 25, 420, 200, 25, "WEAPON", "Longsword", false, false);
  ASSERT_EQ(dc.Ops().size(), 4u);
  EXPECT_EQ(dc.Ops()[0].What, Kind::Rectangle);
  EXPECT_EQ(dc.Ops()[1].Text, "Longsword");
  EXPECT_EQ(dc.Ops()[1].Format, 0x25u);
  // With both flags false, the caption bar is 20 high and sits directly above the box: 400 to 420
  // for a box at y 420.
  EXPECT_EQ(dc.Ops()[2].Rect, (CanvasRect{25, 400, 225, 420}));
  EXPECT_EQ(dc.Ops()[3].Text, "WEAPON");
  EXPECT_EQ(dc.Ops()[3].TextColor, kWhite);
  EXPECT_EQ(dc.Ops()[3].Format, 0x25u);

  // The low bar writes its caption small and white, readable on the bar whatever the background mode.
  RecordingCanvas low;
  // With both flags true, the bar halves to 10 high (410 to 420). Its caption takes the bar's
  // rectangle and a black background, and the value drops to the small script font.
  DrawHeaderBox(low, 225, 420, 75, 25, "BONUS", "+8/+3", true, true);
  ASSERT_EQ(low.Ops().size(), 4u);
  EXPECT_EQ(low.Ops()[1].Format, 0x25u);
  ExpectFont(low.Ops()[1], kSmallScript);
  EXPECT_EQ(low.Ops()[2].Rect, (CanvasRect{225, 410, 300, 420}));
  EXPECT_EQ(low.Ops()[2].FillColor, kBlack);
  EXPECT_EQ(low.Ops()[3].Text, "BONUS");
  EXPECT_EQ(low.Ops()[3].Rect, (CanvasRect{225, 410, 300, 420}));
  EXPECT_EQ(low.Ops()[3].TextColor, kWhite);
  EXPECT_EQ(low.Ops()[3].BackgroundColor, kBlack);
  ExpectFont(low.Ops()[3], kSmallScript);
}
