/*
 * Checks how a MonsterFilter narrows four fixed creatures by name search, challenge-rating index
 * bounds, source and environment, and how ChosenMonsterName picks an entry from typed text. The
 * fixture builds each creature with MakeCreature, sets its stats and climate selections, and
 * appends it to list. Names runs FilterMonsterNames over that list, and the expected vectors show
 * matches returned in the order they were added.
 */
#include "creatures/monster_filter.h"

#include <string>
#include <vector>

#include "tests/creatures/creature_fixture.h"

namespace {

class MonsterFilterTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Add("Goblin", 5, "Standard Monster", {"Temperate", "Hill"});
    Add("Hobgoblin", 6, "standard MONSTER", {"Warm", "Hill"});
    Add("Red Dragon", 30, "Dragon Book", {"Warm", "Mountains"});
    Add("Tarrasque", 25, "", {});
  }
  // Each entry of where is selected on the creature's own climate set, so the Tarrasque ends up
  // with an empty environment as well as an empty source.
  void Add(const std::string& name, int cr, const std::string& source, const std::vector<std::string>& where) {
    RGCreature creature = MakeCreature(name);
    creature.stats->challengeRating = cr;
    creature.stats->source = source;
    for (const std::string& entry : where) creature.climates.Select(entry);
    list.Add(creature);
  }
  std::vector<std::string> Names(const MonsterFilter& filter) { return FilterMonsterNames(list, filter); }
  RGCreatures list;
};

using NameList = std::vector<std::string>;

TEST_F(MonsterFilterTest, NameAndChallengeRatingBounds) {
  MonsterFilter filter;
  EXPECT_EQ(Names(filter), (NameList{"Goblin", "Hobgoblin", "Red Dragon", "Tarrasque"}));
  filter.search = "GOB";
  // The search matches anywhere in the name regardless of case, so "GOB" finds both Goblin and
  // Hobgoblin.
  EXPECT_EQ(Names(filter), (NameList{"Goblin", "Hobgoblin"}));
  filter.search.clear();
  // A maximum of 0 is no upper bound, not "1/10".
  filter.minCR = 6;
  // The minimum is inclusive: the Hobgoblin's 6 passes and the Goblin's 5 does not.
  EXPECT_EQ(Names(filter), (NameList{"Hobgoblin", "Red Dragon", "Tarrasque"}));
  filter.maxCR = 25;
  EXPECT_EQ(Names(filter), (NameList{"Hobgoblin", "Tarrasque"}));
  filter.minCR = 0;
  filter.maxCR = 5;
  EXPECT_EQ(Names(filter), NameList{"Goblin"});
}

TEST_F(MonsterFilterTest, SourcesSplitOnTheStandardMonsterSourceInAnyCase) {
  MonsterFilter filter;
  filter.source = kOtherSources;
  // The Hobgoblin's "standard MONSTER" still counts as standard, and the Tarrasque's empty source
  // falls among the others.
  EXPECT_EQ(Names(filter), (NameList{"Red Dragon", "Tarrasque"}));
  filter.source = kStandardSources;
  EXPECT_EQ(Names(filter), (NameList{"Goblin", "Hobgoblin"}));
}

TEST_F(MonsterFilterTest, EnvironmentNeedsBothClimateAndTerrainAndEmptyPassesAll) {
  RGClimateTerrains environment;
  MonsterFilter filter;
  filter.environment = &environment;
  EXPECT_EQ(Names(filter).size(), 4u);
  environment.Select("Warm");
  environment.Select("Hill");
  // A climate and a terrain must both match: the Goblin fails on Temperate, the Red Dragon's
  // Mountains are not selected, and the Tarrasque, with nothing selected, drops out once the
  // filter selects anything.
  EXPECT_EQ(Names(filter), NameList{"Hobgoblin"});
  environment.Select("Mountains");
  EXPECT_EQ(Names(filter), (NameList{"Hobgoblin", "Red Dragon"}));
}

}  // namespace

namespace {

// Typing a creature's whole name takes that creature, not the first name that
// holds the text ("Minotaur" before "Minotaur Zombie", "Young Red Dragon" after
// "Very Young Red Dragon"); a part of a name takes the first shown.
TEST(ChosenMonsterNameTest, ANameEqualToTheTypedTextWins) {
  const NameList minotaurs = {"Minotaur Zombie", "Minotaur"};
  const NameList shadows = {"Greater Shadow", "Shadow", "Shadow Mastiff"};
  const NameList dragons = {"Very Young Red Dragon", "Young Red Dragon"};
  EXPECT_EQ(ChosenMonsterName(minotaurs, "Minotaur"), 1);
  EXPECT_EQ(ChosenMonsterName(minotaurs, "minotaur"), 1);
  EXPECT_EQ(ChosenMonsterName(shadows, "Shadow"), 1);
  EXPECT_EQ(ChosenMonsterName(dragons, "Young Red Dragon"), 1);
  EXPECT_EQ(ChosenMonsterName(shadows, "Shad"), 0);
  // Empty text and an empty list both give -1, meaning nothing is chosen.
  EXPECT_EQ(ChosenMonsterName(shadows, ""), -1);
  EXPECT_EQ(ChosenMonsterName({}, "Shadow"), -1);
}

}  // namespace
