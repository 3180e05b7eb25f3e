#pragma once
// Characters built against the shipped d20 3.5 rules for the attack tests: a
// human of a class with its Strength and Dexterity, a first-level character of
// a race, weapons carried in a hand, and affects given.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "tests/character/standard_affect.h"
#include "tests/support/vellumar_test.h"

class AttackTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  // A human of the class and level with Str and Dex as given and 10 elsewhere.
  static character Human(const std::string& className, int levels, int strength, int dexterity) {
    character c(className);
    c.Race = *gConfigData->RaceByName("Human");
    const std::vector<int> scores = {strength, dexterity, 10, 10, 10, 10};
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    const int classIndex = gConfigData->FindClass(className, false);
    c.CurrentClass = classIndex;
    for (int i = 0; i < levels; ++i) EXPECT_TRUE(c.AddLevel(classIndex));
    c.AddClassFreeFeats(classIndex);
    c.RebuildFeatures();
    return c;
  }

  // A first-level character of the race and class; scores Str to Cha before the race's adjustments.
  static character FirstLevel(const std::string& race, const std::string& className, const std::vector<int>& scores) {
    character c(race);
    c.SetRace(*gConfigData->RaceByName(race));
    c.RemoveRaceAdjustments();
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    c.ApplyRaceAdjustments();
    const int classIndex = gConfigData->FindClass(className, false);
    c.CurrentClass = classIndex;
    EXPECT_TRUE(c.AddLevel(classIndex));
    c.AddClassFreeFeats(classIndex);
    return c;
  }

  // Made for a Medium wielder unless the size says otherwise.
  static int Carry(character& c, const std::string& object, int state, int size = kMediumSize) {
    c.ItemsCarried.AddObjectByName(object, false, false, size, 1);
    const int position = c.ItemsCarried.Count() - 1;
    EXPECT_GE(position, 0) << object;
    c.ItemsCarried[static_cast<std::size_t>(position)].EquipState = state;
    return position;
  }

};
