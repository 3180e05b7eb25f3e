// Skills, race skill ranks and languages on characters of the small rules:
// Fighter has Climb as class skill, Wizard Spellcraft.
#include <gtest/gtest.h>

#include "tests/character/character_fixture.h"

namespace {

class CharacterSkillsTest : public CharacterTest {
 protected:
  static int Skill(const std::string& name) { return gConfigData->FindSkill(name); }

  // Spends every point of the character's levels on a skill; returns the ranks bought.
  static float SpendAll(character& c, int skill) {
    while (c.CanRaiseSkill(skill, -1, true)) {
    }
    return c.GetSkillRanks(skill, false);
  }
};

TEST_F(CharacterSkillsTest, MaximumRanksByClassAndCrossClassLevels) {
  const int climb = Skill("Climb");
  const int spellcraft = Skill("Spellcraft");
  character none;
  EXPECT_EQ(none.GetMaxSkillRanks(climb), 100.0f);

  character c;
  GiveRace(c, "Human");
  TakeLevels(c, {{"Fighter", 4}, {"Wizard", 2}});
  // Climb: 4 class-skill levels and 2 cross-class ones: 4 + 2 + 3 = 9.
  EXPECT_EQ(c.GetMaxSkillRanks(climb), 9.0f);
  character f;
  GiveRace(f, "Human");
  TakeLevels(f, {{"Fighter", 6}});
  // Spellcraft is cross-class at all 6 levels: (6 + 3) / 2 = 4 1/2, half ranks kept.
  EXPECT_EQ(f.GetMaxSkillRanks(spellcraft), 4.5f);
  // Two racial hit dice count as levels: (2 + 6 + 3) / 2 = 5 1/2.
  character orc;
  GiveRace(orc, "Orc");
  TakeLevels(orc, {{"Fighter", 6}});
  EXPECT_EQ(orc.GetMaxSkillRanks(spellcraft), 5.5f);
}

TEST_F(CharacterSkillsTest, RanksMoveOneStepPerCallAndRequirementsForbidASkill) {
  const int climb = Skill("Climb");
  character c;
  GiveRace(c, "Human");
  SetScores(c, {10, 10, 10, 14, 10, 10});
  TakeLevels(c, {{"Fighter", 1}});
  EXPECT_EQ(c.AddSkillRanks(climb, 2.0f, -1), 1);
  EXPECT_EQ(c.GetSkillRanks(climb, true), 1.0f);
  EXPECT_EQ(c.AddSkillRanks(climb, 2.0f, -1), 1);
  EXPECT_EQ(c.GetSkillRanks(climb, true), 2.0f);
  EXPECT_EQ(c.AddSkillRanks(climb, 2.0f, -1), 1);  // already there
  EXPECT_EQ(c.GetSkillRanks(climb, true), 2.0f);
  EXPECT_EQ(c.AddSkillRanks(climb, 1.0f, -1), 1);
  EXPECT_EQ(c.GetSkillRanks(climb, true), 1.0f);

  CharacterRequirement orcsOnly;
  orcsOnly.Type = kReqRace;
  orcsOnly.Name = "Orc";
  gConfigData->Skills[static_cast<std::size_t>(climb)].Requirements.Add(orcsOnly);
  EXPECT_EQ(c.GetSkillClassKind(c.CurrentClass, climb, true), 0);
  EXPECT_FALSE(c.CanRaiseSkill(climb, -1, true));
}

TEST_F(CharacterSkillsTest, AClassSkillAffectOnAParentCoversItsSubSkills) {
  RGSkillClass knowledge("Knowledge");
  knowledge.HasSubSkills = true;
  RGSkillClass arcana("arcana");
  arcana.Parent = "Knowledge";
  gConfigData->Skills.push_back(knowledge);
  gConfigData->Skills.push_back(arcana);
  const int sub = gConfigData->SkillCount() - 1;
  character c;
  GiveRace(c, "Human");
  TakeLevels(c, {{"Fighter", 1}});
  EXPECT_EQ(c.GetSkillClassKind(c.CurrentClass, sub, true), 2);
  c.ItemsCarried.Items.push_back(ItemWith(Affect("Knowledge", kAffectClassSkill, 1), kEquipWornClothing));
  EXPECT_EQ(c.GetSkillClassKind(c.CurrentClass, sub, true), 1);
  EXPECT_EQ(c.GetSkillClassKind(c.CurrentClass, sub, false), 2);
}

TEST_F(CharacterSkillsTest, RanksGoBackWhenALevelsPointsFall) {
  const int climb = Skill("Climb");
  character c;
  GiveRace(c, "Human");
  SetScores(c, {10, 10, 10, 14, 10, 10});
  TakeLevels(c, {{"Fighter", 1}});
  const float bought = SpendAll(c, climb);
  ASSERT_GT(bought, 4.0f);
  EXPECT_EQ(c.GetUnspentSkillPoints(), 0);
  // Intelligence 14 (+2) to 10 (+0) as the main page sets it: the level taken
  // last (here the first) gives 2 x 4 = 8 points fewer.
  SetScores(c, {10, 10, 10, 10, 10, 10});
  c.IntModifierChanged(0, 2);
  c.RecalculateSkillPoints();
  EXPECT_EQ(c.GetSkillRanks(climb, false), bought - 8.0f);
  EXPECT_EQ(c.GetUnspentSkillPoints(), 0);
  // Removing the only level takes every rank back.
  ASSERT_TRUE(c.RemoveLevel(-1));
  EXPECT_TRUE(c.SkillsPicked.Empty());
}

TEST_F(CharacterSkillsTest, RaceSkillRanks) {
  character c;
  GiveRace(c, "Human");
  // One racial hit die gives its type's skill points: these rules' humanoid
  // has Int mod + 6 of them, here -5 + 6 (every score 1).
  c.ItemsCarried.Items.push_back(ItemWith(Affect("None", kAffectNumMonsterHitDice, 1), kEquipWornClothing));
  EXPECT_EQ(c.GetRaceSkillPoints(), 1);
  c.SetRaceSkillRanks("Climb", 3);
  EXPECT_EQ(c.GetRaceSkillRanks("climb"), 3);
  EXPECT_EQ(c.GetRaceSkillRanksAt(Skill("Climb")), 3);
  EXPECT_EQ(c.GetRaceSkillRanksSpent(), 3);
  EXPECT_EQ(c.GetRaceSkillPointsLeft(), 1 - 3);
  EXPECT_EQ(c.GetSkillAffectBonus("Climb"), 3);
  c.SetRaceSkillRanks("Climb", 0);
  EXPECT_TRUE(c.RaceSkills.Empty());
  c.SetRaceSkillRanks("Swim", 0);
  EXPECT_TRUE(c.RaceSkills.Empty());
  EXPECT_EQ(FindSkillIndexExact("climb"), -1);
  EXPECT_EQ(FindSkillIndexExact("Climb"), Skill("Climb"));
}

TEST_F(CharacterSkillsTest, LanguagePointsAndWhatMayBeLearned) {
  struct Case {
    int intelligence;
    int points;
  };
  // The Intelligence modifier counts only when positive.
  for (const Case& k : {Case{8, 0}, Case{10, 0}, Case{14, 2}, Case{16, 3}}) {
    character c;
    SetScores(c, {10, 10, 10, k.intelligence, 10, 10});
    EXPECT_EQ(c.CalcLanguagePoints(true), k.points) << k.intelligence;
  }

  gConfigData->ExclusiveLanguages.Add("Druidic");
  character c;
  GiveRace(c, "Human");
  c.Race.Languages = RGStrings{"Elven", "Dwarven"};
  SetScores(c, {10, 10, 10, 14, 10, 10});
  ASSERT_EQ(c.CalcLanguagePoints(true), 2);
  // A language an affect gives is known and is not bought.
  c.ItemsCarried.Items.push_back(ItemWith(Affect("Sylvan", kAffectBonusLanguage, 1), kEquipWornClothing));
  EXPECT_FALSE(c.LearnLanguage("Sylvan"));
  EXPECT_EQ(c.LanguagePoints, 2);
  // Languages bought with Intelligence come from the race's list.
  EXPECT_FALSE(c.CanLearnLanguage("Giant"));
  EXPECT_TRUE(c.CanLearnLanguage("Elven"));
  ASSERT_TRUE(c.LearnLanguage("Elven"));
  EXPECT_FALSE(c.CanLearnLanguage("Giant"));
  ASSERT_TRUE(c.LearnLanguage("Dwarven"));
  EXPECT_EQ(c.LanguagePoints, 0);
  EXPECT_FALSE(c.LearnLanguage("Giant"));
  EXPECT_TRUE(c.CanLearnLanguage("Giant"));
  EXPECT_FALSE(c.CanLearnLanguage("Druidic"));
  // Forgetting gives the point back; a language never learned cannot be forgotten.
  EXPECT_FALSE(c.ForgetLanguage("Common"));
  EXPECT_TRUE(c.ForgetLanguage("elven"));
  EXPECT_EQ(c.LanguagePoints, 1);
  EXPECT_EQ(c.LanguagesTaken, 1);
  // A recount forgets every learned language.
  EXPECT_EQ(c.CalcLanguagePoints(true), 2);
  EXPECT_TRUE(c.Languages.Empty());
}

}  // namespace
