// A character built against the shipped d20 3.5 rules has the numbers the game's
// rules give: a human fighter 3 / wizard 2 wearing a belt that grants +4
// Strength and an amulet that grants +2 Constitution (both enhancement bonuses).
#include <gtest/gtest.h>

#include <filesystem>

#include "character/character.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

class DefaultRulesCharacterTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  static ItemCarried Wondrous(const std::string& ability, int bonus) {
    ItemCarried item;
    RGAffect affect(ability);
    affect.Type = kAffectStatModifier;
    affect.Value = bonus;
    affect.StackAs = "Enhancement";
    item.Affects.Add(affect);
    item.EquipState = kEquipWornClothing;
    return item;
  }
};

TEST_F(DefaultRulesCharacterTest, HumanFighterThreeWizardTwo) {
  character c("Corwin");
  c.Race = *gConfigData->RaceByName("Human");
  c.ApplyRaceAdjustments();
  const std::vector<int> scores = {14, 12, 13, 15, 10, 8};
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
  const int fighter = gConfigData->FindClass("Fighter", false);
  const int wizard = gConfigData->FindClass("Wizard", false);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(c.AddLevel(fighter));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(c.AddLevel(wizard));
  c.RebuildFeatures();
  c.ItemsCarried.Items.push_back(Wondrous("Strength", 4));
  c.ItemsCarried.Items.push_back(Wondrous("Constitution", 2));

  // Str 14 + 4 = 18 (+4), Dex 12 (+1), Con 13 + 2 = 15 (+2), Int 15 (+2), Wis 10 (+0), Cha 8 (-1).
  const std::vector<int> withItems = {18, 12, 15, 15, 10, 8};
  const std::vector<int> modifiers = {4, 1, 2, 2, 0, -1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(c.GetAbilityScore(i, true), withItems[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(c.GetAbilityModifier(i, true), modifiers[static_cast<std::size_t>(i)]) << i;
  }
  // Without the items' affects the scores are the character's own.
  EXPECT_EQ(c.GetAbilityScore(0, false), 14);

  // Base attack: fighter 3 (+3, good) and wizard 2 (+1, poor).
  EXPECT_EQ(c.GetBaseAttack(), 4);
  // Fortitude: fighter +3, wizard +0, Con +2. Reflex: +1, +0, Dex +1. Will: +1, +3, Wis +0.
  EXPECT_EQ(c.GetSave(0), 5);
  EXPECT_EQ(c.GetSave(1), 2);
  EXPECT_EQ(c.GetSave(2), 4);

  // Hit points: 10 at first level, then d10 rolls of 6 and 7 and d4 rolls of 3
  // and 4, each with Constitution +2: 12 + 8 + 9 + 5 + 6.
  ScriptDice(10, {6, 7, 3, 4});
  EXPECT_EQ(c.RollHitPoints(), 40);
  EXPECT_EQ(c.CalcHitPoints(c.GetAbilityModifier(2, true)), 40);
  std::string dice;
  c.GetHitDiceText(dice);
  EXPECT_EQ(dice, "3d10+6 plus 2d4+4");

  EXPECT_EQ(c.GetCharacterLevel(true), 5);
  EXPECT_EQ(c.GetChallengeRating(), 10);  // challenge rating 5
}

// Divine Grace (paladin 2nd level) adds the Charisma bonus, never a penalty, to
// every save. Paladin saves at levels 1 and 2: Fortitude +2 and +3, the others +0.
TEST_F(DefaultRulesCharacterTest, DivineGraceAddsTheCharismaBonusToSaves) {
  struct Case {
    int levels, charisma;
    int fortitude, reflex, will;
  };
  const Case cases[] = {{1, 14, 2, 0, 0}, {2, 14, 5, 2, 2}, {2, 8, 3, 0, 0}, {2, 18, 7, 4, 4}};
  const int paladin = gConfigData->FindClass("Paladin", false);
  for (const Case& k : cases) {
    character c("Paladin");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, i == 5 ? k.charisma : 10);
    c.CurrentClass = paladin;
    for (int i = 0; i < k.levels; ++i) ASSERT_TRUE(c.AddLevel(paladin));
    EXPECT_EQ(c.GetSave(0), k.fortitude) << k.levels << " Cha " << k.charisma;
    EXPECT_EQ(c.GetSave(1), k.reflex) << k.levels << " Cha " << k.charisma;
    EXPECT_EQ(c.GetSave(2), k.will) << k.levels << " Cha " << k.charisma;
  }
}

}  // namespace
