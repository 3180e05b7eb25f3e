// The damage reduction and spell resistance the shipped classes give, level by
// level, alone and with an item's: figures from the SRD's barbarian and monk.
// Neither stacks: of several sources the best counts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

class ClassDefencesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  static character Human(const std::string& name) {
    character c(name);
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 13);
    return c;
  }

  static void Levels(character& c, const std::string& cls, int count) {
    const int index = gConfigData->FindClass(cls, false);
    ASSERT_GE(index, 0) << cls;
    c.CurrentClass = index;
    for (int i = 0; i < count; ++i) ASSERT_TRUE(c.AddLevel(index)) << cls;
  }

  // A worn item the player gave an affect, as the gear page's affects make it.
  static void CarryItemWith(character& c, const std::string& target, int type, int value) {
    ItemCarried item;
    RGAffect affect(target);
    affect.Type = type;
    affect.Value = value;
    affect.StackAs = "Standard";
    item.Affects.Add(affect);
    c.ItemsCarried.Items.push_back(std::move(item));
  }

  static std::string DamageReductionText(character& c) {
    std::string text;
    c.GetDamageReductionText(text);
    return text;
  }
};

// The barbarian: DR 1/- at 7th, 2/- at 10th, 3/- at 13th, 4/- at 16th and 5/-
// at 19th, each step in place of the one before.
TEST_F(ClassDefencesTest, BarbarianDamageReductionAtEveryLevel) {
  const int expected[20] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
  character c = Human("Krag");
  for (int level = 1; level <= 20; ++level) {
    Levels(c, "Barbarian", 1);
    const int dr = expected[level - 1];
    EXPECT_EQ(c.GetDamageReduction("-"), dr) << "barbarian " << level;
    EXPECT_EQ(DamageReductionText(c), dr > 0 ? std::to_string(dr) + "/-" : "") << "barbarian " << level;
    EXPECT_EQ(c.GetDamageReduction("magic"), 0) << "barbarian " << level;
  }
}

// Perfect Self gives the monk DR 10/magic at 20th and not before. A character
// with both kinds has both, each at its own figure: a barbarian 19 monk 20
// has 5/- and 10/magic, listed in the order of the rules' damage categories.
TEST_F(ClassDefencesTest, MonkPerfectSelfAndBothKindsListed) {
  character monk = Human("Lin");
  Levels(monk, "Monk", 19);
  EXPECT_EQ(monk.GetDamageReduction("magic"), 0);
  EXPECT_EQ(DamageReductionText(monk), "");
  Levels(monk, "Monk", 1);
  EXPECT_EQ(monk.GetDamageReduction("magic"), 10);
  EXPECT_EQ(monk.GetDamageReduction("-"), 0);
  EXPECT_EQ(DamageReductionText(monk), "10/magic");

  character both = Human("Both");
  Levels(both, "Monk", 20);
  Levels(both, "Barbarian", 19);
  EXPECT_EQ(both.GetDamageReduction("-"), 5);
  EXPECT_EQ(both.GetDamageReduction("magic"), 10);
  EXPECT_EQ(DamageReductionText(both), "5/-, 10/magic");
}

// Of the barbarian's DR and an item's of the same kind the better counts; a
// modifier adds to it.
TEST_F(ClassDefencesTest, DamageReductionOfTwoSourcesDoesNotStack) {
  const struct {
    const char* what;
    int itemDr;
    int expected;
  } cases[] = {{"item below the class's", 3, 5}, {"item above the class's", 10, 10}, {"equal", 5, 5}};
  for (const auto& k : cases) {
    character c = Human(k.what);
    Levels(c, "Barbarian", 19);
    CarryItemWith(c, "-", kAffectDamageReduction, k.itemDr);
    EXPECT_EQ(c.GetDamageReduction("-"), k.expected) << k.what;
    CarryItemWith(c, "-", kAffectDamageReductionMod, 1);
    EXPECT_EQ(c.GetDamageReduction("-"), k.expected + 1) << k.what;
  }
}

// A monk 13 has SR 23 (Diamond Soul: monk level + 10). An item's SR 15 does not
// add to it, one of 25 takes its place, and a modifier adds to the best.
TEST_F(ClassDefencesTest, SpellResistanceFromOneAndTwoSources) {
  character item = Human("Cloak Only");
  Levels(item, "Fighter", 13);
  CarryItemWith(item, "Any", kAffectSpellResistance, 15);
  EXPECT_EQ(item.GetSpellResistance(), 15);

  const struct {
    const char* what;
    int itemSr;  // 0: no item
    int expected;
  } cases[] = {{"monk alone", 0, 23}, {"item SR 15", 15, 23}, {"item SR 25", 25, 25}};
  for (const auto& k : cases) {
    character c = Human(k.what);
    Levels(c, "Monk", 13);
    if (k.itemSr > 0) CarryItemWith(c, "Any", kAffectSpellResistance, k.itemSr);
    EXPECT_EQ(c.GetSpellResistance(), k.expected) << k.what;
    CarryItemWith(c, "Any", kAffectSpellResistanceMod, 2);
    EXPECT_EQ(c.GetSpellResistance(), k.expected + 2) << k.what;
  }
}

}  // namespace
