/*
 * Tests how the campaign tree shows encounter tables and the current creature: entry labels as
 * ranges on the roll, the outline BuildRoots makes, relabelling and refilling after edits, monster
 * lines past the end, and the creature branch. Each test puts one table into the shared
 * configuration through Table, builds an RGCampaignTree over that configuration, and checks item
 * labels, records or outlines. The creature tests either answer the load question with No through
 * the recorded UI or install a creature database, which TearDown resets.
 */
#include <gtest/gtest.h>

#include "creatures/monster_stats.h"
#include "tests/campaign/tree_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

class CreatureTreeTest : public TreeTest {
 protected:
  // Resets the installed creature database to null before the base teardown, so a database one
  // test installs is not seen by the tests after it.
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    TreeTest::TearDown();
  }

  // The configuration's one encounter table with entries of the weights given;
  // each entry holds one line named after its position ("M0", "M1"...), or none
  // when `withLines` is false.
  RGEncounterTable& Table(const std::vector<int>& weights, bool withLines = true) {
    // Built locally and copied into the configuration; the returned reference is to the stored
    // copy, so edits through it reach the tree, but it stays valid only until EncounterTables
    // grows again.
    RGEncounterTable table;
    table.name = "Forest";
    for (std::size_t i = 0; i < weights.size(); ++i) {
      EncounterData entry;
      entry.weight = weights[i];
      if (withLines) {
        MonsterData line;
        line.name = "M" + std::to_string(i);
        entry.monsters.push_back(line);
      }
      table.entries.push_back(entry);
    }
    config->EncounterTables.push_back(table);
    return config->EncounterTables.back();
  }

  // Labels of the item's direct children in their order; grandchildren such as monster lines are
  // left out.
  std::vector<std::string> EntryLabels(const RGTreeItem* tableItem) {
    std::vector<std::string> labels;
    for (int i = 0; i < tableItem->ChildCount(); ++i) labels.push_back(tableItem->Child(i)->Label());
    return labels;
  }
};

// One table's entry weights and the labels the built tree should show for them, one per entry.
struct RangeCase {
  std::vector<int> weights;
  std::vector<std::string> labels;
};

class EncounterRangeTest : public CreatureTreeTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(EncounterRangeTest, EntriesAreLabelledWithTheirRangeOnTheRoll) {
  Table(GetParam().weights);
  RGCampaignTree tree(2, config);
  tree.BuildRoots();
  // The first top item is Encounter Tables and its first child the one table, as the outline in
  // CreatureInformationOutline shows.
  const RGTreeItem* tableItem = tree.Tree.Root()->Child(0)->Child(0);
  EXPECT_EQ(EntryLabels(tableItem), GetParam().labels);
}

// Each label runs from the entry's start to start plus weight minus one, shown as one number when
// the two are equal, and the next start adds the weight: for {1, 3, 1} that gives 1, then 2 to 4,
// then 5.
INSTANTIATE_TEST_SUITE_P(
    Weights, EncounterRangeTest,
    ::testing::Values(RangeCase{{1, 3, 1}, {"1", "2-4", "5"}},
                      // A weight of 0 adds nothing to the start; its own range ends one below it.
                      RangeCase{{0, 1, 3}, {"1-0", "1", "2-4"}},
                      // Weights above 100 are not counted by the build either.
                      RangeCase{{1, 200, 2}, {"1", "2-201", "2-3"}}));

TEST_F(CreatureTreeTest, CreatureInformationOutline) {
  // Entry 0 (weight 2) keeps its line M0 and entry 1 (weight 1) loses its line, so its item gets
  // no children.
  Table({2, 1});
  config->EncounterTables[0].entries[1].monsters.clear();
  RGCampaignTree tree(2, config);
  // The recorded UI gives this answer to the message box BuildRoots shows when no creature
  // database is installed.
  ui.answers.push_back(platform::IDNO);  // no creature file
  tree.BuildRoots();
  // Each outline line reads label, kind, image/selected image and index, indented two spaces per
  // level; the entry without lines has no child, and Creatures stays empty after the No answer.
  EXPECT_EQ(tree.Tree.Outline(),
            "Encounter Tables | NK_ENCOUNTER_TABLES | 12/12 | -1\n"
            "  Forest | NK_ENCOUNTER_TABLE | 6/6 | 0\n"
            "    1-2 | NK_ENCOUNTER_ENTRY | 12/12 | 0\n"
            "      M0 | NK_MONSTER | 6/6 | 0\n"
            "    3 | NK_ENCOUNTER_ENTRY | 12/12 | 1\n"
            "Creatures | NK_CREATURES | 6/6 | -1\n"
            "Creature Types | NK_CREATURE_TYPES | 6/6 | -1\n"
            "Creature Notes | NK_NOTE_GROUP | 25/25 | -1\n"
            "Tips, Hints and FAQs | NK_NOTE_GROUP | 25/25 | -1\n"
            "Credits | NK_NOTE_GROUP | 25/25 | -1\n");
  // Building the tree shows the entry without lines as it is, and changes it not.
  EXPECT_TRUE(config->EncounterTables[0].entries[1].monsters.empty());
  // No database: the question was asked and "No" left the branch empty.
  const auto boxes = ui.CallsOf("MessageBox");
  // Asserted first so a missing or extra box stops the test before boxes[0] is read.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No creature file loaded.  Load one now?");
  EXPECT_EQ(boxes[0].caption, "No Creature File");
}

TEST_F(CreatureTreeTest, RelabelCountsEveryWeightFromTheFirstPositionOn) {
  // Weights 0 and 200 are the cases the build does not add to the start, so the last three entries
  // all begin at 5.
  Table({1, 3, 0, 200, 2});
  RGCampaignTree tree(2, config);
  RGTreeItem* tables = tree.Tree.InsertTreeNode(nullptr, &config->EncounterTables, NK_ENCOUNTER_TABLES,
                                                "Encounter Tables", 12, 12, -1);
  tree.AddEncounterTableNode(0, tables);
  RGTreeItem* tableItem = tables->Child(0);
  EXPECT_EQ(EntryLabels(tableItem), (std::vector<std::string>{"1", "2-4", "5-4", "5-204", "5-6"}));
  // Relabelling from position 2 recounts the starts from the first entry and, unlike the build,
  // adds 200: entry 2 starts at 1+3+1 = 5 and shows 5-4, entry 3 shows 5-204, and entry 4 starts
  // at 5+0+200 = 205 and shows 205-206.
  EXPECT_EQ(tree.RelabelEncounterNodes(2, tableItem), 1);
  EXPECT_EQ(EntryLabels(tableItem), (std::vector<std::string>{"1", "2-4", "5-4", "5-204", "205-206"}));
  // The record's name changes with the label, not only the shown text.
  EXPECT_EQ(tableItem->Child(4)->Data()->name, "205-206");
  // A table item made with a null object, for which relabelling answers 0.
  RGTreeItem* empty = tree.Tree.InsertTreeNode(tables, nullptr, NK_ENCOUNTER_TABLE, "Empty", 6, 6, 1);
  EXPECT_EQ(tree.RelabelEncounterNodes(0, empty), 0);
}

TEST_F(CreatureTreeTest, MonsterPastTheLinesIsInvalid) {
  Table({1});
  RGCampaignTree tree(2, config);
  // Here the folder has no object; adding the table and its entries still works.
  RGTreeItem* tables = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_ENCOUNTER_TABLES, "Encounter Tables", 12, 12, -1);
  tree.AddEncounterTableNode(0, tables);
  RGTreeItem* entry = tables->Child(0)->Child(0);
  EXPECT_EQ(tree.AddMonsterNode(5, entry), 1);
  EXPECT_EQ(tree.Tree.Outline(entry),
            "M0 | NK_MONSTER | 6/6 | 0\n"
            "Invalid Monster | NK_MONSTER | 6/6 | 5\n");
  EXPECT_EQ(entry->Child(1)->Data()->object, nullptr);
  EXPECT_EQ(tree.AddMonsterNode(0, tables), 0);  // no entry record
}

TEST_F(CreatureTreeTest, TableWithoutNameGetsNoItemAndItsEntriesStayOut) {
  // The name is cleared through the reference Table returns, so the stored table itself is
  // nameless.
  Table({1, 2}).name = "";
  RGCampaignTree tree(2, config);
  RGTreeItem* tables = tree.Tree.InsertTreeNode(nullptr, &config->EncounterTables, NK_ENCOUNTER_TABLES,
                                                "Encounter Tables", 12, 12, -1);
  // AddEncounterTableNode reports success though it adds nothing; unlike a builder that goes on
  // under the parent InsertTreeNode answers for an empty label, none of the entries lands under
  // the folder.
  EXPECT_TRUE(tree.AddEncounterTableNode(0, tables));
  EXPECT_EQ(tables->ChildCount(), 0);
}

TEST_F(CreatureTreeTest, CurrentCreatureBranch) {
  config->StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  // A new creature document is built in memory and installed, so the tree finds a current creature
  // without asking to load one.
  auto* db = new RGXMLCreatures("Creatures.xml");
  db->NewDocument();
  InstallCreatureDatabase(db);
  RGMonsterStats wolf;
  wolf.name = "Wolf";
  ASSERT_TRUE(db->AddMonsterStats(wolf));
  db->BuildList();
  ASSERT_TRUE(db->SelectByName("Wolf"));
  RGCreature& creature = *db->CurrentCreature();
  // Attacks are given out of alphabetical order to show that sorting leaves them as they are.
  creature.attacks.Items = {RGCreatureAttack("Zap"), RGCreatureAttack("Bite")};
  // A race is made when the creature has none, so the Creature Race branch is filled.
  if (!creature.race) creature.race = std::make_unique<race_data>("Wolf");

  // Sorting is turned on so the outline shows which branches follow it.
  config->AlphabeticalSort = 1;
  RGCampaignTree tree(2, config);
  RGTreeItem* creatures = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_CREATURES, "Creatures", 6, 6, -1);
  // FillCreature fills the given folder, relabels it with the creature's name and answers 1 here.
  EXPECT_EQ(tree.FillCreature(creatures), 1);
  // Attacks and the creature's lists keep their order; the race's items are sorted.
  EXPECT_EQ(tree.Tree.Outline(),
            "Creature: Wolf | NK_CREATURES | 6/6 | -1\n"
            "  Zap | NK_CREATURE_ATTACK | 6/6 | 0\n"
            "  Bite | NK_CREATURE_ATTACK | 6/6 | 1\n"
            "  Alignments | NK_CREATURE_ALIGNMENTS | 16/16 | -1\n"
            "  Environment | NK_CREATURE_ENVIRONMENT | 16/16 | -1\n"
            "  Feats | NK_STRING_LIST | 16/16 | -1\n"
            "  Skills | NK_STRING_LIST | 13/14 | -1\n"
            "  Creature Race | NK_RACE | 20/20 | -1\n"
            "    Affects | NK_AFFECTS | 16/16 | -1\n"
            "    Features and Qualities | NK_FEATURES | 16/16 | -1\n"
            "    Languages | NK_LANGUAGE_PICK | 24/24 | -1\n"
            "    Names | NK_RACE_NAMES | 20/20 | -1\n"
            "    Race Notes | NK_NOTE_GROUP | 25/25 | -1\n"
            "    Size and Speed | NK_SIZE_AND_SPEED | 20/20 | -1\n"
            "    Weapons | NK_RACE_WEAPONS | 16/16 | -1\n");
  // With a database installed, no message box is shown.
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

}  // namespace

namespace {

// Refilling after the first entry is removed rebuilds the items from the table as it now is.
TEST_F(CreatureTreeTest, RemovedEntryLeavesNoItemWithAStalePosition) {
  Table({1, 3, 1});
  RGCampaignTree tree(2, config);
  RGTreeItem* tables = tree.Tree.InsertTreeNode(nullptr, &config->EncounterTables, NK_ENCOUNTER_TABLES,
                                                "Encounter Tables", 12, 12, -1);
  tree.AddEncounterTableNode(0, tables);
  RGTreeItem* tableItem = tables->Child(0);
  RGEncounterTable& table = config->EncounterTables[0];
  // Leaves weights 3 and 1, whose lines are M1 and M2.
  ASSERT_TRUE(table.RemoveEntry(0));
  EXPECT_TRUE(tree.RefillEncounterTable(tableItem));
  // Starts count again from 1: 1 to 3, then 4.
  EXPECT_EQ(EntryLabels(tableItem), (std::vector<std::string>{"1-3", "4"}));
  EXPECT_EQ(tableItem->Child(1)->Data()->index, 1);
  // The second item points at the entry now stored at position 1, and its line is the old third
  // entry's M2.
  EXPECT_EQ(tableItem->Child(1)->Data()->object, &table.entries[1]);
  EXPECT_EQ(tableItem->Child(1)->Child(0)->Label(), "M2");
  // The folder item is not a table item, so refilling it fails.
  EXPECT_FALSE(tree.RefillEncounterTable(tables));
}

}  // namespace
