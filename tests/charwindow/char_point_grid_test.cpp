// The character point grid: a character's custom points by level, adjusted by
// hand where the definition allows it.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "chargen/character_points.h"
#include "chargen/custom_points.h"
#include "charwindow/char_point_grid.h"
#include "controls/list_editors.h"
#include "rules/config_data.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

// Defines Fate (0 to 10, activated, hand-adjustable) and Mana (-1000 to 1000, activated only),
// plus one character point per definition in that order. The grid sits on a shown, active page so
// clicks and keys reach it.
class CharPointGridTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
    Define("Fate", 0, 10, RGCustomPoint::kActivated | RGCustomPoint::kUserAdjust);
    Define("Mana", -1000, 1000, RGCustomPoint::kActivated);
    for (const char* name : {"Fate", "Mana"}) {
      RGCharacterPoint point;
      point.Name = name;
      points.Add(point);
    }
    page = std::make_unique<QWidget>();
    page->resize(600, 300);
    grid = new RGCharPointGrid(page.get(), -1, 0, 0, 580, 280);
    // Points are set before FillList, which builds the rows from them; tests call FillList again
    // after changing values.
    grid->SetPoints(&points);
    grid->FillList();
    page->show();
    QApplication::setActiveWindow(page.get());
    // The page must be active for focusWidget to report the spin editor that OpenCell looks for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
  }
  void TearDown() override {
    page.reset();
    VellumarTest::TearDown();
  }
  // Appends to the global definitions; the grid finds a point's definition by its name.
  static void Define(const std::string& name, int minimum, int maximum, int flags) {
    RGCustomPoint point;
    point.Name = name;
    point.Minimum = minimum;
    point.Maximum = maximum;
    point.Flags = flags;
    gConfigData->CustomPoints.Items.push_back(point);
  }
  std::string Cell(int row, int column) { return grid->List()->GetCellText(row, column); }
  // Scrolls the row into view and the column to the left edge first, since columns far to the
  // right, up to L70, lie beyond the grid's width.
  QPoint CellPoint(int row, int column) {
    grid->List()->scrollToItem(grid->List()->topLevelItem(row));
    grid->List()->horizontalScrollBar()->setValue(grid->List()->header()->sectionPosition(column));
    return grid->List()->CellRect(row, column).center();
  }
  // Selects the row and clicks the cell again: the number editor when the cell has one.
  QSpinBox* OpenCell(int row, int column) {
    // The first click selects the row and the second opens the editor. The result is nullptr when
    // the focused widget is not a spin box.
    for (int i = 0; i < 2; ++i) {
      QTest::mouseClick(grid->List()->viewport(), Qt::LeftButton, {}, CellPoint(row, column));
      QCoreApplication::processEvents();
    }
    return dynamic_cast<QSpinBox*>(QApplication::focusWidget());
  }
  void Type(QSpinBox* spin, const QString& text) {
    // Selecting all makes the typed text replace the value, and Return commits it.
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  RGCharacterPoints points;
  std::unique_ptr<QWidget> page;
  RGCharPointGrid* grid = nullptr;
};

TEST_F(CharPointGridTest, EveryPointHasARowWithItsTotalAndSeventyLevels) {
  // Column 0 is the name, 1 the total, and 2 to 71 are levels L1 to L70, so column 2 is level
  // index 0.
  points.Items[0].SetRoll(0, 4);
  points.Items[0].SetAdjustment(1, 2);  // not rolled: shown, but not in the total
  grid->FillList();
  ASSERT_EQ(grid->List()->RowCount(), 2);
  ASSERT_EQ(grid->List()->ColumnCount(), 72);
  EXPECT_EQ(grid->List()->headerItem()->text(2).toStdString(), "L1");
  EXPECT_EQ(grid->List()->headerItem()->text(71).toStdString(), "L70");
  EXPECT_EQ(Cell(0, 0), "Fate");
  EXPECT_EQ(Cell(0, 1), "4");
  EXPECT_EQ(Cell(0, 2), "4");
  EXPECT_EQ(Cell(0, 3), "2");
  EXPECT_EQ(Cell(1, 2), "0");
}

TEST_F(CharPointGridTest, OnlyHandAdjustablePointsOpenALevelEditor) {
  // Column 4 is L3; the name and total columns never get an editor.
  EXPECT_EQ(grid->GetCellEditor(1, 4), controls::kNoEditor);  // Mana lacks User Adjust
  EXPECT_EQ(grid->GetCellEditor(0, 0), controls::kNoEditor);
  EXPECT_EQ(grid->GetCellEditor(0, 1), controls::kNoEditor);
  EXPECT_EQ(grid->GetCellEditor(0, 4), controls::kSpinEditor);
  points.Items[0].Name = "Gone";  // a point whose definition was removed
  EXPECT_EQ(grid->GetCellEditor(0, 4), controls::kNoEditor);
}

TEST_F(CharPointGridTest, ALevelTypedInBecomesItsValueAndTheTotalFollows) {
  // Typing 7 over a roll of 4 at L3 stores an adjustment of 7 - 4 = 3, and the total follows to 7.
  points.Items[0].SetRoll(2, 4);
  grid->FillList();
  QSpinBox* spin = OpenCell(0, 4);  // L3
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(static_cast<controls::RGListSpinner*>(spin)->Range().minimum.value_or(-99999), 0);
  EXPECT_EQ(static_cast<controls::RGListSpinner*>(spin)->Range().maximum.value_or(-99999), 10);
  EXPECT_EQ(spin->value(), 4);
  Type(spin, "7");
  EXPECT_EQ(points.Items[0].Adjustment(2), 3);
  EXPECT_EQ(Cell(0, 4), "7");
  EXPECT_EQ(Cell(0, 1), "7");

  // An emptied cell makes the level 0.
  grid->EvEndLabelEdit([&] {
    controls::NMLVDISPINFO info;
    info.item.iItem = 0;
    info.item.iSubItem = 4;
    info.item.pszText = "";
    return info;
  }());
  EXPECT_EQ(points.Items[0].GetValue(2), 0);
  EXPECT_EQ(Cell(0, 4), "0");
  EXPECT_EQ(Cell(0, 1), "0");
}

// With Mana adjustable and rolled 9, sorting by total puts Mana first after the second click. An
// edit in row 0 must then change Items[1], not Items[0].
TEST_F(CharPointGridTest, AfterSortingByTotalAnEditReachesThePointShown) {
  gConfigData->CustomPoints.Items[1].Flags |= RGCustomPoint::kUserAdjust;
  points.Items[1].SetRoll(0, 9);
  grid->FillList();
  QHeaderView* header = grid->List()->header();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
  EXPECT_FALSE(grid->SortedAscending());  // the first click sorts descending: the lowest total first
  EXPECT_EQ(Cell(0, 0), "Fate");
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
  ASSERT_EQ(Cell(0, 0), "Mana");
  QSpinBox* spin = OpenCell(0, 2);
  ASSERT_NE(spin, nullptr);
  Type(spin, "5");
  EXPECT_EQ(points.Items[1].GetValue(0), 5);
  EXPECT_EQ(points.Items[0].GetValue(0), 0);
}

}  // namespace

// A definition without kActivated gives its point no row, even when the point holds an adjustment.
TEST_F(CharPointGridTest, APointTheRulesSwitchOffHasNoRow) {
  Define("Ability Points", -1000, 1000, RGCustomPoint::kOpenContent);
  RGCharacterPoint off;
  off.Name = "Ability Points";
  off.SetAdjustment(0, -12);  // spent far beyond what it never gave
  points.Add(off);
  grid->FillList();
  ASSERT_EQ(grid->List()->RowCount(), 2);
  EXPECT_EQ(Cell(0, 0), "Fate");
  EXPECT_EQ(Cell(1, 0), "Mana");
}
