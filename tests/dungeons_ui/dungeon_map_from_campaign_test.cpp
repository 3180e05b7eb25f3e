// The map of a campaign's dungeon as "Send this dungeon to the map program"
// opens it: saved campaign first, the map tied to the campaign, nothing to undo
// and nothing to save until the user draws.
#include <QMdiSubWindow>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/node_kinds.h"
#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/tree_window.h"
#include "dungeons/map_document.h"
#include "dungeons/ui/map_child.h"
#include "dungeons/ui/map_commands.h"
#include "dungeons/ui/map_view.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "shell/doc_manager.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"

namespace fs = std::filesystem;

namespace {

class DungeonMapFromCampaignTest : public ShellTest {
 protected:
  // A new campaign with one generated dungeon, never saved.
  TCampaignMDIChild& NewCampaignWithDungeon() {
    Start(true);
    // A dungeon is generated from the encounter tables: the shipped ones come in first.
    ui.answers = {platform::IDYES};  // Yes: the tables go straight into the loaded rules
    ui.fileAnswers = {(platform::ProgramFolder() / "EncounterTables.VMC").string()};
    Run(resources::CM_IMPORTCONFIG);
    EXPECT_FALSE(gConfigData->EncounterTables.empty());
    ui.Reset();
    Run(resources::CM_NEWCAMPAIGN);
    TCampaignMDIChild* window = ActiveEditor();
    EXPECT_NE(window, nullptr);
    RGEditorTree& tree = window->Editor().Tree.Tree;
    Command(*window, "Dungeons", CM_TREENEWDUNGEON);
    EXPECT_NE(FindItem(tree, "New Dungeon"), nullptr);
    return *window;
  }

  static RGTreeItem* FindItem(RGEditorTree& tree, const std::string& label) {
    RGTreeItem* found = nullptr;
    return tree.SearchSubtree(tree.Root(), found, &label, nullptr) ? found : nullptr;
  }

  static void Command(TCampaignMDIChild& window, const std::string& label, int id) {
    RGEditorTree& tree = window.Editor().Tree.Tree;
    RGTreeItem* item = FindItem(tree, label);
    ASSERT_NE(item, nullptr) << label;
    tree.Select(item);
    platform::qt::RouteCommand(window.Tree(), id);
  }

  RGDocManager& Docs() { return *app->DocManager(); }

  // The state the main menu gives the command with the map's window active.
  platform::qt::CommandEnabler MenuState(int id) {
    return platform::qt::RouteEnabler(app->Client()->activeSubWindow()->widget(), id);
  }

  // Closes the window as its close box does; it is gone once this returns.
  void CloseWindow(const QWidget* window) {
    for (QMdiSubWindow* sub : app->Client()->subWindowList())
      if (sub->widget() == window) sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static void DrawRoom(TDrawDocument& map, int corner) {
    TLine room;
    room.points = {{corner, corner}, {96, corner}, {96, 96}, {corner, 96}, {corner, corner}};
    room.UpdateRegion();
    map.AddLine(room);
  }

  // The lines of the map file as the program reads it.
  static int LinesInFile(const fs::path& file) {
    TDrawDocument read;
    read.SetDocPath(file);
    return read.OpenWhole() ? read.LineCount() : -1;
  }
};

}  // namespace

TEST_F(DungeonMapFromCampaignTest, TheSentDungeonsMapOpensUnchangedWithNothingToUndo) {
  TCampaignMDIChild& window = NewCampaignWithDungeon();
  Campaign& campaign = *window.EditedCampaign();
  ASSERT_EQ(campaign.Dungeons.Count(), 1);
  const Dungeon& dungeon = campaign.Dungeons.items[0];

  // The map program gets the names from the campaign in memory: the campaign
  // is not saved (nor is a file asked for) on the way.
  const std::size_t dialogs = ui.fileDialogs.size();
  Command(window, "New Dungeon", CM_TREESENDTOMAP);
  EXPECT_EQ(ui.fileDialogs.size(), dialogs);
  EXPECT_TRUE(window.Editor().NewCampaign);
  EXPECT_TRUE(window.Editor().IsCampaignChanged());
  ASSERT_EQ(Docs().DocumentCount(), 1);
  TDrawDocument& map = *Docs().DocumentAt(0);
  EXPECT_EQ(map.GetDocPath(), DungeonMapFile(campaign, dungeon));
  EXPECT_EQ(map.campaign, &campaign);
  EXPECT_EQ(map.mapTitle, std::optional<std::string>("New Dungeon"));
  EXPECT_FALSE(map.IsDirty());
  EXPECT_FALSE(MenuState(resources::CM_EDITUNDO).enabled) << "nothing was done on the map";
  dungeons::TMapMDIChild* child = Docs().WindowOf(map);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->windowTitle().toStdString().find("New Dungeon"), 0u) << child->windowTitle().toStdString();
  // No outside map program takes the names, and the status bar says what did happen.
  const auto status = ui.CallsOf("StatusText");
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.back().text, "Opened the map of \"New Dungeon\"; no outside map program is ready to take it");

  // Sent again, the same map comes forward.
  Command(window, "New Dungeon", CM_TREESENDTOMAP);
  EXPECT_EQ(Docs().DocumentCount(), 1);

  // An unchanged map closes without a question and writes no file.
  ui.Reset();
  for (QMdiSubWindow* sub : app->Client()->subWindowList())
    if (sub->widget() == child) sub->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Docs().DocumentCount(), 0);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_FALSE(fs::exists(DungeonMapFile(campaign, dungeon)));
}

TEST_F(DungeonMapFromCampaignTest, ADrawnRoomCanBeUndoneAndIsKeptForTheNextSend) {
  TCampaignMDIChild& window = NewCampaignWithDungeon();
  Campaign& campaign = *window.EditedCampaign();
  Command(window, "New Dungeon", CM_TREESENDTOMAP);
  ASSERT_EQ(Docs().DocumentCount(), 1);
  TDrawDocument& map = *Docs().DocumentAt(0);

  TLine room;
  room.points = {{24, 24}, {96, 24}, {96, 96}, {24, 96}, {24, 24}};
  room.UpdateRegion();
  map.AddLine(room);
  EXPECT_TRUE(MenuState(resources::CM_EDITUNDO).enabled);

  // Closing asks; Yes writes the dungeon's map file, which the next send reads.
  ui.Reset();
  ui.answers.push_back(platform::IDYES);
  for (QMdiSubWindow* sub : app->Client()->subWindowList())
    if (sub->widget() == Docs().WindowOf(map)) sub->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  const fs::path file = DungeonMapFile(campaign, campaign.Dungeons.items[0]);
  ASSERT_TRUE(fs::exists(file));

  Command(window, "New Dungeon", CM_TREESENDTOMAP);
  ASSERT_EQ(Docs().DocumentCount(), 1);
  TDrawDocument& again = *Docs().DocumentAt(0);
  ASSERT_EQ(again.LineCount(), 1);
  EXPECT_EQ(again.lines[0]->points, room.points);
  EXPECT_FALSE(again.IsDirty());
  EXPECT_FALSE(MenuState(resources::CM_EDITUNDO).enabled);
}

// Two new campaigns, both kept in the campaigns folder, each with a "New
// Dungeon": each dungeon opens and saves a drawing of its own, in a window
// captioned with its campaign's name.
TEST_F(DungeonMapFromCampaignTest, TwoCampaignsNewDungeonsKeepTwoDrawings) {
  TCampaignMDIChild& first = NewCampaignWithDungeon();
  first.EditedCampaign()->Name = "Greyhawk";
  Run(resources::CM_NEWCAMPAIGN);
  TCampaignMDIChild* second = ActiveEditor();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, &first);
  second->EditedCampaign()->Name = "Blackmoor";
  Command(*second, "Dungeons", CM_TREENEWDUNGEON);

  std::vector<fs::path> files;
  std::vector<std::string> drawings;
  const std::vector<std::string> captions = {"New Dungeon - Greyhawk", "New Dungeon - Blackmoor"};
  int corner = 24;
  for (TCampaignMDIChild* window : {&first, second}) {
    Command(*window, "New Dungeon", CM_TREESENDTOMAP);
    ASSERT_EQ(Docs().DocumentCount(), 1);
    TDrawDocument& map = *Docs().DocumentAt(0);
    ASSERT_NE(Docs().WindowOf(map), nullptr);
    EXPECT_EQ(Docs().WindowOf(map)->windowTitle().toStdString(), captions[files.size()]);
    EXPECT_EQ(map.LineCount(), 0) << "another campaign's drawing was opened";
    TLine room;
    room.points = {{corner, corner}, {96, corner}, {96, 96}, {corner, 96}, {corner, corner}};
    corner += 8;
    room.UpdateRegion();
    map.AddLine(room);
    ui.Reset();
    ui.answers.push_back(platform::IDYES);
    for (QMdiSubWindow* sub : app->Client()->subWindowList())
      if (sub->widget() == Docs().WindowOf(map)) sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Campaign& campaign = *window->EditedCampaign();
    files.push_back(DungeonMapFile(campaign, campaign.Dungeons.items[0]));
    ASSERT_TRUE(fs::is_regular_file(files.back()));
    drawings.push_back(ReadBytes(files.back()));
  }
  EXPECT_EQ(files[0].parent_path(), files[1].parent_path());
  EXPECT_NE(files[0], files[1]);
  EXPECT_NE(drawings[0], drawings[1]);
  EXPECT_EQ(ReadBytes(files[0]), drawings[0]);
}

// A map whose campaign window closes stays open with its drawing: its caption
// keeps the names it had, it says why it can no longer set up references, and
// it saves to the dungeon's map file.
TEST_F(DungeonMapFromCampaignTest, AMapOutlivesItsCampaignsWindow) {
  TCampaignMDIChild& window = NewCampaignWithDungeon();
  window.EditedCampaign()->Name = "Fen";
  Command(window, "New Dungeon", CM_TREESENDTOMAP);
  ASSERT_EQ(Docs().DocumentCount(), 1);
  TDrawDocument& map = *Docs().DocumentAt(0);
  const fs::path file = map.GetDocPath();
  DrawRoom(map, 24);

  // No to saving the campaign, No to saving the rules.
  ui.Reset();
  ui.answers = {platform::IDNO, platform::IDNO};
  CloseWindow(&window);
  for (QMdiSubWindow* sub : app->Client()->subWindowList())
    ASSERT_EQ(dynamic_cast<TCampaignMDIChild*>(sub->widget()), nullptr) << "the campaign window stayed open";
  ASSERT_EQ(Docs().DocumentCount(), 1);
  EXPECT_EQ(map.campaign, nullptr);

  dungeons::TDrawView& view = *Docs().DrawViewOf(map);
  platform::qt::RouteCommand(&view, dungeons::CM_MAPZOOMIN);
  Run(resources::CM_TILECHILDREN);
  EXPECT_EQ(Docs().WindowOf(map)->windowTitle().toStdString(), "New Dungeon - Fen 2:1");

  view.SelectLine(map.lines[0].get());
  EXPECT_TRUE(MenuState(dungeons::CM_MAPSETUPREFERENCE).enabled);
  ui.Reset();
  platform::qt::RouteCommand(&view, dungeons::CM_MAPSETUPREFERENCE);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("campaign \"Fen\" is closed"), std::string::npos) << boxes[0].text;
  EXPECT_FALSE(map.lines[0]->reference);

  ASSERT_TRUE(map.IsDirty());
  platform::qt::RouteCommand(&view, resources::CM_FILESAVE);
  EXPECT_FALSE(map.IsDirty());
  EXPECT_EQ(LinesInFile(file), 1);
}

// A campaign saved as a copy takes its open maps along: what is drawn after the
// Save As goes into the copy's map, the original's map stays as it was saved,
// and the map's caption names the copy.
TEST_F(DungeonMapFromCampaignTest, AnOpenMapFollowsItsCampaignToTheCopy) {
  TCampaignMDIChild& window = NewCampaignWithDungeon();
  Campaign& campaign = *window.EditedCampaign();
  campaign.Name = "Fen";
  const fs::path folder = GetCampaignsFolder();
  ui.Reset();
  ui.fileAnswers = {(folder / "Fen.XML").string()};
  ui.answers = {platform::IDNO};  // the rules are not saved
  window.CmSave();
  ASSERT_TRUE(fs::is_regular_file(folder / "Fen.XML"));

  Command(window, "New Dungeon", CM_TREESENDTOMAP);
  ASSERT_EQ(Docs().DocumentCount(), 1);
  TDrawDocument& map = *Docs().DocumentAt(0);
  dungeons::TDrawView& view = *Docs().DrawViewOf(map);
  const fs::path original = map.GetDocPath();
  DrawRoom(map, 24);
  platform::qt::RouteCommand(&view, resources::CM_FILESAVE);
  ASSERT_EQ(LinesInFile(original), 1);

  ui.Reset();
  ui.fileAnswers = {(folder / "Fen copy.XML").string()};
  ui.answers = {platform::IDNO};
  window.CmSaveAs();
  ASSERT_EQ(platform::FromStoredPath(window.Editor().FileName), folder / "Fen copy.XML");
  const fs::path copy = DungeonMapFile(campaign, campaign.Dungeons.items[0]);
  ASSERT_NE(copy, original);
  EXPECT_EQ(map.GetDocPath(), copy);
  EXPECT_EQ(Docs().WindowOf(map)->windowTitle().toStdString(), "New Dungeon - Fen - Fen copy.XML");

  DrawRoom(map, 32);
  platform::qt::RouteCommand(&view, resources::CM_FILESAVE);
  EXPECT_EQ(LinesInFile(copy), 2);
  EXPECT_EQ(LinesInFile(original), 1);
}
