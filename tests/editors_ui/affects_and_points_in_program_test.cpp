// In the running program on the shipped rules: an enhancement to Strength added
// to a worn item's affects, and a custom point with its method given to a class,
// each made in the configuration editor, reaching characters, and both kept
// through a save of the rules and a new start.
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "chargen/ui/custom_point_edit.h"
#include "chargen/ui/method_edit.h"
#include "charwindow/char_point_grid.h"
#include "charwindow/character_ids.h"
#include "controls/command_menu.h"
#include "controls/grid_messages.h"
#include "editors/affect_cells.h"
#include "editors/ui/affects_edit.h"
#include "editors/ui/affects_grid.h"
#include "platform/qt/command_router.h"
#include "rules/experience_and_loads.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/editors_ui/cell_drop_down.h"

namespace {

// The fixture works the running program through its own menu commands, editor tree and grid
// messages, then builds characters from the edited rules. The `editor` field carries the
// configuration window from one helper to the next, so OpenCharacterConfiguration has to run
// before Find or Select.
class AffectsAndPointsInProgramTest : public CharacterWindowTest {
 protected:
  // Configuration > Character Info..., as the menu gives it.
  TCampaignMDIChild& OpenCharacterConfiguration() {
    Run(resources::CM_EDITCHARACTERCONFIG);
    Settle();
    // The configuration window is taken to be whichever MDI child is active once the command has
    // settled; a child of any other kind leaves `editor` null and fails the expectation.
    QMdiSubWindow* sub = Client().activeSubWindow();
    editor = sub ? dynamic_cast<TCampaignMDIChild*>(sub->widget()) : nullptr;
    EXPECT_NE(editor, nullptr);
    return *editor;
  }
  RGTreeItem* Find(const std::string& label, RGTreeItem* under = nullptr) {
    RGEditorTree& tree = editor->Editor().Tree.Tree;
    RGTreeItem* found = nullptr;
    // SearchSubtree fills `found` through its reference. Giving `under` confines the search, so
    // the "Affects" under "Signet Ring" is found rather than the first "Affects" anywhere in the
    // tree.
    return tree.SearchSubtree(under ? under : tree.Root(), found, &label, nullptr) ? found : nullptr;
  }
  template <class Page>
  Page* Select(RGTreeItem* item, const char* pageId) {
    EXPECT_NE(item, nullptr);
    editor->Editor().Tree.Tree.Select(item);
    Settle();
    // Selecting a tree item is what makes the page host show a page. The page is then fetched by
    // its id and must be visible, so a wrong id, or a selection that shows some other page, fails
    // here.
    auto* page = dynamic_cast<Page*>(editor->PageHost()->Page(pageId));
    EXPECT_TRUE(page && page->isVisible()) << pageId;
    return page;
  }
  // Chooses the command from the grid's popup menu, as a right click offers it.
  static void Choose(controls::RGGridControl& grid, int command) {
    // The ASSERT returns only from this static helper, so a missing command stops the helper but
    // not the calling test.
    QAction* action = controls::FindCommand(grid.PopupMenu(), command);
    ASSERT_NE(action, nullptr);
    action->trigger();
    Settle();
  }
  void ChooseInCell(controls::RGGridControl& grid, int row, int column, bool sorted, const QString& text) {
    // The combo is opened straight on the cell rather than by clicking into it; the shared
    // drop-down helper then picks the entry by its text.
    ChooseInCellDropDown(grid.List()->OpenComboEditor(row, column, sorted), text, app->MainWindow());
  }
  // The editor ends by giving the focus back to the list, so the window must be the active one.
  void TypeInCell(controls::RGGridControl& grid, int row, int column, const QString& text) {
    QApplication::setActiveWindow(app->MainWindow());
    grid.List()->SelectRow(row);
    // A cell offers either a text editor or a spin editor. The text one is tried first and the
    // spin one only when it is null, which lets number cells such as the affect's Value be typed
    // into as well.
    QWidget* editor = grid.List()->OpenTextEditor(row, column);
    if (!editor) editor = grid.List()->OpenSpinEditor(row, column);
    ASSERT_NE(editor, nullptr) << row << "," << column;
    // Selecting everything first makes the typed text replace the cell's value; "3" typed over "0"
    // gives 3, not "03".
    if (auto* line = dynamic_cast<QLineEdit*>(editor)) line->selectAll();
    if (auto* spin = dynamic_cast<QAbstractSpinBox*>(editor)) spin->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
  }
  static void Activate(controls::RGGridControl& grid, int row, int column) {
    // A cell activation is sent as the grid message, with row and column packed into one value, so
    // the Target cell's pick question opens without any mouse events.
    platform::qt::SendMessage(&grid, controls::RGM_CELLACTIVATE, controls::kGridListId, controls::PackCell(row, column));
    Settle();
  }
  void SaveRulesAndStartAgain() {
    // The count taken before the save lets the check after it prove that the save raised no
    // message box.
    const std::size_t boxes = ui.CallsOf("MessageBox").size();
    Run(resources::CM_SAVECONFIG);
    Settle();
    EXPECT_FALSE(gConfigData->Changed);
    EXPECT_EQ(ui.CallsOf("MessageBox").size(), boxes);
    editor = nullptr;
    // The editor pointer is cleared first because its window goes away with the program. The new
    // start then has to read back the rules that were saved.
    app.reset();
    ui.Reset();
    StartShown();
  }
  // A fighter 5 carrying the object, worn, and a longsword in the main hand.
  std::unique_ptr<character> FighterWearing(const std::string& object) {
    auto fighter = MakeFighterFive("Brom");
    fighter->AddItem(gConfigData->FindObject("Longsword", false), 1, 1, false);
    // Each item is added at the end, so Count() - 1 is its index, and the equip state is set
    // straight after each add.
    fighter->ItemsCarried.SetEquipState(fighter->ItemsCarried.Count() - 1, kEquipMainHand);
    fighter->AddItem(gConfigData->FindObject(object, false), 1, 1, false);
    fighter->ItemsCarried.SetEquipState(fighter->ItemsCarried.Count() - 1, kEquipWornClothing);
    return fighter;
  }
  struct StrengthFigures {
    int score, attack, damage, heavyLoad;
  };
  static StrengthFigures Figures(character& c) {
    // Weapon index 0 is the longsword, because FighterWearing adds it first.
    const int sword = 0;
    const int score = c.GetAbilityScore(kStrength, true);
    return {score, c.GetWeaponAttackBonus(sword, -1), c.GetWeaponDamageBonus(sword),
            CarryingCapacity(kLoadHeavy, score, c.Size)};
  }

  TCampaignMDIChild* editor = nullptr;
};

TEST_F(AffectsAndPointsInProgramTest, AnEnhancementToStrengthOnAWornItemReachesTheCharacter) {
  StartShown();
  // The baseline comes from a fighter built before any edit, with Strength 16.
  const StrengthFigures before = Figures(*FighterWearing("Signet Ring"));
  EXPECT_EQ(before.score, 16);

  OpenCharacterConfiguration();
  auto* page = Select<RGAffectsEdit>(Find("Affects", Find("Signet Ring")), "AffectsEdit");
  ASSERT_NE(page, nullptr);
  Obj_Data& ring = *gConfigData->ObjectByName("Signet Ring");
  ASSERT_EQ(page->Affects(), &ring.Affects);
  RGAffectsGrid& grid = *page->Grid();
  Choose(grid, CM_ADDAFFECT);
  // The add command appends, so the new affect is the grid's last row.
  const int row = grid.List()->RowCount() - 1;
  ChooseInCell(grid, row, kAffectColType, true, "Stat Modifier");
  // The answer is queued before the Target cell is activated, because the activation asks its pick
  // question straight away.
  ui.pickAnswers = {kStrength};
  Activate(grid, row, kAffectColTarget);
  TypeInCell(grid, row, kAffectColValue, "2");
  ChooseInCell(grid, row, kAffectColStackAs, false, "Enhancement");
  ASSERT_FALSE(ring.Affects.Empty());
  const RGAffect& added = ring.Affects[static_cast<std::size_t>(ring.Affects.Count() - 1)];
  EXPECT_EQ(added.Name, "Strength");
  EXPECT_EQ(added.Type, kAffectStatModifier);
  EXPECT_EQ(added.Value, 2);
  EXPECT_EQ(added.StackAs, "Enhancement");
  EXPECT_TRUE(gConfigData->Changed);

  // Strength 16 becomes 18: +1 to hit and to damage, heavy load 230 lb. becomes 300 lb.
  auto fighter = FighterWearing("Signet Ring");
  const StrengthFigures after = Figures(*fighter);
  EXPECT_EQ(after.score, 18);
  EXPECT_EQ(after.attack, before.attack + 1);
  EXPECT_EQ(after.damage, before.damage + 1);
  EXPECT_EQ(before.heavyLoad, 230);
  EXPECT_EQ(after.heavyLoad, 300);
  RGCharacterMDIChild* window = Client().OpenCharacter(std::move(fighter), "");
  ASSERT_NE(window, nullptr);
  Settle();
  // The character window's stats grid must show the raised score as well, not only the character's
  // own figures.
  EXPECT_EQ(ValueOf(window->MainPage()->StatsGrid, gConfigData->StatAbbrevs[kStrength]), "18");

  SaveRulesAndStartAgain();
  // The score is still 18 after the restart, so the added affect went through the saved rules.
  EXPECT_EQ(Figures(*FighterWearing("Signet Ring")).score, 18);
}

TEST_F(AffectsAndPointsInProgramTest, ACustomPointWithAMethodShowsInTheClassCharactersPointGrid) {
  StartShown();
  OpenCharacterConfiguration();
  auto* points = Select<RGCustomPointEdit>(Find("Custom Points"), "CustomPointEdit");
  ASSERT_NE(points, nullptr);
  Choose(*points->Grid(), CM_ADDCUSTOMPOINT);
  const int row = points->Grid()->List()->RowCount() - 1;
  TypeInCell(*points->Grid(), row, 0, "Fate");
  TypeInCell(*points->Grid(), row, 1, "FT");
  // FindByName gives an index, and a negative one when no point has that name.
  ASSERT_GE(gConfigData->CustomPoints.FindByName("Fate"), 0);

  // The fighter's own methods: 3 points at the first level and 1 at every later one.
  auto* methods = Select<RGMethodEdit>(Find("Custom Point Methods", Find("Fighter")), "MethodEdit");
  ASSERT_NE(methods, nullptr);
  controls::RGDropDownBox* chooser = methods->PointList();
  // The popup is opened and closed around the choice, as a user's pick would do it. The grid then
  // shows the Fate method.
  chooser->showPopup();
  chooser->setCurrentIndex(chooser->findText("Fate"));
  chooser->hidePopup();
  Settle();
  RGMethodGrid& grid = *methods->Grid();
  ASSERT_NE(grid.Method(), nullptr);
  EXPECT_EQ(grid.Method()->Name, "Fate");
  Choose(grid, CM_ADDMETHODROW);
  Choose(grid, CM_ADDMETHODROW);
  // Row 0 gets Modify 3 in column 3. Row 1 gets Levels 1 in column 0 and Modify 1, giving 3 at
  // level 1 and 1 more at each later level. For a fighter 5 that is 3 + 1 + 1 + 1 + 1 = 7.
  TypeInCell(grid, 0, 3, "3");
  TypeInCell(grid, 1, 0, "1");
  TypeInCell(grid, 1, 3, "1");
  class_data& fighterClass = *gConfigData->ClassByName("Fighter", false);
  // The method page edits the Fighter class's own method list, not a copy of it.
  EXPECT_EQ(methods->Methods(), &fighterClass.PointMethods);
  ASSERT_EQ(grid.Method()->Rows.size(), 2u);
  EXPECT_EQ(grid.Method()->Rows[0].Modify, 3);
  EXPECT_EQ(grid.Method()->Rows[1].Levels, 1);
  EXPECT_EQ(grid.Method()->Rows[1].Modify, 1);

  // The same checks run before and after the restart; `when` names the run in any failure message.
  auto check = [this](const char* when) {
    RGCharacterMDIChild* window = Client().OpenCharacter(MakeFighterFive("Brom"), "");
    ASSERT_NE(window, nullptr) << when;
    Settle();
    window->CmMisc();
    Settle();
    RGPage* misc = window->Page(charwindow::kMiscPage);
    ASSERT_TRUE(misc && misc->isVisible()) << when;
    auto* pointGrid = misc->findChild<RGCharPointGrid*>();
    ASSERT_NE(pointGrid, nullptr) << when;
    int fate = -1;
    // The Fate row is looked up by its name, since the grid may also list other points.
    for (int r = 0; r < pointGrid->List()->RowCount(); ++r)
      if (Cell(pointGrid, r, 0) == "Fate") fate = r;
    ASSERT_GE(fate, 0) << when;
    EXPECT_EQ(Cell(pointGrid, fate, 1), "7") << when;  // 3 + 1 + 1 + 1 + 1
    // Columns 2 and 3 hold the gains at the first two levels, 3 and 1.
    EXPECT_EQ(Cell(pointGrid, fate, 2), "3") << when;
    EXPECT_EQ(Cell(pointGrid, fate, 3), "1") << when;
    EXPECT_EQ(Cell(pointGrid, fate, 7), "0") << when;  // no sixth level
  };
  check("after editing");
  SaveRulesAndStartAgain();
  check("after a new start");
}

}  // namespace
