/*
 * Drives a TDrawDocAutomation over a TDrawDocument, plus the map query helpers that talk to the
 * recording UI installed by MapTest. Pen size and colour set through the automation go into the
 * document's current line. Points gather there and become a stored line only when AddLine appends
 * them, with each append reported to any attached view. The query helpers take their answers from
 * queues on that UI (picks, colours) and write the result into the line or thing they are given.
 */
#include "dungeons/map_automation.h"

#include <gtest/gtest.h>

#include "dungeons/map_queries.h"
#include "tests/dungeons/map_test_support.h"

namespace {

class MapAutomationTest : public MapTest {
 protected:
  TDrawDocument doc;
  // Declared after doc because members are built in declaration order, so the automation is handed
  // an already constructed document.
  TDrawDocAutomation automation{doc};
};

TEST_F(MapAutomationTest, PenSizeZeroIsKeptButLinesDrawAtLeastOne) {
  // The automation reports the size as set, but the current line is raised to at least 1, and so
  // is each new current line that AddLine starts.
  automation.SetPenSize(0);
  EXPECT_EQ(automation.PenSize(), 0);
  EXPECT_EQ(doc.currentLine->penSize, 1);
  automation.AddLine();
  EXPECT_EQ(doc.currentLine->penSize, 1);
  automation.SetPenSize(6);
  EXPECT_EQ(doc.currentLine->penSize, 6);
}

TEST_F(MapAutomationTest, PointsBecomeALineOnlyWhenAdded) {
  automation.AddPoint(5, 5);
  automation.ClearLine();
  // Points thrown away before any AddLine leave no line and do not mark the document dirty.
  EXPECT_EQ(doc.LineCount(), 0);
  EXPECT_FALSE(doc.IsDirty());

  automation.SetPenColor(0x0000FF);
  automation.AddPoint(10, 20);
  automation.AddPoint(-30, 40);
  RecordingView view(doc);
  automation.AddLine();
  // A second AddLine with no points since the first still appends a line, an empty one, so two
  // appends are both recorded and both reported to the view.
  automation.AddLine();
  ASSERT_EQ(doc.LineCount(), 2);
  EXPECT_EQ(doc.lines[0]->points, (std::vector<TPoint>{{10, 20}, {-30, 40}}));
  EXPECT_EQ(doc.lines[0]->penColor, 0x0000FFu);
  EXPECT_TRUE(doc.lines[1]->points.empty());
  EXPECT_EQ(doc.undoState, TDrawDocument::UndoAppend);
  EXPECT_EQ(view.seen, (std::vector<std::pair<int, int>>{{vnMapAppend, 0}, {vnMapAppend, 1}}));
}

TEST_F(MapAutomationTest, SystemColourIsStoredAndSavedAsItsValue) {
  automation.SetPenColor(static_cast<std::int32_t>(0x80000005u));  // the window colour, white
  EXPECT_EQ(static_cast<std::uint32_t>(automation.PenColor()), 0x80000005u);
  automation.AddPoint(1, 1);
  automation.AddLine();
  EXPECT_EQ(doc.lines[0]->penColor, 0x80000005u);
  // The saved map text holds the colour's resolved value rather than the system-colour code kept
  // in memory.
  EXPECT_NE(doc.MapText().find("\n1 16777215 1 0 0 0 0 0 (1,1)\n"), std::string::npos);
}

TEST_F(MapAutomationTest, FloorAndThingPicks) {
  TLine line;
  struct Case {
    int pick;
    bool changed;
    int floor;
  } cases[] = {{0, true, -1}, {6, true, 5}, {-1, false, 5}};
  for (const auto& c : cases) {
    ui.pickAnswers.push_back(c.pick);
    EXPECT_EQ(QueryFloor(true, line), c.changed);
    EXPECT_EQ(line.floor, c.floor);
  }
  EXPECT_EQ(ui.CallsOf("InputBox").back().items.back(), "Dirt & Gravel");

  TThing thing;
  ui.pickAnswers.push_back(12);
  EXPECT_TRUE(QueryThingType(true, thing));
  EXPECT_EQ(thing.type, 12);
  EXPECT_FALSE(QueryThingType(false, thing));
  EXPECT_EQ(ui.CallsOf("MessageBox").back().text, "No selected Thing.");
}

TEST_F(MapAutomationTest, TypedPenSizes) {
  struct Case {
    const char* typed;
    int size;
  } cases[] = {{"7", 7}, {"0", 1}, {"-4", 1}, {"thick", 1}, {"12px", 12}};
  for (const auto& c : cases) {
    TLine line;
    ApplyPenSizeText(line, c.typed);
    EXPECT_EQ(line.penSize, c.size) << c.typed;
  }
}

TEST_F(MapAutomationTest, ColourDialogChangesThePenOnlyOnOk) {
  TLine line;
  ui.colorAnswers.push_back(0x123456);
  EXPECT_TRUE(QueryPenColor(line));
  EXPECT_EQ(line.penColor, 0x123456u);
  // Only one colour answer was queued, so the second dialog does not report OK and the pen keeps
  // the colour from the first.
  EXPECT_FALSE(QueryPenColor(line));
  EXPECT_EQ(line.penColor, 0x123456u);
}

// A colour dialog in which the user changes a custom colour each time.
class CustomColourUi : public platform::RecordingUi {
 public:
  bool ChooseColor(std::uint32_t& color, std::array<std::uint32_t, 16>& custom) override {
    offered.push_back(custom);
    // Slot 3 is changed after the array is recorded, so the next call can show whether the change
    // was kept.
    custom[3] = 0xABCDEF;
    color = 0x000080;
    return true;
  }
  std::vector<std::array<std::uint32_t, 16>> offered;
};

TEST_F(MapAutomationTest, ColourDialogOffersTheCustomColoursAsTheUserLeftThem) {
  CustomColourUi dialog;
  platform::InstallUi(&dialog);
  TLine line;
  EXPECT_TRUE(QueryPenColor(line));
  EXPECT_TRUE(QueryPenColor(line));
  // The fixture's UI is put back before the assertions, so a failing ASSERT still leaves it
  // installed.
  platform::InstallUi(&ui);
  ASSERT_EQ(dialog.offered.size(), 2u);
  EXPECT_EQ(dialog.offered[0][0], 0x010101u);
  EXPECT_EQ(dialog.offered[0][1], 0x101010u);
  EXPECT_EQ(dialog.offered[0][15], 0xF0F0F0u);
  // The second dialog sees the value the first one wrote into slot 3, so the custom colours
  // persist between calls.
  EXPECT_EQ(dialog.offered[1][3], 0xABCDEFu);
  EXPECT_EQ(line.penColor, 0x000080u);
}

}  // namespace
