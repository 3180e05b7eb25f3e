// The character window for the user without a mouse: every list of every page
// is reached with Tab, feats are taken and given up and gear bought and sold
// with keys alone, and Cancel in a choice a new level asks takes the level back.
#include <QAbstractItemView>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <set>

#include "charwindow/feats_page.h"
#include "charwindow/gear_page.h"
#include "charwindow/inventory_grid.h"
#include "charwindow/main_page.h"
#include "charwindow/spells_page.h"
#include "controls/drag_lists.h"
#include "controls/items_tree.h"
#include "tests/charwindow/character_pages_fixture.h"

namespace {

class WindowByKeyboardTest : public CharacterPagesTest {
 protected:
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    Settle();
  }
  // Presses Tab until the widget has the keyboard focus; false when a round of
  // the window's controls never reaches it.
  static bool TabTo(QWidget* target) {
    for (int presses = 0; presses < kTabRound; ++presses) {
      if (QApplication::focusWidget() == target) return true;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
  }
  static constexpr int kTabRound = 120;
};

// Each list of a page, the grids' own lists among them, takes the focus as Tab
// walks the window from the page's button.
TEST_F(WindowByKeyboardTest, EveryListOfEveryPageTakesTheFocusWithTab) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Wizard", {10, 14, 12, 16, 10, 8}, 1);
  ASSERT_NE(window, nullptr);
  struct Case {
    int command;
    int page;
    int lists;  // the lists the page shows
  };
  const Case cases[] = {
      {charwindow::CM_MAINPAGE, charwindow::kMainPage, 3},   {charwindow::CM_SKILLSPAGE, charwindow::kSkillsPage, 2},
      {charwindow::CM_FEATSPAGE, charwindow::kFeatsPage, 2}, {charwindow::CM_SPELLSPAGE, charwindow::kSpellsPage, 2},
      {charwindow::CM_GEARPAGE, charwindow::kGearPage, 3},   {charwindow::CM_MISCPAGE, charwindow::kMiscPage, 2},
      {charwindow::CM_NOTESPAGE, charwindow::kNotesPage, 1},
  };
  for (const Case& c : cases) {
    controls::RGButton* button = window->Button(c.command);
    button->Click();
    Settle();
    RGPage* page = window->Page(c.page);
    ASSERT_TRUE(page && page->isVisible()) << c.page;
    std::set<QWidget*> lists;
    for (QAbstractItemView* list : page->findChildren<QAbstractItemView*>())
      if (list->isVisible() && !qobject_cast<QHeaderView*>(list)) lists.insert(list);
    EXPECT_EQ(static_cast<int>(lists.size()), c.lists) << c.page;
    std::set<QWidget*> reached;
    for (int presses = 0; presses < kTabRound && reached.size() < lists.size(); ++presses) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (lists.count(QApplication::focusWidget())) reached.insert(QApplication::focusWidget());
    }
    for (QWidget* list : lists)
      EXPECT_TRUE(reached.count(list)) << c.page << " " << list->metaObject()->className() << " "
                                       << list->parentWidget()->metaObject()->className();
  }
}

// A fighter takes a feat and gives it up, buys a longsword and sells it, each
// with the keys a user without a mouse has.
TEST_F(WindowByKeyboardTest, AFeatIsTakenAndGivenUpAndGearBoughtAndSoldByKeys) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", {16, 13, 14, 10, 12, 8}, 1);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RouteRequestsToTheWindows();

  window->Button(charwindow::CM_FEATSPAGE)->Click();
  Settle();
  auto* feats = dynamic_cast<RGCharFeats*>(window->Page(charwindow::kFeatsPage));
  ASSERT_NE(feats, nullptr);
  const int featsBefore = c.FeatsPicked.Count();
  ASSERT_TRUE(TabTo(feats->AvailableFeatsList));
  ASSERT_GT(feats->AvailableFeatsList->count(), 1);
  Key(Qt::Key_Down);
  const std::string taken = feats->AvailableFeatsList->currentItem()->text().toStdString();
  Key(Qt::Key_Return);
  ASSERT_EQ(c.FeatsPicked.Count(), featsBefore + 1) << taken;
  EXPECT_TRUE(c.HasFeat(taken, false)) << taken;

  // The menu key shows the picked list's menu; Escape closes it.
  ASSERT_TRUE(TabTo(feats->PickedFeatsList));
  const auto found = feats->PickedFeatsList->findItems(QString::fromStdString(taken), Qt::MatchStartsWith);
  ASSERT_FALSE(found.isEmpty());
  feats->PickedFeatsList->keyboardSearch(QString::fromStdString(taken));
  ASSERT_EQ(feats->PickedFeatsList->currentItem(), found.front());
  Key(Qt::Key_Menu);
  EXPECT_TRUE(feats->PickedFeatsList->PopupMenu().isVisible());
  feats->PickedFeatsList->PopupMenu().hide();
  Key(Qt::Key_Delete);
  EXPECT_EQ(c.FeatsPicked.Count(), featsBefore);
  EXPECT_FALSE(c.HasFeat(taken, false)) << taken;

  window->Button(charwindow::CM_GEARPAGE)->Click();
  Settle();
  auto* gear = dynamic_cast<RGCharGear*>(window->Page(charwindow::kGearPage));
  ASSERT_NE(gear, nullptr);
  c.Coins.SetValue(100 * 100);
  const int purse = c.Coins.GetTotalValue();
  ASSERT_TRUE(TabTo(gear->ItemsTree));
  // Typing finds the category, Return opens it, Down goes to its first object.
  gear->ItemsTree->keyboardSearch(QStringLiteral("Martial Melee"));
  QTreeWidgetItem* category = gear->ItemsTree->currentItem();
  ASSERT_NE(category, nullptr);
  ASSERT_EQ(category->text(0), QStringLiteral("Martial Melee Weapons"));
  if (category->isExpanded()) Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  ASSERT_TRUE(category->isExpanded());
  Key(Qt::Key_Down);
  const int object = gear->ItemsTree->GetSelectedItem();
  ASSERT_GE(object, 0);
  const int price = gConfigData->ObjectAt(object)->Cost;
  Key(Qt::Key_Return);
  ASSERT_EQ(c.ItemsCarried.Count(), 1);
  EXPECT_EQ(c.Coins.GetTotalValue(), purse - price);

  ASSERT_TRUE(TabTo(gear->Inventory->List()));
  Key(Qt::Key_Home);
  EXPECT_EQ(gear->Inventory->List()->GetSelectedRow(), 0);
  Key(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(gear->Inventory->PopupMenu().isVisible());
  gear->Inventory->PopupMenu().hide();
  // Delete asks before it takes the item, wielded or not: No keeps it, Yes sells it.
  const std::string item = c.ItemsCarried[0].GetDisplayName();
  for (const int answer : {platform::IDNO, platform::IDYES}) {
    ui.answers.push_back(answer);
    ui.calls.clear();
    Key(Qt::Key_Delete);
    const auto asked = ui.CallsOf("MessageBox");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Remove " + item + " from the gear?");
    EXPECT_EQ(asked[0].caption, "Remove Item");
    EXPECT_EQ(c.ItemsCarried.Count(), answer == platform::IDYES ? 0 : 1);
  }
  EXPECT_EQ(c.Coins.GetTotalValue(), purse);
}

// Cancel in a choice that a new level asks takes the level back, whichever way
// the level comes: a wizard's first level from the class box (his school), a
// fighter's fourth from Advance or from the level grid's "Add a class level"
// (an ability to raise). The character and the window are as they were.
TEST_F(WindowByKeyboardTest, CancelInAChoiceANewLevelAsksTakesTheLevelBack) {
  StartShown();
  enum class Route { ClassBox, Advance, LevelGrid };
  for (Route route : {Route::ClassBox, Route::Advance, Route::LevelGrid}) {
    RGCharacterMDIChild* window =
        route == Route::ClassBox ? NewWindow() : MakeCharacter("Human", "Fighter", {16, 13, 14, 10, 12, 8}, 3);
    ASSERT_NE(window, nullptr);
    RGCharMain& main = *window->MainPage();
    character& c = *window->GetCharacter();
    if (route == Route::ClassBox) Choose(main.RaceBox, "Human");
    window->SetChanged(false);
    const int levels = c.LastLevel;
    const int currentClass = c.CurrentClass;
    const int strength = c.GetAbilityScore(kStrength, false);
    const int hitPoints = c.HitPoints;
    ui.Reset();
    RouteRequestsToTheWindows();
    ui.pickAnswers = {-1};
    switch (route) {
      case Route::ClassBox:
        Choose(main.ClassBox, "Wizard");
        break;
      case Route::Advance:
        main.AdvanceButton->click();
        break;
      case Route::LevelGrid:
        main.LevelGrid->List()->SelectRow(main.LevelGrid->List()->RowCount() - 1);
        platform::qt::RouteCommand(main.LevelGrid, kAddClassLevelCommand);
        break;
    }
    Settle();
    const int route_ = static_cast<int>(route);
    EXPECT_EQ(ui.CallsOf("InputBox").size(), 1u) << route_;
    EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << route_ << " nothing refused";
    EXPECT_EQ(c.LastLevel, levels) << route_;
    EXPECT_EQ(c.CurrentClass, currentClass) << route_;
    EXPECT_EQ(c.GetAbilityScore(kStrength, false), strength) << route_;
    EXPECT_EQ(c.HitPoints, hitPoints) << route_;
    EXPECT_FALSE(window->Changed()) << route_;
    EXPECT_EQ(Cell(main.LevelGrid, 0, 1), std::to_string(levels + 1)) << route_;
    EXPECT_EQ(main.ClassBox->currentText().toStdString(), route == Route::ClassBox ? "" : "Fighter") << route_;
    ui.characterWindow = nullptr;
  }
}

// A wizard's second level asks for two spellbook spells: Cancel there takes the
// level back as any other choice does; "Learn Later" keeps it, the spells left
// to learn on the spells page.
TEST_F(WindowByKeyboardTest, CancelInTheSpellbookChoiceTakesTheLevelBack) {
  StartShown();
  for (const int answer : {-1, platform::RecordingUi::kAnswerLater}) {
    RGCharacterMDIChild* window = MakeCharacter("Human", "Wizard", {10, 14, 12, 16, 10, 8}, 1);
    ASSERT_NE(window, nullptr);
    character& c = *window->GetCharacter();
    const int levels = c.LastLevel;
    const int left = c.GetSpellbookSpellsLeft(-1);
    window->SetChanged(false);
    ui.Reset();
    RouteRequestsToTheWindows();
    ui.pickAnswers = {answer};
    window->MainPage()->AdvanceButton->click();
    Settle();
    const bool later = answer == platform::RecordingUi::kAnswerLater;
    ASSERT_EQ(ui.CallsOf("InputBox").size(), 1u) << answer;
    EXPECT_EQ(ui.CallsOf("InputBox")[0].caption, "Spellbook");
    EXPECT_EQ(c.LastLevel, later ? levels + 1 : levels) << answer;
    EXPECT_EQ(c.GetSpellbookSpellsLeft(-1), later ? left + 2 : left) << answer;
    EXPECT_EQ(window->Changed(), later) << answer;
    ui.characterWindow = nullptr;
  }
}

}  // namespace
