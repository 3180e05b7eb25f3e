// Class rules of the shipped 3.5 classes that go beyond their tables: the
// paladin's and the monk's levels after another class. Figures from the SRD.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

class ClassRulesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  static int Class(const std::string& name) { return gConfigData->FindClass(name, false); }

  static character Human(const std::string& name, const std::vector<int>& scores = {13, 13, 13, 13, 13, 13}) {
    character c(name);
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    return c;
  }

  // Levels in order, class by class, each class made current first.
  static void TakeLevels(character& c, const std::vector<std::pair<std::string, int>>& levels) {
    for (const auto& [name, count] : levels) {
      c.CurrentClass = Class(name);
      for (int i = 0; i < count; ++i) ASSERT_TRUE(c.AddLevel(Class(name))) << name;
    }
  }
};

// A paladin who gains a level of another class may never again raise her
// paladin level; a monk who gains a new class, or raises another, may never
// again raise her monk level. Levels of another class taken before the first
// paladin or monk level close nothing, and other classes know no such rule.
TEST_F(ClassRulesTest, APaladinOrMonkWhoTookAnotherClassAdvancesNoFurther) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    const char* next;
    int expected;
  } cases[] = {
      {"paladin 4/ranger 4", {{"Paladin", 4}, {"Ranger", 4}}, "Paladin", character::kLevelClassLeft},
      {"paladin 4/ranger 4, ranger 5", {{"Paladin", 4}, {"Ranger", 4}}, "Ranger", 0},
      {"monk 2/druid 8", {{"Monk", 2}, {"Druid", 8}}, "Monk", character::kLevelClassLeft},
      {"paladin 1/fighter 1/paladin", {{"Paladin", 1}, {"Fighter", 1}}, "Paladin", character::kLevelClassLeft},
      {"druid 8 then monk 2", {{"Druid", 8}, {"Monk", 2}}, "Monk", 0},
      {"fighter 2 then paladin 3", {{"Fighter", 2}, {"Paladin", 3}}, "Paladin", 0},
      {"paladin 6", {{"Paladin", 6}}, "Paladin", 0},
      {"fighter 4/wizard 4", {{"Fighter", 4}, {"Wizard", 4}}, "Fighter", 0},
  };
  for (const auto& k : cases) {
    character c = Human(k.what);
    TakeLevels(c, k.levels);
    EXPECT_EQ(c.CanAddLevel(Class(k.next)), k.expected) << k.what;
    const int before = c.LastLevel;
    EXPECT_EQ(c.AddLevel(Class(k.next)), k.expected == 0) << k.what;
    EXPECT_EQ(c.LastLevel, before + (k.expected == 0 ? 1 : 0)) << k.what;
  }
}

}  // namespace
