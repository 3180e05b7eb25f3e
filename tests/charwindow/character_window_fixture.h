#pragma once
// The character window tests: the program started on the shipped rules, its main
// window shown and active, and the user's ways with the window's controls.
#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/rule_choices.h"
#include "charwindow/character_grids.h"
#include "charwindow/character_window.h"
#include "charwindow/main_page.h"
#include "charwindow/stats_grid.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "controls/list_window.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"

class CharacterWindowTest : public ShellTest {
 protected:
  void TearDown() override {
    SetActiveRequestCharacter(nullptr);
    ShellTest::TearDown();
  }

  // The program on the shipped rules, its main window shown and active.
  void StartShown() {
    Start(false);
    QApplication::setActiveWindow(app->MainWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  }
  RGMDIClient& Client() { return *app->Client(); }
  // File > New Character, as the tool bar's button gives it.
  RGCharacterMDIChild* NewWindow() {
    app->MainWindow()->Actions().Run(resources::CM_NEWCHARACTER);
    Settle();
    return ActiveWindow();
  }
  RGCharacterMDIChild* ActiveWindow() {
    QMdiSubWindow* sub = Client().activeSubWindow();
    return sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
  }
  void Run(int command) { app->MainWindow()->Actions().Run(command); }
  // The character file opened in a window of its own, its character then changed
  // (aged), so that a save has a change to write; null when no window opened.
  RGCharacterMDIChild* OpenAndChange(const std::string& path) {
    Client().OpenFile(path);
    Settle();
    RGCharacterMDIChild* window = ActiveWindow();
    if (!window) return nullptr;
    window->GetCharacter()->Age = 77;
    window->SetChanged(true);
    return window;
  }
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Picks the entry in the drop-down list as a user does: the list opens, the
  // entry is chosen, the list closes.
  // The list's own window takes the activation while it is open: the box's window
  // is made active again, as closing the list does on a real screen.
  static void Choose(controls::RGDropDownBox* box, const QString& text) {
    const int index = box->findText(text, Qt::MatchFixedString);
    ASSERT_GE(index, 0) << text.toStdString();
    box->showPopup();
    box->setCurrentIndex(index);
    box->hidePopup();
    Settle();
    if (QApplication::activeWindow() != box->window()) QApplication::setActiveWindow(box->window());
  }
  // Types the text into the score cell of the ability's row and presses Enter.
  static void TypeScore(RGStatsGrid* grid, int row, const QString& typed) {
    controls::RGListWindow* list = grid->List();
    list->SelectRow(row);
    controls::RGListSpinner* spin = list->OpenSpinEditor(row, 1);
    ASSERT_NE(spin, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Return);
    Settle();
  }
  static std::string Cell(controls::RGGridControl* grid, int row, int column) {
    return grid->List()->GetCellText(row, column);
  }
  // A human fighter 5 made by the rules alone: the first level at its die's
  // maximum, then 6, 7, 8 and 5; Str 16, Dex 13, Con 14, Int 10, Wis 12, Cha 8.
  // Every pick list the rules ask takes its first entry.
  std::unique_ptr<character> MakeFighterFive(const std::string& name) { return MakeFighter(name, {6, 7, 8, 5}); }
  // The same fighter with a level more for each hit die roll given after the first level.
  std::unique_ptr<character> MakeFighter(const std::string& name, const std::vector<int>& laterHitDice) {
    auto made = std::make_unique<character>(name);
    character& c = *made;
    const int fighter = gConfigData->FindClass("Fighter", false);
    ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
    ui.pickAnswers.assign(40, 0);
    c.SetRace(*gConfigData->RaceByName("Human"));
    SelectClass(c, fighter);
    for (int roll : laterHitDice) {
      ScriptDice(10, {roll});
      c.AddLevel(-1);
      c.AddClassFreeFeats(fighter);
    }
    const int scores[] = {16, 13, 14, 10, 12, 8};
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[i]);
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    ui.characterWindow = nullptr;
    ui.pickAnswers.clear();
    return made;
  }
  // The value beside the row named `name` in a two-column grid; "?" when absent.
  static std::string ValueOf(controls::RGGridControl* grid, const std::string& name) {
    for (int row = 0; row < grid->List()->RowCount(); ++row)
      if (Cell(grid, row, 0) == name) return Cell(grid, row, 1);
    return "?";
  }
};
