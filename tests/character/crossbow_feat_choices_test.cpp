// A feat whose choice is a kind of weapon offers only that kind: Rapid Reload,
// a crossbow (SRD: hand, light or heavy) the character is proficient with,
// whether taken on the feats page or by the wizards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/feat_choices.h"
#include "character/weapon_choices.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

using Names = std::vector<std::string>;

class CrossbowFeatChoicesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
    hero_.SetRace(*gConfigData->RaceByName("Human"));
    ASSERT_EQ(hero_.TakeClassLevel(gConfigData->FindClass("Fighter", false), false), 1);
  }
  // The items of the one pick list the last question showed.
  Names Offered() {
    const std::vector<platform::UiCall> lists = ui.CallsOf("InputBox");
    return lists.empty() ? Names{} : lists.back().items;
  }
  static bool Lists(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  character hero_{"Bolt"};
};

// A fighter knows simple and martial weapons: the light and heavy crossbow; the
// hand crossbow is exotic and comes with its proficiency.
TEST_F(CrossbowFeatChoicesTest, RapidReloadOffersTheCrossbowsTheCharacterCanUse) {
  const Names fighter = {"Heavy Crossbow", "Light Crossbow"};
  const Names withHand = {"Heavy Crossbow", "Light Crossbow", "Hand Crossbow"};
  for (const bool handProficient : {false, true}) {
    if (handProficient) {
      ASSERT_TRUE(hero_.TakeFeat("Exotic Weapon Proficiency", "Hand Crossbow", {}));
    }
    Names expected = handProficient ? withHand : fighter;
    std::sort(expected.begin(), expected.end());
    // The feats page and the wizards ask through their own questions.
    for (const bool featsPage : {true, false}) {
      ui.Reset();
      ui.pickAnswers = {0};
      const std::string chosen =
          featsPage ? ChooseFeatChoice(hero_, "Rapid Reload") : ChooseFeatSelection("Rapid Reload", hero_);
      Names offered = Offered();
      EXPECT_TRUE(Lists(offered, chosen)) << chosen;
      std::sort(offered.begin(), offered.end());
      EXPECT_EQ(offered, expected) << "feats page " << featsPage << ", hand crossbow " << handProficient;
    }
  }
}

// A weapon feat without a list of its own still offers every weapon of its kind.
TEST_F(CrossbowFeatChoicesTest, WeaponFocusStillOffersEveryProficientWeapon) {
  ui.pickAnswers = {-1};
  EXPECT_EQ(ChooseFeatChoice(hero_, "Weapon Focus"), "CANCEL");
  const Names offered = Offered();
  for (const char* weapon : {"Club", "Dagger", "Longsword", "Light Crossbow", "Longbow"})
    EXPECT_TRUE(Lists(offered, weapon)) << weapon;
}

}  // namespace
