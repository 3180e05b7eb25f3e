// The character record: what a new character holds, what Clear keeps, copies
// that stand on their own, and the requests that a window answers or the model
// decides itself.
#include <gtest/gtest.h>

#include "tests/character/character_fixture.h"

namespace {

TEST_F(CharacterTest, NewCharacterHoldsTheStartingRecord) {
  gConfigData->CharGen.NumDice = 3;
  gConfigData->CharGen.DieSize = 6;
  // Three dice per ability, abilities in configuration order.
  ScriptDice(6, {6, 6, 6, 1, 2, 3, 4, 4, 4, 2, 2, 2, 5, 5, 6, 3, 3, 3});
  character c("Aldric");
  EXPECT_EQ(c.Name, "Aldric");
  EXPECT_EQ(c.ClassLevels.Count(), 70);
  EXPECT_EQ(c.LastLevel, -1);
  EXPECT_EQ(c.CurrentClass, -1);
  EXPECT_EQ(c.Size, 4);
  EXPECT_EQ(c.Speed, 30);
  EXPECT_EQ(c.ArmorClass, 10);
  EXPECT_EQ(c.BaseArmorClass, 10);
  EXPECT_EQ(c.Alignment, -1);
  EXPECT_EQ(c.Race.Name, "new race");
  EXPECT_EQ(c.ProfessionName, "None");
  EXPECT_EQ(c.AbilityScores.Scores, (std::vector<int>{18, 6, 12, 6, 16, 9}));
  EXPECT_EQ(c.AbilityScores.Modifiers, (std::vector<int>{4, -2, 1, -2, 3, -1}));
  EXPECT_EQ(c.AbilityScores.Adjustments, (std::vector<int>(6, 0)));
  // One character point per custom point of the configuration.
  ASSERT_EQ(c.CharacterPoints.Count(), 1);
  EXPECT_EQ(c.CharacterPoints.At(0)->Name, "Luck Points");
}

TEST_F(CharacterTest, LongNamesAreCutToTheField) {
  character c(std::string(200, 'n'));
  EXPECT_EQ(c.Name.size(), 129u);
}

TEST_F(CharacterTest, ClearEmptiesTheListsAndKeepsNameAndNumbers) {
  character c("Mira");
  GiveRace(c, "Orc");
  TakeLevels(c, {{"Fighter", 2}});
  c.AddClassFeatures(ClassIndex("Fighter"), -1);
  c.FeatsPicked.Add(FeatPickedData("Alertness", "None", -1, 0));
  c.Age = 40;
  c.Clear();
  EXPECT_EQ(c.Race.Name, "None");
  EXPECT_EQ(c.ClassLevels.Count(), 70);
  for (const auto& entry : c.ClassLevels) EXPECT_EQ(entry, ClassLevelPick{});
  EXPECT_TRUE(c.FeatsPicked.Empty());
  EXPECT_TRUE(c.ClassFeatures.Empty());
  EXPECT_EQ(c.Name, "Mira");
  EXPECT_EQ(c.Age, 40);
  // Scalars stay, even those the lists no longer back.
  EXPECT_EQ(c.LastLevel, 1);
}

TEST_F(CharacterTest, WithoutStatNamesEveryAbilityLoopDoesNothing) {
  gConfigData->StatNames.Clear();
  character c("Nobody");
  EXPECT_EQ(c.AbilityCount(), 0);
  EXPECT_EQ(c.RollAbilities(), 0);
  EXPECT_EQ(c.GetAbilityScore(0, true), 0);
  EXPECT_EQ(c.GetAbilityModifier(2, true), 0);
  EXPECT_EQ(c.SetAbilityScore(0, 12), 0);
  EXPECT_EQ(c.GetNthHighestAbility(0), -1);
}

TEST_F(CharacterTest, CopiesAnswerForThemselves) {
  character original("Original");
  TakeLevels(original, {{"Fighter", 1}});
  character copy(original);
  copy.Name = "Copy";
  copy.SetAbilityScore(0, 17);
  EXPECT_EQ(original.GetAbilityScore(0, true), 1);
  EXPECT_EQ(copy.CharacterPoints.Owner, static_cast<PointCharacter*>(&copy));
  EXPECT_EQ(copy.CharacterPoints.At(0)->Owner, static_cast<PointCharacter*>(&copy));
  character assigned("Other");
  assigned = original;
  EXPECT_EQ(assigned.CharacterPoints.At(0)->Owner, static_cast<PointCharacter*>(&assigned));
  EXPECT_EQ(assigned.LastLevel, 0);
}

// A race feature with a pick list: a window picks its target; without one the
// model picks one of the list at random and hands it to the affects that follow.
TEST_F(CharacterTest, FeaturePickListsGoToTheWindowOrArePickedAtRandom) {
  race_data& orc = *gConfigData->RaceByName("Orc");
  RGAffect pick = Affect("None", kAffectStatModifier, 1);
  pick.PickList = RGStrings{"Wisdom", "Charisma"};
  RGAffect follows = Affect("None", kAffectSaveModifier, 1);
  follows.FromPrevious = true;
  orc.Features.Items[0].Affects.Add(pick);
  orc.Features.Items[0].Affects.Add(follows);

  character headless("Headless");
  GiveRace(headless, "Orc");
  ScriptDice(2, {2});
  headless.AddRaceFeatures();
  ASSERT_EQ(ui.CallsOf("CharacterRequest").size(), 2u);
  EXPECT_EQ(ui.CallsOf("CharacterRequest")[0].text, "4");
  const RGClassFeature& feature = headless.ClassFeatures.Items[0];
  EXPECT_EQ(feature.Affects.Name, "Darkvision");
  EXPECT_EQ(feature.Affects[0].Name, "Charisma");
  EXPECT_EQ(feature.Affects[1].Name, "Charisma");
  EXPECT_TRUE(feature.Affects[0].PickList.Empty());

  ui.Reset();
  ui.characterWindow = [](int kind, void* object) {
    if (kind != kRequestAffectPicks) return false;
    auto& list = *static_cast<RGAffects*>(object);
    for (auto& a : list)
      if (!a.PickList.Empty()) a.Name = a.PickList[0];
    return true;
  };
  character windowed("Windowed");
  GiveRace(windowed, "Orc");
  windowed.AddRaceFeatures();
  EXPECT_EQ(windowed.ClassFeatures.Items[0].Affects[0].Name, "Wisdom");
  // The window answered; its list is kept as it left it.
  EXPECT_FALSE(windowed.ClassFeatures.Items[0].Affects[0].PickList.Empty());
}

}  // namespace
