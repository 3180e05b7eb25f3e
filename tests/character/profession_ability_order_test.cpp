// The order of abilities a profession names: the first named takes the best
// rolled score, the next the best of the rest, and so on, ties included; the
// abilities it does not name keep what is left.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "editors/professions.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "tests/support/vellumar_test.h"

namespace {

// Each test starts from the rules read out of default.vmc in the source data folder.
class ProfessionAbilityOrderTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // VELLUMAR_SOURCE_DATA names that folder, and the test stops at setup if the file cannot be
    // read.
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }
};

// One case holds the six rolled scores in ability order, the abilities the profession names in
// order, and the scores expected once the build is done.
struct AbilityOrderCase {
  const char* what;
  std::array<int, 6> rolled;  // Str, Dex, Con, Int, Wis, Cha
  std::vector<std::string> named;
  std::array<int, 6> expected;
};

// For example, rolled 15,13,12,11,10,8 with Int, Dex, Con named: Int takes 15, Dex 13, Con 12, and
// Str, Wis, Cha keep 11, 10, 8 in their order.
TEST_F(ProfessionAbilityOrderTest, EachNamedAbilityTakesTheBestScoreLeft) {
  const std::vector<AbilityOrderCase> cases = {
      {"scores all different", {15, 13, 12, 11, 10, 8}, {"Intelligence", "Dexterity", "Constitution"},
       {11, 13, 12, 15, 10, 8}},
      {"the best score twice, Intelligence after Strength",
       {15, 10, 12, 15, 9, 8}, {"Intelligence", "Dexterity", "Constitution"}, {10, 15, 12, 15, 9, 8}},
      {"the best score twice, the second named holding the other",
       {15, 15, 12, 8, 9, 10}, {"Intelligence", "Dexterity", "Constitution"}, {8, 15, 12, 15, 9, 10}},
      {"three equal scores", {14, 14, 14, 9, 10, 11}, {"Wisdom", "Intelligence", "Charisma"},
       {10, 9, 11, 14, 14, 14}},
      {"an ability named twice keeps the score it took first", {16, 10, 12, 11, 13, 8},
       {"Wisdom", "Wisdom", "Strength"}, {13, 10, 12, 11, 16, 8}},
  };
  for (const AbilityOrderCase& k : cases) {
    Profession p;
    p.Name = "Ordered";
    // Each named ability becomes a stat requirement with zero value and extra, so a name given
    // twice gives two requirements.
    for (const std::string& name : k.named) p.Requirements.Add(CharacterRequirement::Of(kReqStat, name, 0, 0));
    // Overwriting the one "Ordered" profession means each build sees only the current case's
    // requirements.
    if (Profession* present = gConfigData->Professions.Find(p.Name)) *present = p;
    else gConfigData->Professions.Add(p);
    character c("Test");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, k.rolled[static_cast<std::size_t>(i)]);
    c.ProfessionName = p.Name;
    // A result of zero means the build succeeded; one level is enough, since only the placement of
    // scores is checked.
    ASSERT_EQ(c.BuildFromProfession(1), 0) << k.what;
    std::array<int, 6> got{};
    for (int i = 0; i < 6; ++i) got[static_cast<std::size_t>(i)] = c.AbilityScores.Scores[static_cast<std::size_t>(i)];
    EXPECT_EQ(got, k.expected) << k.what;
  }
}

}  // namespace
