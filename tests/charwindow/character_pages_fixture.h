#pragma once
// Tests of the skills, feats, spells, notes and misc pages: a character made on
// the main page as a user makes it, the pages reached by their buttons, and the
// character kept in a file and opened again.
#include <QListWidget>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "charwindow/character_ids.h"
#include "controls/buttons.h"
#include "platform/qt/command_router.h"
#include "rules/program_folders.h"
#include "shell/window_messages.h"
#include "tests/charwindow/character_window_fixture.h"

class CharacterPagesTest : public CharacterWindowTest {
 protected:
  // A new window's character of that race and class, the scores typed on the
  // main page (Str, Dex, Con, Int, Wis, Cha), advanced to `level` with hit dice
  // at their maximum. Every pick list the rules ask takes its first entry.
  RGCharacterMDIChild* MakeCharacter(const char* race, const char* cls, const std::vector<int>& scores, int level) {
    RGCharacterMDIChild* made = NewWindow();
    EXPECT_NE(made, nullptr);
    if (!made) return nullptr;
    RGCharMain& main = *made->MainPage();
    Choose(main.RaceBox, race);
    RouteRequestsToTheWindows();
    ui.pickAnswers.assign(40, 0);
    Choose(main.ClassBox, cls);
    for (int i = 0; i < static_cast<int>(scores.size()); ++i)
      TypeScore(main.StatsGrid, i, QString::number(scores[static_cast<std::size_t>(i)]));
    for (int l = 1; l < level; ++l) main.AdvanceButton->click();
    ui.pickAnswers.clear();
    ui.characterWindow = nullptr;
    Settle();
    return made;
  }

  // The rules' requests reach the active window, as in the running program.
  void RouteRequestsToTheWindows() {
    ui.characterWindow = [this](int kind, void* object) {
      return platform::qt::SendMessage(app->MainWindow(), RGM_CHARACTERREQUEST, static_cast<platform::qt::WPARAM>(kind),
                                       reinterpret_cast<platform::qt::LPARAM>(object)) != 0;
    };
  }

  // Clicks the window's button of the page command.
  static void ShowPage(RGCharacterMDIChild* window, int command) {
    window->Button(command)->click();
    Settle();
  }

  // Saves the window's character under the name in the characters folder, closes
  // the window and opens the file again; the window that shows it.
  RGCharacterMDIChild* SaveCloseAndReopen(RGCharacterMDIChild* window, const std::string& name) {
    const std::string path = (std::filesystem::path(GetCharactersFolder()) / (name + ".XML")).string();
    ui.fileAnswers = {path};
    window->SaveAs();
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_FALSE(window->Changed());
    Client().activeSubWindow()->close();
    Settle();
    EXPECT_TRUE(Client().subWindowList().isEmpty());
    Client().OpenFile(path);
    Settle();
    return ActiveWindow();
  }

  // The texts of a list's entries, in their order.
  static std::vector<std::string> Entries(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
  }
};
