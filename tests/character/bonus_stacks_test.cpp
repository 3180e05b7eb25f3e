/*
 * Checks the bonus-type list RGStacks. FillDefaults seeds nineteen named types, but only into an
 * empty list. Find and IndexOf match names whatever their case. For an empty or unknown name, Find
 * returns null and IndexOf returns 0. AddUnique refuses a name already listed in any case.
 */
#include "character/bonus_stacks.h"

#include <gtest/gtest.h>

#include "tests/support/vellumar_test.h"

namespace {

class BonusStacksTest : public VellumarTest {};

TEST_F(BonusStacksTest, DefaultsFillAnEmptyListInOrderAndOnlyFourStack) {
  RGStacks stacks;
  stacks.FillDefaults();
  const char* expected[] = {"None",   "Standard",    "Alchemical", "Armor",  "Class",  "Competence", "Deflection",
                            "Dodge",  "Enhancement", "Inherent",   "Luck",   "Morale", "Natural",    "Profane",
                            "Racial", "Resistance",  "Sacred",     "Shield", "Size"};
  ASSERT_EQ(stacks.Count(), 19);
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(stacks[i].Name, expected[i]);
    const std::string name = expected[i];
    // Only these four are expected to have Stacks set; the other fifteen defaults have it false.
    const bool stacking = name == "Standard" || name == "Class" || name == "Dodge" || name == "Racial";
    EXPECT_EQ(stacks[i].Stacks, stacking);
  }
}

TEST_F(BonusStacksTest, ListWithAnyEntryIsLeftAlone) {
  RGStacks stacks;
  stacks.AddUnique({true, "Homebrew"});
  stacks.FillDefaults();
  ASSERT_EQ(stacks.Count(), 1);
  EXPECT_EQ(stacks[0].Name, "Homebrew");
}

TEST_F(BonusStacksTest, FindAndIndexOfIgnoreCaseAndFallBackToTheFirstEntry) {
  RGStacks stacks;
  stacks.FillDefaults();
  ASSERT_NE(stacks.Find("dODGE"), nullptr);
  EXPECT_EQ(stacks.Find("dODGE")->Name, "Dodge");
  // 11 is Morale's position counting None as 0, so the lower-case lookup still finds it.
  EXPECT_EQ(stacks.IndexOf("morale"), 11);
  EXPECT_EQ(stacks.Find(""), nullptr);
  EXPECT_EQ(stacks.Find("Insight"), nullptr);
  EXPECT_EQ(stacks.IndexOf(""), 0);
  EXPECT_EQ(stacks.IndexOf("Insight"), 0);
}

TEST_F(BonusStacksTest, AddUniqueRefusesANameAlreadyListed) {
  RGStacks stacks;
  EXPECT_TRUE(stacks.AddUnique({false, "Insight"}));
  // Refused although the flag differs, so the first entry's false flag survives.
  EXPECT_FALSE(stacks.AddUnique({true, "INSIGHT"}));
  ASSERT_EQ(stacks.Count(), 1);
  EXPECT_FALSE(stacks[0].Stacks);
}

}  // namespace
