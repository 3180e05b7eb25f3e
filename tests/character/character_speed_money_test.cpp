// Speed with armour and load, armour penalties and starting money of
// characters built against the shipped d20 3.5 rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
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
  const std::vector<Case> cases = {
      {"unburdened", 10, 30, nullptr, 0, {}, 30},
      // Full plate slows and weighs 50 lb: Str 18 carries 100 lb lightly.
      {"full plate", 18, 30, "Full Plate", 0, {}, 20},
      {"full plate on speed 20", 18, 20, "Full Plate", 0, {}, 15},
      {"no speed reduction", 18, 30, "Full Plate", 0, {Affect(kAffectNoSpeedReduction, 1)}, 30},
      {"chain shirt does not slow", 10, 30, "Chain Shirt", 0, {}, 30},
      // Str 10: light load 33 lb, medium 66, heavy 100.
      {"medium load", 10, 30, nullptr, 10, {}, 20},
      {"medium load leaves speed 40", 10, 40, nullptr, 10, {}, 40},
      {"heavy load", 10, 30, nullptr, 20, {}, 20},
      {"over the heavy load", 10, 30, nullptr, 26, {}, 0},
      {"two thirds up", 10, 30, nullptr, 0, {Affect(kAffectThirdSpeedAdjustment, 2)}, 50},
      {"a third down", 10, 30, nullptr, 0, {Affect(kAffectThirdSpeedAdjustment, -1)}, 20},
      {"speed affect", 10, 30, nullptr, 0, {Affect(kAffectSpeed, 10)}, 40},
      {"no armor speed", 10, 30, nullptr, 0, {Affect(kAffectNoArmorSpeed, 10)}, 40},
      {"no armor speed not in armor", 18, 30, "Chain Shirt", 0, {Affect(kAffectNoArmorSpeed, 10)}, 30},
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
  Carry(c, "Longsword", kEquipNone, 5);  // 45 lb: a medium load
  c.GetSpeed(maxDex, penalty);
  EXPECT_EQ(maxDex, 3);
  EXPECT_EQ(penalty, 3);
  EXPECT_EQ(c.GetArmorCheckPenalty(), 2);
  c.ItemsCarried[0].SetMasterwork(true);
  EXPECT_EQ(c.GetArmorCheckPenalty(), 1);
  EXPECT_EQ(c.GetSpellFailure(), 20);
  EXPECT_EQ(c.GetSpeedInArmor(0), 30);
  Carry(c, "Full Plate", kEquipNone, 1);
  EXPECT_EQ(c.GetSpeedInArmor(2), 20);
  EXPECT_EQ(c.GetSpeedInArmor(1), 30);  // a sword is no armour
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
