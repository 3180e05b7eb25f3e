// The spells per day, spells known and level progression pages.
#include "editors/ui/class_level_pages.h"

#include "controls/buttons.h"
#include "editors/ui/class_level_grids.h"
#include "tests/editors_ui/class_editor_fixture.h"

namespace {

// Fixture for the spells per day, spells known and level progression pages, all opened for
// "Wizard" unless another class is given.
class ClassLevelPagesTest : public ClassEditorTest {
 protected:
  template <class Page>
  Page& LevelPage(const std::string& pageId, const std::string& child, const std::string& className = "Wizard") {
    auto* page = OpenClassPage<Page>(pageId, className, child);
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // Reads a cell's text through the grid's list window.
  static std::string Cell(controls::RGGridControl& grid, int row, int column) {
    return grid.List()->GetCellText(row, column);
  }
  // A double click on the cell, as the user activates it.
  static void Activate(controls::RGGridControl& grid, int row, int column) {
    controls::RGListWindow* list = grid.List();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, column).center());
  }
  // Right-clicks the centre of the cell on the list's viewport, the grid's second cell gesture
  // next to the double click.
  static void RightClick(controls::RGGridControl& grid, int row, int column) {
    controls::RGListWindow* list = grid.List();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->CellRect(row, column).center());
  }
};

// Row r stands for class level r+1 and column c for spell level c-1; column 0 holds the level
// number. Activating row 2, column 2 sets that cell and every row below it to 0, while the rows
// above stay "--".
TEST_F(ClassLevelPagesTest, SpellTablesRiseAndFallByColumn) {
  auto& page = LevelPage<RGDailySpellPage>("DailySpellPage", "Spells Per Day");
  RGSpellLevelGrid& grid = *page.Grid();
  ASSERT_EQ(grid.List()->RowCount(), 20);
  ASSERT_EQ(grid.List()->ColumnCount(), 11);
  EXPECT_EQ(Cell(grid, 0, 0), "1");
  EXPECT_EQ(Cell(grid, 19, 10), "--");
  // Level 3, spell level 1.
  Activate(grid, 2, 2);
  EXPECT_EQ(Cell(grid, 1, 2), "--");
  EXPECT_EQ(Cell(grid, 2, 2), "0");
  EXPECT_EQ(Cell(grid, 19, 2), "0");
  // The per-day table is indexed by spell level then row, and the edit leaves the known table at
  // -1.
  EXPECT_EQ(Class(1).SpellsPerDay(1, 19), 0);
  EXPECT_EQ(Class(1).SpellsKnown(1, 19), -1);
  // A right click puts "*" in that cell only; the row above keeps "--". Activating the "*" cell
  // then shows "--" again.
  RightClick(grid, 5, 3);
  EXPECT_EQ(Cell(grid, 5, 3), "*");
  EXPECT_EQ(Cell(grid, 4, 3), "--");
  Activate(grid, 5, 3);
  EXPECT_EQ(Cell(grid, 5, 3), "--");
  EXPECT_TRUE(gConfigData->Changed);

  // The same page shows the spells known of the class.
  LevelPage<RGDailySpellPage>("DailySpellPage", "Spells Known");
  // The same grid object is rebound in mode 1, spells known. It shows "--" where the per-day edit
  // wrote 0, because the two tables are kept apart.
  EXPECT_EQ(grid.Mode(), 1);
  EXPECT_EQ(Cell(grid, 19, 2), "--");
  Activate(grid, 0, 1);
  EXPECT_EQ(Class(1).SpellsKnown(0, 0), 0);
  EXPECT_EQ(Class(1).SpellsPerDay(0, 0), -1);
  // Column 0 is no table.
  Activate(grid, 0, 0);
  RightClick(grid, 0, 0);
  EXPECT_EQ(Cell(grid, 0, 0), "1");
}

// Grid column c shows progression index c-1: 1 is base attack, then Fort, Ref and Will. Activating
// row 4, column 3 stores 0 at ProgressionAt(4, 2).
TEST_F(ClassLevelPagesTest, ProgressionColumnsAndStandardChoices) {
  auto& page = LevelPage<RGProgressPage>("ProgressPage", "Level Progress");
  RGProgressGrid& grid = *page.Grid();
  ASSERT_EQ(grid.List()->ColumnCount(), 5);
  EXPECT_EQ(grid.List()->headerItem()->text(2), QStringLiteral("Fort"));
  EXPECT_EQ(Cell(grid, 0, 1), "-1");
  RightClick(grid, 0, 1);
  EXPECT_EQ(Cell(grid, 0, 1), "-1");
  Activate(grid, 4, 3);
  EXPECT_EQ(Cell(grid, 4, 3), "0");
  EXPECT_EQ(Class(1).ProgressionAt(4, 2), 0);
  EXPECT_TRUE(gConfigData->Changed);

  // Answer 1 picks "Average" from the BAB choices, which makes level 20 (row 19) show 15.
  ui.pickAnswers = {1};  // "Average"
  QTest::mouseClick(page.BaseAttackButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().caption, "Set Base Attack");
  EXPECT_EQ(ui.calls.back().text, "Choose Standard BAB:");
  EXPECT_EQ(ui.calls.back().items, (std::vector<std::string>{"Strongest", "Average", "Weakest"}));
  EXPECT_EQ(Cell(grid, 19, 1), "15");
  EXPECT_TRUE(gConfigData->Changed);

  // The first answer picks the Will save and the second picks index 2 of that save's list, which
  // is "Average" because this list is ordered Strongest, Weakest, Average.
  ui.pickAnswers = {2, 2};  // the Will save, "Average"
  QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().caption, "Set Saving Throw");
  EXPECT_EQ(ui.calls.back().text, "Choose Standard Will Save:");
  EXPECT_EQ(ui.calls.back().items, (std::vector<std::string>{"Strongest", "Weakest", "Average"}));
  EXPECT_EQ(Cell(grid, 19, 4), "9");
  EXPECT_EQ(Class(1).ProgressionAt(19, 3), 9);
  // Reflex is chosen, then the standard is cancelled, so the stored Ref value at row 19 stays 0.
  ui.pickAnswers = {1, -1};  // the Reflex save, then Cancel
  QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().text, "Choose Standard Ref Save:");
  EXPECT_EQ(Class(1).ProgressionAt(19, 2), 0);
}

// With Progressions cut to two rows the class holds only base attack and Fort. The Ref and Will
// cells show empty text, and neither cell gestures nor a Will standard add a row or mark a change.
TEST_F(ClassLevelPagesTest, ASaveTheClassHoldsNoRowForIsLeftAlone) {
  Class(0).Progressions.resize(2);
  auto& page = LevelPage<RGProgressPage>("ProgressPage", "Level Progress", "Fighter");
  RGProgressGrid& grid = *page.Grid();
  EXPECT_EQ(Cell(grid, 0, 2), "-1");
  EXPECT_EQ(Cell(grid, 0, 3), "");
  Activate(grid, 0, 3);
  RightClick(grid, 0, 4);
  ui.pickAnswers = {2, 0};
  QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
  EXPECT_EQ(Class(0).ProgressionRowCount(), 2);
  EXPECT_EQ(Cell(grid, 0, 3), "");
  EXPECT_FALSE(gConfigData->Changed);
}

// The page is obtained from the host without selecting a tree item, then unbound. Both commands
// return without any question and the grid has no rows.
TEST_F(ClassLevelPagesTest, AnUnboundPageIgnoresItsCommands) {
  OpenConfigurationWindow();
  auto* page = dynamic_cast<RGProgressPage*>(window->PageHost()->Obtain("ProgressPage"));
  ASSERT_NE(page, nullptr);
  page->SetItem(nullptr);
  page->CmBaseAttack();
  page->CmSave();
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_EQ(page->Grid()->List()->RowCount(), 0);
}

}  // namespace
