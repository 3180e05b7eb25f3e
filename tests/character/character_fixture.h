#pragma once
// Characters against the small rules of tests/data/character/small_rules.vmc:
// races Human (index 0) and Orc (index 1, two monster hit dice, a level
// adjustment of 1), classes Fighter (0), Wizard (1) and the prestige class
// Loremaster (2), with a few features and affects. Every ability rolls 1 until a
// test sets the scores, so no test depends on the random source unless it scripts it.
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class CharacterTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(gConfigData->ReadTextConfig(TestDataPath("character/small_rules.vmc").string(), true));
    ASSERT_TRUE(ui.CallsOf("MessageBox").empty());
  }

  static int ClassIndex(const std::string& name) { return gConfigData->FindClass(name, false); }
  static const race_data& RaceNamed(const std::string& name) { return *gConfigData->RaceByName(name); }

  // Scores in configuration order; the race adjustments currently held stay in them.
  static void SetScores(character& c, const std::vector<int>& scores) {
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
  }

  // Copies the race into the character and applies its adjustments (what
  // choosing a race does to the scores).
  static void GiveRace(character& c, const std::string& name) {
    c.RemoveRaceAdjustments();
    c.Race = RaceNamed(name);
    c.ApplyRaceAdjustments();
    c.UpdateRaceHitDice();
    c.UpdateLevelAdjustment();
  }

  // Takes levels in order, class by class, each class made current first as
  // the character window and the generators do.
  static void TakeLevels(character& c, const std::vector<std::pair<std::string, int>>& levels) {
    for (const auto& [name, count] : levels) {
      c.CurrentClass = ClassIndex(name);
      for (int i = 0; i < count; ++i) ASSERT_TRUE(c.AddLevel(ClassIndex(name))) << name;
    }
  }

  // An affect with a bonus type, as an editor makes it.
  static RGAffect Affect(const std::string& target, int type, int value, const std::string& bonus = "Standard",
                         int level = 0) {
    RGAffect a(target);
    a.Type = type;
    a.Value = value;
    a.StackAs = bonus;
    a.Level = level;
    return a;
  }

  // A carried item without an object, carrying one affect, in an equip state.
  static ItemCarried ItemWith(const RGAffect& affect, int equipState = kEquipNone) {
    ItemCarried item;
    item.Affects.Add(affect);
    item.EquipState = equipState;
    return item;
  }
};
