// The choices a class feature asks at a level, made as the levels are taken:
// each of a ranger's favored enemies is another kind of creature, each of a
// rogue's special abilities another ability, and a ranger's combat style is
// chosen once, its bonus feats at 6th and 11th level following it (SRD 3.5).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "character/rule_choices.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

class ClassFeatureChoicesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  // The choices listed with the feature's name ("Favored Enemy (Undead)" gives "Undead").
  static std::vector<std::string> ChoicesOf(character& c, const std::string& feature) {
    std::vector<std::string> choices;
    std::string text;
    const std::string head = feature + " (";
    for (int n = 0; c.GetClassFeatureText(n, true, -1, text); ++n)
      if (text.starts_with(head) && text.ends_with(')'))
        choices.push_back(text.substr(head.size(), text.size() - head.size() - 1));
    return choices;
  }
};

// However the dice fall, a new favored enemy or special ability is never one
// the character has: the count grows at the levels of the class table.
TEST_F(ClassFeatureChoicesTest, EachNewChoiceOfAFeatureIsANewOne) {
  struct Case {
    const char* className;
    const char* feature;
    std::map<int, int> countAtLevel;  // class level: choices held
  } cases[] = {
      {"Ranger", "Favored Enemy", {{1, 1}, {4, 1}, {5, 2}, {10, 3}, {14, 3}, {15, 4}, {20, 5}}},
      {"Rogue", "Special Ability", {{9, 0}, {10, 1}, {12, 1}, {13, 2}, {16, 3}, {19, 4}, {20, 4}}},
  };
  for (const Case& k : cases)
    for (int seed = 1; seed <= 8; ++seed) {
      platform::SeedRandom(static_cast<std::uint32_t>(seed));
      const int cls = gConfigData->FindClass(k.className, false);
      character c(k.className);
      c.SetRace(*gConfigData->RaceByName("Human"));
      for (int level = 1; level <= 20; ++level) {
        ASSERT_TRUE(c.AddLevel(cls));
        const auto wanted = k.countAtLevel.find(level);
        if (wanted == k.countAtLevel.end()) continue;
        const std::vector<std::string> choices = ChoicesOf(c, k.feature);
        const std::string what = std::string(k.className) + " " + std::to_string(level) + ", seed " +
                                 std::to_string(seed);
        EXPECT_EQ(choices.size(), static_cast<std::size_t>(wanted->second)) << what;
        EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), choices.size()) << what;
        for (const std::string& choice : choices) EXPECT_NE(choice, "None") << what;
      }
    }
}

// The style is chosen at 2nd level; at 6th and 11th the feature offers only the
// feat of that style, so nobody is asked again.
TEST_F(ClassFeatureChoicesTest, ARangersStyleIsChosenOnceAndItsFeatsFollowIt) {
  struct Case {
    const char* style;
    const char* sixth;
    const char* eleventh;
    std::vector<const char*> notTaken;
  } cases[] = {
      {"Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting",
       {"Rapid Shot", "Manyshot", "Improved Precise Shot"}},
      {"Rapid Shot", "Manyshot", "Improved Precise Shot",
       {"Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting"}},
  };
  const int ranger = gConfigData->FindClass("Ranger", false);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.style);
    character c("Ranger");
    c.SetRace(*gConfigData->RaceByName("Human"));
    // The player picks the style where there is a choice; what else is offered is recorded.
    std::map<std::string, std::vector<std::string>> offered;
    ScopedRequestAnswerer answers(c, [&](int kind, void* object) {
      if (kind != kRequestAffectPicks) return 0;
      auto& list = *static_cast<RGAffects*>(object);
      for (RGAffect& affect : list.Items) {
        if (affect.PickList.Empty() || affect.Type != kAffectBonusFeat) continue;
        offered[list.Name] = affect.PickList.Items;
        affect.Name = affect.PickList.Find(k.style) ? k.style : affect.PickList[0];
        affect.PickList.Clear();
      }
      return 0;
    });
    c.CurrentClass = ranger;
    // Each level as the window's Advance takes it: the level, then the feats its features give.
    for (int level = 1; level <= 11; ++level) {
      ASSERT_TRUE(c.AddLevel(ranger));
      c.AddClassFreeFeats(ranger);
    }
    EXPECT_EQ(offered["Improved Combat Style"], std::vector<std::string>{k.sixth});
    EXPECT_EQ(offered["Combat Style Mastery"], std::vector<std::string>{k.eleventh});
    for (const char* feat : {k.style, k.sixth, k.eleventh}) EXPECT_TRUE(c.HasFeat(feat, false)) << feat;
    for (const char* feat : k.notTaken) EXPECT_FALSE(c.HasFeat(feat, false)) << feat;
  }
}

}  // namespace
