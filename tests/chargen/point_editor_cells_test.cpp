/*
 * Tests for the cell text of the custom point editor and the point method row editor. Each cell is
 * rendered from its column, and typed text is stored by that column's rule, which returns the text
 * of what was stored. Flag columns toggle one bit each, and rows compare by the chosen column for
 * sorting.
 */
#include <gtest/gtest.h>

#include "chargen/custom_point_cells.h"
#include "chargen/custom_points.h"
#include "chargen/method_row_cells.h"
#include "chargen/point_methods.h"
#include "rules/rg_strings.h"

TEST(CustomPointCellsTest, ANewDefinitionShowsItsDefaults) {
  const RGCustomPoint point;
  // One expected text per column in column order, from name, abbreviation, source, minimum and
  // maximum through the five flag columns.
  const char* expected[] = {"New Point", "NP", "Vellumar", "-1000", "1000", "No", "Yes", "Yes", "No", "No"};
  for (int column = 0; column < kPointColumnCount; ++column)
    EXPECT_EQ(CustomPointCellText(point, column), expected[column]) << column;
}

TEST(CustomPointCellsTest, TypedCellsAreStoredByTheirColumnsRule) {
  struct Case {
    int column;
    const char* text;
    const char* shown;
  };
  // An empty name or abbreviation becomes "None", a number keeps only its leading digits, and an
  // empty number becomes 0.
  for (const Case& c : {Case{kPointColName, "Fate", "Fate"}, Case{kPointColName, "", "None"},
                        Case{kPointColAbbrev, "", "None"}, Case{kPointColSource, "Home", "Home"},
                        Case{kPointColMin, "12abc", "12"}, Case{kPointColMax, "", "0"},
                        Case{kPointColMax, "-40", "-40"}}) {
    RGCustomPoint point;
    const auto shown = StoreCustomPointCell(point, c.column, c.text);
    ASSERT_TRUE(shown) << c.column << " " << c.text;
    EXPECT_EQ(*shown, c.shown);
    EXPECT_EQ(CustomPointCellText(point, c.column), c.shown);
  }
  RGCustomPoint point;
  // Flag columns are not edited as text, so storing into one returns no value.
  EXPECT_FALSE(StoreCustomPointCell(point, kPointColUserAdjust, "Yes"));
}

TEST(CustomPointCellsTest, FlagColumnsSwitchTheirOwnBit) {
  RGCustomPoint point;
  point.Flags = 0x40;  // a bit no column shows survives every switch
  const int bits[] = {0x01, 0x02, 0x04, 0x08, 0x10};
  for (int i = 0; i < 5; ++i) {
    // The five flag columns from UserAdjust onward own the bits 0x01 through 0x10 in order, and
    // toggling a column twice restores the flags.
    ASSERT_TRUE(ToggleCustomPointFlag(point, kPointColUserAdjust + i));
    EXPECT_EQ(point.Flags, 0x40 | bits[i]);
    EXPECT_EQ(CustomPointCellText(point, kPointColUserAdjust + i), "Yes");
    ASSERT_TRUE(ToggleCustomPointFlag(point, kPointColUserAdjust + i));
    EXPECT_EQ(point.Flags, 0x40);
  }
  // A text column has no bit, so toggling it is refused.
  EXPECT_FALSE(ToggleCustomPointFlag(point, kPointColMax));
}

TEST(CustomPointCellsTest, SortOrderOfEachColumn) {
  RGCustomPoint a, b;
  a.Name = "action";
  b.Name = "Fate";
  a.Minimum = 0;
  b.Minimum = 5;
  // Names compare without regard to case: "action" sorts before "Fate" although 'F' precedes 'a'
  // in ASCII.
  EXPECT_LT(CompareCustomPointsBy(a, b, kPointColName), 0);
  EXPECT_GT(CompareCustomPointsBy(a, b, kPointColMin), 0);  // numbers: the largest first
  EXPECT_LT(CompareCustomPointsBy(a, b, kPointColLife), 0);  // flag columns by name
}

TEST(MethodRowCellsTest, ANewRowShowsItsDefaults) {
  const RGStrings stats{"Strength", "Dexterity"};
  const RGPointMethod row;
  // Thirteen columns. Levels 0 shows as "Starting", the multiplier defaults to 1, and the last
  // column shows the Other name.
  const char* expected[] = {"Starting", "0", "0", "0", "0", "0", "0", "1", "", "0", "0", "0", "None"};
  for (int column = 0; column < kMethodColumnCount; ++column)
    EXPECT_EQ(MethodRowCellText(row, column, stats), expected[column]) << column;
}

TEST(MethodRowCellsTest, EditedCellsAreStoredByTheirColumnsRule) {
  const RGStrings stats{"Strength", "Dexterity"};
  RGPointMethod row;
  // Since 0 levels is shown as "Starting", an empty levels cell stores 0.
  EXPECT_EQ(StoreMethodRowCell(row, kMethodColLevels, "3", stats), "3");
  EXPECT_EQ(row.Levels, 3);
  EXPECT_EQ(StoreMethodRowCell(row, kMethodColLevels, "", stats), "Starting");
  EXPECT_EQ(row.Levels, 0);
  // Column 1 holds the dice count, and trailing non-digits are dropped.
  EXPECT_EQ(StoreMethodRowCell(row, 1, "4d", stats), "4");
  EXPECT_EQ(row.Dice, 4);
  EXPECT_EQ(StoreMethodRowCell(row, 11, "", stats), "0");
  // The ability column stores the index of the matching stat name. "None" and an empty cell both
  // store -1 but are echoed back as typed.
  EXPECT_EQ(StoreMethodRowCell(row, kMethodColStat, "Dexterity", stats), "Dexterity");
  EXPECT_EQ(row.Ability, 1);
  EXPECT_EQ(StoreMethodRowCell(row, kMethodColStat, "None", stats), "None");
  EXPECT_EQ(row.Ability, -1);
  StoreMethodRowCell(row, kMethodColStat, "Strength", stats);
  EXPECT_EQ(StoreMethodRowCell(row, kMethodColStat, "", stats), "");
  EXPECT_EQ(row.Ability, -1);
  EXPECT_EQ(StoreMethodRowCell(row, kMethodColOther, "Fate", stats), "Fate");
  // An empty Other cell becomes "None".
  EXPECT_EQ(StoreMethodRowCell(row, kMethodColOther, "", stats), "None");
  EXPECT_EQ(row.Other, "None");
  row.Dice = -1;  // from a configuration file
  // A value outside what the editor allows is still shown as stored.
  EXPECT_EQ(MethodRowCellText(row, 1, stats), "-1");
  // Each column has its own upper bound: 100 for column 2 and 70 for column 0.
  EXPECT_EQ(MethodColumnAt(2).high, 100);
  EXPECT_EQ(MethodColumnAt(0).high, 70);
}
