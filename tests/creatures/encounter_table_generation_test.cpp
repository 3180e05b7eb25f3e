#include "creatures/encounter_table_generation.h"

#include <string>
#include <vector>

#include "creatures/encounter_tables.h"
#include "tests/creatures/creature_fixture.h"

namespace {

class EncounterTableGenerationTest : public CreatureTest {
 protected:
  // A creature of the list with its rating index, type, role and environment.
  void AddCreature(const std::string& name, int crIndex, int type = 1, int role = 1,
                   std::vector<std::string> where = {"Temperate", "Forest"}) {
    RGCreature creature = MakeCreature(name);
    creature.stats->challengeRating = crIndex;
    creature.stats->creatureType = type;
    creature.stats->role = role;
    for (const std::string& entry : where) creature.climates.Select(entry);
    creatures.Add(creature);
  }
  // A temperate forest table of average level `average`, with no band.
  static RGEncounterTable Forest(int average) {
    RGEncounterTable table;
    table.encounterLevel = average;
    table.minCR = 0;
    table.maxCR = 0;
    table.environment.Select("Temperate");
    table.environment.Select("Forest");
    return table;
  }
  static std::vector<std::string> Names(const RGEncounterTable& table) {
    std::vector<std::string> names;
    for (const EncounterData& entry : table.entries) names.push_back(entry.monsters.at(0).name);
    return names;
  }
  RGCreatures creatures;
};

TEST_F(EncounterTableGenerationTest, TypeWeightsMasksAndTreasureByRole) {
  const std::vector<std::pair<int, int>> weights = {{0, 1}, {1, 5}, {2, 3}, {7, 4}, {8, 5}, {16, 5}, {17, 0},
                                                    {-1, 1}, {18, 1}, {40, 1}};
  for (const auto& [type, weight] : weights) EXPECT_EQ(CreatureTypeWeight(type), weight) << "type " << type;

  EXPECT_TRUE(TypeInMask(5, 0));  // no type ticked admits all
  EXPECT_TRUE(TypeInMask(3, 1u << 3));
  EXPECT_FALSE(TypeInMask(4, 1u << 3));
  EXPECT_TRUE(TypeInMask(35, 1u << 3));  // bits wrap at 32

  struct Row {
    int role, percent, level;
  };
  const std::vector<Row> rows = {{0, 0, 7},  {1, 20, 7}, {2, 80, 11}, {3, 80, 10}, {4, 80, 10},
                                 {5, -1, 7}, {6, 50, 7}, {7, 50, 7},   {8, 50, 7},  {9, 0, 7}};
  for (const Row& row : rows) {
    const GeneratedTreasure t = TreasureForRole(row.role, 7);
    EXPECT_EQ(t.percent, row.percent) << "role " << row.role;
    EXPECT_EQ(t.level, row.level) << "role " << row.role;
  }
}

TEST_F(EncounterTableGenerationTest, RandomLevelIsTheAverageOrALevelInTheBand) {
  ScriptDice(2, {1});
  EXPECT_EQ(RandomEncounterLevel(1, 5, 3), 3);
  ScriptDice(2, {2});
  ScriptDice(4, {4});
  EXPECT_EQ(RandomEncounterLevel(1, 5, 3), 5);
  // A band of one level has a die without sides: one above the bottom.
  ScriptDice(2, {2});
  EXPECT_EQ(RandomEncounterLevel(2, 2, 9), 3);
  // Fractional ratings give a bottom below zero; the level is at least 1.
  ScriptDice(2, {2});
  ScriptDice(1, {1});
  EXPECT_EQ(RandomEncounterLevel(-5, -4, 3), 1);
}

TEST_F(EncounterTableGenerationTest, LevelBandAndEnvironmentChooseTheCreatures) {
  AddCreature("Rat", 1);                 // CR 1/8
  AddCreature("Owlbear", 9);             // CR 4
  AddCreature("Ettin", 10);              // CR 5
  AddCreature("Troll", 11);              // CR 6: more than two above average 3
  AddCreature("Camel", 6, 1, 1, {"Warm", "Desert"});
  AddCreature("Bat", 6, 1, 1, {"Temperate", "Underground"});
  RGEncounterTable table = Forest(3);
  ScriptDice(2, std::vector<int>(10, 1));  // every level the average
  GenerateEncounterEntries(table, creatures, 0, false);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Rat", "Owlbear", "Ettin"}));
  // Owlbear CR 4 and Ettin CR 5 at an average of 3 are raised to their rating;
  // six to eleven rats of CR 1/8 make at most EL 2 (more than eight of them are
  // more than one CR 1 creature's worth, short of two).
  EXPECT_EQ(table.entries[0].encounterLevel, 2);
  EXPECT_EQ(table.entries[1].encounterLevel, 4);
  EXPECT_EQ(table.entries[2].encounterLevel, 5);
  EXPECT_EQ(table.diceSize, 15);  // three animals of weight 5

  // A band keeps only creatures inside it (0 on either side is no bound).
  table.minCR = 9;
  ScriptDice(2, std::vector<int>(10, 1));
  GenerateEncounterEntries(table, creatures, 0, false);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Owlbear", "Ettin"}));
  table.minCR = 0;
  table.maxCR = 9;
  ScriptDice(2, std::vector<int>(10, 1));
  GenerateEncounterEntries(table, creatures, 0, false);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Rat", "Owlbear"}));

  // Climates alone match nothing.
  RGEncounterTable climateOnly = Forest(3);
  climateOnly.environment.Entries.pop_back();
  GenerateEncounterEntries(climateOnly, creatures, 0, false);
  EXPECT_TRUE(climateOnly.entries.empty());
  EXPECT_EQ(climateOnly.diceSize, 0);
}

TEST_F(EncounterTableGenerationTest, EntriesCarryDiceRoleTreasureAndTypeWeight) {
  AddCreature("Young Dragon", 12, 4, 2);  // CR 7, a Dragon of the Dragon role
  AddCreature("Orc", 6, 8, 5);            // CR 1 humanoid NPC
  RGEncounterTable table = Forest(7);
  ScriptDice(2, {1, 1});
  GenerateEncounterEntries(table, creatures, 0, false);
  ASSERT_EQ(table.Count(), 2);
  const EncounterData& dragon = table.entries[0];
  EXPECT_EQ(dragon.weight, 1);
  EXPECT_EQ(dragon.role, 1);
  EXPECT_EQ(dragon.treasurePercent, 80);
  EXPECT_EQ(dragon.treasureLevel, 11);
  EXPECT_EQ(dragon.monsters[0].challengeRating, 12);
  EXPECT_EQ(dragon.monsters[0].number, 0);
  EXPECT_FALSE(dragon.rolled);
  EXPECT_EQ(dragon.environment, nullptr);
  const EncounterData& orc = table.entries[1];
  EXPECT_EQ(orc.weight, 5);
  EXPECT_EQ(orc.treasurePercent, -1);
  // CR 1 at level 7 comes in the largest group: 1d6+5.
  EXPECT_EQ(orc.monsters[0].diceCount, 1);
  EXPECT_EQ(orc.monsters[0].diceSides, 6);
  EXPECT_EQ(orc.monsters[0].modifier, 5);

  // Leaving the dragons out.
  ScriptDice(2, {1});
  GenerateEncounterEntries(table, creatures, ~(1u << 4), false);
  EXPECT_EQ(Names(table), std::vector<std::string>{"Orc"});
}

TEST_F(EncounterTableGenerationTest, AnEntrysLevelIsNoHigherThanItsLargestGroupMakes) {
  // Levels by the encounter level rules: a group of 2 adds 2 to the rating, 4
  // adds 4, 6 adds 5, 11 adds 7; up to 8 creatures of CR 1/8 count as one of CR 1.
  struct Row {
    const char* name;
    int crIndex, role, drawn;
    int count, sides, bonus;  // the number-appearing dice at the level drawn
    int level, treasurePercent, treasureLevel;
  };
  const std::vector<Row> rows = {
      {"Gray Render Zombie", 11, 8, 17, 1, 3, 1, 10, 50, 10},  // 2-4 of CR 6: EL 8-10
      {"Six-Headed Hydra", 10, 2, 18, 1, 4, 2, 10, 80, 14},    // 3-6 of CR 5: EL 8-10
      {"Orc", 6, 5, 12, 1, 6, 5, 8, -1, 8},                    // 6-11 of CR 1: EL 6-8
      {"Orc", 6, 5, 7, 1, 6, 5, 7, -1, 7},                     // EL 7 is within reach
      {"Rat", 1, 1, 3, 1, 6, 5, 2, 20, 2},                     // 6-11 of CR 1/8: EL 2 at most
      {"Young Dragon", 12, 2, 7, 0, 0, 1, 7, 80, 11},          // one alone at its rating
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(row.drawn));
    creatures.Clear();
    AddCreature(row.name, row.crIndex, 1, row.role);
    RGEncounterTable table = Forest(row.drawn);
    ScriptDice(2, {1});  // the level drawn is the table's average
    GenerateEncounterEntries(table, creatures, 0, false);
    ASSERT_EQ(table.Count(), 1);
    const EncounterData& entry = table.entries[0];
    const MonsterData& line = entry.monsters[0];
    EXPECT_EQ(line.diceCount, row.count);
    EXPECT_EQ(line.diceSides, row.sides);
    EXPECT_EQ(line.modifier, row.bonus);
    EXPECT_EQ(entry.encounterLevel, row.level);
    EXPECT_EQ(entry.treasurePercent, row.treasurePercent);
    EXPECT_EQ(entry.treasureLevel, row.treasureLevel);
  }
}

TEST_F(EncounterTableGenerationTest, FittingTheDieDropsEntriesUntilTheWeightsFit) {
  for (int i = 0; i < 26; ++i) AddCreature("Beast " + std::to_string(i), 6);  // 26 x weight 5 = 130
  RGEncounterTable table = Forest(1);
  table.diceSize = 100;
  ScriptDice(2, std::vector<int>(26, 1));
  GenerateEncounterEntries(table, creatures, 0, true);
  EXPECT_EQ(table.Count(), 20);
  EXPECT_EQ(table.diceSize, 100);
}

}  // namespace
