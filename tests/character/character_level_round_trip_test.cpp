// Adding a level and taking it back leaves a character as it was, for every
// class of the shipped rules; experience and the level-1 money follow the rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

class LevelRoundTripTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  struct Snapshot {
    int wealth, hitPoints, lastLevel;
    std::vector<std::string> feats, proficiencies;
    std::vector<float> ranks;
    bool operator==(const Snapshot&) const = default;
  };

  static Snapshot Take(character& c) {
    Snapshot s{c.GetWealth(), c.HitPoints, c.LastLevel, {}, {}, {}};
    for (const auto& pick : c.FeatsPicked) s.feats.push_back(pick.DisplayName);
    for (const auto& p : c.WeaponProficiencies) s.proficiencies.push_back(p.WeaponName);
    for (int i = 0; i < static_cast<int>(gConfigData->Skills.size()); ++i) s.ranks.push_back(c.GetSkillRanks(i, false));
    return s;
  }
};

TEST_F(LevelRoundTripTest, AddThenRemoveLeavesTheCharacterAsItWas) {
  int checked = 0;
  for (int classIndex = 0; classIndex < gConfigData->ClassCount(); ++classIndex) {
    for (int level : {1, 5, 19}) {
      character c("Round trip");
      c.Race = *gConfigData->RaceByName("Human");
      const std::vector<int> scores = {12, 12, 14, 12, 12, 12};
      for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
      c.CurrentClass = classIndex;
      bool built = true;
      for (int i = 1; i < level && built; ++i) built = c.AddLevel(classIndex);
      if (!built || c.CanAddLevel(classIndex) != 0) continue;  // a class that stops short of the level
      ++checked;
      const Snapshot before = Take(c);
      ASSERT_TRUE(c.AddLevel(classIndex));
      EXPECT_EQ(c.LastLevel, level - 1);
      EXPECT_GE(c.Experience, level * (level - 1) / 2 * 1000);
      ASSERT_TRUE(c.RemoveLevel(classIndex));
      const Snapshot after = Take(c);
      const std::string what = gConfigData->ClassAt(classIndex)->Name + " " + std::to_string(level);
      EXPECT_EQ(after.wealth, before.wealth) << what;
      EXPECT_EQ(after.hitPoints, before.hitPoints) << what;
      EXPECT_EQ(after.lastLevel, before.lastLevel) << what;
      EXPECT_EQ(after.feats, before.feats) << what;
      EXPECT_EQ(after.proficiencies, before.proficiencies) << what;
      EXPECT_EQ(after.ranks, before.ranks) << what;
    }
  }
  // The base classes reach level 19; the prestige classes stop at their maximum.
  EXPECT_GE(checked, 3 * 11);
}

TEST_F(LevelRoundTripTest, ExperienceAndMoneyOfALevel) {
  character c("Money");
  c.Race = *gConfigData->RaceByName("Human");
  const int fighter = gConfigData->FindClass("Fighter", false);
  c.CurrentClass = fighter;
  ASSERT_TRUE(c.AddLevel(fighter));
  const int start = c.StartingMoney;
  EXPECT_GE(start, 1);
  EXPECT_EQ(c.GetWealth(), start);
  ASSERT_TRUE(c.AddLevel(fighter));
  EXPECT_EQ(c.Experience, 1000);
  EXPECT_EQ(c.GetWealth(), 90000);  // level 2 brings the wealth of level 2 less the starting gold
  ASSERT_TRUE(c.RemoveLevel(fighter));
  EXPECT_EQ(c.Experience, 999);
  EXPECT_EQ(c.GetWealth(), start);

  // Starting gold above the wealth of level 2: the second level takes the difference and gives it back.
  character rich("Rich");
  rich.Race = *gConfigData->RaceByName("Human");
  rich.CurrentClass = fighter;
  rich.StartingMoney = rich.Money = 100000;
  ASSERT_TRUE(rich.AddLevel(fighter));
  EXPECT_EQ(rich.GetWealth(), 100000);
  ASSERT_TRUE(rich.AddLevel(fighter));
  EXPECT_EQ(rich.GetWealth(), 90000);
  ASSERT_TRUE(rich.RemoveLevel(fighter));
  EXPECT_EQ(rich.GetWealth(), 100000);
}

}  // namespace
