/*
 * Tests the encounter table: weighted rolls against a scripted die, the rule that passes over
 * entries by encounter level and CR bounds, trimming entries until the weights fit the die,
 * keeping entry environment pointers right through copies and moves, and the text block's round
 * trip and damaged input. The fixture builds tables whose entries carry their index in
 * treasureLevel, so the entry a roll finds reads back as a position. Before each call that rolls,
 * ScriptDice supplies the die values for a given die size. The last test covers the
 * configuration's lookup, copy and roll of tables by level.
 */
#include "creatures/encounter_tables.h"

#include <sstream>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

class EncounterTableTest : public VellumarTest {
 protected:
  // A table with one entry per weight; each entry's treasure level marks its position.
  static RGEncounterTable Table(const std::vector<int>& weights, int diceSize) {
    RGEncounterTable table;
    table.diceSize = diceSize;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      EncounterData& entry = table.AddDefaultEntry();
      entry.weight = weights[i];
      // treasureLevel is only a position marker here, which RollWith reads back; the weight set
      // above replaces the default of 5 that AddDefaultEntry gives.
      entry.treasureLevel = static_cast<int>(i);
    }
    return table;
  }

  // The position of the entry a scripted roll finds; -1 for none.
  static int RollWith(const RGEncounterTable& table, int roll) {
    // The value is scripted for the table's own die size, so it is the one RollEncounter draws.
    ScriptDice(table.diceSize, {roll});
    std::unique_ptr<EncounterData> found = table.RollEncounter();
    // A null result, from a roll past the total weight or an empty table, maps to -1.
    return found ? found->treasureLevel : -1;
  }

  static std::string Write(const RGEncounterTable& table) {
    std::ostringstream out;
    table.WriteText(out);
    return out.str();
  }

  static RGEncounterTable Read(const std::string& text) {
    platform::TaggedReader in(text);
    // ReadText expects the opening tag to be consumed already, so the helper takes it first.
    EXPECT_EQ(in.ReadLine(), "<encounter table>");
    RGEncounterTable table;
    table.ReadText(in);
    return table;
  }
};

TEST_F(EncounterTableTest, RollsFallInCumulativeWeightRanges) {
  RGEncounterTable d10 = Table({5, 3, 2}, 10);
  // Weights 5, 3 and 2 on a d10 give ranges 1–5 for entry 0, 6–8 for entry 1 and 9–10 for entry 2.
  const std::vector<int> expected = {0, 0, 0, 0, 0, 1, 1, 1, 2, 2};
  for (int roll = 1; roll <= 10; ++roll) EXPECT_EQ(RollWith(d10, roll), expected[roll - 1]) << "roll " << roll;

  RGEncounterTable d100 = Table({5, 3, 2}, 100);
  // On a d100 the same weights still total 10, so roll 10 is the last entry's and any higher roll
  // finds nothing.
  EXPECT_EQ(RollWith(d100, 10), 2);
  for (int roll : {11, 50, 100}) EXPECT_EQ(RollWith(d100, roll), -1) << "roll " << roll;

  // A weight of 0 is never chosen and does not shift the ranges after it.
  RGEncounterTable gap = Table({5, 0, 5}, 10);
  for (int roll = 1; roll <= 10; ++roll) EXPECT_EQ(RollWith(gap, roll), roll <= 5 ? 0 : 2) << "roll " << roll;

  EXPECT_EQ(RollWith(Table({}, 20), 1), -1);
}

TEST_F(EncounterTableTest, TheRollGivesACopyThatSharesTheTreasure) {
  RGEncounterTable table = Table({4}, 4);
  table.entries[0].monsters.push_back(MonsterData{.name = "Orc"});
  ScriptDice(4, {2});
  std::unique_ptr<EncounterData> found = table.RollEncounter();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->treasure, table.entries[0].treasure);
  // The copy points at the table's own environment and does not hold a copy of it.
  EXPECT_EQ(found->environment, &table.environment);
  // Monster lines are the copy's own, while the treasure pointer is shared.
  found->monsters.clear();
  EXPECT_EQ(table.entries[0].monsters.size(), 1u);
}

TEST_F(EncounterTableTest, AnEntryIsPassedOverOnlyWhenAllThreeConditionsHold) {
  struct Case {
    int entryLevel;
    int minCR;
    int maxCR;
    bool passedOver;
  };
  // Table level 3. With minCR 10 and maxCR 5 only a level that differs from 3, is
  // below 10 and above 5 is passed over; with minCR <= maxCR nothing is.
  const std::vector<Case> cases = {
      {7, 10, 5, true},   {6, 10, 5, true},   {9, 10, 5, true},  {3, 10, 5, false}, {5, 10, 5, false},
      {10, 10, 5, false}, {12, 10, 5, false}, {1, 10, 5, false}, {7, 0, 25, false}, {30, 0, 25, false},
  };
  // Tracing two cases: level 7 with minCR 10 and maxCR 5 differs from 3, is below 10 and above 5,
  // so it is passed over; level 5 is not above 5, so it stays.
  for (const Case& c : cases) {
    RGEncounterTable table = Table({5, 5}, 10);
    table.encounterLevel = 3;
    table.minCR = c.minCR;
    table.maxCR = c.maxCR;
    table.entries[0].encounterLevel = c.entryLevel;
    table.entries[1].encounterLevel = 3;
    // Roll 1 finds the first entry, unless it is passed over: then its weight
    // does not count and the second entry answers.
    EXPECT_EQ(RollWith(table, 1), c.passedOver ? 1 : 0) << "entry EL " << c.entryLevel;
    // When entry 0 is kept, roll 6 falls in entry 1's range 6–10. When it is passed over the total
    // weight is 5, so roll 6 finds nothing.
    EXPECT_EQ(RollWith(table, 6), c.passedOver ? -1 : 1) << "entry EL " << c.entryLevel;
  }
}

TEST_F(EncounterTableTest, FitToDiceRemovesRandomEntriesUntilTheWeightFits) {
  RGEncounterTable fits = Table({5, 3, 2}, 10);
  EXPECT_TRUE(fits.FitToDice());
  EXPECT_EQ(fits.Count(), 3);

  RGEncounterTable four = Table({5, 5, 5, 5}, 12);
  // The four weights total 20 against a d12. The d4 roll of 2 removes index 1, leaving 15. The d3
  // roll of 3 then removes the third of the remaining entries 0, 2 and 3, leaving 10, which fits.
  ScriptDice(4, {2});
  ScriptDice(3, {3});
  EXPECT_TRUE(four.FitToDice());
  ASSERT_EQ(four.Count(), 2);
  EXPECT_EQ(four.TotalWeight(), 10);
  EXPECT_EQ(four.entries[0].treasureLevel, 0);  // entries 1 and 3 were drawn
  EXPECT_EQ(four.entries[1].treasureLevel, 2);

  // With a negative die size and no entries, FitToDice still returns true instead of looping.
  RGEncounterTable negative = Table({}, -5);  // nothing left to remove still ends
  EXPECT_TRUE(negative.FitToDice());
}

TEST_F(EncounterTableTest, DefaultEntriesAndRemoval) {
  RGEncounterTable table;
  table.encounterLevel = 7;
  EncounterData& entry = table.AddDefaultEntry();
  EXPECT_EQ(entry.encounterLevel, 7);
  EXPECT_EQ(entry.environment, &table.environment);
  EXPECT_TRUE(entry.rolled);
  EXPECT_EQ(entry.weight, 5);
  // An index past the end returns false and leaves the table unchanged.
  EXPECT_FALSE(table.RemoveEntry(1));
  EXPECT_TRUE(table.RemoveEntry(0));
  EXPECT_EQ(table.Count(), 0);
}

TEST_F(EncounterTableTest, EntriesFollowTheirTableWhenItMoves) {
  std::vector<RGEncounterTable> tables;
  // Growing the vector moves the tables, and each moved table must re-aim its entries' environment
  // pointers at its own member.
  for (int i = 0; i < 20; ++i) tables.push_back(Table({1, 2}, 3));  // the vector grows and moves them
  for (const auto& table : tables)
    for (const auto& entry : table.entries) EXPECT_EQ(entry.environment, &table.environment);
  // Copy construction must re-aim the pointers in the same way.
  RGEncounterTable copy = tables[3];
  for (const auto& entry : copy.entries) EXPECT_EQ(entry.environment, &copy.environment);
}

TEST_F(EncounterTableTest, TextBlockRoundTrips) {
  RGEncounterTable table = Table({6, 4}, 10);
  table.name = "Cold Hills";
  table.encounterLevel = 4;
  table.minCR = 3;
  table.maxCR = 12;
  // The environment is not written in this format, so it reads back empty.
  table.environment.Add("Cold", true, false);  // not part of this form
  table.entries[0].monsters.push_back(MonsterData{.name = "Yeti", .challengeRating = 9, .number = 2});
  table.entries[1].treasure->generated = true;
  RGCoin gem(1, "Gem", 1000);
  gem.SetAbbreviation("G");
  table.entries[1].treasure->gems.Add(gem);
  RGCharList band;
  band.name = "Band";
  table.entries[1].characterLists.AppendList(band);

  const std::string text = Write(table);
  // The header line holds encounter level, dice size, a third field written as 0, minCR and maxCR.
  EXPECT_EQ(text.rfind("<encounter table>\nCold Hills\n4 10 0 3 12\n<encounter>\n", 0), 0u) << text;
  RGEncounterTable back = Read(text);
  EXPECT_EQ(back.name, "Cold Hills");
  EXPECT_EQ(back.encounterLevel, 4);
  EXPECT_EQ(back.diceSize, 10);
  EXPECT_EQ(back.minCR, 3);
  EXPECT_EQ(back.maxCR, 12);
  EXPECT_TRUE(back.environment.Empty());
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.entries[0].monsters, table.entries[0].monsters);
  EXPECT_EQ(back.entries[1].treasure->gems.Count(), 1);
  // The character lists written with the entry are restored on reading.
  EXPECT_EQ(back.entries[1].characterLists.Count(), 1);  // kept by the reader
  for (const auto& entry : back.entries) EXPECT_EQ(entry.environment, &back.environment);
  // Writing the table read back gives the same text, byte for byte.
  EXPECT_EQ(Write(back), text);
}

TEST_F(EncounterTableTest, TheOlderEnvironmentBitsSelectMasterEntries) {
  // The master climate and terrain list must be filled before reading, because the header's third
  // field selects entries from it.
  gConfigData->ClimateTerrains.AddDefaults();
  // The older form sets the third field; after reading, it is written back as 0.
  RGEncounterTable table = Read("<encounter table>\nOld\n2 20 5 0 25\n<\\encounter table>\n");
  ASSERT_EQ(table.environment.Count(), 2);
  EXPECT_EQ(table.environment.Entries[0].name, "Cold");
  EXPECT_EQ(table.environment.Entries[1].name, "Warm");
  EXPECT_EQ(Write(table), "<encounter table>\nOld\n2 20 0 0 25\n<\\encounter table>\n");
}

TEST_F(EncounterTableTest, DamagedTablesEndWithoutHarm) {
  // The cases are a missing header, a non-numeric header, a blank line before the entry, and a
  // monster block that is never closed; each reads at most one entry.
  for (const char* text : {"<encounter table>\n", "<encounter table>\nT\n1 x\n<encounter>\n1 5 0 0 1\n",
                           "<encounter table>\nT\n1 10 0 0 25\n\n<encounter>\n1 5 0 0 1\n",
                           "<encounter table>\nT\n1 10 0 0 25\n<encounter>\n1 5 0 0 1\n<monsters>\nOrc\n6 1 1 0 1\n"}) {
    RGEncounterTable table = Read(text);
    EXPECT_LE(table.Count(), 1) << text;
  }
  RGEncounterTable longName = Read("<encounter table>\n" + std::string(200, 'n') + "\n1 10 0 0 25\n");
  // A long name is cut to kNameWidth.
  EXPECT_EQ(longName.name.size(), RGEncounterTable::kNameWidth);
}

// ---- The configuration's tables ----

TEST_F(EncounterTableTest, ConfigurationFindsCopiesAndRollsTables) {
  RGEncounterTable low = Table({5}, 5);
  low.name = "Low Road";
  low.encounterLevel = 1;
  RGEncounterTable high = Table({5}, 5);
  high.name = "High Pass";
  high.encounterLevel = 8;
  gConfigData->EncounterTables = {low, high};

  // Lookup by name ignores case.
  EXPECT_EQ(gConfigData->FindEncounterTable("high pass"), &gConfigData->EncounterTables[1]);
  EXPECT_EQ(gConfigData->FindEncounterTable("Nowhere"), nullptr);
  // The id is matched against each table's encounterLevel, not its position in the list.
  EXPECT_EQ(gConfigData->EncounterTableById(8), &gConfigData->EncounterTables[1]);
  EXPECT_EQ(gConfigData->EncounterTableById(3), nullptr);

  // The result is an independent copy: renaming it leaves the configuration's table as it was, and
  // its entries point at the copy's environment.
  std::unique_ptr<RGEncounterTable> copy = gConfigData->CopyEncounterTableById(1);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name, "Low Road");
  copy->name = "Changed";
  EXPECT_EQ(gConfigData->EncounterTables[0].name, "Low Road");
  EXPECT_EQ(copy->entries[0].environment, &copy->environment);
  EXPECT_EQ(gConfigData->CopyEncounterTableById(2), nullptr);

  ScriptDice(5, {3});
  // Level 8 selects High Pass, and its single weight-5 entry takes the scripted d5 roll of 3.
  std::unique_ptr<EncounterData> rolled = gConfigData->RollEncounterTableByLevel(8);
  ASSERT_TRUE(rolled);
  EXPECT_EQ(rolled->environment, &gConfigData->EncounterTables[1].environment);
  // No table has level 2, so nothing is rolled.
  EXPECT_EQ(gConfigData->RollEncounterTableByLevel(2), nullptr);

  gConfigData->ClearAll();
  EXPECT_TRUE(gConfigData->EncounterTables.empty());
}

}  // namespace
