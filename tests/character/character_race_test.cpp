// Replacing a character's race: scores, size, speed, race hit dice and what the
// same race kept by name leaves alone.
#include <gtest/gtest.h>

#include "tests/character/character_fixture.h"

namespace {

class SetRaceTest : public CharacterTest {};

TEST_F(SetRaceTest, ReplacingTheRaceRedoesWhatItGives) {
  character c("Racer");
  GiveRace(c, "Human");
  SetScores(c, {10, 10, 10, 10, 10, 10});
  const race_data& orc = RaceNamed("Orc");
  EXPECT_TRUE(c.SetRace(orc));
  EXPECT_EQ(c.Race.Name, "Orc");
  EXPECT_EQ(c.GetRaceHitDice(), 2);
  EXPECT_EQ(c.Speed, orc.Speed);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(c.GetBaseAbilityScore(i), 10 + orc.StatAdjustments[static_cast<std::size_t>(i)]) << i;
  // Back to a human: the orc's adjustments leave the scores.
  EXPECT_TRUE(c.SetRace(RaceNamed("Human")));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c.GetBaseAbilityScore(i), 10) << i;
  EXPECT_EQ(c.GetRaceHitDice(), 0);
}

TEST_F(SetRaceTest, TheSameRaceKeepsAgeAndItsOwnCopyIsSafe) {
  character c("Keeper");
  GiveRace(c, "Human");
  c.CurrentClass = ClassIndex("Fighter");
  c.Age = 99;
  c.Height = 70;
  race_data same = RaceNamed("Human");
  same.Name = "HUMAN";
  EXPECT_TRUE(c.SetRace(same));
  EXPECT_EQ(c.Age, 99);
  EXPECT_EQ(c.Height, 70);
  // A character may be handed its own race copy.
  EXPECT_TRUE(c.SetRace(c.Race));
  EXPECT_EQ(c.Race.Name, "HUMAN");
}

TEST_F(SetRaceTest, SizeFromTheSizeModifier) {
  const std::vector<std::pair<int, int>> cases = {{-2, 6}, {3, 4}, {1, 3}, {-8, 8}, {8, 0}};
  for (const auto& [modifier, size] : cases) {
    character c("Sized");
    race_data race = RaceNamed("Human");
    race.Name = "Sized race";
    race.Size = -1;
    race.SizeMod = modifier;
    c.SetRace(race);
    EXPECT_EQ(c.Size, size) << modifier;
    EXPECT_EQ(c.RaceSizeModifier, modifier);
  }
}

}  // namespace

namespace {

class TakeClassLevelTest : public CharacterTest {};

TEST_F(TakeClassLevelTest, FirstLevelsAndReplacing) {
  character c("Generated");
  GiveRace(c, "Human");
  SetScores(c, {10, 10, 10, 10, 10, 10});
  EXPECT_EQ(c.TakeClassLevel(99, false), -1);
  ASSERT_EQ(c.TakeClassLevel(ClassIndex("Fighter"), false), 1);
  EXPECT_EQ(c.LastLevel, 0);
  EXPECT_EQ(c.CurrentClass, ClassIndex("Fighter"));
  EXPECT_GT(c.Age, 0);
  EXPECT_GT(c.Height, 0);
  // Replacing the only level: a wizard instead of a fighter.
  ASSERT_EQ(c.TakeClassLevel(ClassIndex("Wizard"), true), 1);
  EXPECT_EQ(c.LastLevel, 0);
  EXPECT_EQ(c.GetClassLevels(ClassIndex("Fighter")), 0);
  EXPECT_EQ(c.GetClassLevels(ClassIndex("Wizard")), 1);
  ASSERT_EQ(c.TakeClassLevel(ClassIndex("Fighter"), false), 1);
  EXPECT_EQ(c.LastLevel, 1);
  EXPECT_EQ(c.CurrentClass, ClassIndex("Fighter"));
  // Taking a second level keeps the first level's class.
  EXPECT_EQ(c.GetClassLevels(ClassIndex("Wizard")), 1);
  EXPECT_TRUE(c.IsMulticlass());
  // Level 2 was reached with 1000 experience; level 3 needs 3000.
  EXPECT_EQ(c.Experience, 1000);
  EXPECT_EQ(c.GetNextLevelForExperience(), 3);
}

}  // namespace
