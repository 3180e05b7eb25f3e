/*
 * Checks the grid helpers for an affect list. AffectCellText turns each column of an RGAffect into
 * text. StoreAffectCell parses edited text back into the affect and returns what the cell should
 * then show. CompareAffectsBy orders two affects by one column, and the choice lists fill the
 * drop-downs. Each test builds its affects directly and checks the returned strings or fields, so
 * no configuration or UI fixture is involved.
 */
#include "editors/affect_cells.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "character/affect_types.h"
#include "character/affects.h"

namespace {

// Builds an affect as a fresh grid row holds it, with the name "None" and StackAs "Standard", so
// the default-column test and the store cases start from known text.
RGAffect NewGridAffect() {
  RGAffect affect("None");
  affect.StackAs = "Standard";
  return affect;
}

}  // namespace

TEST(AffectCellsTest, ANewAffectShowsItsDefaultsInEveryColumn) {
  const RGAffect affect = NewGridAffect();
  // Expected texts are indexed by column number from 0 to kAffectColumnCount - 1, so the array
  // needs at least kAffectColumnCount entries or the loop reads past its end.
  const char* expected[] = {"None", "None", "0", "None", "Standard", "Does nothing, display only", "None", "No"};
  for (int column = 0; column < kAffectColumnCount; ++column)
    EXPECT_EQ(AffectCellText(affect, column), expected[column]) << column;
}

TEST(AffectCellsTest, CellsShowWhatTheAffectHolds) {
  RGAffect affect("Strength");
  affect.Type = kAffectStatModifier;
  affect.Value = -3;
  affect.Level = 71;
  // An empty StackAs shows "None", and a PointType written "nOnE" is also shown as "None" rather
  // than as typed.
  affect.StackAs = "";
  affect.PointType = "nOnE";
  affect.FromPrevious = true;
  EXPECT_EQ(AffectCellText(affect, kAffectColType), "Stat Modifier");
  EXPECT_EQ(AffectCellText(affect, kAffectColValue), "-3");
  EXPECT_EQ(AffectCellText(affect, kAffectColLevel), "71");
  EXPECT_EQ(AffectCellText(affect, kAffectColStackAs), "None");
  EXPECT_EQ(AffectCellText(affect, kAffectColExplanation), AffectTypeDescription(kAffectStatModifier));
  EXPECT_EQ(AffectCellText(affect, kAffectColOther), "None");
  EXPECT_EQ(AffectCellText(affect, kAffectColPrevious), "Yes");
  // An unset type shows "None" like the default affect but gives an empty explanation instead of
  // the "display only" text.
  affect.Type = kAffectUnset;
  EXPECT_EQ(AffectCellText(affect, kAffectColType), "None");
  EXPECT_EQ(AffectCellText(affect, kAffectColExplanation), "");
  affect.PointType = "Strength Modifier";
  EXPECT_EQ(AffectCellText(affect, kAffectColOther), "Strength Modifier");
}

TEST(AffectCellsTest, StoringEditedCellsFollowsEachColumnsRule) {
  struct Case {
    int column;
    const char* text;
    const char* shown;
  };
  // Every case starts from a Skill Mod affect with Value and Level 9, so any result proves the
  // store replaced the old value. Empty target or StackAs text shows "None". Type names match
  // regardless of case, and unknown or empty names fall back to "None". For the value, "12abc"
  // keeps its leading 12 and empty text shows "None". For the level, "5" is taken, while "None"
  // and "x3", which has no leading digit, both show "None".
  const Case cases[] = {
      {kAffectColTarget, "Climb", "Climb"},       {kAffectColTarget, "", "None"},
      {kAffectColType, "stat modifier", "Stat Modifier"}, {kAffectColType, "No Such Type", "None"},
      {kAffectColType, "", "None"},               {kAffectColValue, "12abc", "12"},
      {kAffectColValue, "-4", "-4"},              {kAffectColValue, "", "None"},
      {kAffectColLevel, "5", "5"},                {kAffectColLevel, "None", "None"},
      {kAffectColLevel, "x3", "None"},            {kAffectColStackAs, "Enhancement", "Enhancement"},
      {kAffectColStackAs, "", "None"},
  };
  for (const Case& c : cases) {
    RGAffect affect = NewGridAffect();
    affect.Type = kAffectSkillMod;
    affect.Value = 9;
    affect.Level = 9;
    const auto shown = StoreAffectCell(affect, c.column, c.text);
    // A missing result means the column refused the edit; each case here names an editable column,
    // so the assert stops the test before the dereference below.
    ASSERT_TRUE(shown) << c.column << " " << c.text;
    EXPECT_EQ(*shown, c.shown) << c.column << " " << c.text;
  }
  // These checks cover the stored fields, not just the returned text: an unknown type becomes
  // kAffectNone, an empty value becomes 0 and a level of "None" becomes 0.
  RGAffect affect = NewGridAffect();
  StoreAffectCell(affect, kAffectColType, "Stat Modifier");
  EXPECT_EQ(affect.Type, kAffectStatModifier);
  StoreAffectCell(affect, kAffectColType, "No Such Type");
  EXPECT_EQ(affect.Type, kAffectNone);
  StoreAffectCell(affect, kAffectColValue, "");
  EXPECT_EQ(affect.Value, 0);
  StoreAffectCell(affect, kAffectColLevel, "70");
  EXPECT_EQ(affect.Level, 70);
  StoreAffectCell(affect, kAffectColLevel, "None");
  EXPECT_EQ(affect.Level, 0);
  // A 300-character target is cut to RGAffect::kTextWidth characters rather than rejected.
  StoreAffectCell(affect, kAffectColTarget, std::string(300, 'a'));
  EXPECT_EQ(affect.Name.size(), RGAffect::kTextWidth);
  // The explanation, other and previous columns refuse every edit and return no text.
  for (int column : {kAffectColExplanation, kAffectColOther, kAffectColPrevious})
    EXPECT_FALSE(StoreAffectCell(affect, column, "Yes")) << column;
}

// Text columns compare without regard to case, so "apple" comes before "Zebra", and "Dodge"
// against "armor" is positive. Value sorts from the largest, so 1 against 5 compares above zero.
TEST(AffectCellsTest, TextColumnsRunAToZAndNumberColumnsFromTheLargest) {
  RGAffect low("apple");
  RGAffect high("Zebra");
  low.Value = 1;
  high.Value = 5;
  low.StackAs = "Dodge";
  high.StackAs = "armor";
  EXPECT_LT(CompareAffectsBy(low, high, kAffectColTarget), 0);
  EXPECT_GT(CompareAffectsBy(low, high, kAffectColStackAs), 0);
  EXPECT_GT(CompareAffectsBy(low, high, kAffectColValue), 0);
  EXPECT_LT(CompareAffectsBy(high, low, kAffectColValue), 0);
  // The three display-only columns compare equal here, leaving the order of such rows to the sort
  // itself.
  for (int column : {kAffectColExplanation, kAffectColOther, kAffectColPrevious})
    EXPECT_EQ(CompareAffectsBy(low, high, column), 0) << column;
}

// Type choices leave out entries named "*" and begin with the name of type 0. Level choices hold
// 71 entries: "None" at index 0 and then "1" to "70", so each index equals its level.
TEST(AffectCellsTest, DropDownsOfferLiveTypesAndSeventyLevels) {
  const auto& types = AffectTypeChoices();
  EXPECT_EQ(std::count(types.begin(), types.end(), "*"), 0);
  EXPECT_NE(std::find(types.begin(), types.end(), "Stat Modifier"), types.end());
  EXPECT_EQ(types.front(), AffectTypeName(0));
  const auto& levels = AffectLevelChoices();
  ASSERT_EQ(levels.size(), 71u);
  EXPECT_EQ(levels[0], "None");
  EXPECT_EQ(levels[1], "1");
  EXPECT_EQ(levels[70], "70");
}
