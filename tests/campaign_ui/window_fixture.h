#pragma once
// A campaign editor window on its own (no program around it) over a small
// configuration and campaign, shown and active on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_item_model.h"
#include "campaign/ui/tree_window.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"
#include "tests/campaign/campaign_samples.h"
#include "tests/campaign_ui/tree_clicks.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

class CampaignWindowTest : public VellumarTest {
 protected:
  void SetUp() override {
    TestApplication();
    VellumarTest::SetUp();
    gConfigData->AlphabeticalSort = 0;
  }
  void TearDown() override {
    window.reset();
    VellumarTest::TearDown();
  }

  static RGDungeonNote Note(const std::string& title) {
    RGDungeonNote note;
    note.Title = title;
    return note;
  }

  // "Camp": one dungeon "Crypt" of two rooms, the group "Forest" with the
  // encounter "Wolves", and the notes "Lore" (with the sub-note "Detail", whose
  // parent title is "Lore") and "Rumours".
  static std::unique_ptr<Campaign> SmallCampaign() {
    auto campaign = std::make_unique<Campaign>(0);
    campaign->Name = "Camp";
    Dungeon dungeon = CryptOfTwoRooms();
    campaign->Dungeons.items.push_back(std::move(dungeon));
    RGAdventureEncounters group = ForestWithWolves();
    campaign->EncounterGroups.Add(std::move(group));
    RGDungeonNote lore = Note("Lore");
    campaign->Notes.Notes.push_back(lore);
    campaign->Notes.Notes.push_back(Note("Rumours"));
    RGDungeonNote detail = Note("Detail");
    detail.Parent = "Lore";
    campaign->Notes.Notes.push_back(detail);
    return campaign;
  }

  // Builds, sets up and shows the window of the mode, active.
  TCampaignMDIChild& Open(int mode, std::unique_ptr<Campaign> campaign = nullptr) {
    window = std::make_unique<TCampaignMDIChild>(nullptr, mode, "New Campaign", std::move(campaign));
    window->resize(760, 480);
    // Away from the screen's left edge, so that menus open where they are asked to.
    window->move(400, 100);
    window->SetupWindow();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
  }

  RGEditorTree& Tree() { return window->Editor().Tree.Tree; }

  RGTreeItem* Item(const std::string& label) {
    RGTreeItem* found = nullptr;
    return Tree().SearchSubtree(Tree().Root(), found, &label, nullptr) ? found : nullptr;
  }

  // Clicks the item as the user does; false when it is not in the tree.
  bool Click(const std::string& label, Qt::MouseButton button = Qt::LeftButton) {
    return ClickTreeItem(*window->Tree(), Tree(), Item(label), button);
  }

  std::vector<std::string> TopLabels() {
    std::vector<std::string> labels;
    for (RGTreeItem* item = Tree().Root()->FirstChild(); item; item = item->NextSibling())
      labels.push_back(item->Label());
    return labels;
  }

  // The context menu's entries as "id text" ("-" for a separator).
  std::vector<std::string> MenuEntries() {
    std::vector<std::string> entries;
    for (QAction* action : window->Tree()->PopupMenu().actions())
      entries.push_back(action->isSeparator() ? std::string("-")
                                              : std::to_string(action->data().toInt()) + " " +
                                                    action->text().toStdString());
    return entries;
  }

  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
  }

  std::unique_ptr<TCampaignMDIChild> window;
};
