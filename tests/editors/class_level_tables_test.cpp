// The clicks of the class level tables and the standard progressions.
#include "editors/class_level_tables.h"

#include <gtest/gtest.h>

#include <climits>

#include "rules/class_data.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

class ClassLevelTablesTest : public VellumarTest {
 protected:
  // Level index (0 = level 1) per entry, of a column of a spell table.
  static std::vector<int> SpellColumn(const class_data& cls, int table, int spellLevel) {
    std::vector<int> column;
    for (int r = 0; r < kClassLevels; ++r) column.push_back(SpellTableValue(cls, table, spellLevel, r));
    return column;
  }
  static std::vector<int> Repeat(int count, int value) { return std::vector<int>(static_cast<std::size_t>(count), value); }
  static std::vector<int> Then(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(ClassLevelTablesTest, CellTexts) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{-1, "--"}, {-2, "*"}, {-50, "*"}, {0, "0"}, {7, "7"}};
  for (const auto& c : cases) EXPECT_EQ(SpellCellText(c.value), c.text) << c.value;
}

TEST_F(ClassLevelTablesTest, ActivatingARaisesTheCellAndEveryCellBelowIt) {
  for (int table : {kSpellsPerDayTable, kSpellsKnownTable}) {
    class_data cls;
    // Level 3, spell level 1: levels 3 to 20 become 0, then 1.
    EXPECT_TRUE(RaiseSpellColumn(cls, table, 1, 2));
    EXPECT_EQ(SpellColumn(cls, table, 1), Then(Repeat(2, -1), Repeat(18, 0)));
    EXPECT_TRUE(RaiseSpellColumn(cls, table, 1, 2));
    EXPECT_EQ(SpellColumn(cls, table, 1), Then(Repeat(2, -1), Repeat(18, 1)));
    // The other table and the other columns are untouched.
    EXPECT_EQ(SpellColumn(cls, 1 - table, 1), Repeat(20, -1));
    EXPECT_EQ(SpellColumn(cls, table, 0), Repeat(20, -1));
  }
}

TEST_F(ClassLevelTablesTest, RightClicksLowerOrTurnNoneIntoStars) {
  class_data cls;
  // A "--" cell and all below become "*"; activating a "*" makes it "--" again.
  EXPECT_TRUE(LowerSpellColumn(cls, kSpellsPerDayTable, 0, 4));
  EXPECT_EQ(SpellColumn(cls, kSpellsPerDayTable, 0), Then(Repeat(4, -1), Repeat(16, -2)));
  EXPECT_FALSE(LowerSpellColumn(cls, kSpellsPerDayTable, 0, 4));
  EXPECT_TRUE(RaiseSpellColumn(cls, kSpellsPerDayTable, 0, 4));
  EXPECT_EQ(SpellColumn(cls, kSpellsPerDayTable, 0), Repeat(20, -1));

  // A 0 becomes "--" and every cell below is lowered by one.
  for (int r = 0; r < kClassLevels; ++r) cls.SetSpellsKnown(2, r, r < 10 ? 0 : 3);
  EXPECT_TRUE(LowerSpellColumn(cls, kSpellsKnownTable, 2, 5));
  EXPECT_EQ(SpellColumn(cls, kSpellsKnownTable, 2), Then(Then(Repeat(5, 0), Repeat(5, -1)), Repeat(10, 2)));
}

TEST_F(ClassLevelTablesTest, TheLimitOf20IsTestedOnTheClickedCellOnly) {
  class_data cls;
  for (int r = 0; r < kClassLevels; ++r) cls.SetSpellsPerDay(3, r, r < 10 ? 19 : 20);
  EXPECT_TRUE(RaiseSpellColumn(cls, kSpellsPerDayTable, 3, 0));
  EXPECT_EQ(SpellTableValue(cls, kSpellsPerDayTable, 3, 0), 20);
  EXPECT_EQ(SpellTableValue(cls, kSpellsPerDayTable, 3, 19), 21);
  EXPECT_FALSE(RaiseSpellColumn(cls, kSpellsPerDayTable, 3, 0));
  // Outside the table nothing happens.
  EXPECT_FALSE(RaiseSpellColumn(cls, kSpellsPerDayTable, 10, 0));
  EXPECT_FALSE(LowerSpellColumn(cls, kSpellsPerDayTable, 0, 20));
}

TEST_F(ClassLevelTablesTest, NumbersFromFilesNeverWrapRound) {
  class_data cls;
  cls.SetSpellsPerDay(0, 0, 0);
  cls.SetSpellsPerDay(0, 1, INT_MAX);
  EXPECT_TRUE(RaiseSpellColumn(cls, kSpellsPerDayTable, 0, 0));
  EXPECT_EQ(SpellTableValue(cls, kSpellsPerDayTable, 0, 1), INT_MAX);
  cls.Progressions[0].fill(0);
  cls.Progressions[0][19] = INT_MIN;
  EXPECT_TRUE(LowerProgressionColumn(cls, 0, 0));
  EXPECT_EQ(cls.Progressions[0][19], INT_MIN);
}

TEST_F(ClassLevelTablesTest, ProgressionClicks) {
  class_data cls;
  // A new class holds -1: lowering does nothing, activating makes the cell and those below 0.
  EXPECT_FALSE(LowerProgressionColumn(cls, 1, 0));
  EXPECT_TRUE(RaiseProgressionColumn(cls, 1, 3));
  EXPECT_EQ(cls.ProgressionAt(2, 1), -1);
  EXPECT_EQ(cls.ProgressionAt(3, 1), 0);
  EXPECT_EQ(cls.ProgressionAt(19, 1), 0);
  // A base attack of 0 lowered goes to -1 and below; a further right click there does nothing.
  cls.Progressions[0].fill(0);
  cls.Progressions[0][19] = 0;
  EXPECT_TRUE(LowerProgressionColumn(cls, 0, 10));
  EXPECT_EQ(cls.ProgressionAt(10, 0), -1);
  EXPECT_FALSE(LowerProgressionColumn(cls, 0, 10));
  // 20 or more is not raised.
  cls.Progressions[2].fill(20);
  EXPECT_FALSE(RaiseProgressionColumn(cls, 2, 0));
}

TEST_F(ClassLevelTablesTest, StandardProgressionsAtLevelTwenty) {
  // Base attack L, 3L/4, L/2 and saves 2 + L/2, L/3, 1 + (2L + 1)/5 at level 20.
  const struct {
    bool save;
    int choice;
    int atLevel1;
    int atLevel20;
  } cases[] = {{false, 0, 1, 20}, {false, 1, 0, 15}, {false, 2, 0, 10},
               {true, 0, 2, 12},  {true, 1, 0, 6},   {true, 2, 1, 9}};
  for (const auto& c : cases) {
    class_data cls;
    const int row = c.save ? 2 : 0;
    ASSERT_TRUE(c.save ? ApplyStandardSave(cls, 1, c.choice) : ApplyStandardBaseAttack(cls, c.choice));
    EXPECT_EQ(cls.ProgressionAt(0, row), c.atLevel1) << c.save << c.choice;
    EXPECT_EQ(cls.ProgressionAt(19, row), c.atLevel20) << c.save << c.choice;
    EXPECT_EQ(cls.ProgressionAt(0, c.save ? 1 : 2), -1);  // the other rows stay
  }
}

TEST_F(ClassLevelTablesTest, ASaveTheClassHoldsNoRowForChangesNothing) {
  class_data cls;
  cls.Progressions.resize(2);  // base attack and one save only
  EXPECT_TRUE(ApplyStandardSave(cls, 0, 0));
  EXPECT_FALSE(ApplyStandardSave(cls, 1, 0));
  EXPECT_FALSE(ApplyStandardSave(cls, 2, 0));
  EXPECT_FALSE(RaiseProgressionColumn(cls, 2, 0));
  EXPECT_FALSE(LowerProgressionColumn(cls, 3, 0));
  EXPECT_FALSE(ApplyStandardBaseAttack(cls, 3));
  EXPECT_EQ(cls.ProgressionRowCount(), 2);
}

TEST_F(ClassLevelTablesTest, SaveQuestions) {
  EXPECT_STREQ(StandardSaveQuestion(0), "Choose Standard Fort Save:");
  EXPECT_STREQ(StandardSaveQuestion(1), "Choose Standard Ref Save:");
  EXPECT_STREQ(StandardSaveQuestion(2), "Choose Standard Will Save:");
  EXPECT_STREQ(StandardSaveQuestion(3), "Choose Standard Fort Save:");
}

}  // namespace
