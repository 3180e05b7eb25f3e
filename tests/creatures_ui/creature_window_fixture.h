#pragma once
// The running program on the shipped rules and creatures with its "Creature
// Information" window open, as the user opens it from the menu.
#include <QMdiSubWindow>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <string>

#include "campaign/node_kinds.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_item_model.h"
#include "campaign/ui/tree_window.h"
#include "controls/check_list.h"
#include "controls/track_bar.h"
#include "creatures/ui/creature_page.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

class CreatureWindowTest : public ShellTest {
 protected:
  void TearDown() override {
    window = nullptr;
    ShellTest::TearDown();
  }

  // Starts the program and opens the creature information from the menu.
  TCampaignMDIChild& OpenCreatureInformation() {
    Start();
    app->MainWindow()->Actions().Run(resources::CM_EDITCREATURES);
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    window = sub ? dynamic_cast<TCampaignMDIChild*>(sub->widget()) : nullptr;
    EXPECT_NE(window, nullptr);
    EXPECT_NE(CreatureDatabase, nullptr);
    return *window;
  }

  RGEditorTree& Tree() { return window->Editor().Tree.Tree; }

  RGTreeItem* Item(const std::string& label) {
    RGTreeItem* found = nullptr;
    return Tree().SearchSubtree(Tree().Root(), found, &label, nullptr) ? found : nullptr;
  }

  // The first item of the kind; null when there is none.
  RGTreeItem* ItemOfKind(int kind, RGTreeItem* below = nullptr) {
    RGTreeItem* start = below ? below : Tree().Root();
    for (RGTreeItem* item = start->FirstChild(); item; item = item->NextSibling()) {
      if (RGEditorTree::GetNodeKind(item) == kind) return item;
      if (RGTreeItem* inner = ItemOfKind(kind, item)) return inner;
    }
    return nullptr;
  }

  // Clicks the item in the tree as the user does; false when it could not be.
  bool Click(RGTreeItem* item) {
    if (!item) return false;
    RGTreeWindow& tree = *window->Tree();
    for (RGTreeItem* up = item->Parent(); up && !Tree().IsRoot(up); up = up->Parent())
      tree.expand(tree.Model().IndexOf(up));
    tree.scrollTo(tree.Model().IndexOf(item));
    const QRect rect = tree.ItemRect(item);
    if (!rect.isValid()) return false;
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rect.center());
    return Tree().Selected() == item;
  }

  template <class Page>
  Page* Shown(const char* id) {
    auto* page = dynamic_cast<Page*>(window->PageHost()->Page(id));
    return page && page->isVisible() ? page : nullptr;
  }

  // Picks the creature of that name with the page's Pick button, the monster
  // selection answering with it.
  static void PickWith(RGCreaturePage& page, const std::string& name) {
    RGXMLCreatures::SetMonsterPicker([name](const void*, std::string_view caption, const RGClimateTerrains*, bool,
                                            std::string_view) -> std::optional<std::string> {
      EXPECT_EQ(caption, "Monster Selection");
      return name;
    });
    QTest::mouseClick(page.Button(RGCreaturePage::kPickId), Qt::LeftButton);
  }

  // Moves a challenge-rating slider as a released drag does.
  static void SlideTo(controls::RGTrackBar& track, int position) {
    QSlider* slider = track.Slider();
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
  }
  // Ticks or clears the item of that name with a click on its mark.
  static void ClickMark(controls::RGCheckList& list, const std::string& name) {
    QTreeWidgetItem* item = list.FindItem(name);
    ASSERT_NE(item, nullptr) << name;
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.ImageRect(item).center());
  }

  TCampaignMDIChild* window = nullptr;
};
