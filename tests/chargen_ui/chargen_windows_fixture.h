#pragma once
// The character generation window tests: the program on the shipped rules, and a
// way to act in a modal window once it shows, as a user would while the command
// that opened it waits.
#include <QApplication>
#include <QListWidget>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "chargen/ui/character_wizard.h"
#include "controls/buttons.h"
#include "controls/frame_window.h"
#include "platform/qt/command_actions.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"
#include "tests/support_ui/window_watches.h"

class ChargenWindowsTest : public ShellTest {
 protected:
  void TearDown() override {
    watches_.Clear();
    ShellTest::TearDown();
  }

  // Each time a window of type W shows, `act` runs on it from the event loop
  // (until the test ends); watches of several window types run side by side.
  template <class W>
  void WhenShown(std::function<void(W&)> act) {
    watches_.WhenShown<W>(std::move(act));
  }

  // Selects the row whose text is `text`; false when the list has none.
  static bool SelectRow(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchFixedString);
    if (found.isEmpty()) return false;
    list->setCurrentItem(found.front());
    found.front()->setSelected(true);
    return true;
  }
  static void Press(controls::RGButton* button) { button->Click(); }

  // The character wizard, when it shows, filled in as a player would and
  // confirmed; a level row below 0 leaves the level box as it opens.
  void WhenWizardShownChoose(const char* race, const char* className, const char* profession, int levelRow = -1) {
    WhenShown<RGCharacterWizard>([=](RGCharacterWizard& wizard) {
      ASSERT_TRUE(SelectRow(wizard.RaceList(), QString::fromUtf8(race)));
      ASSERT_TRUE(SelectRow(wizard.ClassList(), QString::fromUtf8(className)));
      ASSERT_TRUE(SelectRow(wizard.ProfessionList(), QString::fromUtf8(profession)));
      if (levelRow >= 0) wizard.LevelBox()->setCurrentIndex(levelRow);
      wizard.OkayButton()->Click();
    });
  }

 private:
  WindowWatches watches_;
};
