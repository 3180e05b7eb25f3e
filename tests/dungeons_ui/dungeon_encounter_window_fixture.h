#pragma once
// The running program on the shipped rules, creatures and encounter tables with
// a new campaign open that holds one dungeon generated from those tables, as
// the user makes it with the tree's commands.
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <optional>
#include <string>
#include <string_view>

#include "campaign/campaign.h"
#include "campaign/node_kinds.h"
#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_window.h"
#include "controls/drop_down_box.h"
#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/campaign_ui/tree_clicks.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

class DungeonEncounterWindowTest : public ShellTest {
 protected:
  void TearDown() override {
    RGXMLCreatures::SetMonsterPicker(nullptr);
    window = nullptr;
    ShellTest::TearDown();
  }



  // Starts the program, brings in the shipped encounter tables, makes a new
  // campaign and generates one dungeon in it with the tree's commands.
  void OpenCampaignWithDungeon() {
    Start();
    ASSERT_NE(CreatureDatabase, nullptr);
    ui.answers = {platform::IDYES};  // Yes: the tables go straight into the loaded rules
    ui.fileAnswers = {(platform::ProgramFolder() / "EncounterTables.VMC").string()};
    Run(resources::CM_IMPORTCONFIG);
    ASSERT_FALSE(gConfigData->EncounterTables.empty());
    ui.Reset();
    Run(resources::CM_NEWCAMPAIGN);
    window = ActiveEditor();
    ASSERT_NE(window, nullptr);
    Command("Dungeons", CM_TREENEWDUNGEON);
    Command("New Dungeon", CM_TREEADDITEM);  // "Generate this dungeon randomly"
    ASSERT_EQ(Campaign().Dungeons.Count(), 1);
    ASSERT_GT(Dungeon().GetRoomCount(), 1);
  }

  ::Campaign& Campaign() { return *window->EditedCampaign(); }
  ::Dungeon& Dungeon() { return Campaign().Dungeons.items[0]; }
  RGEditorTree& Tree() { return window->Editor().Tree.Tree; }

  // The tree command on the item of the label, selected first.
  void Command(const std::string& label, int id) {
    RGTreeItem* item = Item(label);
    ASSERT_NE(item, nullptr) << label;
    Tree().Select(item);
    platform::qt::RouteCommand(window->Tree(), id);
  }

  RGTreeItem* Item(const std::string& label) {
    RGTreeItem* found = nullptr;
    return Tree().SearchSubtree(Tree().Root(), found, &label, nullptr) ? found : nullptr;
  }
  // The first child of the item of the kind; null when there is none.
  static RGTreeItem* ChildOfKind(RGTreeItem* item, int kind) {
    for (RGTreeItem* child = item ? item->FirstChild() : nullptr; child; child = child->NextSibling())
      if (RGEditorTree::GetNodeKind(child) == kind) return child;
    return nullptr;
  }
  // The item of the room at that index.
  RGTreeItem* RoomItem(int room) {
    RGTreeItem* dungeon = Item(Dungeon().GetMapSettings().name);
    int seen = 0;
    for (RGTreeItem* child = dungeon ? dungeon->FirstChild() : nullptr; child; child = child->NextSibling())
      if (RGEditorTree::GetNodeKind(child) == NK_ROOM && seen++ == room) return child;
    return nullptr;
  }

  bool Click(RGTreeItem* item) { return ClickTreeItem(*window->Tree(), Tree(), item); }

  template <class Page>
  Page* Shown(const char* id) {
    auto* page = dynamic_cast<Page*>(window->PageHost()->Page(id));
    return page && page->isVisible() ? page : nullptr;
  }

  // The next creature chosen in the monster selection; nullopt is Cancel.
  void PickNext(std::optional<std::string> name) {
    RGXMLCreatures::SetMonsterPicker([name](const void*, std::string_view caption, const RGClimateTerrains*, bool,
                                            std::string_view) -> std::optional<std::string> {
      EXPECT_EQ(caption, "Monster Selection");
      return name;
    });
  }

  // Chooses the entry of a drop-down list as the user does: the list closes on it.
  static void Choose(controls::RGDropDownBox& box, int index) {
    box.showPopup();
    box.setCurrentIndex(index);
    box.hidePopup();
  }

  TCampaignMDIChild* window = nullptr;
};
