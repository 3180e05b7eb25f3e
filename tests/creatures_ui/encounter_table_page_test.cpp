// The encounter table page in the running program: a table made, named and
// generated from the shipped creatures, saved with the rules, opened again and
// rolled from a dungeon room; and the page's questions and refusals.
#include <QSlider>
#include <set>

#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "controls/track_bar.h"
#include "campaign/tree_menus.h"
#include "campaign/campaign.h"
#include "creatures/encounter_tables.h"
#include "creatures/ui/encounter_table_page.h"
#include "dungeons/dungeon.h"
#include "tests/creatures_ui/creature_window_fixture.h"

namespace {

class EncounterTablePageTest : public CreatureWindowTest {
 protected:
  static void Type(controls::RGDataEdit& edit, const QString& text) {
    QLineEdit* field = edit.Field();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // Adds a table with the tree's Add command on "Encounter Tables" and shows its page.
  RGEncounterTablePage* NewTable() {
    RGTreeItem* tables = ItemOfKind(NK_ENCOUNTER_TABLES);
    if (!Click(tables)) return nullptr;
    window->Tree()->Responses().RunCommand(CM_TREEADDITEM);
    RGTreeItem* added = tables->LastChild();
    if (!added || added->Label() != "New Table" || !Click(added)) return nullptr;
    return Shown<RGEncounterTablePage>("EncounterTablePage");
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.calls)
      if (call.kind == "MessageBox") texts.push_back(call.text);
    return texts;
  }
};

TEST_F(EncounterTablePageTest, ATemperateForestTableIsGeneratedSavedAndRolledFromADungeonRoom) {
  OpenCreatureInformation();
  RGEncounterTablePage* page = NewTable();
  ASSERT_NE(page, nullptr);
  RGEncounterTable* table = page->Table();
  ASSERT_NE(table, nullptr);
  RGTreeItem* tableItem = Tree().Selected();

  Type(*page->NameEdit(), QStringLiteral("Temperate Woods"));
  EXPECT_EQ(table->name, "Temperate Woods");
  EXPECT_EQ(tableItem->Label(), "Temperate Woods");  // at every keystroke
  QTest::mouseClick(page->EncounterLevel()->UpDown()->UpArrow(), Qt::LeftButton);
  QTest::mouseClick(page->EncounterLevel()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(table->encounterLevel, 3);
  SlideTo(*page->LowestCR(), 6);   // CR 1
  SlideTo(*page->HighestCR(), 10);  // CR 5
  EXPECT_EQ(table->minCR, 6);
  EXPECT_EQ(table->maxCR, 10);

  // Without an environment nothing is generated.
  ui.Reset();
  QTest::mouseClick(page->GenerateButton(), Qt::LeftButton);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Please specify the environment for this table."});
  EXPECT_TRUE(table->entries.empty());

  ClickMark(*page->Environment(), "Temperate");
  ClickMark(*page->Environment(), "Forest");
  EXPECT_EQ(table->environment.Count(), 2);
  ui.Reset();
  ui.answers = {platform::IDYES};
  QTest::mouseClick(page->GenerateButton(), Qt::LeftButton);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "Make the table fit the size of the dice?");
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Table Adjust");
  ASSERT_FALSE(table->entries.empty());
  EXPECT_EQ(tableItem->ChildCount(), table->Count());
  EXPECT_EQ(table->diceSize, table->TotalWeight());
  EXPECT_EQ(page->SizeOfRoll()->Value(), table->diceSize);
  EXPECT_TRUE(gConfigData->Changed);
  std::set<std::string> names;
  for (const EncounterData& entry : table->entries) {
    ASSERT_EQ(entry.monsters.size(), 1u);
    const MonsterData& line = entry.monsters[0];
    names.insert(line.name);
    EXPECT_GE(line.challengeRating, 6) << line.name;
    EXPECT_LE(line.challengeRating, 10) << line.name;
    ASSERT_TRUE(CreatureDatabase->SelectByName(line.name)) << line.name;
    const RGClimateTerrains& where = CreatureDatabase->CurrentCreature()->climates;
    EXPECT_TRUE(table->environment.Matches(where)) << line.name;
  }
  const int count = table->Count();

  // Saved with the rules, then the rules opened again without the window.
  ui.Reset();
  app->MainWindow()->Actions().Run(resources::CM_SAVECONFIG);
  EXPECT_FALSE(gConfigData->Changed);
  app->Client()->closeAllSubWindows();
  window = nullptr;
  const std::string rules = gConfigData->ConfigName;
  ui.fileAnswers = {TempPath("default35.xml").string()};
  app->MainWindow()->Actions().Run(resources::CM_OPENCONFIG);
  const RGEncounterTable* again = gConfigData->FindEncounterTable("Temperate Woods");
  ASSERT_NE(again, nullptr) << rules;
  ASSERT_EQ(again->Count(), count);
  EXPECT_EQ(again->encounterLevel, 3);
  EXPECT_EQ(again->environment.Count(), 2);

  // A dungeon on that table rolls its rooms' encounters from it.
  // (The table is chosen before the room is made: a room made without one rolls
  // from the shipped tables of its level.)
  Dungeon dungeon;
  dungeon.SetEncounterTable(again);
  ASSERT_TRUE(dungeon.AddRoom());
  DungeonRoom* room = dungeon.GetRoom(0);
  ASSERT_NE(room, nullptr);
  room->level = 3;
  room->GenerateEncounter();
  for (int attempt = 0; attempt < 20 && !room->encounter.rolled; ++attempt) room->GenerateEncounter();
  ASSERT_TRUE(room->encounter.rolled);
  ASSERT_FALSE(room->encounter.monsters.empty());
  EXPECT_EQ(names.count(room->encounter.monsters[0].name), 1u) << room->encounter.monsters[0].name;
  EXPECT_GE(room->encounter.monsters[0].number, 1);
}

TEST_F(EncounterTablePageTest, ShowingChangesNothingAndTogglingTheEnvironmentKeepsIt) {
  OpenCreatureInformation();
  RGEncounterTablePage* page = NewTable();
  ASSERT_NE(page, nullptr);
  gConfigData->Changed = false;
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURE_TYPES)));
  ASSERT_TRUE(Click(ItemOfKind(NK_ENCOUNTER_TABLES)->LastChild()));
  EXPECT_FALSE(gConfigData->Changed);  // showing a table is no change
  RGEncounterTable* table = page->Table();
  ASSERT_NE(table, nullptr);
  table->environment.Select("Cold");
  page->FillEnvironmentList();
  const RGClimateTerrains before = table->environment;
  ClickMark(*page->Environment(), "Hill");
  ClickMark(*page->Environment(), "Hill");
  EXPECT_EQ(table->environment, before);
  EXPECT_TRUE(gConfigData->Changed);

  // The type picker: Cancel stops before anything is asked.
  ClickMark(*page->Environment(), "Forest");
  ui.Reset();
  ui.maskAnswers = {std::nullopt};
  QTest::mouseClick(page->ExcludeButton(), Qt::LeftButton);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(table->entries.empty());
  // Only the animals stay.
  ui.maskAnswers = {1u << 1};
  ui.answers = {platform::IDNO};
  QTest::mouseClick(page->ExcludeButton(), Qt::LeftButton);
  ASSERT_FALSE(table->entries.empty());
  for (const EncounterData& entry : table->entries) {
    ASSERT_TRUE(CreatureDatabase->SelectByName(entry.monsters[0].name));
    EXPECT_EQ(CreatureDatabase->CurrentCreature()->stats->creatureType, 1) << entry.monsters[0].name;
  }
  const int entries = table->Count();

  // Declining to load a creature file keeps the table as it was.
  RGXMLCreatures* database = CreatureDatabase;
  CreatureDatabase = nullptr;
  ui.Reset();
  ui.answers = {platform::IDYES, platform::IDNO};
  QTest::mouseClick(page->GenerateButton(), Qt::LeftButton);
  CreatureDatabase = database;
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Make the table fit the size of the dice?",
                                               "No creature file loaded.  Load one now?", "Bad Monster Data found."}));
  EXPECT_EQ(table->Count(), entries);
  EXPECT_EQ(ItemOfKind(NK_ENCOUNTER_TABLES)->LastChild()->ChildCount(), entries);
}

// Campaigns hold their tables by name: a table renamed on its page keeps every
// dungeon and encounter group that rolls on it, in each campaign in memory.
TEST_F(EncounterTablePageTest, ACampaignsLinksFollowTheTableRenamedOnItsPage) {
  OpenCreatureInformation();
  RGEncounterTablePage* page = NewTable();
  ASSERT_NE(page, nullptr);
  Type(*page->NameEdit(), QStringLiteral("Bog"));
  Campaign fen;
  ASSERT_TRUE(fen.AddDungeon("Sunken Hall"));
  ASSERT_TRUE(fen.AddDungeon("Dry Cellar"));
  fen.Dungeons.items[0].encounterTableName = "Bog";
  fen.Dungeons.items[1].encounterTableName = "Underground EL 1";
  RGAdventureEncounters reeds;
  reeds.TableName = "bog";  // tables are found ignoring case
  fen.EncounterGroups.Add(reeds);
  fen.Changed = false;

  Type(*page->NameEdit(), QStringLiteral("Black Mire"));
  EXPECT_EQ(fen.Dungeons.items[0].encounterTableName, "Black Mire");
  EXPECT_EQ(fen.Dungeons.items[1].encounterTableName, "Underground EL 1");
  EXPECT_EQ(fen.EncounterGroups.Groups[0].TableName, "Black Mire");
  EXPECT_EQ(fen.Dungeons.items[0].EncounterTable(), page->Table());
  EXPECT_TRUE(fen.MissingEncounterTables().empty());
  EXPECT_TRUE(fen.Changed);
}

}  // namespace
