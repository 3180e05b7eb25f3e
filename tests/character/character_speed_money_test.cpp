// Speed with armour and load, armour penalties and starting money of
// characters built against the shipped d20 3.5 rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "tests/support/vellumar_test.h"

namespace {

class SpeedMoneyTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  static character Human(int strength, int speed) {
    character c("Walker");
    c.Race = *gConfigData->RaceByName("Human");
    const std::vector<int> scores = {strength, 10, 10, 10, 10, 10};
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    c.Speed = speed;
    return c;
  }

  static void Carry(character& c, const std::string& object, int state, int quantity) {
    c.ItemsCarried.AddObjectByName(object, false, false, 4, quantity);
    ASSERT_GT(c.ItemsCarried.Count(), 0);
    c.ItemsCarried[static_cast<std::size_t>(c.ItemsCarried.Count() - 1)].EquipState = state;
  }

  static RGAffect Affect(int type, int value) {
    RGAffect a("None");
    a.Type = type;
    a.Value = value;
    a.StackAs = "Standard";
    return a;
  }
};

TEST_F(SpeedMoneyTest, SpeedTable) {
  struct Case {
    const char* what;
    int strength, speed;
    const char* armor;  // worn
    int longswords;     // 4 lb each
    std::vector<RGAffect> affects;
    int expected;
  };
  // Fast movement as the rules give it, the same for Small speeds.
  const std::vector<RGAffect> monk = {Affect(kAffectNoArmorSpeed, 10), Affect(kAffectNoArmorSpeedSmall, 10)};
  const std::vector<RGAffect> barbarian = {Affect(kAffectLightSpeed, 10), Affect(kAffectLightSpeedSmall, 10)};
  const std::vector<Case> cases = {
      {"unburdened", 10, 30, nullptr, 0, {}, 30},
      // Full plate slows and weighs 50 lb: Str 18 carries 100 lb lightly.
      {"full plate", 18, 30, "Full Plate", 0, {}, 20},
      {"full plate on speed 20", 18, 20, "Full Plate", 0, {}, 15},
      {"no speed reduction", 18, 30, "Full Plate", 0, {Affect(kAffectNoSpeedReduction, 1)}, 30},
      {"chain shirt does not slow", 10, 30, "Chain Shirt", 0, {}, 30},
      // Str 10: light load 33 lb, medium 66, heavy 100.
      // A medium or heavy load slows as heavy armour does: 20 to 15, 30 to 20,
      // 40 to 30; armour and load together slow once.
      {"medium load", 10, 30, nullptr, 10, {}, 20},
      {"medium load on speed 20", 10, 20, nullptr, 10, {}, 15},
      {"medium load on speed 40", 10, 40, nullptr, 10, {}, 30},
      {"heavy load", 10, 30, nullptr, 20, {}, 20},
      {"full plate and a medium load", 10, 30, "Full Plate", 0, {}, 20},
      {"a dwarf's steady pace under a load", 10, 20, nullptr, 10, {Affect(kAffectNoSpeedReduction, 1)}, 20},
      {"over the heavy load", 10, 30, nullptr, 26, {}, 0},
      {"two thirds up", 10, 30, nullptr, 0, {Affect(kAffectThirdSpeedAdjustment, 2)}, 50},
      {"a third down", 10, 30, nullptr, 0, {Affect(kAffectThirdSpeedAdjustment, -1)}, 20},
      {"speed affect", 10, 30, nullptr, 0, {Affect(kAffectSpeed, 10)}, 40},
      {"no armor speed", 10, 30, nullptr, 0, {Affect(kAffectNoArmorSpeed, 10)}, 40},
      {"no armor speed not in armor", 18, 30, "Chain Shirt", 0, {Affect(kAffectNoArmorSpeed, 10)}, 30},
      // A monk's fast movement goes with a medium load: 30 slowed to 20.
      {"no armor speed not under a load", 10, 30, nullptr, 10, monk, 20},
      // A barbarian's comes before armour and load slow it (30 + 10 = 40, slowed
      // to 30), and goes in heavy armour or under a heavy load.
      {"light speed under a medium load", 10, 30, nullptr, 10, barbarian, 30},
      {"light speed in medium armour", 18, 30, "Hide Armor", 0, barbarian, 30},
      {"light speed not under a heavy load", 10, 30, nullptr, 20, barbarian, 20},
      {"light speed not in heavy armour", 18, 30, "Full Plate", 0, barbarian, 20},
      // A Small barbarian: 20 + 10 = 30, slowed by hide armour to 20.
      {"small light speed in medium armour", 18, 20, "Hide Armor", 0, barbarian, 20},
  };
  for (const auto& k : cases) {
    character c = Human(k.strength, k.speed);
    if (k.armor) Carry(c, k.armor, kEquipWornArmor, 1);
    if (k.longswords) Carry(c, "Longsword", kEquipNone, k.longswords);
    for (const auto& a : k.affects) c.GeneralAffects.Add(a);
    int maxDex = 0, penalty = 0;
    EXPECT_EQ(c.GetSpeed(maxDex, penalty), k.expected) << k.what;
  }
}

TEST_F(SpeedMoneyTest, LoadLimitsDexterityAndPenalty) {
  character c = Human(10, 30);
  Carry(c, "Chain Shirt", kEquipWornArmor, 1);  // max Dex +4, penalty 2, 25 lb
  int maxDex = 1, penalty = 1;
  c.GetSpeed(maxDex, penalty);
  EXPECT_EQ(maxDex, 4);
  EXPECT_EQ(penalty, 2);
  EXPECT_EQ(c.GetArmorCheckPenalty(), 2);
  c.ItemsCarried[0].SetMasterwork(true);
  EXPECT_EQ(c.GetArmorCheckPenalty(), 1);
  Carry(c, "Longsword", kEquipNone, 5);  // 45 lb: a medium load
  c.GetSpeed(maxDex, penalty);
  EXPECT_EQ(maxDex, 3);
  EXPECT_EQ(penalty, 3);
  EXPECT_EQ(c.GetSpellFailure(), 20);
  EXPECT_EQ(c.GetSpeedInArmor(0), 30);
  Carry(c, "Full Plate", kEquipNone, 1);
  EXPECT_EQ(c.GetSpeedInArmor(2), 20);
  EXPECT_EQ(c.GetSpeedInArmor(1), 30);  // a sword is no armour
}

// A medium load hinders as armour of max Dex +3 and check penalty 3 would, a
// heavy load +1 and 6; armour and load do not stack, the worse counts. Swim
// takes the check penalty twice. A human with Str 10 (loads 33/66/100 lb) and
// Dex 18 (+4), no ranks; a longsword weighs 4 lb.
TEST_F(SpeedMoneyTest, LoadAndArmourHinderSkillsAndArmourClass) {
  struct Case {
    const char* what;
    const char* armor;
    bool masterwork;
    int longswords;
    int penalty, maxDex, armorClass, climb, swim, hide;
  };
  const Case cases[] = {
      {"unburdened", nullptr, false, 0, 0, 4, 14, 0, 0, 4},
      // 40 lb, medium: 10 + 3 = 13; Climb -3, Swim -6, Hide 4 - 3 = 1.
      {"medium load", nullptr, false, 10, 3, 3, 13, -3, -6, 1},
      // 80 lb, heavy: 10 + 1 = 11; Climb -6, Swim -12, Hide -2.
      {"heavy load", nullptr, false, 20, 6, 1, 11, -6, -12, -2},
      // Chain shirt (+4, max Dex +4, penalty 2) and 8 lb: 33 lb, still light: 18.
      {"chain shirt, light", "Chain Shirt", false, 2, 2, 4, 18, -2, -4, 2},
      {"masterwork chain shirt", "Chain Shirt", true, 0, 1, 4, 18, -1, -2, 3},
      // 37 lb, medium: the load's 3 and +3 are worse than the shirt's: 10 + 4 + 3 = 17.
      {"chain shirt, medium load", "Chain Shirt", false, 3, 3, 3, 17, -3, -6, 1},
      // Full plate (+8, max Dex +1, penalty 6), 50 lb, medium: the plate is worse: 19.
      {"full plate, medium load", "Full Plate", false, 0, 6, 1, 19, -6, -12, -2},
  };
  const int climb = gConfigData->FindSkill("Climb");
  const int swim = gConfigData->FindSkill("Swim");
  const int hide = gConfigData->FindSkill("Hide");
  for (const Case& k : cases) {
    character c = Human(10, 30);
    c.SetAbilityScore(kDexterity, 18);
    if (k.armor) Carry(c, k.armor, kEquipWornArmor, 1);
    if (k.masterwork) c.ItemsCarried[0].SetMasterwork(true);
    if (k.longswords) Carry(c, "Longsword", kEquipNone, k.longswords);
    EXPECT_EQ(c.GetArmorCheckPenalty(), k.penalty) << k.what;
    EXPECT_EQ(c.GetMaxDexBonus(), k.maxDex) << k.what;
    EXPECT_EQ(c.CalcArmorClass(), k.armorClass) << k.what;
    EXPECT_EQ(c.GetSkillModifier(climb, 0), k.climb) << k.what;
    EXPECT_EQ(c.GetSkillModifier(swim, 0), k.swim) << k.what;
    EXPECT_EQ(c.GetSkillModifier(hide, 0), k.hide) << k.what;
  }
  // A monk carrying a medium load loses her Wisdom and monk bonuses: 10 + 3 Dex.
  character monk("Monk");
  monk.Race = *gConfigData->RaceByName("Human");
  for (int i = 0; i < 6; ++i) monk.SetAbilityScore(i, i == kDexterity || i == kWisdom ? 16 : 10);
  const int monkClass = gConfigData->FindClass("Monk", false);
  monk.CurrentClass = monkClass;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(monk.AddLevel(monkClass));
  EXPECT_EQ(monk.CalcArmorClass(), 17);  // 10 + 3 + 3 + 1
  Carry(monk, "Longsword", kEquipNone, 10);
  EXPECT_EQ(monk.CalcArmorClass(), 13);
}

TEST_F(SpeedMoneyTest, StartingMoneyByLevel) {
  character c = Human(10, 30);
  c.CurrentClass = gConfigData->FindClass("Fighter", false);
  const class_data& fighter = *gConfigData->ClassAt(c.CurrentClass);
  const int least = fighter.MoneyDice * fighter.MoneyMultiplier * 100;
  const int most = fighter.MoneyDice * fighter.MoneySides * fighter.MoneyMultiplier * 100;
  const int rolled = c.GetStartingMoneyForLevel(0);
  EXPECT_GE(rolled, least);
  EXPECT_LE(rolled, most);
  EXPECT_EQ(c.Money, rolled);
  EXPECT_EQ(c.GetStartingMoneyForLevel(0), rolled);  // rolled once
  EXPECT_EQ(c.GetStartingMoneyForLevel(1), 90000 - rolled);
  EXPECT_EQ(c.GetStartingMoneyForLevel(2), (2700 - 900) * 100);
  EXPECT_EQ(c.GetStartingMoneyForLevel(19), (760000 - 580000) * 100);
  c.IsNpc = true;
  EXPECT_EQ(c.GetStartingMoneyForLevel(2), (2000 - 900) * 100);
  c.IsNpc = false;
  c.LastLevel = 3;
  c.UpdateStartingMoney();
  EXPECT_EQ(c.Money, 540000);
  EXPECT_EQ(c.GetWealth(), 540000);
}

}  // namespace
