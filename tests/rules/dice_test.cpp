#include "rules/dice.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/random.h"
#include "rules/rg_strings.h"
#include "tests/support/vellumar_test.h"

class DiceTest : public VellumarTest {};

TEST_F(DiceTest, RollDiceEdges) {
  EXPECT_EQ(RollDice(0, 6), 0);
  EXPECT_EQ(RollDice(-2, 6), 0);
  EXPECT_EQ(RollDice(3, 0), 3);
  EXPECT_EQ(RollDice(1, 1), 1);
  for (int i = 0; i < 50; ++i) {
    int r = RollDice(1, -6);
    EXPECT_GE(r, 1);
    EXPECT_LE(r, 6);
  }
  ScriptDice(6, {2, 6});
  EXPECT_EQ(RollDice(2, 6), 8);
}

TEST_F(DiceTest, DropLowestKeepsTheBestDice) {
  TDice dice(6, 3, 1);
  EXPECT_EQ(dice.Count, 4);
  ScriptDice(6, {3, 3, 5, 6});
  EXPECT_EQ(dice.Roll(), 14);
  EXPECT_EQ(dice.Lowest, 1);

  TDice two(6, 2, 1);
  ScriptDice(6, {2, 5, 2});
  EXPECT_EQ(two.Roll(), 7);
  EXPECT_EQ(two.Lowest, 0);

  TDice single(6, 1, 1);
  ScriptDice(6, {4, 1});
  EXPECT_EQ(single.Roll(), 4);

  TDice none(6, 0, 0);
  EXPECT_EQ(none.Roll(), 0);
}

TEST_F(DiceTest, DieTermsFormatAndRollWithin) {
  std::string text;
  EXPECT_EQ(RGDie(2, 6, -1).Format(text, true), 0);
  EXPECT_EQ(text, "2d6-1");
  EXPECT_EQ(RGDie(0, 0, 4).Format(text, true), 0);
  EXPECT_EQ(text, "4");
  EXPECT_EQ(RGDie(1, 8, 3).Format(text, false), 3);
  EXPECT_EQ(text, "1d8");

  RGDie fresh(1, 6, 0);
  EXPECT_EQ(fresh.RollWithin(1, 6, 0), -1);
  RGDie unreachable(1, 6, 0);
  int r = unreachable.RollWithin(100, 200, -1);  // ends although no roll can reach the range
  EXPECT_LE(r, 6);

  RGSingleDie die{4, 0};
  ScriptDice(4, {3});
  EXPECT_EQ(RollSingleDie(die), 3);
  EXPECT_EQ(die.Last, 2);
}

TEST_F(DiceTest, ExpressionParseSimplifyFormat) {
  RGDiceExpression e;
  ASSERT_TRUE(e.Parse("2d6 + d4 - 1d6 + 3 - 1"));
  e.Simplify();
  EXPECT_EQ(e.Format(), "1d6+1d4+2");
  EXPECT_FALSE(e.Parse("2d"));
  EXPECT_FALSE(e.Parse(""));
  ASSERT_TRUE(e.Parse("1d4-2d8+1d12"));
  e.Sort();
  EXPECT_EQ(e.Format(), "1d12+1d4-2d8");
  ScriptDice(12, {12, 4, 1, 1});
  EXPECT_EQ(e.Roll(), 12 + 4 - 2);
}

TEST_F(DiceTest, ExtremeSidesAndSumsStayInRange) {
  for (int sides : {INT_MIN, INT_MAX, -1}) {
    int r = RollDice(3, sides);
    EXPECT_GE(r, 3) << sides;
  }
  platform::ScriptRandom({INT_MAX, INT_MAX});
  EXPECT_EQ(RollDice(2, INT_MIN), INT_MAX);  // the sum is held in range, not wrapped
  RGDie term(5, 6, INT_MAX);
  EXPECT_EQ(term.Roll(), INT_MAX);
  TDice big(INT_MIN, 2, 0);
  EXPECT_GE(big.Roll(), 2);
}

// Dice counts at the top of the int range, as damaged files give them, end at
// once and keep their size: 2147483647 dice of one face total 2147483647, of six
// faces more than an int holds.
TEST_F(DiceTest, HugeDiceCountsEndAndKeepTheirSize) {
  EXPECT_EQ(RollDice(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(RollDice(INT_MAX, 6), INT_MAX);
  EXPECT_EQ(RollDice(kMostDiceRolled + 1, 1), kMostDiceRolled + 1);
  const int many = RollDice(kMostDiceRolled * 10, 2);  // between 1 and 2 per die
  EXPECT_GE(many, kMostDiceRolled * 10);
  EXPECT_LE(many, kMostDiceRolled * 20);
  RGInt value;
  value.Roll(INT_MAX, 6, INT_MAX);
  EXPECT_EQ(value.Value, INT_MAX);
  value.AddRoll(1, 1, INT_MIN);
  EXPECT_EQ(value.Value, 0);  // INT_MAX + 1 + INT_MIN
}

TEST_F(DiceTest, AHugeTDiceCountKeepsABoundedNumberOfResults) {
  TDice huge(1, INT_MAX, 0);
  EXPECT_EQ(huge.Roll(), kMostDiceRolled);  // one face each, kept results only
}
