#pragma once
// Characters built on the shipped rules (data/default.vmc): a fifth-level human
// fighter with a longsword and chain mail, and a seventh-level elf wizard with
// spells. Dice rolls come from the fixture's seeded source; the tests read only
// what the rules fix or what the test itself gave the character.
#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/item_carried.h"
#include "tests/support/vellumar_test.h"

class ShippedRulesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  static int ClassIndex(const std::string& name) { return gConfigData->FindClass(name, false); }
  static int SkillIndex(const std::string& name) { return gConfigData->FindSkillByDisplayName(name); }

  // A character of the race with the scores given in configuration order.
  static character Base(const std::string& name, const std::string& race, const std::vector<int>& scores) {
    character c(name);
    c.SetRace(*gConfigData->RaceByName(race));
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    return c;
  }

  static void TakeLevels(character& c, const std::string& className, int count) {
    const int cls = ClassIndex(className);
    c.CurrentClass = cls;
    for (int i = 0; i < count; ++i) ASSERT_TRUE(c.AddLevel(cls)) << className;
  }

  static void Carry(character& c, const std::string& object, int equipState) {
    const int index = gConfigData->FindObject(object, false);
    ASSERT_GE(index, 0) << object;
    c.AddItem(index, 1, 1, false);
    c.ItemsCarried.Items.back().EquipState = equipState;
  }

  static character Fighter() {
    character c = Base("Brom Ironhand", "Human", {16, 13, 14, 10, 12, 8});
    TakeLevels(c, "Fighter", 5);
    Carry(c, "Longsword", kEquipMainHand);
    Carry(c, "Chainmail", kEquipWornArmor);
    return c;
  }

  static character Wizard() {
    character c = Base("Ilyra Moonwhisper", "Elf", {8, 14, 12, 17, 13, 10});
    TakeLevels(c, "Wizard", 7);
    const int wizard = ClassIndex("Wizard");
    c.AddSpell("Magic Missile", 1, wizard);
    c.AddSpell("Fireball", 3, wizard);
    Carry(c, "Quarterstaff", kEquipTwoHands);
    return c;
  }
};
