// A character that has no race chosen yet (as a new character window makes it)
// prints a blank RACE line, never the placeholder race's name.
#include "charsheet/sheet_page_one.h"
#include "tests/charsheet/sheet_fixture.h"

using charsheet::DrawSheetPageOne;
using platform::RecordingCanvas;

namespace {

class SheetNewCharacterTest : public SheetTest {};

TEST_F(SheetNewCharacterTest, RaceLineIsBlankUntilARaceIsChosen) {
  character fresh("New Character");
  EXPECT_EQ(fresh.ShownRaceName(), "");
  RecordingCanvas blank;
  DrawSheetPageOne(blank, fresh);
  EXPECT_EQ(blank.FirstText(fresh.Race.Name), nullptr);
  EXPECT_NE(blank.FirstText("RACE"), nullptr);  // the line to write on stays
  // No class level yet: level 0 and CLASS "None" (value of 4 characters centred
  // in the 120-wide line at x 25: 25 + 60 - 8).
  EXPECT_EQ(TextInRectAt(blank, 710, 80)->Text, "0");
  ASSERT_NE(TextAtPoint(blank, 77, 40), nullptr);
  EXPECT_EQ(TextAtPoint(blank, 77, 40)->Text, "None");

  character human("Test");
  Build(human, {10, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
  EXPECT_EQ(human.ShownRaceName(), "Human");
  RecordingCanvas named;
  DrawSheetPageOne(named, human);
  // "Human" centred in the RACE line at x 155: 155 + 60 - 2 x 5, 15 above y 55.
  ASSERT_NE(TextAtPoint(named, 205, 40), nullptr);
  EXPECT_EQ(TextAtPoint(named, 205, 40)->Text, "Human");
}

}  // namespace
