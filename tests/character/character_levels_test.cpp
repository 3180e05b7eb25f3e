// Class levels on a character: level queries and text, skill points per level,
// race and class features, and the bounds of the 70 level slots.
#include <gtest/gtest.h>

#include <vector>

#include "tests/character/character_fixture.h"

namespace {

constexpr int kInt = 3;

TEST_F(CharacterTest, ClassLevelTextNamesRaceDiceAndClasses) {
  character c("Grukk");
  GiveRace(c, "Orc");
  TakeLevels(c, {{"Wizard", 1}, {"Fighter", 1}});
  std::string text;
  EXPECT_EQ(c.GetClassLevelText(text, false), 3);
  EXPECT_EQ(text, "Orc 2/Ftr 1/Wiz 1");
  c.GetClassLevelText(text, true);
  EXPECT_EQ(text, "Orc 2/Fighter 1/Wizard 1");
  gConfigData->ClassAt(ClassIndex("Wizard"))->Abbreviation = "wiz";
  character human("Ann");
  GiveRace(human, "Human");
  TakeLevels(human, {{"Fighter", 1}, {"Wizard", 1}});
  human.GetClassLevelText(text, false);
  EXPECT_EQ(text, "Ftr 1/Wiz 1");
}

TEST_F(CharacterTest, LevelQueriesCountTheSlotsTaken) {
  character c("Counted");
  TakeLevels(c, {{"Fighter", 2}, {"Wizard", 1}, {"Fighter", 1}});
  EXPECT_EQ(c.GetClassLevels(ClassIndex("Fighter")), 3);
  EXPECT_EQ(c.GetClassLevels(-1), 3);  // the current class
  EXPECT_EQ(c.GetLastLevelOfClass(ClassIndex("Wizard")), 2);
  EXPECT_EQ(c.GetPrimaryClass(), ClassIndex("Fighter"));
  EXPECT_EQ(c.GetHighestSpellLevel(2), 1);
  EXPECT_EQ(c.GetHighestSpellLevel(1), -1);
  character none("None");
  EXPECT_EQ(none.GetClassLevels(-1), 0);
  EXPECT_EQ(none.GetPrimaryClass(), -1);
}

TEST_F(CharacterTest, SkillPointsPerLevelTable) {
  struct Case {
    const char* race;
    int intelligence;
    const char* className;
    bool first;
    int expected;
  } cases[] = {
      {"Orc", 5, "Fighter", true, 4},   // (-3 + 2) x 4 = -4, raised to 4
      {"Orc", 5, "Fighter", false, 1},  // -1, raised to 1
      {"Orc", 16, "Loremaster", false, 7},
      {"Human", 10, "Fighter", true, 12},  // (0 + 2) x 4 + 4 for the race's bonus point
      {"Human", 10, "Fighter", false, 3},
      // The class gives at least one point (four at first level), the race's own on top.
      {"Human", 5, "Fighter", true, 8},   // (-3 + 2) x 4 raised to 4, + 4
      {"Human", 5, "Fighter", false, 2},  // -1 raised to 1, + 1
  };
  for (const auto& k : cases) {
    character c("Skilled");
    GiveRace(c, k.race);
    c.SetAbilityScore(kInt, k.intelligence);
    EXPECT_EQ(c.GetSkillPointsForLevel(ClassIndex(k.className), k.first), k.expected) << k.race << k.intelligence;
  }
  character c("Unskilled");
  c.GeneralAffects.Add(Affect("None", kAffectNoSkills, 1));
  EXPECT_EQ(c.GetSkillPointsForLevel(ClassIndex("Fighter"), true), 0);
}

TEST_F(CharacterTest, RecalculatedSkillPointsMarkEmptySlots) {
  character c("Counted");
  GiveRace(c, "Human");
  c.SetAbilityScore(kInt, 12);
  TakeLevels(c, {{"Fighter", 2}});
  c.RecalculateSkillPoints();
  EXPECT_EQ(c.ClassLevels[0].SkillPoints, 16);
  EXPECT_EQ(c.ClassLevels[1].SkillPoints, 4);
  EXPECT_EQ(c.ClassLevels[2].SkillPoints, -1);
  EXPECT_EQ(c.ClassLevels[69].SkillPoints, -1);
}

TEST_F(CharacterTest, ClassFeaturesOfOneLevelOrAllLevelsHeld) {
  character c("Featured");
  const int fighter = ClassIndex("Fighter");
  TakeLevels(c, {{"Fighter", 2}});
  // Each level brought the features of its class level.
  ASSERT_EQ(c.ClassFeatures.Count(), 2);
  c.RemoveClassFeatures(fighter);
  c.AddClassFeatures(fighter, 3);
  ASSERT_EQ(c.ClassFeatures.Count(), 1);
  EXPECT_EQ(c.ClassFeatures.Items[0].Name, "Hardiness");
  EXPECT_EQ(c.ClassFeatures.Items[0].Source, kFeatureFromClass);
  EXPECT_EQ(c.ClassFeatures.Items[0].CharLevel, 2);
  // The level-3 feature's affect waits for the third level.
  EXPECT_EQ(c.GetBonusHitPoints(), 0);
  c.AddClassFeatures(fighter, -1);
  ASSERT_EQ(c.ClassFeatures.Count(), 2);
  EXPECT_EQ(c.ClassFeatures.Items[0].Name, "Bonus Feat");
  EXPECT_EQ(c.ClassFeatures.Items[1].Name, "Weapon Drill");
  c.AddClassFeatures(fighter, 3);
  c.RemoveUnqualifiedClassFeatures(fighter);
  EXPECT_EQ(c.ClassFeatures.Count(), 2);
  // The third level brings the level-3 feature, and its affect now counts.
  TakeLevels(c, {{"Fighter", 1}});
  ASSERT_EQ(c.ClassFeatures.Count(), 3);
  EXPECT_EQ(c.GetBonusHitPoints(), 3);
  c.RemoveLevel(-1);
  EXPECT_EQ(c.ClassFeatures.Count(), 2);
  c.RemoveClassFeatures(fighter);
  EXPECT_TRUE(c.ClassFeatures.Empty());
}

TEST_F(CharacterTest, SuppressedFeaturesAreNotGiven) {
  character c("Tame");
  GiveRace(c, "Orc");
  c.AddRaceFeatures();
  EXPECT_EQ(c.ClassFeatures.Count(), 2);
  c.GeneralAffects.Add(Affect("Supernatural", kAffectNoSpecialAttacks, 1));
  c.AddRaceFeatures();
  ASSERT_EQ(c.ClassFeatures.Count(), 1);
  EXPECT_EQ(c.ClassFeatures.Items[0].Name, "Darkvision");
  c.GeneralAffects.Add(Affect("None", kAffectNoFeatures, 1));
  c.RemoveUnqualifiedRaceFeatures();
  EXPECT_TRUE(c.ClassFeatures.Empty());
  TakeLevels(c, {{"Fighter", 1}});
  c.AddClassFeatures(ClassIndex("Fighter"), -1);
  EXPECT_TRUE(c.ClassFeatures.Empty());
}

// "No class levels" drops the class levels' hit dice to one, multiplied as the
// racial ones are; the levels stay, for when the rule goes.
TEST_F(CharacterTest, NoClassLevelsKeepsTheLevelsAndCountsTheDiceLeft) {
  character c("Creature");
  TakeLevels(c, {{"Fighter", 4}});
  c.GeneralAffects.Add(Affect("None", kAffectNoClassLevels, 1));
  c.GeneralAffects.Add(Affect("None", kAffectHitDiceMultiply, 1));
  c.UpdateRaceHitDice();
  EXPECT_EQ(c.LastLevel, 3);
  EXPECT_EQ(c.GetClassLevels(ClassIndex("Fighter")), 4);
  EXPECT_EQ(c.GetHitDice(), 2);
  EXPECT_EQ(c.CanAddLevel(-1), 4);
  c.GeneralAffects.Clear();
  c.UpdateRaceHitDice();
  EXPECT_EQ(c.GetHitDice(), 4);
  EXPECT_EQ(c.CanAddLevel(-1), 0);
}

// A class that claims 200 levels and a race with 90 racial hit dice: every
// operation stays within the 70 level slots and the 20 rows of a class's tables.
TEST_F(CharacterTest, LevelSlotsAndClassTablesAreNeverOverrun) {
  class_data& endless = *gConfigData->ClassAt(ClassIndex("Fighter"));
  endless.MaxLevel = 200;
  race_data& titan = *gConfigData->RaceByName("Orc");
  titan.Affects.Clear();
  titan.Affects.Add(Affect("None", kAffectNumMonsterHitDice, 90));
  titan.Affects.Add(Affect("None", kAffectSizeMonsterHitDice, 8));

  character c("Endless");
  for (int i = 0; i < 70; ++i) ASSERT_TRUE(c.AddLevel(ClassIndex("Fighter")));
  EXPECT_FALSE(c.AddLevel(ClassIndex("Fighter")));
  EXPECT_EQ(c.GetClassLevels(ClassIndex("Fighter")), 70);
  c.SetAbilityScore(2, 10);
  // Base attack and Fortitude read the table's level 20 (+20, +12) for the 20 non-epic levels.
  EXPECT_EQ(c.GetBaseAttack(), 20);
  EXPECT_EQ(c.GetSave(0), 12);
  EXPECT_EQ(c.GetSaveBase(0), 12);
  EXPECT_GT(c.RollHitPoints(), 0);
  EXPECT_GE(c.CalcHitPoints(0), 70);
  c.RecalculateSkillPoints();
  c.AddClassFeatures(ClassIndex("Fighter"), -1);
  EXPECT_EQ(c.ClassFeatures.Count(), 3);
  EXPECT_EQ(c.GetCustomPointValue("Luck Points"), 0);
  c.ResetCustomPoints(0);

  GiveRace(c, "Orc");
  EXPECT_EQ(c.GetRaceHitDice(), 90);
  EXPECT_EQ(c.GetCharacterLevel(false), 160);
  EXPECT_EQ(c.GetNonEpicClassLevels(ClassIndex("Fighter")), 0);
  EXPECT_EQ(c.GetBaseAttack(), 0);
  const int total = c.RollHitPoints();
  EXPECT_GE(total, 70 + 90);
  std::string dice;
  c.GetHitDiceText(dice);
  EXPECT_EQ(dice.substr(0, 5), "70d10");

  // Undead roll a die per character level; the slots past the last keep nothing.
  c.GeneralAffects.Add(Affect("Undead", kAffectCreatureType, 1));
  const int undead = c.RollHitPoints();
  EXPECT_GE(undead, 12 + 159);
  EXPECT_LE(undead, 160 * 12);
  EXPECT_EQ(c.ClassLevels.Count(), 70);
  c.GetHitDiceText(dice);
  EXPECT_EQ(dice.substr(0, 6), "160d12");

  while (c.RemoveLevel(-1)) {
  }
  EXPECT_EQ(c.LastLevel, -1);
  EXPECT_EQ(c.CurrentClass, -1);
}

}  // namespace

namespace {

TEST_F(CharacterTest, AddingAndRemovingLevels) {
  character c("Climber");
  SetScores(c, {10, 10, 14, 10, 10, 10});
  const int fighter = ClassIndex("Fighter");
  EXPECT_EQ(c.CanAddLevel(-1), 3);  // no current class
  TakeLevels(c, {{"Fighter", 1}});
  // The first level's hit die at its maximum, with Constitution +2.
  EXPECT_EQ(c.HitPoints, 12);
  EXPECT_EQ(c.ClassLevels[0].HitPoints, 10);
  EXPECT_EQ(c.ClassLevels[0].SkillPoints, 8);
  ScriptDice(10, {4});
  ASSERT_TRUE(c.AddLevel(fighter));
  EXPECT_EQ(c.HitPoints, 18);
  EXPECT_TRUE(c.RemoveLevel(-1));
  EXPECT_EQ(c.HitPoints, 12);
  EXPECT_EQ(c.LastLevel, 0);
  EXPECT_EQ(c.ClassLevels[1].ClassIndex, -1);

  // A prestige class stops at its maximum below epic levels.
  const int loremaster = ClassIndex("Loremaster");
  EXPECT_EQ(gConfigData->ClassAt(loremaster)->MaxLevel, 10);
  TakeLevels(c, {{"Loremaster", 10}});
  EXPECT_EQ(c.CanAddLevel(loremaster), 2);
  EXPECT_FALSE(c.AddLevel(loremaster));
  // A core class with a maximum of one level.
  gConfigData->ClassAt(fighter)->MaxLevel = 1;
  EXPECT_EQ(c.CanAddLevel(fighter), 4);
}

// Every fourth character level raises an ability, racial hit dice counted: a
// human's class levels 4, 8, 12, 16 and 20 (slots 3, 7, 11, 15, 19); an orc's two
// hit dice make his class levels 2, 6, 10, 14 and 18 the fourth, eighth, ...
TEST_F(CharacterTest, EveryFourthCharacterLevelRaisesAnAbility) {
  struct Case {
    const char* race;
    std::vector<int> raising;
  } cases[] = {
      {"Human", {3, 7, 11, 15, 19}},
      {"Orc", {1, 5, 9, 13, 17}},
  };
  for (const Case& k : cases) {
    character c("Veteran");
    GiveRace(c, k.race);
    TakeLevels(c, {{"Fighter", 20}});
    std::vector<int> raising;
    for (int slot = 0; slot < 21; ++slot)
      if (c.LevelRaisesAbility(slot)) raising.push_back(slot);
    EXPECT_EQ(raising, k.raising) << k.race;
  }
}

// The increase is its level's: losing the level lowers the ability again, a level
// taken from the middle keeps the increase of a fourth level still reached, and
// what the points of a point-buy pay for leaves the increase out.
TEST_F(CharacterTest, AnAbilityIncreaseGoesWithItsLevel) {
  constexpr int kStr = 0;
  character c("Raised");
  GiveRace(c, "Human");
  SetScores(c, {16, 10, 10, 10, 10, 10});
  TakeLevels(c, {{"Fighter", 4}});
  c.RaiseAbilityAtLevel(3, kStr);
  EXPECT_EQ(c.GetAbilityScore(kStr, false), 17);
  EXPECT_EQ(c.GetAbilityModifier(kStr, false), 3);
  EXPECT_EQ(c.CountLevelIncreases(kStr), 1);
  EXPECT_EQ(c.GetBoughtAbilityScore(kStr), 16);
  ASSERT_TRUE(c.RemoveLevel(-1));
  EXPECT_EQ(c.GetAbilityScore(kStr, false), 16);
  EXPECT_EQ(c.CountLevelIncreases(kStr), 0);

  // Five levels, the fourth raising Strength: the second taken away leaves four,
  // so the increase stays; the first taken away leaves three, and it goes.
  TakeLevels(c, {{"Fighter", 2}});
  c.RaiseAbilityAtLevel(3, kStr);
  c.ClassLevels.RemoveLevel(c, 1);
  EXPECT_EQ(c.LastLevel, 3);
  EXPECT_EQ(c.GetAbilityScore(kStr, false), 17);
  c.ClassLevels.RemoveLevel(c, 0);
  EXPECT_EQ(c.LastLevel, 2);
  EXPECT_EQ(c.GetAbilityScore(kStr, false), 16);

  // Scores set back to their base get the increases of the levels again.
  TakeLevels(c, {{"Fighter", 1}});
  c.RaiseAbilityAtLevel(3, kStr);
  c.SetDefaultAbilities();
  c.ReapplyLevelIncreases();
  EXPECT_EQ(c.GetAbilityScore(kStr, false), 12);  // the default 11, + 1
}

}  // namespace
