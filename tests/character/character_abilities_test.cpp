// Ability scores and modifiers with and without affects, race adjustments,
// the n-th highest ability and the effective size.
#include <gtest/gtest.h>

#include "tests/character/character_fixture.h"

namespace {

constexpr int kStr = 0;
constexpr int kCon = 2;

// The ability table: a stored score, the race adjustment inside it, the affects
// present, and what the score and modifier read with and without affects.
TEST_F(CharacterTest, AbilityTable) {
  struct Case {
    const char* what;
    int ability;
    int stored;
    int raceAdjustment;
    std::vector<RGAffect> affects;
    int scoreWith, scoreWithout, modifierWith, modifierWithout;
  };
  const std::vector<Case> cases = {
      {"race +2 inside 14", kStr, 14, 2, {}, 14, 12, 2, 1},
      {"set stat 18", kStr, 9, 0, {Affect("Strength", kAffectSetStat, 18)}, 18, 18, 4, 4},
      {"no stat", kCon, 14, 0, {Affect("Constitution", kAffectNoStat, 1)}, -1, -1, 0, 2},
      // Two enhancement +2 from two sources do not stack: score and modifier keep the best +2.
      {"two enhancements", kStr, 12, 0,
       {Affect("Strength", kAffectStatModifier, 2, "Enhancement"), Affect("Strength", kAffectStatModifier, 2, "Enhancement")},
       14, 12, 2, 2},
      // A negative score has modifier 0.
      {"penalty below zero", kStr, 3, 0, {Affect("Strength", kAffectStatModifier, -5)}, -2, 3, 0, 0},
      {"absent ability", kStr, -1, 0, {}, 0, 0, 0, 0},
      {"retired strength type", kStr, 10, 0, {Affect("None", kAffectRetiredStrength, 4)}, 14, 10, 2, 0},
  };
  for (const auto& k : cases) {
    character c("Table");
    c.SetAbilityScore(k.ability, k.stored);
    c.AbilityScores.Adjustments[static_cast<std::size_t>(k.ability)] = k.raceAdjustment;
    for (const auto& a : k.affects) c.ItemsCarried.Items.push_back(ItemWith(a));
    EXPECT_EQ(c.GetAbilityScore(k.ability, true), k.scoreWith) << k.what;
    EXPECT_EQ(c.GetAbilityScore(k.ability, false), k.scoreWithout) << k.what;
    EXPECT_EQ(c.GetAbilityModifier(k.ability, true), k.modifierWith) << k.what;
    EXPECT_EQ(c.GetAbilityModifier(k.ability, false), k.modifierWithout) << k.what;
  }
}

// The modifier as the ability grids show it: signed, +0 included; "--" only for
// an ability without a score.
TEST_F(CharacterTest, ModifierTextIsSignedAndDashesMeanNoScore) {
  struct Case {
    int stored;
    std::vector<RGAffect> affects;
    const char* text;
  };
  const std::vector<Case> cases = {
      {10, {}, "+0"},
      {11, {}, "+0"},
      {9, {}, "-1"},
      {18, {}, "+4"},
      {1, {}, "-5"},
      {12, {Affect("Strength", kAffectStatModifier, -2)}, "+0"},
      {9, {Affect("Strength", kAffectSetStat, 12)}, "+1"},
      {14, {Affect("Strength", kAffectNoStat, 1)}, "-"},
  };
  for (const auto& k : cases) {
    character c("Modifiers");
    c.SetAbilityScore(kStr, k.stored);
    for (const auto& a : k.affects) c.ItemsCarried.Items.push_back(ItemWith(a));
    EXPECT_EQ(c.GetAbilityModifierText(kStr), k.text) << k.stored;
  }
}

TEST_F(CharacterTest, AbilitiesOutsideTheConfigurationReadZero) {
  character c("Bounds");
  for (int ability : {-1, 6, 20, 1000}) {
    EXPECT_EQ(c.GetAbilityScore(ability, true), 0);
    EXPECT_EQ(c.GetAbilityModifier(ability, false), 0);
    EXPECT_EQ(c.SetAbilityScore(ability, 10), 0);
  }
  EXPECT_EQ(c.GetAbilityScoreByName("Comeliness", true), 0);
  EXPECT_EQ(c.GetAbilityModifierByName("strength", true), -5);
}

TEST_F(CharacterTest, RaceAdjustmentsComeAndGo) {
  character c("Adjusted");
  SetScores(c, {10, 11, 12, 13, 14, 15});
  // The placeholder race of a new character adjusts nothing.
  c.ApplyRaceAdjustments();
  EXPECT_EQ(c.AbilityScores.Scores, (std::vector<int>{10, 11, 12, 13, 14, 15}));
  GiveRace(c, "Orc");
  EXPECT_EQ(c.AbilityScores.Scores, (std::vector<int>{14, 11, 12, 11, 14, 13}));
  EXPECT_EQ(c.AbilityScores.Modifiers[0], 2);
  EXPECT_EQ(c.GetAbilityScore(kStr, false), 10);

  // A race lacking an ability makes it absent; a race that has it rolls it anew.
  gConfigData->RaceByName("Orc")->StatAdjustments[kCon] = -11;
  GiveRace(c, "Orc");
  EXPECT_EQ(c.AbilityScores.Scores[kCon], -1);
  EXPECT_EQ(c.AbilityScores.Modifiers[kCon], 0);
  gConfigData->CharGen.NumDice = 3;
  gConfigData->CharGen.DieSize = 6;
  ScriptDice(6, {4, 4, 4});
  GiveRace(c, "Human");
  EXPECT_EQ(c.AbilityScores.Scores[kCon], 12);

  // A score never lands on the absent marker.
  c.SetAbilityScore(kStr, 1);
  gConfigData->RaceByName("Orc")->StatAdjustments[kStr] = -2;
  GiveRace(c, "Orc");
  EXPECT_EQ(c.AbilityScores.Scores[kStr], 0);
  EXPECT_EQ(c.AbilityScores.Adjustments[kStr], -1);
}

TEST_F(CharacterTest, NthHighestAbilityAndSwapWorkOnBaseScores) {
  gConfigData->StatNames = RGStrings{"Strength", "Dexterity", "Constitution"};
  character c("Three");
  SetScores(c, {12, 15, 15});
  EXPECT_EQ(c.GetNthHighestAbility(0), 1);
  EXPECT_EQ(c.GetNthHighestAbility(1), 2);
  EXPECT_EQ(c.GetNthHighestAbility(2), 0);
  EXPECT_EQ(c.GetNthHighestAbility(3), -1);
  SetScores(c, {12, 0, 0});
  EXPECT_EQ(c.GetNthHighestAbility(1), -1);

  character orc("Swapper");
  SetScores(orc, {10, 16, 12, 13, 14, 15});
  GiveRace(orc, "Orc");
  orc.SwapAbilities(0, 1);
  // The race's +4 stays on Strength; the base scores changed places.
  EXPECT_EQ(orc.AbilityScores.Scores[0], 20);
  EXPECT_EQ(orc.AbilityScores.Scores[1], 10);
}

TEST_F(CharacterTest, SizeFollowsSizeAdjustmentsAndStaysNamedPastTheTable) {
  struct Case {
    int size;
    int adjustment;
    int effective;
    int modifier;
    const char* name;
  } cases[] = {
      {4, 0, 4, 0, "Medium-size"}, {4, -1, 3, 1, "Small"}, {4, 2, 6, -2, "Huge"},
      {8, 3, 11, 0, "Colossal+"},  {0, -1, -1, 8, ""},
  };
  for (const auto& k : cases) {
    character c("Sized");
    c.Size = k.size;
    if (k.adjustment) c.GeneralAffects.Add(Affect("None", kAffectSizeAdjustment, k.adjustment));
    EXPECT_EQ(c.GetSize(), k.effective);
    EXPECT_EQ(c.GetSizeModifier(), k.modifier) << k.effective;
    EXPECT_EQ(c.GetSizeName(), k.name);
  }
  character c("Face");
  c.GeneralAffects.Add(Affect("None", kAffectFaceWidth, 10));
  c.GeneralAffects.Add(Affect("None", kAffectFaceReach, 15));
  EXPECT_EQ(c.GetFaceWidth(), 10);
  EXPECT_EQ(c.GetFaceHeight(), 0);
  EXPECT_EQ(c.GetReach(), 15);
}

}  // namespace

namespace {

// A configuration may hold more stat names than a race keeps adjustments for:
// the abilities past the race's table take no adjustment.
TEST_F(CharacterTest, AbilitiesPastTheRaceTableTakeNoAdjustment) {
  for (int i = 6; i < 25; ++i) gConfigData->StatNames.Add("Extra " + std::to_string(i));
  character c("Many");
  ASSERT_EQ(c.AbilityCount(), 25);
  std::vector<int> scores(25, 10);
  SetScores(c, scores);
  GiveRace(c, "Orc");
  EXPECT_EQ(c.AbilityScores.Scores[0], 14);
  EXPECT_EQ(c.AbilityScores.Scores[24], 10);
  EXPECT_EQ(c.GetAbilityScore(24, false), 10);
  EXPECT_EQ(c.GetNthHighestAbility(24), 24);
}

}  // namespace
