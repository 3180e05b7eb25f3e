// What a class level and a feature give in feats and proficiencies, and what
// goes again with them.
#include <gtest/gtest.h>

#include "tests/character/character_fixture.h"

namespace {

// Before each test, this adds definitions for the three feats the tests grant.
class CharacterLevelFeatsTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    for (const char* name : {"Dodge", "Alertness", "Toughness"}) gConfigData->Feats.Add(FeatData(name));
  }
};

TEST_F(CharacterLevelFeatsTest, LosingAClassTakesItsFreeFeatsAndWeaponsAndRestoresTheFirstClassOnes) {
  const int fighter = ClassIndex("Fighter");
  const int wizard = ClassIndex("Wizard");
  gConfigData->Classes[static_cast<std::size_t>(fighter)].AddFreeFeat("Toughness");
  gConfigData->Classes[static_cast<std::size_t>(fighter)].AddWeapon("Longsword");
  gConfigData->Classes[static_cast<std::size_t>(wizard)].AddFreeFeat("Alertness");
  gConfigData->Classes[static_cast<std::size_t>(wizard)].AddWeapon("Quarterstaff");

  character c;
  GiveRace(c, "Human");
  TakeLevels(c, {{"Wizard", 1}});
  // Free feats come from an explicit call after each class's level, not from taking the level
  // itself.
  c.AddClassFreeFeats(wizard);
  TakeLevels(c, {{"Fighter", 1}});
  c.AddClassFreeFeats(fighter);
  EXPECT_TRUE(c.HasFeat("Toughness", false));
  EXPECT_TRUE(c.HasFeat("Alertness", false));
  EXPECT_TRUE(c.HasWeaponProficiency("Longsword"));
  EXPECT_TRUE(c.HasWeaponProficiency("Quarterstaff"));
  EXPECT_TRUE(c.IsFreeFeat("Toughness"));

  // Alertness was added first, so it is the pick erased here. After the Fighter level is gone,
  // Toughness and Longsword leave with it, while Alertness comes back from the remaining Wizard
  // class.
  c.FeatsPicked.Items.erase(c.FeatsPicked.Items.begin());  // the wizard's free feat went astray
  ASSERT_FALSE(c.HasFeat("Alertness", false));
  ASSERT_TRUE(c.RemoveLevel(fighter));
  EXPECT_FALSE(c.HasFeat("Toughness", false));
  EXPECT_FALSE(c.HasWeaponProficiency("Longsword"));
  EXPECT_TRUE(c.HasWeaponProficiency("Quarterstaff"));
  EXPECT_TRUE(c.HasFeat("Alertness", false));
}

TEST_F(CharacterLevelFeatsTest, ARaceFeaturesFeatLeavesWithTheFeature) {
  RGClassFeature nimble("Nimble");
  nimble.Level = 2;
  nimble.Affects.Add(Affect("Dodge", kAffectBonusFeat, 1));
  character c;
  GiveRace(c, "Human");
  c.Race.Features.Add(nimble);
  TakeLevels(c, {{"Fighter", 2}});
  c.AddRaceFeatures();
  const FeatPickedData* dodge = c.FeatsPicked.FindByDisplayName("Dodge");
  ASSERT_NE(dodge, nullptr);
  // A feat from a race feature is recorded as race-free, with the feature's name as its source.
  EXPECT_EQ(dodge->PickKind, kPickRaceFree);
  EXPECT_EQ(dodge->GivenBy, "Nimble");
  // At one level the level-2 race feature no longer qualifies; its feat goes with it.
  ASSERT_TRUE(c.RemoveLevel(-1));
  // Removing the level alone is not enough; this call drops the level-2 feature and, with it,
  // Dodge.
  c.RemoveUnqualifiedRaceFeatures();
  EXPECT_EQ(c.ClassFeatures.FindByName("Nimble"), -1);
  EXPECT_FALSE(c.HasFeat("Dodge", true));
}

TEST_F(CharacterLevelFeatsTest, GeneralAffectsGiveRaceFreeFeats) {
  character c;
  GiveRace(c, "Human");
  c.GeneralAffects.Add(Affect("Alertness", kAffectBonusFeat, 1));
  // An affect named "None" grants no feat, so only Alertness appears.
  c.GeneralAffects.Add(Affect("None", kAffectBonusFeat, 1));
  c.AddRaceFeatures();
  ASSERT_EQ(c.FeatsPicked.Count(), 1);
  EXPECT_EQ(c.FeatsPicked[0].FeatName, "Alertness");
  EXPECT_EQ(c.FeatsPicked[0].PickKind, kPickRaceFree);
}

}  // namespace
