// The keys of the lists, for the user without a mouse: Return does what a
// double click does, Delete gives the list's Remove command, and the Menu key or
// Shift+F10 opens the popup menu at the current entry.
#include <QTest>
#include <optional>

#include "controls/command_menu.h"
#include "controls/drag_lists.h"
#include "controls/frame_window.h"
#include "controls/grid_control.h"
#include "controls/items_tree.h"
#include "controls/list_editors.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

// Command id shared by the grid's popup entry and its Remove command; the page listens for it, so
// Delete on the grid shows up in page->commands.
constexpr int kGridRemove = 233;

// Columns: a plain cell, a text cell, a plain cell. A right click shows the menu
// and is remembered with the row it hit.
class KeyGrid : public RGGridControl {
 public:
  explicit KeyGrid(QWidget* parent) : RGGridControl(parent, 300, 5, 220, 300, 150) {
    AppendCommand(PopupMenu(), kGridRemove, "Remove selected row", parent);
    // Makes Delete on the grid send kGridRemove, as the grid Delete case expects.
    SetRemoveCommand(kGridRemove);
  }
  void SetupWindow() override {
    List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Three columns give the Left/Right test a last column, 2, past which Right does not move.
    for (int c = 0; c < 3; ++c) List()->InsertColumn(c, "Column " + std::to_string(c), 80);
    for (int r = 0; r < 3; ++r) List()->AddRow("Row " + std::to_string(r));
  }
  // Only column 1 has an editor, so Return there opens an RGListText instead of reaching
  // EvCellActivate.
  int GetCellEditor(int, int column) override { return column == 1 ? kTextEditor : kNoEditor; }
  // Records each activated cell as packed by PackCell(row, column); Return on a cell without an
  // editor lands here.
  LRESULT EvCellActivate(WPARAM, LPARAM cell) override {
    activations.push_back(cell);
    return 0;
  }
  void EvEndLabelEdit(const NMLVDISPINFO& info) override {
    // A null text leaves the cell unchanged; otherwise the typed text is written back, which the
    // edit test reads with GetCellText.
    if (info.item.pszText) List()->SetCellText(info.item.iSubItem, info.item.iItem, info.item.pszText);
  }
  void EvRButtonDown(const QPoint& point) override {
    // The point is in grid coordinates, so it is mapped into the list's viewport before the row
    // hit test; the Shift+F10 case for the grid comes through here with the current row 1.
    rightClickRows.push_back(List()->HitTestCell(List()->viewport()->mapFrom(this, point), nullptr));
    ShowPopupMenu(mapToGlobal(point));
  }
  std::vector<LPARAM> activations;
  std::vector<int> rightClickRows;
};

class ListKeysTest : public ListControlsTest {
 protected:
  void SetUp() override {
    ListControlsTest::SetUp();
    gConfigData->ObjectCategories.Add("Simple Melee Weapons");
    for (const char* name : {"Club", "Dagger"}) {
      Obj_Data object(name);
      object.Category = "Simple Melee Weapons";
      gConfigData->Objects.push_back(object);
    }
    page = std::make_unique<RecordingPage>();
    page->resize(800, 380);
    // The ids that the case table expects to find in page->commands.
    page->ListenCommands({211, 214, 215, 294, kPurchaseItemCommand, kGridRemove});
    feats = new TListFeats(page.get(), 288, 5, 5, 120, 200);
    charFeats = new RGListCharFeats(page.get(), 289, 130, 5, 120, 200);
    spells = new RGListSpells(page.get(), 296, 255, 5, 120, 200);
    charSpells = new RGListCharSpells(page.get(), 291, 380, 5, 120, 200);
    features = new RGListClassFeatures(page.get(), 934, 505, 5, 120, 200);
    // Three entries per drag list, so row 1 (Dodge) exists for the current-entry checks.
    for (RGDragList* list : DragLists()) list->addItems({"Alertness", "Dodge", "Endurance"});
    tree = new RGItemsList(page.get(), 226, 630, 5, 160, 200);
    // An always-true predicate shows both objects; expandAll leaves the category expanded, which
    // the Return-on-category test relies on.
    tree->Fill([](int) { return true; }, true);
    tree->expandAll();
    grid = new KeyGrid(page.get());
    ShowPage(*page);
  }
  std::vector<RGDragList*> DragLists() const { return {feats, charFeats, spells, charSpells, features}; }
  // Every popup menu of the page that shows now; each is hidden again.
  int MenusShown() {
    int shown = 0;
    for (QMenu* menu : {&feats->PopupMenu(), &charFeats->PopupMenu(), &spells->PopupMenu(), &charSpells->PopupMenu(),
                        &features->PopupMenu(), &tree->PopupMenu(), &grid->PopupMenu()}) {
      // Counting and hiding in one pass leaves every menu closed for the next case.
      shown += menu->isVisible();
      menu->hide();
    }
    return shown;
  }

  std::unique_ptr<RecordingPage> page;
  TListFeats* feats = nullptr;
  RGListCharFeats* charFeats = nullptr;
  RGListSpells* spells = nullptr;
  RGListCharSpells* charSpells = nullptr;
  RGListClassFeatures* features = nullptr;
  RGItemsList* tree = nullptr;
  KeyGrid* grid = nullptr;
};

TEST_F(ListKeysTest, EveryListTakesReturnDeleteAndTheMenuKeysAsTheMouseDoes) {
  struct Case {
    const char* list;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> commands;  // what reaches the page
    bool menu;                  // a popup menu shows
  };
  // Lists differ: Delete sends nothing in feats, spells and the tree, Return sends nothing in
  // features, and F10 without Shift opens no menu.
  const Case cases[] = {
      {"feats", Qt::Key_Return, Qt::NoModifier, {211}, false},
      {"feats", Qt::Key_Enter, Qt::KeypadModifier, {211}, false},
      {"feats", Qt::Key_Delete, Qt::NoModifier, {}, false},
      {"feats", Qt::Key_Menu, Qt::NoModifier, {}, true},
      {"feats", Qt::Key_F10, Qt::ShiftModifier, {}, true},
      {"feats", Qt::Key_F10, Qt::NoModifier, {}, false},
      {"charFeats", Qt::Key_Return, Qt::NoModifier, {294}, false},
      {"charFeats", Qt::Key_Delete, Qt::NoModifier, {294}, false},
      {"charFeats", Qt::Key_F10, Qt::ShiftModifier, {}, true},
      {"spells", Qt::Key_Return, Qt::NoModifier, {214}, false},
      {"spells", Qt::Key_Delete, Qt::NoModifier, {}, false},
      {"charSpells", Qt::Key_Return, Qt::NoModifier, {215}, false},
      {"charSpells", Qt::Key_Delete, Qt::NoModifier, {215}, false},
      {"charSpells", Qt::Key_Menu, Qt::NoModifier, {}, true},
      {"features", Qt::Key_Return, Qt::NoModifier, {}, false},
      {"features", Qt::Key_Delete, Qt::NoModifier, {215}, false},
      {"features", Qt::Key_Menu, Qt::NoModifier, {}, true},
      {"tree", Qt::Key_Return, Qt::NoModifier, {kPurchaseItemCommand}, false},
      {"tree", Qt::Key_Delete, Qt::NoModifier, {}, false},
      {"tree", Qt::Key_Menu, Qt::NoModifier, {}, true},
      {"grid", Qt::Key_Delete, Qt::NoModifier, {kGridRemove}, false},
      {"grid", Qt::Key_F10, Qt::ShiftModifier, {}, true},
  };
  for (const Case& c : cases) {
    const std::string name = c.list;
    // The grid is driven through its inner list widget, which is what takes the keys and holds the
    // current index.
    QAbstractItemView* list = name == "feats"        ? static_cast<QAbstractItemView*>(feats)
                              : name == "charFeats"  ? charFeats
                              : name == "spells"     ? spells
                              : name == "charSpells" ? charSpells
                              : name == "features"   ? features
                              : name == "tree"       ? static_cast<QAbstractItemView*>(tree)
                                                     : grid->List();
    // In the tree, row 1 is Dagger, the second child of the only category.
    if (list == tree)
      tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    else
      list->setCurrentIndex(list->model()->index(1, 0));
    list->setFocus();
    // Cleared per case so each expectation sees only the commands sent for this key.
    page->commands.clear();
    QTest::keyClick(list, static_cast<Qt::Key>(c.key), c.modifiers);
    const std::string what = name + " key " + std::to_string(c.key);
    EXPECT_EQ(page->commands, c.commands) << what;
    EXPECT_EQ(MenusShown(), c.menu ? 1 : 0) << what;
    // The entry the command or menu is about is the one that was current.
    EXPECT_EQ(list->currentIndex().row(), 1) << what;
  }
  // The grid's menu opens as a right click on the current row does.
  EXPECT_EQ(grid->rightClickRows, std::vector<int>{1});
}

TEST_F(ListKeysTest, ReturnOnACategoryOfTheItemsTreeOpensOrClosesIt) {
  QTreeWidgetItem* category = tree->topLevelItem(0);
  tree->setCurrentItem(category);
  tree->setFocus();
  // SetUp's expandAll left the category expanded, so this first Return collapses it.
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_FALSE(category->isExpanded());
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_TRUE(category->isExpanded());
  EXPECT_TRUE(page->commands.empty());
  // Down to the first object, and Return buys it.
  QTest::keyClick(tree, Qt::Key_Down);
  // Down from the category reaches Club, object 0, so the purchase reports index 0.
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(page->commands, std::vector<int>{kPurchaseItemCommand});
  EXPECT_EQ(tree->GetSelectedItem(), 0);
}

TEST_F(ListKeysTest, InAGridLeftAndRightChooseTheCellThatReturnActsOn) {
  RGListWindow* list = grid->List();
  list->SelectRow(2);
  list->setFocus();
  // The current cell starts in column 0, which gives the first activation PackCell(2, 0).
  QTest::keyClick(list, Qt::Key_Return);
  QTest::keyClick(list, Qt::Key_Right);
  QTest::keyClick(list, Qt::Key_Right);
  QTest::keyClick(list, Qt::Key_Right);  // the last cell stays current
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(grid->activations, (std::vector<LPARAM>{PackCell(2, 0), PackCell(2, 2)}));
  EXPECT_EQ(list->GetSelectedRow(), 2);

  // The text cell opens its editor, as a click into the selected row does; Return ends the edit.
  QTest::keyClick(list, Qt::Key_Left);
  QTest::keyClick(list, Qt::Key_Return);
  auto* edit = list->viewport()->findChild<RGListText*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->hasFocus());
  edit->selectAll();
  QTest::keyClicks(edit, "typed");
  QTest::keyClick(edit, Qt::Key_Return);
  // The ended editor is deleted through a posted deferred delete; flushing it lets the focus and
  // cell text checks see the list after the editor is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(list->GetCellText(2, 1), "typed");
  EXPECT_TRUE(list->hasFocus());
  // Return inside the editor ended the edit without adding an activation.
  EXPECT_EQ(grid->activations.size(), 2u);
}

TEST_F(ListKeysTest, ReturnInAListIsTheListsOwnInAWindowWhoseEnterPressesOkay) {
  // A frame whose Result stays 0 while it goes on and becomes IDCANCEL on Escape.
  RGFrameWindow frame(nullptr, 50, 50, 300, 300, QStringLiteral("Frame"));
  std::vector<int> commands;
  // 294 is the command RGListCharFeats sends for Return, as in the case table.
  frame.Responses().OnCommand(294, [&] { commands.push_back(294); });
  auto* list = new RGListCharFeats(&frame, 289, 5, 5, 200, 150);
  list->addItems({"Alertness", "Dodge"});
  ASSERT_TRUE(ShowActive(&frame));
  list->setCurrentRow(0);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(commands, std::vector<int>{294});
  // The list kept Return for itself, so the frame did not end.
  EXPECT_EQ(frame.Result(), 0) << "the frame goes on";
  // Escape is still the frame's.
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_EQ(frame.Result(), platform::IDCANCEL);
}

}  // namespace
