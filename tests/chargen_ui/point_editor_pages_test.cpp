// The custom point editor and the point method editor in the configuration
// editor window.
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "chargen/custom_points.h"
#include "chargen/method_row_cells.h"
#include "chargen/point_methods.h"
#include "chargen/ui/custom_point_edit.h"
#include "chargen/ui/method_edit.h"
#include "controls/command_menu.h"
#include "controls/drop_down_box.h"
#include "controls/grid_messages.h"
#include "controls/list_editors.h"
#include "rules/class_data.h"
#include "tests/campaign_ui/window_fixture.h"
#include "tests/support_ui/open_question_ui.h"

namespace {

// Fixture on the campaign configuration window. Three stat names are set before each test. The
// helpers open a page by clicking its tree label and drive its grid with real mouse and key events
// at cell positions.
class PointEditorPagesTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    gConfigData->StatNames = {"Strength", "Dexterity", "Constitution"};
  }
  // Settle runs pending events and then the posted deferred deletes, so widgets closed by
  // deleteLater, such as cell editors, are gone before the next check.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <class Page>
  Page& Show(const std::string& id, const std::string& label) {
    // The window is opened only on first use, so several Show calls in one test share it.
    if (!window) Open(1);
    EXPECT_TRUE(Click(label)) << label;
    // The page is looked up by its id in the page host. It must be of the asked type and visible
    // after the click.
    auto* shown = dynamic_cast<Page*>(window->PageHost()->Page(id));
    EXPECT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    return *shown;
  }
  // Row collects the text of every column of one row, in column order, so a whole row can be
  // compared at once.
  static std::vector<std::string> Row(controls::RGGridControl& grid, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < grid.List()->ColumnCount(); ++column)
      cells.push_back(grid.List()->GetCellText(row, column));
    return cells;
  }
  // The cell's middle, scrolled into view.
  static QPoint CellPoint(controls::RGGridControl& grid, int row, int column) {
    // The list scrolls to the row and then horizontally to the column's start, so the returned
    // centre lies inside the viewport even for columns off to the right.
    grid.List()->scrollToItem(grid.List()->topLevelItem(row));
    grid.List()->horizontalScrollBar()->setValue(grid.List()->header()->sectionPosition(column));
    return grid.List()->CellRect(row, column).center();
  }
  static void ClickCell(controls::RGGridControl& grid, int row, int column) {
    QTest::mouseClick(grid.List()->viewport(), Qt::LeftButton, {}, CellPoint(grid, row, column));
    Settle();
  }
  // Clicks into the cell of the selected row (selecting the row first when it is
  // not) and types into its text or number editor.
  void TypeIntoCell(controls::RGGridControl& grid, int row, int column, const QString& text) {
    QTreeWidgetItem* item = grid.List()->topLevelItem(row);
    // The first click selects the row when it is not both selected and current. The click after
    // it, into the selected row, is the one that opens the cell's editor.
    if (!item || !item->isSelected() || grid.List()->currentItem() != item) ClickCell(grid, row, column);
    ClickCell(grid, row, column);
    // The open editor is the focus widget, and it must be a line edit or a spin box. Its text is
    // selected so the typed text replaces the old value, and Return commits it.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(dynamic_cast<QLineEdit*>(editor) || dynamic_cast<QAbstractSpinBox*>(editor));
    if (auto* line = dynamic_cast<QLineEdit*>(editor)) line->selectAll();
    if (auto* spin = dynamic_cast<QAbstractSpinBox*>(editor)) spin->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
  }
  // Right-clicks the row (the empty list below the rows for -1) and chooses the
  // command from the grid's popup menu.
  void Choose(controls::RGGridControl& grid, int command, int row = -1) {
    // For row -1 the point lies 10 pixels in and 5 above the viewport's bottom, which is below the
    // rows when the list is short.
    const QPoint at = row >= 0 ? CellPoint(grid, row, 0) : QPoint(10, grid.List()->viewport()->height() - 5);
    QTest::mouseClick(grid.List()->viewport(), Qt::RightButton, {}, at);
    QAction* action = controls::FindCommand(grid.PopupMenu(), command);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(grid.PopupMenu().isVisible());
    // The menu is hidden before the action runs, as choosing an item from it would close it.
    grid.PopupMenu().hide();
    action->trigger();
    Settle();
    // The menu took the activation; closing it gives it back, as on a real screen.
    QApplication::setActiveWindow(window.get());
  }
  static void ClickHeader(controls::RGGridControl& grid, int column) {
    QHeaderView* header = grid.List()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    Settle();
  }
  // Point builds a definition with only a name and flags; the flags default to activated.
  static RGCustomPoint Point(const std::string& name, int flags = RGCustomPoint::kActivated) {
    RGCustomPoint point;
    point.Name = name;
    point.Flags = flags;
    return point;
  }
};

TEST_F(PointEditorPagesTest, AddingAPointShowsItsDefaultsAndTellsEveryWindow) {
  RGCustomPointEdit& page = Show<RGCustomPointEdit>("CustomPointEdit", "Custom Points");
  RGCustomPointGrid& grid = *page.Grid();
  EXPECT_EQ(grid.Points(), &gConfigData->CustomPoints);
  // The count is taken before the add, so exactly one notice to the other windows is expected from
  // it.
  const int refreshes = ui.configChangedCount;
  Choose(grid, CM_ADDCUSTOMPOINT);
  ASSERT_EQ(grid.List()->RowCount(), 1);
  EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"New Point", "NP", "Vellumar", "-1000", "1000", "No", "Yes", "Yes",
                                                    "No", "No"}));
  EXPECT_TRUE(gConfigData->Changed);
  EXPECT_EQ(ui.configChangedCount, refreshes + 1);

  // Typed cells and flags change the definition and nothing else.
  gConfigData->Changed = false;
  TypeIntoCell(grid, 0, 0, "Fate");
  TypeIntoCell(grid, 0, 3, "12");
  EXPECT_EQ(gConfigData->CustomPoints.Items[0].Name, "Fate");
  EXPECT_EQ(gConfigData->CustomPoints.Items[0].Minimum, 12);
  // Each click into a cell of the selected row that has no editor flips its Yes or No. Two clicks
  // bring Life back, so the flags equal a default point's.
  ClickCell(grid, 0, 8);  // Life, a cell without editor of the selected row
  EXPECT_EQ(grid.List()->GetCellText(0, 8), "Yes");
  ClickCell(grid, 0, 8);
  EXPECT_EQ(grid.List()->GetCellText(0, 8), "No");
  EXPECT_EQ(gConfigData->CustomPoints.Items[0].Flags, RGCustomPoint().Flags);
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(PointEditorPagesTest, AfterSortingEveryActionReachesTheDefinitionShown) {
  RGCustomPoints& points = gConfigData->CustomPoints;
  // Two points share the name "Fate", and only the second gets an abbreviation, so the tests can
  // tell which one an action reaches.
  points.Items = {Point("Mana"), Point("action"), Point("Fate"), Point("Fate")};
  points.Items[3].Abbreviation = "Second";
  RGCustomPointGrid& grid = *Show<RGCustomPointEdit>("CustomPointEdit", "Custom Points").Grid();
  ClickHeader(grid, 0);  // descending first: Z to A
  EXPECT_FALSE(grid.SortedAscending());
  // The second click sorts ascending without regard to case: action, Fate, Fate, Mana. Grid row 0
  // is therefore Items[1] and row 2 is Items[3].
  ClickHeader(grid, 0);
  ASSERT_EQ(grid.List()->GetCellText(0, 0), "action");
  ASSERT_EQ(grid.List()->GetCellText(2, 1), "Second");  // the second "Fate" stays after the first

  TypeIntoCell(grid, 2, 2, "Lore Book");
  EXPECT_EQ(points.Items[3].Source, "Lore Book");  // the very row, not the first of its name
  EXPECT_EQ(points.Items[2].Source, "Vellumar");
  ClickCell(grid, 0, 9);
  ClickCell(grid, 0, 9);  // the second click, into the selected row, switches the flag
  EXPECT_TRUE(points.Items[1].Has(RGCustomPoint::kDefense));

  ClickCell(grid, 2, 9);  // selects the second "Fate"
  Choose(grid, CM_REMOVECUSTOMPOINT, 2);
  ASSERT_EQ(points.Count(), 3);
  // After the second "Fate" (Items[3]) is removed, Items[2] is the first one, whose abbreviation
  // is still the default "NP".
  EXPECT_EQ(points.Items[2].Abbreviation, "NP");

  // With no row selected, Remove from the menu deletes nothing.
  grid.List()->clearSelection();
  Choose(grid, CM_REMOVECUSTOMPOINT);
  EXPECT_EQ(points.Count(), 3);
}

// Delete takes the definition of the selected row. Afterwards the grid shows
// what remains, as a grid shown afresh does, and nothing is selected: a second
// Delete takes nothing the user did not choose.
TEST_F(PointEditorPagesTest, DeleteLeavesTheRemainingPointsShownAndNothingSelected) {
  RGCustomPoints& points = gConfigData->CustomPoints;
  points.Items = {Point("Fate"), Point("Mana"), Point("Luck")};
  RGCustomPointGrid& grid = *Show<RGCustomPointEdit>("CustomPointEdit", "Custom Points").Grid();
  ClickCell(grid, 1, 0);
  ASSERT_EQ(grid.List()->GetSelectedRow(), 1);
  QTest::keyClick(grid.List(), Qt::Key_Delete);
  Settle();
  ASSERT_EQ(points.Count(), 2);
  EXPECT_EQ(points.Items[0].Name, "Fate");
  EXPECT_EQ(points.Items[1].Name, "Luck");
  ASSERT_EQ(grid.List()->RowCount(), 2);
  EXPECT_EQ(grid.List()->GetCellText(0, 0), "Fate");
  EXPECT_EQ(grid.List()->GetCellText(1, 0), "Luck");
  EXPECT_TRUE(grid.List()->GetSelectedRows().empty());
  EXPECT_TRUE(grid.List()->selectionModel()->selectedIndexes().empty());
  // Focus is cleared before each grab so that a focus frame does not make the two pictures differ.
  grid.List()->clearFocus();
  Settle();
  const QImage shown = grid.List()->viewport()->grab().toImage();
  grid.List()->setFocus();

  QTest::keyClick(grid.List(), Qt::Key_Delete);
  Settle();
  EXPECT_EQ(points.Count(), 2);
  EXPECT_EQ(grid.List()->RowCount(), 2);

  // The picture is that of the two points shown afresh.
  grid.List()->clearFocus();
  // Selecting the tree item again shows the page afresh; this is the picture the one after Delete
  // must match.
  window->Editor().Tree.TvnSelChanged(Item("Custom Points"));
  Settle();
  EXPECT_EQ(grid.List()->viewport()->grab().toImage(), shown);
}

TEST_F(PointEditorPagesTest, RowsNeedCustomPointsAndKeepTheirNumbers) {
  RGMethodEdit& page = Show<RGMethodEdit>("MethodEdit", "Custom Point Methods");
  EXPECT_EQ(page.Methods(), &gConfigData->PointMethods);
  EXPECT_TRUE(gConfigData->PointMethods.Empty());
  // With no custom points defined, adding a row only shows the message and adds nothing.
  Choose(*page.Grid(), CM_ADDMETHODROW);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "No Custom Points");

  gConfigData->CustomPoints.Items = {Point("Fate"), Point("Mana")};
  // Shown again once points exist, the page creates one method named after the first point. Doing
  // so leaves the rules unmarked as changed.
  window->Editor().Tree.TvnSelChanged(Item("Custom Point Methods"));  // shown again
  RGMethods& methods = gConfigData->PointMethods;
  ASSERT_EQ(methods.Count(), 1);
  EXPECT_EQ(methods.Items[0].Name, "Fate");
  EXPECT_EQ(page.PointList()->count(), 2);
  EXPECT_FALSE(gConfigData->Changed);

  RGMethodGrid& grid = *page.Grid();
  Choose(grid, CM_ADDMETHODROW);
  ASSERT_EQ(grid.List()->RowCount(), 1);
  // A new row shows these defaults: a "Starting" label, zeros, a 1 in the eighth column, an empty
  // ninth column and "None" for Other.
  EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"Starting", "0", "0", "0", "0", "0", "0", "1", "", "0", "0", "0",
                                                    "None"}));
  EXPECT_TRUE(gConfigData->Changed);

  gConfigData->Changed = false;
  TypeIntoCell(grid, 0, 1, "3");
  TypeIntoCell(grid, 0, 2, "6");
  EXPECT_EQ(methods.Items[0].Rows[0].Dice, 3);
  EXPECT_EQ(methods.Items[0].Rows[0].Sides, 6);
  // The list question that the double-click opens is answered with -1, and Other stays "None".
  ui.pickAnswers = {-1};
  grid.List()->SelectRow(0);
  const QPoint other = CellPoint(grid, 0, 12);
  // The double-click is sent straight to the viewport at the Other column of the selected row.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, other, grid.List()->viewport()->mapToGlobal(other), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid.List()->viewport(), &dbl);
  Settle();
  EXPECT_EQ(methods.Items[0].Rows[0].Other, "None");
  // The row is clicked first so that Remove has a selected row to take.
  ClickCell(grid, 0, 0);
  Choose(grid, CM_REMOVEMETHODROW, 0);
  EXPECT_TRUE(methods.Items[0].Rows.empty());
  EXPECT_TRUE(gConfigData->Changed);
}

// A window closed from outside while the point type question of a method row
// is open: no answer, so the row keeps its "Other" and the rules stay unmarked.
TEST_F(PointEditorPagesTest, ACloseWhileThePointTypeQuestionIsOpenKeepsTheRowsOther) {
  gConfigData->CustomPoints.Items = {Point("Fate")};
  RGMethodEdit& page = Show<RGMethodEdit>("MethodEdit", "Custom Point Methods");
  RGMethods& methods = gConfigData->PointMethods;
  ASSERT_EQ(methods.Count(), 1);
  // The row gets an Other value that differs from the default, so a kept value can be told apart
  // from a reset.
  methods.Items[0].Rows.emplace_back().Other = "Hit Points";
  page.Grid()->FillList();
  gConfigData->Changed = false;
  QuestionOpenAtAClose question(ui);
  RGMethodGrid& grid = *page.Grid();
  // Activating the Other cell by message opens its point type question without a mouse click.
  platform::qt::SendMessage(&grid, controls::RGM_CELLACTIVATE, 0, controls::PackCell(0, kMethodColOther));
  Settle();
  question.Done();
  EXPECT_EQ(question.CallsOf("InputBox").size(), 1u);
  EXPECT_EQ(methods.Items[0].Rows[0].Other, "Hit Points");
  EXPECT_EQ(grid.List()->GetCellText(0, 12), "Hit Points");
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_FALSE(question.document.isVisible()) << "the close is done once the question has returned";
}

TEST_F(PointEditorPagesTest, AddingARowWithoutCustomPointsSaysSo) {
  gConfigData->CustomPoints.Items = {Point("Fate")};
  RGMethodEdit& page = Show<RGMethodEdit>("MethodEdit", "Custom Point Methods");
  // The points are cleared after the page has shown, so the method table exists but the add finds
  // no point.
  gConfigData->CustomPoints.Items.clear();
  Choose(*page.Grid(), CM_ADDMETHODROW);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "No Custom Points");
  EXPECT_EQ(boxes[0].text, "Custom Points are not available.\r\nPlease add some.\r\n");
  EXPECT_TRUE(gConfigData->PointMethods.Items[0].Rows.empty());
}

TEST_F(PointEditorPagesTest, ChoosingAnotherPointShowsItsOwnMethod) {
  gConfigData->CustomPoints.Items = {Point("Fate"), Point("Mana")};
  RGMethodEdit& page = Show<RGMethodEdit>("MethodEdit", "Custom Point Methods");
  controls::RGDropDownBox* points = page.PointList();
  // The popup is opened, the index set and the popup hidden, as a user's choice would do. Choosing
  // "Mana" adds a second, empty method named after it, which the grid shows.
  points->showPopup();
  points->setCurrentIndex(1);
  points->hidePopup();
  Settle();
  RGMethods& methods = gConfigData->PointMethods;
  ASSERT_EQ(methods.Count(), 2);
  EXPECT_EQ(methods.Items[1].Name, "Mana");
  EXPECT_EQ(page.Grid()->Method(), &methods.Items[1]);
  EXPECT_EQ(page.Grid()->List()->RowCount(), 0);
}

TEST_F(PointEditorPagesTest, AClassWithoutMethodsGetsACopyOfTheGeneralTable) {
  gConfigData->CustomPoints.Items = {Point("Fate")};
  RGMethod general;
  general.Name = "Fate";
  general.Rows.emplace_back();
  // Only the general table has a row; its name "All" must not carry over to the class copy.
  gConfigData->PointMethods.Items = {general};
  gConfigData->PointMethods.Name = "All";
  class_data fighter;
  fighter.Name = "Fighter";
  gConfigData->Classes.push_back(fighter);
  Open(1);
  RGTreeItem* classItem = Item("Fighter");
  ASSERT_NE(classItem, nullptr);
  RGTreeItem* methodsItem = nullptr;
  // The class item's children are scanned by label, and the last matching child is kept.
  for (RGTreeItem* child = classItem->FirstChild(); child; child = child->NextSibling())
    if (child->Label() == "Custom Point Methods") methodsItem = child;
  ASSERT_NE(methodsItem, nullptr);
  Tree().Select(methodsItem);
  Settle();
  auto* page = dynamic_cast<RGMethodEdit*>(window->PageHost()->Page("MethodEdit"));
  ASSERT_NE(page, nullptr);
  RGMethods& own = gConfigData->Classes[0].PointMethods;
  EXPECT_EQ(page->Methods(), &own);
  EXPECT_EQ(own.Name, "Fighter");
  ASSERT_EQ(own.Count(), 1);
  TypeIntoCell(*page->Grid(), 0, 1, "2");
  EXPECT_EQ(own.Items[0].Rows[0].Dice, 2);
  // The edit reached only the class's copy; the general table's row keeps its Dice at 0.
  EXPECT_EQ(gConfigData->PointMethods.Items[0].Rows[0].Dice, 0);
}

}  // namespace
