#pragma once
// The program on the shipped rules with its configuration editor windows, one
// per mode, kept open through a test: an item of the tree is reached by its
// labels and answers with the page it shows, as the user reaches it.
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_window.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/grid_messages.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"
#include "shell/mdi_client.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"

class ConfigurationEditsTest : public ChargenWindowsTest {
 protected:
  // The editor window of the menu command, opened once and kept.
  TCampaignMDIChild& Window(int command) {
    TCampaignMDIChild*& window = windows_[command];
    if (!window) {
      Run(command);
      window = ActiveEditor();
      ui.calls.clear();
    }
    app->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    return *window;
  }
  // Selects the item found by its labels, each below the one before, and answers
  // the page shown for it.
  controls::RGCampaignControl* Show(int command, const std::vector<std::string>& path, const std::string& pageId) {
    if (!Select(command, path)) return nullptr;
    controls::RGCampaignControl* page = Window(command).PageHost()->Page(pageId);
    return page && page->isVisible() ? page : nullptr;
  }
  // Selects the item found by its labels, each below the one before; false when there is none.
  bool Select(int command, const std::vector<std::string>& path) {
    RGEditorTree& tree = Window(command).Editor().Tree.Tree;
    RGTreeItem* item = tree.Root();
    for (const std::string& label : path) {
      RGTreeItem* found = nullptr;
      if (!tree.SearchSubtree(item, found, &label, nullptr)) return false;
      item = found;
    }
    tree.Select(item);
    Settle();
    return true;
  }
  // A command of the tree's context menu on the item found by its labels.
  void TreeCommand(int command, const std::vector<std::string>& path, int treeCommand) {
    ASSERT_TRUE(Select(command, path));
    platform::qt::RouteCommand(Window(command).Tree(), treeCommand);
    Settle();
  }
  // The program shown and active, so that the focus moves as the user moves it.
  void StartActive() {
    Start();
    app->MainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  }
  // Types over the field's text (none empties it) and leaves the field with Tab.
  static void Retype(controls::RGDataEdit& edit, const QString& text) {
    QLineEdit* field = edit.Field();
    // A modal window closed before may have left the main window inactive.
    if (!field->window()->isActiveWindow()) {
      field->window()->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(field->window()));
    }
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
    Settle();
  }
  // Closing the program asks about the configuration; Cancel keeps it open.
  bool ClosingAsks() {
    ui.calls.clear();
    ui.answers = {platform::IDCANCEL};
    const bool closed = app->Client()->CanClose();
    const auto boxes = ui.CallsOf("MessageBox");
    return !closed && boxes.size() == 1 && boxes[0].text == "Do you wish to save the configuration file?";
  }
  static void Settle() {
    for (int i = 0; i < 2; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  static void Activate(controls::RGGridControl& grid, int row, int column) {
    platform::qt::SendMessage(&grid, controls::RGM_CELLACTIVATE, controls::kGridListId,
                              controls::PackCell(row, column));
  }
  static void Tick(controls::RGCheckList* list, const std::string& text) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->GetItem(i)->text == text) {
        const int image = controls::RGCheckList::IsChecked(*list->GetItem(i)) ? controls::kUnticked : controls::kTicked;
        list->SetItemImage(i, image);
        platform::qt::SendMessage(list->parentWidget(), controls::RGM_CHECKCHANGED,
                                  static_cast<controls::WPARAM>(list->Id()), (image << 16) | i);
        return;
      }
    ADD_FAILURE() << text;
  }
  static class_data& Class(const std::string& name) { return *gConfigData->ClassAt(gConfigData->FindClass(name, false)); }
  static FeatData& Feat(const std::string& name) { return *gConfigData->Feats.Find(name, true); }
  static RGSkillClass& Skill(const std::string& name) {
    return gConfigData->Skills[static_cast<std::size_t>(gConfigData->FindSkill(name))];
  }
  static Obj_Data& Object(const std::string& name) { return *gConfigData->ObjectByName(name); }

 private:
  std::map<int, TCampaignMDIChild*> windows_;
};

