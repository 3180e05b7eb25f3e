// Ranks of "Speak Language" taken away after languages were learned with them:
// one language per rank, so the languages learned last go with the ranks and
// the language points never fall below 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/skill_details.h"
#include "tests/character/character_fixture.h"

namespace {

class SpeakLanguageRanksTest : public CharacterTest {
 protected:
  // The configuration's "Speak Language" skill, added after the fixture's skills.
  static int AddSpeakLanguage() {
    gConfigData->Skills.push_back(RGSkillClass("Speak Language"));
    return gConfigData->SkillCount() - 1;
  }
  static void SetRanks(character& c, int skill, float ranks) {
    for (SkillPick& pick : c.SkillsPicked.Items)
      if (pick.Skill == skill) {
        pick.TotalRanks = ranks;
        return;
      }
    SkillPick pick;
    pick.Skill = skill;
    pick.TotalRanks = ranks;
    c.SkillsPicked.Add(pick);
  }
};

TEST_F(SpeakLanguageRanksTest, LanguagesLearnedLastGoWithTheRanks) {
  struct Case {
    float ranksAfter;
    int pointsLeft;
    std::vector<std::string> kept;
  };
  // Intelligence 10 gives no points: 3 ranks buy 3 languages, all learned.
  const Case cases[] = {
      {3.0f, 0, {"Elven", "Dwarven", "Giant"}},
      {2.0f, 0, {"Elven", "Dwarven"}},
      {1.5f, 0, {"Elven"}},  // half a rank buys no language
      {0.0f, 0, {}},
  };
  const int speak = AddSpeakLanguage();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ranksAfter);
    character c("Linguist");
    SetScores(c, {10, 10, 10, 10, 10, 10});
    SetRanks(c, speak, 3.0f);
    ASSERT_EQ(c.CalcLanguagePoints(true), 3);
    for (const char* language : {"Elven", "Dwarven", "Giant"}) ASSERT_TRUE(c.LearnLanguage(language));
    ASSERT_EQ(c.LanguagePoints, 0);

    SetRanks(c, speak, k.ranksAfter);
    EXPECT_EQ(TakeLanguageRanks(c, speak, 3.0f), 3 - static_cast<int>(k.kept.size()));
    EXPECT_EQ(c.LanguagePoints, k.pointsLeft);
    EXPECT_EQ(c.LanguagesTaken, static_cast<int>(k.kept.size()));
    EXPECT_EQ(c.Languages.Items, k.kept);
    // The stored points agree with a count from the ranks.
    EXPECT_EQ(c.CalcLanguagePoints(false), k.pointsLeft);
  }
}

TEST_F(SpeakLanguageRanksTest, UnspentPointsAreGivenUpBeforeAnyLanguage) {
  const int speak = AddSpeakLanguage();
  character c("Linguist");
  SetScores(c, {10, 10, 10, 14, 10, 10});  // Intelligence +2
  SetRanks(c, speak, 4.0f);
  ASSERT_EQ(c.CalcLanguagePoints(true), 6);
  for (const char* language : {"Elven", "Dwarven", "Giant"}) ASSERT_TRUE(c.LearnLanguage(language));
  // 6 points, 3 spent: losing 3 ranks leaves 0 points and every language.
  SetRanks(c, speak, 1.0f);
  EXPECT_EQ(TakeLanguageRanks(c, speak, 4.0f), 0);
  EXPECT_EQ(c.LanguagePoints, 0);
  EXPECT_EQ(c.Languages.Count(), 3);
  // The last rank takes the last language learned; the Intelligence bonus keeps two.
  SetRanks(c, speak, 0.0f);
  EXPECT_EQ(TakeLanguageRanks(c, speak, 1.0f), 1);
  EXPECT_EQ(c.LanguagePoints, 0);
  EXPECT_EQ(c.Languages.Items, (std::vector<std::string>{"Elven", "Dwarven"}));
}

}  // namespace
