// A Small, a Medium and a Large monk of the shipped rules at every level from
// 1st to 20th: the unarmed strike and spell resistance the SRD's monk table
// gives each of them.
#include <gtest/gtest.h>

#include <string>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

class MonkBySizeTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }
};

// Unarmed damage by monk level, from the SRD's monk table and its note on
// Small and Large monks; Strength 10 adds nothing to it. Diamond Soul gives
// spell resistance of monk level + 10 from 13th level.
TEST_F(MonkBySizeTest, UnarmedStrikeAndSpellResistanceAtEveryLevel) {
  struct Row {
    const char* small;
    const char* medium;
    const char* large;
    int spellResistance;
  };
  const Row table[20] = {
      {"1d4", "1d6", "1d8", 0},     {"1d4", "1d6", "1d8", 0},     {"1d4", "1d6", "1d8", 0},
      {"1d6", "1d8", "2d6", 0},     {"1d6", "1d8", "2d6", 0},     {"1d6", "1d8", "2d6", 0},
      {"1d6", "1d8", "2d6", 0},     {"1d8", "1d10", "2d8", 0},    {"1d8", "1d10", "2d8", 0},
      {"1d8", "1d10", "2d8", 0},    {"1d8", "1d10", "2d8", 0},    {"1d10", "2d6", "3d6", 0},
      {"1d10", "2d6", "3d6", 23},   {"1d10", "2d6", "3d6", 24},   {"1d10", "2d6", "3d6", 25},
      {"2d6", "2d8", "3d8", 26},    {"2d6", "2d8", "3d8", 27},    {"2d6", "2d8", "3d8", 28},
      {"2d6", "2d8", "3d8", 29},    {"2d8", "2d10", "4d8", 30},
  };
  race_data large = *gConfigData->RaceByName("Human");
  large.Name = "Giant-Kin";
  large.Size = 5;
  large.SizeMod = -1;
  const int monk = gConfigData->FindClass("Monk", false);
  ASSERT_GE(monk, 0);
  for (const auto& [race, size] : {std::pair{*gConfigData->RaceByName("Halfling"), kSmallSize},
                                   std::pair{*gConfigData->RaceByName("Human"), kMediumSize}, std::pair{large, 5}}) {
    character c(race.Name);
    c.SetRace(race);
    ASSERT_EQ(c.GetSize(), size);
    c.RemoveRaceAdjustments();
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 10);
    c.CurrentClass = monk;
    c.ItemsCarried.AddObjectByName("Unarmed Strike", false, true, size, 1);
    ASSERT_EQ(c.ItemsCarried.Count(), 1);
    for (int level = 1; level <= 20; ++level) {
      ASSERT_TRUE(c.AddLevel(monk));
      c.AddClassFreeFeats(monk);
      const Row& row = table[level - 1];
      const char* damage = size == kSmallSize ? row.small : size == kMediumSize ? row.medium : row.large;
      EXPECT_EQ(c.GetWeaponDamageText(0), damage) << race.Name << " monk " << level;
      EXPECT_EQ(c.GetSpellResistance(), row.spellResistance) << race.Name << " monk " << level;
    }
  }
}

// Diamond Soul counts the monk's own levels, not those of other classes.
TEST_F(MonkBySizeTest, DiamondSoulCountsMonkLevelsOnly) {
  character c("Multiclass");
  c.SetRace(*gConfigData->RaceByName("Human"));
  const int monk = gConfigData->FindClass("Monk", false);
  const int fighter = gConfigData->FindClass("Fighter", false);
  c.CurrentClass = fighter;
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(c.AddLevel(fighter));
  c.CurrentClass = monk;
  for (int i = 0; i < 13; ++i) ASSERT_TRUE(c.AddLevel(monk));
  EXPECT_EQ(c.GetSpellResistance(), 23);
}

}  // namespace
