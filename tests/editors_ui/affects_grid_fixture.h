#pragma once
// The affects page in a configuration editor window over a small configuration,
// and the user's ways with an affects grid: clicks into cells, typing, the
// drop-downs, double clicks, the popup menu and the column headers.
#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/affects.h"
#include "controls/command_menu.h"
#include "controls/list_editors.h"
#include "controls/list_window.h"
#include "editors/affect_cells.h"
#include "editors/ui/affects_edit.h"
#include "editors/ui/affects_grid.h"
#include "tests/campaign_ui/window_fixture.h"
#include "tests/editors_ui/cell_drop_down.h"

class AffectsGridTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    TConfigData& c = *gConfigData;
    c.BonusTypes.FillDefaults();
    c.StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    c.StatAbbrevs = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
    c.Feats.Add(FeatData("Alertness"));
  }

  static RGAffect Affect(const std::string& name, int type, int value, int level = 0) {
    RGAffect affect(name);
    affect.Type = type;
    affect.Value = value;
    affect.Level = level;
    affect.StackAs = "Standard";
    return affect;
  }

  // Opens the window in "Character Configuration" and shows the item's affects.
  RGAffectsGrid& ShowAffects(const std::string& label) {
    if (!window) Open(1);
    EXPECT_TRUE(Click(label)) << label;
    page = dynamic_cast<RGAffectsEdit*>(window->PageHost()->Page("AffectsEdit"));
    EXPECT_NE(page, nullptr);
    return *page->Grid();
  }
  // The page's grid, or the grid of another window the test set in `otherGrid`.
  RGAffectsGrid& Grid() { return otherGrid ? *otherGrid : *page->Grid(); }
  controls::RGListWindow& List() { return *Grid().List(); }

  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::string Cell(int row, int column) { return List().GetCellText(row, column); }
  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < List().RowCount(); ++row) texts.push_back(Cell(row, column));
    return texts;
  }
  // The cell's middle, scrolled into view (the wide columns push the last ones out).
  QPoint CellPoint(int row, int column) {
    List().scrollToItem(List().topLevelItem(row));
    List().horizontalScrollBar()->setValue(List().header()->sectionPosition(column));
    return List().CellRect(row, column).center();
  }
  void ClickCell(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(List().viewport(), Qt::LeftButton, modifiers, CellPoint(row, column));
    Settle();
  }
  // A double click as the window system delivers it, on a row not yet selected
  // (on the selected row the first click already acts on the cell). The window
  // is made wide enough to show every column, so that selecting scrolls nothing.
  void DoubleClickCell(int row, int column) {
    if (window->width() < 1800) window->resize(1800, window->height());
    Settle();
    List().clearSelection();
    const QPoint at = CellPoint(row, column);
    QWidget* viewport = List().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    Settle();
  }
  // Clicks into the cell of the selected row, selecting the row first when it is not.
  void ClickIntoSelectedRow(int row, int column) {
    QTreeWidgetItem* item = List().topLevelItem(row);
    if (!item || !item->isSelected() || List().currentItem() != item) ClickCell(row, column);
    ClickCell(row, column);
  }
  // Clicks into the cell of the selected row and types into its text or number editor.
  void TypeIntoCell(int row, int column, const QString& text) {
    ClickIntoSelectedRow(row, column);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(dynamic_cast<QLineEdit*>(editor) || dynamic_cast<QAbstractSpinBox*>(editor)) << row << "," << column;
    if (auto* line = dynamic_cast<QLineEdit*>(editor)) line->selectAll();
    if (auto* spin = dynamic_cast<QAbstractSpinBox*>(editor)) spin->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
  }
  // Opens the cell's drop-down; the caller picks with ChooseInDropDown.
  controls::RGListCombo* OpenDropDown(int row, int column) {
    ClickIntoSelectedRow(row, column);
    return List().ComboEditor();
  }
  void ChooseInDropDown(controls::RGListCombo* combo, const QString& text) {
    ChooseInCellDropDown(combo, text, window.get());
  }
  // Right-clicks the row (or the empty list below the rows for -1) and answers
  // whether the popup offers the command enabled.
  bool Offered(int command, int row = -1) {
    const QPoint at = row >= 0 ? CellPoint(row, 0) : QPoint(10, List().viewport()->height() - 5);
    QTest::mouseClick(List().viewport(), Qt::RightButton, {}, at);
    QAction* action = controls::FindCommand(Grid().PopupMenu(), command);
    const bool enabled = action && action->isEnabled();
    Grid().PopupMenu().hide();
    Settle();
    // The menu took the activation; closing it gives it back, as on a real screen.
    QApplication::setActiveWindow(window.get());
    return enabled;
  }
  // Right-clicks the row and chooses the command from the popup menu.
  void Choose(int command, int row = -1) {
    ASSERT_TRUE(Offered(command, row)) << command;
    controls::FindCommand(Grid().PopupMenu(), command)->trigger();
    Settle();
  }
  void ClickHeader(int column) {
    QHeaderView* header = List().header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    Settle();
  }

  RGAffectsEdit* page = nullptr;
  RGAffectsGrid* otherGrid = nullptr;
};
