#pragma once
// The configuration editor window in its "Character Configuration" mode over the
// small class editor configuration, with the user's ways of reaching the class
// pages through the tree.
#include <QAbstractItemView>
#include <QTest>
#include <string>

#include "campaign/ui/page_host.h"
#include "controls/drop_down_box.h"
#include "tests/campaign_ui/window_fixture.h"
#include "tests/editors/class_editor_samples.h"
#include "tests/support_ui/list_choice.h"

class ClassEditorTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    FillClassEditorSamples(*gConfigData);
  }

  // The child item of a class ("Features", "Spells", ...), or the class item for an empty label.
  RGTreeItem* ClassItem(const std::string& className, const std::string& child = {}) {
    RGTreeItem* classes = Item("Classes");
    if (!classes) return nullptr;
    for (RGTreeItem* c = classes->FirstChild(); c; c = c->NextSibling()) {
      if (c->Label() != className) continue;
      if (child.empty()) return c;
      for (RGTreeItem* item = c->FirstChild(); item; item = item->NextSibling())
        if (item->Label() == child) return item;
    }
    return nullptr;
  }

  // The Character Configuration window, with the notice it shows on opening forgotten.
  TCampaignMDIChild& OpenConfigurationWindow() {
    TCampaignMDIChild& w = Open(1);
    ui.calls.clear();
    return w;
  }

  // Opens the window and shows the page of the class's item; null when it does not show.
  template <class Page>
  Page* OpenClassPage(const std::string& pageId, const std::string& className, const std::string& child = {}) {
    if (!window) OpenConfigurationWindow();
    if (!ClickItem(ClassItem(className, child))) return nullptr;
    auto* page = dynamic_cast<Page*>(window->PageHost()->Page(pageId));
    return page && page->isVisible() ? page : nullptr;
  }

  // Picks an entry of a drop-down list as a user does: the list opens, the entry
  // is chosen, the list closes.
  static void ChooseInList(controls::RGDropDownBox& list, int position) { ChooseInOpenList(list, position); }

  // Types into a field and leaves it for the tree.
  void TypeAndLeave(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    window->Tree()->setFocus();
  }

  class_data& Class(int position) { return *gConfigData->ClassAt(position); }
};
