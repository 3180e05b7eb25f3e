// The figures of the skills page: a skill's modifier breakdown, the limit of race
// ranks and the language points that ranks of "Speak Language" give.
#include <gtest/gtest.h>

#include "character/skill_details.h"
#include "tests/character/character_fixture.h"

namespace {

class SkillDetailsTest : public CharacterTest {
 protected:
  enum : int { kClimb, kSpellcraft };
};

TEST_F(SkillDetailsTest, BreakdownAddsAbilityRanksAndOtherModifiers) {
  character c("Tester");
  SetScores(c, {7, 10, 10, 16, 10, 10});
  // Climb may be used untrained: Strength 7 gives -2 and no ranks.
  SkillBreakdown climb = BreakdownSkill(c, kClimb);
  EXPECT_TRUE(climb.usable);
  EXPECT_EQ(climb.abilityName, "Strength");
  EXPECT_EQ(climb.ability, -2);
  EXPECT_EQ(climb.ranks, 0);
  EXPECT_EQ(climb.total, -2);

  // Spellcraft needs training: nothing to show without a rank.
  EXPECT_FALSE(BreakdownSkill(c, kSpellcraft).usable);
  SkillPick pick;
  pick.Skill = kSpellcraft;
  pick.TotalRanks = 2.5f;
  c.SkillsPicked.Add(pick);
  c.GeneralAffects.Add(Affect("Spellcraft", kAffectSkillMod, 2));
  const SkillBreakdown spellcraft = BreakdownSkill(c, kSpellcraft);
  EXPECT_TRUE(spellcraft.usable);
  EXPECT_EQ(spellcraft.abilityName, "Intelligence");
  EXPECT_EQ(spellcraft.ability, 3);
  EXPECT_EQ(spellcraft.ranks, 2) << "half ranks count down";
  EXPECT_EQ(spellcraft.misc, 2);
  EXPECT_EQ(spellcraft.total, 7);

  // A position the configuration has no skill at shows nothing.
  EXPECT_FALSE(BreakdownSkill(c, 99).usable);
  EXPECT_FALSE(BreakdownSkill(c, -1).usable);
}

TEST_F(SkillDetailsTest, RaceRanksReachThreeAboveTheRacialHitDice) {
  character human("Human");
  GiveRace(human, "Human");
  EXPECT_EQ(RaceSkillRankLimit(human), 3);
  character orc("Orc");
  GiveRace(orc, "Orc");
  EXPECT_EQ(RaceSkillRankLimit(orc), 5);
}

TEST_F(SkillDetailsTest, RanksOfSpeakLanguageBuyLanguagePoints) {
  RGSkillClass speak("Speak Language");
  gConfigData->Skills.push_back(speak);
  const int skill = gConfigData->SkillCount() - 1;
  character c("Linguist");
  c.LanguagePoints = 1;
  SkillPick pick;
  pick.Skill = skill;
  pick.TotalRanks = 2.0f;
  c.SkillsPicked.Add(pick);
  TakeLanguageRanks(c, skill, 0.0f);
  EXPECT_EQ(c.LanguagePoints, 3);
  // Another skill's ranks buy none.
  TakeLanguageRanks(c, kClimb, 5.0f);
  EXPECT_EQ(c.LanguagePoints, 3);
  // Taking ranks away gives the points back, whole ranks only.
  c.SkillsPicked[0].TotalRanks = 0.5f;
  TakeLanguageRanks(c, skill, 2.0f);
  EXPECT_EQ(c.LanguagePoints, 1);
}

}  // namespace
