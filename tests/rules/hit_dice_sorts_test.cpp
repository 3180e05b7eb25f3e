/*
 * Checks RGHDSorts, which gathers hit dice into one entry per side count and adds up their counts
 * and bonuses. A zero count adds only its bonus to FlatBonus, while dice that have a count but no
 * sides are dropped together with their bonus, as are dice with a negative count. Format joins the
 * groups with " plus " and ends with the flat bonus.
 */
#include "rules/hit_dice_sorts.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "rules/spell_sorts.h"
#include "tests/support/vellumar_test.h"

class HitDiceSortsTest : public VellumarTest {};

TEST_F(HitDiceSortsTest, GathersDiceBySizeAndFormats) {
  using Dice = std::tuple<int, int, int>;  // count, sides, bonus
  struct Case {
    std::vector<Dice> added;
    const char* text;
  };
  // In the first case the two 1d8 merge into 2d8. In the last, 3d10+2 and 2d10-2 give 5d10 with
  // bonus 0, and the flat +1 and -1 cancel, so neither bonus is shown.
  const Case cases[] = {
      {{{1, 8, 0}, {2, 6, 3}, {1, 8, 0}}, "2d8 plus 2d6+3"},
      {{{0, 8, 4}, {1, 12, 0}}, "1d12+4"},
      {{{2, 8, -2}}, "2d8-2"},
      {{{1, 8, 0}, {0, 4, -1}}, "1d8-1"},
      {{{2, 0, 5}, {-1, 6, 0}}, ""},
      {{{0, 0, 3}}, "+3"},
      {{{3, 10, 2}, {2, 10, -2}, {0, 0, 1}, {0, 0, -1}}, "5d10"},
  };
  for (const Case& c : cases) {
    RGHDSorts sorts;
    for (auto [count, sides, bonus] : c.added) sorts.Add(count, sides, bonus);
    EXPECT_EQ(sorts.Format(), c.text);
  }
}

TEST_F(HitDiceSortsTest, AddReportsWhetherDiceWereKept) {
  RGHDSorts sorts;
  EXPECT_FALSE(sorts.Add(0, 8, 4));
  EXPECT_EQ(sorts.FlatBonus, 4);
  EXPECT_FALSE(sorts.Add(2, 0, 5));
  EXPECT_EQ(sorts.FlatBonus, 4) << "dice without sides bring no bonus either";
  EXPECT_TRUE(sorts.Items.empty());
  EXPECT_TRUE(sorts.Add(1, 8, 1));
  EXPECT_TRUE(sorts.Add(2, 8, 1));
  ASSERT_EQ(sorts.Items.size(), 1u);
  EXPECT_EQ(sorts.FindBySides(8)->Count, 3);
  EXPECT_EQ(sorts.FindBySides(8)->Bonus, 2);
  EXPECT_EQ(sorts.FindBySides(6), nullptr);

  std::string out = "old text";
  sorts.Format(out);
  EXPECT_EQ(out, "3d8+2+4");
}

TEST_F(HitDiceSortsTest, NewEntriesHoldTheirDefaults) {
  RGSpellSort spell;
  EXPECT_EQ(spell.SpellName, "New");
  EXPECT_EQ(spell.ClassIndex, -1);
  EXPECT_EQ(spell.SpellLevel, -1);
  EXPECT_TRUE(RGSpellSorts().Empty());

  RGHDSort dice;
  EXPECT_EQ(dice.Count, -1);
  EXPECT_EQ(dice.Sides, -1);
  EXPECT_EQ(dice.Bonus, 0);
}
