// Each class level keeps the skill points its own Intelligence gave (SRD,
// "Ability Score Changes": no skill points for earlier levels): an increase
// counts from its level on, a score typed on the main page from the level taken
// last, and no recalculation works an earlier level out again from today's score.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/character.h"
#include "editors/professions.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

class LevelSkillPointsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  static int ClassIndex(const char* name) { return gConfigData->FindClass(name, false); }

  // A human of the class with Int 13 (+1) and 10 elsewhere, that many levels taken.
  static void Make(character& c, const char* cls, int levels) {
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, i == kIntelligence ? 13 : 10);
    c.CurrentClass = ClassIndex(cls);
    for (int i = 0; i < levels; ++i) ASSERT_TRUE(c.AddLevel(-1));
  }

  // Takes a level and raises Intelligence with its increase, as Advance does.
  static void AdvanceRaisingIntelligence(character& c) {
    ASSERT_TRUE(c.AddLevel(-1));
    const int before = c.GetAbilityModifier(kIntelligence, false);
    c.RaiseAbilityAtLevel(c.LastLevel, kIntelligence);
    c.IntModifierChanged(c.GetAbilityModifier(kIntelligence, false), before);
  }

  // What each level gave: the points it has left and those spent at it.
  static std::vector<int> Given(character& c) {
    std::vector<int> points;
    for (int level = 0; level <= c.LastLevel; ++level)
      points.push_back(c.ClassLevels[static_cast<std::size_t>(level)].SkillPoints + c.GetPointsSpentAtLevel(level));
    return points;
  }
};

// A human rogue gets 8 + Int modifier + 1 a level, four times that at the first.
TEST_F(LevelSkillPointsTest, EachLevelKeepsThePointsOfItsOwnIntelligence) {
  struct Case {
    const char* what;
    std::function<void(character&)> make;
    std::vector<int> given;
  };
  const Case cases[] = {
      // The SRD's example: Int 13 at 1st to 3rd, 14 from the increase at 4th.
      {"an increase at 4th",
       [](character& c) {
         Make(c, "Rogue", 3);
         AdvanceRaisingIntelligence(c);
       },
       {40, 10, 10, 11}},
      {"a recalculation after it",
       [](character& c) {
         Make(c, "Rogue", 3);
         AdvanceRaisingIntelligence(c);
         c.RecalculateSkillPoints();
       },
       {40, 10, 10, 11}},
      // Int 16 (+3) typed on the main page at the third level counts from the third.
      {"a score typed at 3rd",
       [](character& c) {
         Make(c, "Rogue", 3);
         c.SetAbilityScore(kIntelligence, 16);
         c.IntModifierChanged(3, 1);
         c.RecalculateSkillPoints();
       },
       {40, 10, 12}},
      // A half-orc (Int -2, no extra point) has had Int 11 (+0) and then 12 (+1):
      // the race counts at every level, the increase from the fourth.
      {"a race changed afterwards",
       [](character& c) {
         Make(c, "Rogue", 3);
         AdvanceRaisingIntelligence(c);
         c.SetRace(*gConfigData->RaceByName("Half-Orc"));
         c.ResetSkillPoints();
         c.RecalculateSkillPoints();
       },
       {32, 8, 8, 9}},
      // Losing the 4th level takes its increase away; the earlier ones keep theirs.
      {"the increased level lost",
       [](character& c) {
         Make(c, "Rogue", 3);
         AdvanceRaisingIntelligence(c);
         ASSERT_TRUE(c.RemoveLevel(-1));
         c.RecalculateSkillPoints();
       },
       {40, 10, 10}},
  };
  for (const Case& k : cases) {
    character c(k.what);
    k.make(c);
    EXPECT_EQ(Given(c), k.given) << k.what;
  }
}

// A wizard built by a profession to 12th with Int 13 raises it at 4th, 8th and
// 12th (14, 15, 16): 2 + 1 + 1 = 4 a level at first (16 at the first), 5 from
// the 4th, 6 at the 12th; 70 points, not the 90 of Int 16 at every level.
TEST_F(LevelSkillPointsTest, AProfessionBuildGivesEachLevelTheIntelligenceItReached) {
  Profession p;
  p.Name = "Scholar";
  p.Requirements.Add(CharacterRequirement::Of(kReqClass, "Wizard", 1, 0));
  p.Requirements.Add(CharacterRequirement::Of(kReqStat, "Intelligence", 1, 0));
  gConfigData->Professions.Add(p);
  character c("Scholar");
  c.SetRace(*gConfigData->RaceByName("Human"));
  for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 13);
  c.ProfessionName = "Scholar";
  ASSERT_EQ(c.BuildFromProfession(12), 0);
  ASSERT_EQ(c.LastLevel, 11);
  ASSERT_EQ(c.GetAbilityScore(kIntelligence, false), 16);
  EXPECT_EQ(Given(c), (std::vector<int>{16, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6}));
}

}  // namespace
