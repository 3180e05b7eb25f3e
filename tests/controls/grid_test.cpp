/*
 * Tests the editable grid through SampleGrid, a five-column grid whose editor is chosen by column.
 * SampleGrid records cell activations, Tab requests and each end of a label edit. Clicks go to the
 * list's viewport at cell centres, and editors are looked up as direct children of that viewport.
 * Settle flushes posted events and deferred deletes, so a closed editor is gone before the next
 * check. The cases cover the click-to-activate rules, sorted and unsorted drop-downs, text and
 * spinner editing, Tab moves, range checks on typed numbers and the plain base grid.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <optional>

#include "controls/grid_control.h"
#include "controls/list_editors.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

// Columns: plain, drop-down, sorted drop-down, spinner, text.
class SampleGrid : public RGGridControl {
 public:
  explicit SampleGrid(QWidget* parent) : RGGridControl(parent, 300, 5, 5, 400, 300) {
    // The cell comes packed with the row in the low 16 bits and the column above them, so row 2,
    // column 4 is 2 | 4 << 16 = 262146. When tabOpensNextRow is set, a text editor opens one row
    // down in the same column.
    Responses().OnMessage(RGM_CELLTAB, [this](WPARAM, LPARAM cell) {
      tabs.push_back(cell);
      if (tabOpensNextRow) List()->OpenTextEditor(CellRow(cell) + 1, CellColumn(cell));
      return LRESULT{0};
    });
  }
  // Fills four rows named "Row 0" to "Row 3", with "Beta" in column 1 and "note N" in column 4,
  // while columns 2 and 3 stay empty. SetCellText takes the column first, unlike GetCellText and
  // CellRect.
  void SetupWindow() override {
    List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const char* titles[] = {"Name", "Kind", "Sorted", "Modifier", "Note"};
    for (int c = 0; c < 5; ++c) List()->InsertColumn(c, titles[c], 75);
    for (int r = 0; r < 4; ++r) {
      int row = List()->AddRow("Row " + std::to_string(r));
      List()->SetCellText(1, row, "Beta");
      List()->SetCellText(4, row, "note " + std::to_string(r));
    }
  }
  int GetCellEditor(int, int column) override {
    static const int kinds[] = {kNoEditor, kComboEditor, kSortedComboEditor, kSpinEditor, kTextEditor};
    // Columns outside 0 to 4 get no editor.
    return column >= 0 && column < 5 ? kinds[column] : kNoEditor;
  }
  // Entries are added as Gamma, alpha, Beta. SelectString then picks the cell's current text,
  // which is empty in columns 2 and 3.
  void FillCellCombo(RGListCombo& combo, int row, int column) override {
    combo.ClearList();
    for (const char* entry : {"Gamma", "alpha", "Beta"}) combo.AddString(entry);
    combo.SelectString(List()->GetCellText(row, column));
  }
  // The starting value comes from `modifier`, not from the cell, so each case sets `modifier`
  // before opening the spinner.
  void InitCellSpinner(RGListSpinner& spinner, int, int) override {
    spinner.SetRange(-20, 20);
    spinner.SetValue(modifier);
  }
  // Activations are recorded rather than acted on, keeping wParam and lParam exactly as they
  // arrive.
  LRESULT EvCellActivate(WPARAM w, LPARAM l) override {
    activations.push_back({RGM_CELLACTIVATE, w, l});
    return 0;
  }
  // Records the ended text, or nullopt when the edit ends with none, as a spinner closed by Escape
  // does. Non-empty text is written back, with iSubItem as the column and iItem as the row.
  void EvEndLabelEdit(const NMLVDISPINFO& info) override {
    ends.push_back(info.item.pszText ? std::optional<std::string>(info.item.pszText) : std::nullopt);
    EXPECT_EQ(info.hdr.code, LVN_ENDLABELEDIT);
    EXPECT_EQ(info.hdr.idFrom, static_cast<WPARAM>(kCellEditorId));
    if (info.item.pszText && info.item.pszText[0])
      List()->SetCellText(info.item.iSubItem, info.item.iItem, info.item.pszText);
  }
  int modifier = 0;
  bool tabOpensNextRow = false;
  std::vector<ReceivedMessage> activations;
  std::vector<LPARAM> tabs;
  std::vector<std::optional<std::string>> ends;
};

class GridTest : public ListControlsTest {
 protected:
  void SetUp() override {
    ListControlsTest::SetUp();
    pagePtr = std::make_unique<RecordingPage>();
    grid = new SampleGrid(pagePtr.get());
    ShowPage(page());
  }
  // Returns the centre of a cell in viewport coordinates, where the clicks are aimed.
  QPoint Cell(int row, int column) { return grid->List()->CellRect(row, column).center(); }
  void Click(int row, int column) { QTest::mouseClick(grid->List()->viewport(), Qt::LeftButton, {}, Cell(row, column)); }
  template <class Editor>
  Editor* OpenEditor() {
    return grid->List()->viewport()->findChild<Editor*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // processEvents runs the queued work, and the explicit DeferredDelete pass then destroys editors
  // scheduled with deleteLater, which processEvents alone leaves pending.
  void Settle() { QCoreApplication::processEvents(); QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  RecordingPage& page() { return *pagePtr; }
  std::unique_ptr<RecordingPage> pagePtr;
  SampleGrid* grid = nullptr;
};

TEST_F(GridTest, FirstClickOnlySelectsSecondClickOrDoubleClickActivates) {
  // A first click on a row that is not selected only selects it.
  Click(2, 0);
  EXPECT_EQ(grid->List()->GetSelectedRow(), 2);
  EXPECT_TRUE(grid->activations.empty());
  // A first click on a drop-down cell of another row opens nothing either.
  Click(1, 1);
  EXPECT_EQ(grid->List()->GetSelectedRow(), 1);
  EXPECT_EQ(grid->List()->ComboEditor(), nullptr);
  // A second click on the row now selected activates, with wParam 100 and lParam 1 | 0 << 16 = 1.
  Click(1, 0);
  ASSERT_EQ(grid->activations.size(), 1u);
  EXPECT_EQ(grid->activations[0].wParam, 100u);
  EXPECT_EQ(grid->activations[0].lParam, 1);
  // The double click activates once with 3 | 4 << 16 = 262147 and moves the selection to row 3.
  DoubleClick(grid->List()->viewport(), Cell(3, 4));
  ASSERT_EQ(grid->activations.size(), 2u);
  EXPECT_EQ(grid->activations.back().lParam, 3 | (4 << 16));
  EXPECT_EQ(grid->GetSelectedIndex(), 3);
  // On the selected row's plain cell the first click of the pair activates too.
  DoubleClick(grid->List()->viewport(), Cell(3, 0));
  // Both clicks of the pair activate, making activations 3 and 4, each for row 3, column 0.
  ASSERT_EQ(grid->activations.size(), 4u);
  EXPECT_EQ(grid->activations[2].lParam, 3);
  EXPECT_EQ(grid->activations[3].lParam, 3);
}

TEST_F(GridTest, SortedAndUnsortedDropDownsAndSpinnerPlacement) {
  // Row 0 is selected first, so the next click opens column 2's drop-down rather than only
  // selecting the row.
  Click(0, 0);
  Click(0, 2);
  RGListCombo* sorted = grid->List()->ComboEditor();
  ASSERT_NE(sorted, nullptr);
  EXPECT_TRUE(sorted->IsSorted());
  // In plain byte order "Beta" and "Gamma" would come before "alpha", so the sorted box orders its
  // entries ignoring case.
  EXPECT_EQ(sorted->itemText(0), "alpha");
  Click(0, 1);
  RGListCombo* plain = grid->List()->ComboEditor();
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(plain, sorted);
  EXPECT_FALSE(plain->IsSorted());
  EXPECT_EQ(plain->itemText(0), "Gamma");
  // The plain box keeps the insertion order and shows the cell's "Beta".
  EXPECT_EQ(plain->currentText(), "Beta");
  // Opening the second drop-down ended the first, whose cell matched no entry.
  ASSERT_EQ(grid->ends.size(), 1u);
  EXPECT_EQ(grid->ends[0], "None");

  QRect cell = grid->List()->CellRect(0, 3);
  Click(0, 3);
  auto* spin = OpenEditor<RGListSpinner>();
  ASSERT_NE(spin, nullptr);
  // The spinner sits 4 pixels in from the cell's left edge, at the cell's top, with a fixed size
  // of 50 by 25.
  EXPECT_EQ(spin->geometry(), QRect(cell.left() + 4, cell.top(), 50, 25));
}

TEST_F(GridTest, TextEditorCutsConfirmedTextAndRestoresOnEscape) {
  // Row 1 is selected first, so the click on column 4 opens the text editor.
  Click(1, 0);
  Click(1, 4);
  auto* edit = OpenEditor<RGListText>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->OldText(), "note 1");
  EXPECT_TRUE(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_End);
  // After "note 1", the 200 typed x's make 206 characters, and the text reported at the end of the
  // edit is cut to 127.
  QTest::keyClicks(edit, QString(200, QChar('x')));
  QTest::keyClick(edit, Qt::Key_Return);
  Settle();
  ASSERT_EQ(grid->ends.size(), 1u);
  EXPECT_EQ(grid->ends[0]->size(), 127u);
  EXPECT_EQ(grid->ends[0]->substr(0, 6), "note 1");
  // After Return and Settle, no text editor is left.
  EXPECT_EQ(OpenEditor<RGListText>(), nullptr);

  // The cell is set directly, so Escape has a known text to return to.
  grid->List()->SetCellText(4, 1, "before");
  Click(1, 4);
  edit = OpenEditor<RGListText>();
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "changed");
  // Escape ends the edit with the text from before it opened, and both the editor and the cell
  // show that text again.
  QTest::keyClick(edit, Qt::Key_Escape);
  ASSERT_EQ(grid->ends.size(), 2u);
  EXPECT_EQ(grid->ends[1], "before");
  EXPECT_EQ(edit->text(), "before");
  EXPECT_EQ(grid->List()->GetCellText(1, 4), "before");
}

TEST_F(GridTest, SpinEditGoesOnInItsOwnFieldAndEndsWhenLeft) {
  // The spinner opens at -4, so one Down press makes -5.
  grid->modifier = -4;
  Click(2, 0);
  Click(2, 3);
  auto* spin = OpenEditor<RGListSpinner>();
  ASSERT_NE(spin, nullptr);
  auto* field = spin->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  // The click puts focus into the spin box's own line edit, and the edit goes on there without
  // ending.
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_TRUE(grid->ends.empty());
  Click(0, 0);  // leaving the editor ends it with the value shown
  Settle();
  ASSERT_EQ(grid->ends.size(), 1u);
  EXPECT_EQ(grid->ends[0], "-5");
  EXPECT_EQ(OpenEditor<RGListSpinner>(), nullptr);
}

TEST_F(GridTest, TabAsksTheGridAndTheEditorStaysWhenNothingOpens) {
  Click(2, 0);
  Click(2, 4);
  auto* edit = OpenEditor<RGListText>();
  ASSERT_NE(edit, nullptr);
  // Tab sends the packed cell 2 | 4 << 16. With tabOpensNextRow false nothing opens, so the same
  // editor keeps focus and no end is reported.
  QTest::keyClick(edit, Qt::Key_Tab);
  ASSERT_EQ(grid->tabs.size(), 1u);
  EXPECT_EQ(grid->tabs[0], 2 | (4 << 16));
  Settle();
  EXPECT_EQ(OpenEditor<RGListText>(), edit);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_TRUE(grid->ends.empty());
}

TEST_F(GridTest, TabIntoTheNextCellEndsThisEditWithItsText) {
  grid->tabOpensNextRow = true;
  Click(0, 0);
  Click(0, 4);
  auto* first = OpenEditor<RGListText>();
  ASSERT_NE(first, nullptr);
  QTest::keyClicks(first, "first");
  // The editor opens with its text selected, so "first" replaces "note 0"; the 127-character case
  // presses End to append instead. Tab ends this edit with the typed text, and the selection moves
  // to row 1.
  QTest::keyClick(first, Qt::Key_Tab);
  ASSERT_EQ(grid->ends.size(), 1u);
  EXPECT_EQ(grid->ends[0], "first");
  EXPECT_EQ(grid->List()->GetSelectedRow(), 1);
  Settle();
  // After Settle a new editor opens on row 1 and holds focus.
  auto* second = OpenEditor<RGListText>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Row(), 1);
  EXPECT_TRUE(second->hasFocus());
}

TEST_F(GridTest, PickingFromTheOpenDropDownStoresTheEntryAndClosesIt) {
  Click(1, 0);
  Click(1, 2);
  RGListCombo* combo = grid->List()->ComboEditor();
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  ASSERT_TRUE(combo->view()->isVisible());
  // Column 2 is the sorted box (alpha, Beta, Gamma), so index 2 is "Gamma".
  combo->view()->setCurrentIndex(combo->model()->index(2, 0));  // "Gamma"
  QTest::keyClick(combo->view(), Qt::Key_Return);
  Settle();
  // Settle runs twice, so work queued during the first pass also finishes before the checks.
  Settle();
  ASSERT_FALSE(grid->ends.empty());
  EXPECT_EQ(grid->ends.front(), "Gamma");
  EXPECT_EQ(grid->List()->GetCellText(1, 2), "Gamma");
  EXPECT_EQ(grid->List()->ComboEditor(), nullptr);
}

TEST_F(GridTest, SpinnerReportsSignedValuesWholeAndNothingOnEscape) {
  struct Case {
    int start;
    int steps;  // arrow presses, negative for down
    std::optional<std::string> expected;
    bool escape;
  };
  // -18 after two Down presses reaches -20, the bottom of the range, and 0 after three gives -3.
  // Escape after one Up reports nullopt.
  const Case cases[] = {{-4, 0, "-4", false}, {-18, -2, "-20", false}, {0, -3, "-3", false}, {5, 1, std::nullopt, true}};
  for (const Case& c : cases) {
    grid->ends.clear();
    grid->modifier = c.start;
    Click(0, 0);
    Click(0, 3);
    auto* spin = OpenEditor<RGListSpinner>();
    ASSERT_NE(spin, nullptr);
    // The size of `steps` gives the number of presses and its sign gives the arrow.
    for (int i = 0; i < std::abs(c.steps); ++i) QTest::keyClick(spin, c.steps < 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(spin, c.escape ? Qt::Key_Escape : Qt::Key_Return);
    Settle();
    ASSERT_EQ(grid->ends.size(), 1u) << c.start;
    EXPECT_EQ(grid->ends[0], c.expected) << c.start;
  }
}

// Typed numbers reach the cell whole, a minus sign included; one outside the
// cell's range (-20 to 20 here) is refused with the range and the cell kept.
TEST_F(GridTest, TypedNumbersArriveWholeOrAreRefusedWithTheRange) {
  struct Case {
    const char* typed;
    std::optional<std::string> expected;
  };
  const Case cases[] = {{"-3", "-3"}, {"17", "17"}, {"25", std::nullopt}, {"-500", std::nullopt}, {"999", std::nullopt}};
  for (const Case& c : cases) {
    grid->ends.clear();
    // Cleared for each case, so CallsOf below sees only this case's message boxes.
    ui.Reset();
    Click(0, 0);
    Click(0, 3);
    auto* spin = OpenEditor<RGListSpinner>();
    ASSERT_NE(spin, nullptr) << c.typed;
    // Selecting the whole text makes the typed number replace the shown value.
    spin->selectAll();
    QTest::keyClicks(spin, c.typed);
    QTest::keyClick(spin, Qt::Key_Return);
    Settle();
    ASSERT_EQ(grid->ends.size(), 1u) << c.typed;
    EXPECT_EQ(grid->ends[0], c.expected) << c.typed;
    const auto boxes = ui.CallsOf("MessageBox");
    // An accepted number shows no box. A refused one ends with nullopt and exactly one box naming
    // the range, captioned with the column title.
    if (c.expected) {
      EXPECT_TRUE(boxes.empty()) << c.typed;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << c.typed;
    EXPECT_EQ(boxes[0].text, "Please enter a number from -20 to 20.");
    EXPECT_EQ(boxes[0].caption, "Modifier");
  }
  // The arrows and the wheel stop at the ends of the range.
  grid->modifier = 19;
  Click(1, 0);
  Click(1, 3);
  auto* spin = OpenEditor<RGListSpinner>();
  ASSERT_NE(spin, nullptr);
  // Starting from 19, three Up presses stop at 20.
  for (int i = 0; i < 3; ++i) QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->value(), 20);
}

TEST_F(GridTest, DropDownEndOfEditRepeatsTheSameValueAndEscapeKeepsTheOldOne) {
  Click(0, 0);
  Click(0, 1);
  RGListCombo* combo = grid->List()->ComboEditor();
  ASSERT_NE(combo, nullptr);
  // Column 1 is the unsorted box, so index 0 is "Gamma".
  combo->setCurrentIndex(0);  // "Gamma"
  // The end of the selection, EndEdit and the close each report an end, and all three reports
  // carry "Gamma", so the cell ends as "Gamma".
  grid->List()->ComboSelEndOk();
  combo->EndEdit();
  grid->List()->setFocus();  // focus back while the selection has ended
  grid->List()->CloseComboEditor();
  ASSERT_EQ(grid->ends.size(), 3u);
  for (const auto& end : grid->ends) EXPECT_EQ(end, "Gamma");
  EXPECT_EQ(grid->List()->GetCellText(0, 1), "Gamma");
  Settle();

  grid->ends.clear();
  // Row 0 is still selected, so one click reopens the drop-down, which now shows "Gamma".
  Click(0, 1);
  combo = grid->List()->ComboEditor();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentText(), "Gamma");
  // Down moves to another entry, and Escape then ends the edit with the old "Gamma" and closes the
  // box.
  QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClick(combo, Qt::Key_Escape);
  ASSERT_EQ(grid->ends.size(), 1u);
  EXPECT_EQ(grid->ends[0], "Gamma");
  EXPECT_EQ(grid->List()->ComboEditor(), nullptr);
}

TEST_F(GridTest, BaseGridShowsSampleRowsAndOpensNoEditor) {
  // The sample grid is hidden, so the clicks reach the base grid placed at the same spot.
  grid->hide();
  auto* base = new RGGridControl(pagePtr.get(), 301, 5, 5, 300, 200);
  base->show();
  // With no row selected yet, the answer is -1.
  EXPECT_EQ(base->GetSelectedIndex(), -1);
  RGListWindow* list = base->List();
  ASSERT_EQ(list->ColumnCount(), 2);
  EXPECT_EQ(list->headerItem()->text(0), "Column 1");
  EXPECT_EQ(list->headerItem()->text(1), "Column 2");
  EXPECT_EQ(list->ColumnWidth(0), 100);
  ASSERT_EQ(list->RowCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list->GetCellText(i, 0), "Item " + std::to_string(i));
    EXPECT_EQ(list->GetCellText(i, 1), "Sub Item " + std::to_string(i));
  }
  QPoint cell = list->CellRect(2, 1).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
  // Two clicks open an editor on the sample grid, but none opens here.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
  EXPECT_EQ(list->viewport()->findChild<RGListCombo*>(), nullptr);
  EXPECT_EQ(list->viewport()->findChild<RGListText*>(), nullptr);
  EXPECT_EQ(list->viewport()->findChild<RGListSpinner*>(), nullptr);
  // PackCell(2, 1) is 2 | 1 << 16. The base grid's activation answers 1 for column 1 and 0 for
  // column 0.
  EXPECT_EQ(base->EvCellActivate(100, PackCell(2, 1)), 1);
  EXPECT_EQ(base->EvCellActivate(100, PackCell(2, 0)), 0);
  EXPECT_EQ(base->GetSelectedIndex(), 2);

  list->SetExtendedStyle(LVS_EX_GRIDLINES);
  // The second call replaces the first style rather than adding to it.
  list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
  EXPECT_EQ(list->ExtendedStyle(), LVS_EX_FULLROWSELECT);
}

}  // namespace
