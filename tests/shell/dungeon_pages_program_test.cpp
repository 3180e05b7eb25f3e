// A dungeon made on the dungeon pages of the running program over the shipped
// rules: a table chosen, twenty rooms rolled from the shipped encounter tables
// and creatures, a room exported through the shipped stylesheet, the campaign
// saved and opened again unchanged; and a week of weather on the weather page.
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/node_kinds.h"
#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_window.h"
#include "campaign/ui/weather_edit.h"
#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/rich_display.h"
#include "controls/spinners.h"
#include "creatures/encounter_tables.h"
#include "dungeons/ui/dungeon_page.h"
#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "platform/random.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/shell_services/recording_launcher.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

class DungeonPagesProgramTest : public ShellTest {
 protected:
  static RGTreeItem* FindLabel(RGEditorTree& tree, const std::string& label) {
    RGTreeItem* found = nullptr;
    return tree.SearchSubtree(tree.Root(), found, &label, nullptr) ? found : nullptr;
  }

  // Selects the item as a click does and sends the command from the tree.
  static void TreeCommand(TCampaignMDIChild& window, RGTreeItem* item, int id) {
    ASSERT_NE(item, nullptr);
    window.Editor().Tree.Tree.Select(item);
    platform::qt::RouteCommand(window.Tree(), id);
  }

  static std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  RecordingLauncher opened{ui};
};

}  // namespace

TEST_F(DungeonPagesProgramTest, ATwentyRoomDungeonIsMadeExportedSavedAndOpenedAgainUnchanged) {
  Start(true);
  ASSERT_NE(CreatureDatabase, nullptr);
  ui.answers = {platform::IDYES};  // Yes: the tables go straight into the loaded rules
  ui.fileAnswers = {(platform::ProgramFolder() / "EncounterTables.VMC").string()};
  Run(CM_IMPORTCONFIG);
  const auto& tables = gConfigData->EncounterTables;
  ASSERT_FALSE(tables.empty());
  ui.Reset();
  Run(CM_NEWCAMPAIGN);
  TCampaignMDIChild* window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  RGEditorTree& tree = window->Editor().Tree.Tree;
  TreeCommand(*window, FindLabel(tree, "Dungeons"), CM_TREENEWDUNGEON);
  Campaign& campaign = *window->EditedCampaign();
  ASSERT_EQ(campaign.Dungeons.Count(), 1);

  // The dungeon page: a table of the shipped set, a name.
  tree.Select(FindLabel(tree, "New Dungeon"));
  auto* page = dynamic_cast<RGDungeonPage*>(window->GetShownPage());
  ASSERT_NE(page, nullptr);
  std::size_t chosen = 0;
  while (chosen < tables.size() && tables[chosen].encounterLevel != 5) ++chosen;
  ASSERT_LT(chosen, tables.size());
  const std::string tableName = tables[chosen].name;
  ui.pickAnswers = {static_cast<int>(chosen)};
  QTest::mouseClick(page->SelectButton(), Qt::LeftButton);
  EXPECT_EQ(page->LevelSpinner()->Value(), 5);
  page->NameEdit()->Field()->selectAll();
  QTest::keyClicks(page->NameEdit()->Field(), QStringLiteral("Goblin Warrens"));
  ASSERT_EQ(tree.Selected()->Label(), "Goblin Warrens");

  // Ten rooms more, then all twenty rolled on the chosen table.
  platform::SeedRandom(11);
  for (int i = 0; i < 10; ++i) TreeCommand(*window, FindLabel(tree, "Goblin Warrens"), CM_TREEDELETEITEM);
  TreeCommand(*window, FindLabel(tree, "Goblin Warrens"), CM_TREEADDITEM);
  Dungeon& dungeon = campaign.Dungeons.items[0];
  ASSERT_EQ(dungeon.GetRoomCount(), 20);
  EXPECT_EQ(dungeon.GetLevel(), 5);
  EXPECT_EQ(dungeon.encounterTableName, tableName);
  int withMonsters = 0;
  for (const DungeonRoom& room : dungeon.rooms) {
    EXPECT_EQ(room.GetLevel(), 5);
    if (!room.encounter.rolled) continue;
    ++withMonsters;
    for (const MonsterData& line : room.encounter.monsters)
      EXPECT_TRUE(CreatureDatabase->SelectByName(line.name)) << line.name;
  }
  EXPECT_GT(withMonsters, 0);

  // One room exported as a web page through the shipped room stylesheet.
  RGTreeItem* roomItem = FindLabel(tree, "Goblin Warrens")->FirstChild();
  while (roomItem && RGEditorTree::GetNodeKind(roomItem) != NK_ROOM) roomItem = roomItem->NextSibling();
  ASSERT_NE(roomItem, nullptr);
  TreeCommand(*window, roomItem, CM_TREEVIEWROOMEXPORT);
  ASSERT_EQ(opened.opened.size(), 1u);
  const fs::path html = opened.opened[0].target;
  ASSERT_TRUE(fs::exists(html)) << html;
  EXPECT_NE(FileText(html).find(roomItem->Label()), std::string::npos);

  // Saved, closed without a question, opened again: the same campaign.
  fs::create_directories(TempPath("Campaigns"));
  const std::string path = TempPath("Campaigns/Warrens.XML").string();
  ui.Reset();
  ui.fileAnswers = {path};
  platform::SeedRandom(7);
  Run(CM_FILESAVE);
  ASSERT_TRUE(fs::exists(path));
  const std::string saved = FileText(path);
  app->Client()->activeSubWindow()->close();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  ASSERT_EQ(ActiveEditor(), nullptr);
  Run(CM_RECENTFILE);
  window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  const Dungeon& back = window->EditedCampaign()->Dungeons.items.at(0);
  EXPECT_EQ(back.GetMapSettings().name, "Goblin Warrens");
  EXPECT_EQ(back.GetRoomCount(), 20);
  EXPECT_EQ(back.encounterTableName, tableName);
  platform::SeedRandom(7);
  ASSERT_TRUE(window->EditedCampaign()->WriteXmlFile(TempPath("Again.XML")));
  EXPECT_EQ(FileText(TempPath("Again.XML")), saved);
  EXPECT_FALSE(window->Editor().IsCampaignChanged());
}

TEST_F(DungeonPagesProgramTest, AWeekOfWeatherIsGeneratedAndShown) {
  Start(true);
  Run(CM_NEWCAMPAIGN);
  TCampaignMDIChild* window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  RGEditorTree& tree = window->Editor().Tree.Tree;
  tree.Select(FindLabel(tree, "Weather"));
  auto* page = dynamic_cast<RGWeatherEdit*>(window->GetShownPage());
  ASSERT_NE(page, nullptr);
  // Temperate, Summer, Middle, no desert, no sea coast, 7 days; not opened in a window of its own.
  ui.choiceAnswers = {12, 13, 12};
  ui.answers = {platform::IDNO, platform::IDNO, platform::IDNO};
  ui.pickAnswers = {6};
  QTest::mouseClick(page->GenerateButton(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(page->ReportPath()));
  EXPECT_EQ(page->ReportPath().parent_path(), fs::path(GetExportsFolder()));
  EXPECT_EQ(ui.CallsOf("MessageBox").back().text,
            "File " + page->ReportPath().string() + " exported.\r\nWould you like to view/edit this file now?");
  const QString shown = page->Display()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("Temperate Weather for 7 days in the middle of Summer")));
  EXPECT_TRUE(shown.contains(QStringLiteral("Day 7")));
}
