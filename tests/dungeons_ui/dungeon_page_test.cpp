// The dungeon page of a campaign window, for a dungeon and for an encounter group.
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <string>

#include "campaign/tree_menus.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "creatures/encounter_tables.h"
#include "dungeons/ui/dungeon_page.h"
#include "tests/campaign_ui/window_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every test starts with SmallCampaign open in the window, whose first dungeon carries the label
// "Crypt" and whose first encounter group carries the label "Forest".
class DungeonPageTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    Open(0, SmallCampaign());
  }

  Campaign& TheCampaign() { return *window->EditedCampaign(); }
  // The tests compare the page's bound record with this address, so it must be the same object the
  // tree item stands for.
  Dungeon& Crypt() { return TheCampaign().Dungeons.items[0]; }

  // Clicking the tree item is what binds and shows the page: it is fetched from the page host by
  // its id and must also be the page the window reports as shown. Both modes use this one page
  // object.
  RGDungeonPage& PageFor(const std::string& label) {
    EXPECT_TRUE(Click(label));
    auto* page = dynamic_cast<RGDungeonPage*>(window->PageHost()->Page("DungeonPage"));
    EXPECT_NE(page, nullptr);
    EXPECT_EQ(window->GetShownPage(), page);
    return *page;
  }

  // Tables go straight into the global rules, so the selection box lists them in the order they
  // were added; index 0 of a pick answer is the first table added.
  static void AddTable(const std::string& name, int level) {
    RGEncounterTable table;
    table.name = name;
    table.encounterLevel = level;
    gConfigData->EncounterTables.push_back(table);
  }

  // Selecting all first makes the typed keys replace the field's text instead of appending to it,
  // and each key arrives as the user would type it.
  static void Retype(controls::RGDataEdit& edit, const QString& text) {
    edit.Field()->selectAll();
    QTest::keyClicks(edit.Field(), text);
  }
};

TEST_F(DungeonPageTest, ShowsTheDungeonOrTheGroupItIsBoundTo) {
  Crypt().SetLevel(4);
  RGDungeonPage& page = PageFor("Crypt");
  EXPECT_EQ(page.ShownMode(), RGDungeonPage::kDungeonMode);
  EXPECT_EQ(page.ShownDungeon(), &Crypt());
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Crypt"));
  EXPECT_EQ(page.LevelSpinner()->Value(), 4);

  // The group's level is set before the click, so the spinner value checked below comes from
  // binding the record and not from an earlier state.
  TheCampaign().EncounterGroups.At(0)->Level = 9;
  ASSERT_EQ(&PageFor("Forest"), &page);
  EXPECT_EQ(page.ShownMode(), RGDungeonPage::kGroupMode);
  EXPECT_EQ(page.ShownGroup(), TheCampaign().EncounterGroups.At(0));
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Forest"));
  EXPECT_EQ(page.LevelSpinner()->Value(), 9);
  // Binding shows; it is no edit.
  EXPECT_FALSE(window->Editor().IsCampaignChanged());
}

TEST_F(DungeonPageTest, ATableSetsTheLevelOfTheDungeonItsRoomsAndTheSpinner) {
  AddTable("Goblin Warrens", 3);
  AddTable("Deep Halls", 7);
  RGDungeonPage& page = PageFor("Crypt");
  // Pick answer 1 chooses the second entry, "Deep Halls" at level 7.
  ui.pickAnswers = {1};
  page.CmSelectTable();
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].caption, "Selection");
  EXPECT_EQ(picks[0].text, "Select one of the following:");
  EXPECT_EQ(picks[0].items, (std::vector<std::string>{"Goblin Warrens", "Deep Halls"}));
  EXPECT_EQ(Crypt().encounterTableName, "Deep Halls");
  EXPECT_EQ(Crypt().GetLevel(), 7);
  // Choosing a table copies its level to the dungeon and to every one of its rooms, not just to
  // the spinner.
  for (const DungeonRoom& room : Crypt().rooms) EXPECT_EQ(room.GetLevel(), 7) << room.name;
  EXPECT_EQ(page.LevelSpinner()->Value(), 7);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());

  // Cancel leaves table, level and spinner as they were.
  ui.pickAnswers = {-1};
  page.CmSelectTable();
  EXPECT_EQ(Crypt().encounterTableName, "Deep Halls");
  EXPECT_EQ(Crypt().GetLevel(), 7);
  EXPECT_EQ(page.LevelSpinner()->Value(), 7);

  // For a group: its table and its level.
  RGDungeonPage& same = PageFor("Forest");
  // Index 0 is "Goblin Warrens" at level 3; the dungeon stays at 7, because a group's table and
  // level are its own.
  ui.pickAnswers = {0};
  same.CmSelectTable();
  const RGAdventureEncounters& forest = *TheCampaign().EncounterGroups.At(0);
  EXPECT_EQ(forest.TableName, "Goblin Warrens");
  EXPECT_EQ(forest.Level, 3);
  EXPECT_EQ(same.LevelSpinner()->Value(), 3);
  EXPECT_EQ(Crypt().GetLevel(), 7);
}

// The level spinner says which encounters the rooms or the group's encounters
// meet: the table of a dungeon and of a group follows it to the table of its
// family at that level. A level its family lacks keeps the table, and the page
// says its encounters are of another level: the terrain is never swapped for
// the first table of the level.
TEST_F(DungeonPageTest, TheLevelTakesTheTableOfItsFamilyOrKeepsItAndSaysSo) {
  AddTable("Underground EL 1", 1);
  AddTable("Underground EL 2", 2);
  AddTable("Underground EL 3", 3);
  AddTable("Hills and Mountains", 6);
  RGAdventureEncounters& forest = *TheCampaign().EncounterGroups.At(0);
  // The lambdas read the record through references at each call, so every check sees the values
  // left after the clicks and picks before it.
  struct Case {
    const char* label;
    std::function<int()> level;
    std::function<std::string()> table;
  };
  const Case cases[] = {
      {"Crypt", [&] { return Crypt().GetLevel(); }, [&] { return Crypt().encounterTableName; }},
      {"Forest", [&] { return forest.Level; }, [&] { return forest.TableName; }},
  };
  // Labels are collected in page order; the last one is where the table's name or the
  // level-mismatch note appears.
  const auto texts = [](const RGDungeonPage& page) {
    std::vector<std::string> shown;
    for (const controls::PageLabel& label : page.Labels()) shown.push_back(label.text.toStdString());
    return shown;
  };
  for (const Case& c : cases) {
    RGDungeonPage& page = PageFor(c.label);
    ui.pickAnswers = {0};  // "Underground EL 1"
    page.CmSelectTable();
    // Two clicks from level 1 reach 3, and each step moves to the same family's table at the new
    // level: EL 1 becomes EL 2, then EL 3.
    for (int i = 0; i < 2; ++i) QTest::mouseClick(page.LevelSpinner()->UpDown()->UpArrow(), Qt::LeftButton);
    EXPECT_EQ(c.level(), 3) << c.label;
    EXPECT_EQ(c.table(), "Underground EL 3") << c.label;
    // No "Underground" table exists at level 4, so the table stays at EL 3 and the note names both
    // levels.
    QTest::mouseClick(page.LevelSpinner()->UpDown()->UpArrow(), Qt::LeftButton);
    EXPECT_EQ(c.level(), 4) << c.label;
    EXPECT_EQ(c.table(), "Underground EL 3") << c.label;
    EXPECT_EQ(texts(page).back(), "Its encounters are EL 3, not EL 4.") << c.label;

    // A wilderness table sets the level to its own; going back to 3 keeps it.
    ui.pickAnswers = {3};  // "Hills and Mountains"
    // Pick answer 3 is "Hills and Mountains", whose level 6 replaces the current 4.
    page.CmSelectTable();
    EXPECT_EQ(c.level(), 6) << c.label;
    EXPECT_EQ(texts(page).back(), "Table: Hills and Mountains") << c.label;
    // Three clicks down take 6 to 3. "Underground EL 3" exists at that level but belongs to
    // another family, so the table stays as it is.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(page.LevelSpinner()->UpDown()->DownArrow(), Qt::LeftButton);
    EXPECT_EQ(c.level(), 3) << c.label;
    EXPECT_EQ(c.table(), "Hills and Mountains") << c.label;
    // The first label differs by mode, which is the one difference between the two cases.
    const std::string levelLabel = c.label == std::string("Crypt") ? "Dungeon Level:" : "Group Level:";
    EXPECT_EQ(texts(page), (std::vector<std::string>{levelLabel, "Table: Hills and Mountains",
                                                     "Its encounters are EL 6, not EL 3."}))
        << c.label;
  }
}

TEST_F(DungeonPageTest, WithoutTablesTheUserIsToldWhereToFindThem) {
  RGDungeonPage& page = PageFor("Crypt");
  // The fixture starts with no encounter tables; this check fails early if some setup brought them
  // in.
  ASSERT_TRUE(gConfigData->EncounterTables.empty());
  page.CmSelectTable();
  EXPECT_TRUE(ui.CallsOf("InputBox").empty());
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "No Encounter Tables");
  EXPECT_EQ(boxes[0].text,
            "You have no encounter tables.\r\nPlease generate one.  You can generate one instantly,\r\nunder "
            "encounter tables.\r\n25 Encounter tables are included.  You can load them with\r\nFile "
            "Menu->Config->Import->Choose the file \"EncounterTables.VMC.\"");
  // With no table to choose, the dungeon's level stays at the 0 it started with.
  EXPECT_EQ(Crypt().GetLevel(), 0);
}

TEST_F(DungeonPageTest, NameAndLevelEditsGoIntoTheRecordAndItsTreeItem) {
  RGDungeonPage& page = PageFor("Crypt");
  // The text reaches the record and the tree item's label while it is typed; no other step commits
  // it.
  Retype(*page.NameEdit(), QStringLiteral("Sunken Crypt"));
  EXPECT_EQ(Crypt().GetMapSettings().name, "Sunken Crypt");
  EXPECT_EQ(Tree().Selected()->Label(), "Sunken Crypt");
  // The field takes no more than 50 characters; the name is what it holds.
  Retype(*page.NameEdit(), QString(70, QLatin1Char('x')));
  // Seventy typed characters leave only the first 50 in the field, and the stored name is exactly
  // that text.
  EXPECT_EQ(Crypt().GetMapSettings().name, std::string(50, 'x'));

  // Setting the level on the record does not refresh the page, so the call after it rebinds the
  // page; the spinner then shows 5 and one click gives 6.
  Crypt().SetLevel(5);
  page.SetData(RGDungeonPage::kDungeonMode, &Crypt());
  QTest::mouseClick(page.LevelSpinner()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(Crypt().GetLevel(), 6);
  for (const DungeonRoom& room : Crypt().rooms) EXPECT_EQ(room.GetLevel(), 6) << room.name;

  RGDungeonPage& group = PageFor("Forest");
  Retype(*group.NameEdit(), QStringLiteral("Dark Forest"));
  EXPECT_EQ(TheCampaign().EncounterGroups.At(0)->Name, "Dark Forest");
  EXPECT_EQ(Tree().Selected()->Label(), "Dark Forest");
  // The group's level is read before the click so that the check holds whatever level the fixture
  // gave it.
  const int before = TheCampaign().EncounterGroups.At(0)->Level;
  QTest::mouseClick(group.LevelSpinner()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(TheCampaign().EncounterGroups.At(0)->Level, before + 1);

  // The edits are the campaign's: closing asks to save them.
  ASSERT_TRUE(window->Editor().IsCampaignChanged());
  // Cancel to the save question makes CanClose return false, and the window stays open; exactly
  // one question is asked.
  ui.Reset();
  ui.answers = {platform::IDCANCEL};
  EXPECT_FALSE(window->CanClose());
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Campaign has changed.");
}

TEST_F(DungeonPageTest, BalanceTellsTheAverageTreasurePerEncounter) {
  RGDungeonPage& page = PageFor("Crypt");
  // The expected text is built from AverageTreasure itself, so the check holds whatever treasure
  // the rooms carry.
  page.CmBalance();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Average Treasure");
  EXPECT_EQ(boxes[0].text, "Average treasure per encounter: " + std::to_string(Crypt().AverageTreasure()) + " CP");
}

TEST_F(DungeonPageTest, ExportFromTheTreeMenuWritesTheReportOrReportsTheFailure) {
  PageFor("Crypt");
  const fs::path target = TempPath("Crypt.rtf");
  // The file answer supplies the path the save dialog returns; the No answer declines viewing the
  // file once it is written.
  ui.fileAnswers = {target.string()};
  ui.answers = {platform::IDNO};
  platform::qt::RouteCommand(window->Tree(), CM_TREEEXPORTRTF);
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].filter, "Rich Text Files (*.RTF)|*.RTF");
  EXPECT_EQ(ui.fileDialogs[0].defaultExt, "rtf");
  EXPECT_EQ(fs::path(ui.fileDialogs[0].fileName).filename(), "Crypt.rtf");
  ASSERT_TRUE(fs::exists(target));
  // An RTF document begins with "{\rtf1"; rfind at position 0 tests only that prefix.
  EXPECT_EQ(ReadBytes(target).rfind("{\\rtf1", 0), 0u);
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Export Complete");
  EXPECT_EQ(boxes[0].text, "File " + target.string() + " exported.\r\nWould you like to view/edit this file now?");

  // A file that cannot be written is reported, not called exported.
  ui.Reset();
  // The folder in this path does not exist, so the write fails and the error message must name the
  // path.
  const fs::path nowhere = TempPath("no such folder/Crypt.rtf");
  ui.fileAnswers = {nowhere.string()};
  platform::qt::RouteCommand(window->Tree(), CM_TREEEXPORTRTF);
  boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_NE(boxes[0].text.find(nowhere.string()), std::string::npos);

  // The group's report; Cancel writes nothing.
  PageFor("Forest");
  ui.Reset();
  ui.fileAnswers = {TempPath("Forest.rtf").string()};
  ui.answers = {platform::IDNO};
  platform::qt::RouteCommand(window->Tree(), CM_TREEEXPORTRTF);
  EXPECT_TRUE(fs::exists(TempPath("Forest.rtf")));
  ui.Reset();
  // After Reset no file answer is queued, so the dialog gives no name; nothing is written and no
  // message is shown.
  platform::qt::RouteCommand(window->Tree(), CM_TREEEXPORTRTF);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(DungeonPageTest, APageShownForARecordThatLeftTheCampaignChangesNothing) {
  RGDungeonPage& page = PageFor("Crypt");
  // The tree rebuilds its dungeons without this page: the page lets go of the dungeon.
  window->Editor().Tree.ReleasePages();
  Retype(*page.NameEdit(), QStringLiteral("Gone"));
  page.CmBalance();
  // The name stays "Crypt" even though "Gone" was typed into the released page.
  EXPECT_EQ(Crypt().GetMapSettings().name, "Crypt");
  EXPECT_EQ(page.ShownDungeon(), nullptr);
}

}  // namespace
