/*
 * Tests the drag-and-drop lists on a recording page. Feats, character feats, spells and character
 * spells sit side by side above a plain widget, and each list holds the same three names. A drag
 * is simulated as a press, a small move, a move over the target and a release. The page's recorded
 * commands show which drops counted. Further cases check the copy and forbidden cursors, the
 * right-click menus and their commands, and how the read-about item is enabled from the configured
 * feats. The last case covers an editor page's list that never drags.
 */
#include <QTest>

#include "controls/command_menu.h"
#include "controls/drag_lists.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

class DragListsTest : public ListControlsTest {
 protected:
  void SetUp() override {
    ListControlsTest::SetUp();
    page = std::make_unique<RecordingPage>();
    page->resize(640, 300);
    // Only these command ids are recorded, so `commands` holds just the drops and menu picks the
    // cases expect; any other id reaching the page is not stored.
    for (int id : {211, 214, 215, 217, 294, 24326}) page->RecordCommand(id);
    // The lists stand at x = 5, 160, 315 and 470, each 150 wide and 200 tall, so each ends before
    // the next begins and the last ends at 620, inside the 640-wide page.
    feats = new TListFeats(page.get(), 288, 5, 5, 150, 200);
    charFeats = new RGListCharFeats(page.get(), 289, 160, 5, 150, 200);
    spells = new RGListSpells(page.get(), 296, 315, 5, 150, 200);
    charSpells = new RGListCharSpells(page.get(), 291, 470, 5, 150, 200);
    // A control with its own id that is not a list, lying below the lists, serves as a drop target
    // that is no list's partner.
    other = new QWidget(page.get());
    other->setProperty("controlId", 500);
    other->setGeometry(5, 210, 600, 60);
    for (auto* list : {static_cast<RGDragList*>(feats), static_cast<RGDragList*>(charFeats),
                       static_cast<RGDragList*>(spells), static_cast<RGDragList*>(charSpells)})
      list->addItems({"Alertness", "Weapon Focus (Longsword)", "Dodge"});
    ShowPage(*page);
  }
  QPoint EntryPoint(RGDragList* list, int row) { return list->visualItemRect(list->item(row)).center(); }
  // A point over `target`, in the coordinates of `from`'s viewport.
  QPoint Over(RGDragList* from, QWidget* target) {
    QWidget* at = target;
    // A scroll area is aimed at through its viewport, where its items are drawn; any other widget
    // is aimed at through its own rect.
    if (auto* list = dynamic_cast<QAbstractScrollArea*>(target)) at = list->viewport();
    // The drag's events all go to the source viewport, so the target's centre is mapped through
    // global coordinates into that viewport, even where it lies outside it.
    return from->viewport()->mapFromGlobal(at->mapToGlobal(at->rect().center()));
  }
  void Drag(RGDragList* from, int row, QWidget* onto) {
    QTest::mousePress(from->viewport(), Qt::LeftButton, {}, EntryPoint(from, row));
    // An intermediate move just below the pressed entry comes before the move to the target, as in
    // a real drag.
    QTest::mouseMove(from->viewport(), EntryPoint(from, row) + QPoint(0, 12));
    QTest::mouseMove(from->viewport(), Over(from, onto));
    QTest::mouseRelease(from->viewport(), Qt::LeftButton, {}, Over(from, onto));
  }
  std::unique_ptr<RecordingPage> page;
  TListFeats* feats = nullptr;
  RGListCharFeats* charFeats = nullptr;
  RGListSpells* spells = nullptr;
  RGListCharSpells* charSpells = nullptr;
  QWidget* other = nullptr;
};

TEST_F(DragListsTest, DropOnThePartnerSendsTheCommandAndElsewhereNothing) {
  // Row 1 dropped on the partner list sends 211, and the source keeps the dragged entry as its
  // current row.
  Drag(feats, 1, charFeats);
  EXPECT_EQ(page->commands, std::vector<int>{211});
  EXPECT_EQ(feats->currentRow(), 1);
  // Drops on the plain widget and on the spells list, which is not the feats list's partner, add
  // nothing.
  Drag(feats, 0, other);
  Drag(feats, 0, spells);
  EXPECT_EQ(page->commands, std::vector<int>{211});
  // Character spells pairs with spells, so this drop sends 215.
  Drag(charSpells, 2, spells);
  EXPECT_EQ(page->commands, (std::vector<int>{211, 215}));
}

TEST_F(DragListsTest, CursorShowsCopyOnlyOverThePartner) {
  // Dragging takes global points, so the centres of both viewports are mapped to the screen.
  QPoint overPartner = spells->viewport()->mapToGlobal(spells->viewport()->rect().center());
  QPoint overSelf = charSpells->viewport()->mapToGlobal(charSpells->viewport()->rect().center());
  EXPECT_EQ(charSpells->Dragging(0, overPartner), DL_COPYCURSOR);
  EXPECT_EQ(charSpells->Dragging(0, overSelf), DL_STOPCURSOR);

  // With real pointer events, the move over the partner must set the drag-copy cursor, and the
  // move back over the list itself must set the forbidden cursor.
  QTest::mousePress(charSpells->viewport(), Qt::LeftButton, {}, EntryPoint(charSpells, 0));
  QTest::mouseMove(charSpells->viewport(), Over(charSpells, spells));
  EXPECT_TRUE(charSpells->IsDragging());
  EXPECT_EQ(charSpells->cursor().shape(), Qt::DragCopyCursor);
  QTest::mouseMove(charSpells->viewport(), EntryPoint(charSpells, 2));
  EXPECT_EQ(charSpells->cursor().shape(), Qt::ForbiddenCursor);
  // Releasing over the source list sends no command.
  QTest::mouseRelease(charSpells->viewport(), Qt::LeftButton, {}, EntryPoint(charSpells, 2));
  EXPECT_TRUE(page->commands.empty());
}

TEST_F(DragListsTest, RightClickSelectsTheEntryUnderThePointerBeforeTheMenu) {
  // Row 0 is made current first, so a current row of 2 afterwards shows that the right click moved
  // the selection.
  charFeats->setCurrentRow(0);
  QTest::mouseClick(charFeats->viewport(), Qt::RightButton, {}, EntryPoint(charFeats, 2));
  EXPECT_EQ(charFeats->currentRow(), 2);
  EXPECT_TRUE(charFeats->PopupMenu().isVisible());
  QAction* remove = FindCommand(charFeats->PopupMenu(), 294);
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->text(), "Remove Selected Feat");
  // Triggering the action sends its id to the page, which records 294 because that id is listened
  // for.
  remove->trigger();
  charFeats->PopupMenu().hide();
  EXPECT_EQ(page->commands, std::vector<int>{294});

  // Empty space: no menu, except on the editor pages' lists.
  charSpells->PopupMenu().hide();
  // With the list emptied, the click at (20, 20) lands on empty space, which on this list opens no
  // menu.
  charSpells->clear();
  QTest::mouseClick(charSpells->viewport(), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_FALSE(charSpells->PopupMenu().isVisible());
}

TEST_F(DragListsTest, ReadAboutFeatFollowsTheConfiguredFeatsNotes) {
  // Only Weapon Focus gets notes, Alertness is added without any, and Dodge is not configured. Row
  // 1 reads "Weapon Focus (Longsword)" yet enables the item, so it is matched to the configured
  // "Weapon Focus".
  FeatData focus("Weapon Focus");
  focus.Notes.AddText("Weapon Focus", "A bonus on attack rolls with one kind of weapon.", "None", false);
  gConfigData->Feats.Add(focus);
  gConfigData->Feats.Add(FeatData("Alertness"));

  struct Case {
    int row;
    bool enabled;
  };
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
    QTest::mouseClick(feats->viewport(), Qt::RightButton, {}, EntryPoint(feats, c.row));
    // The menu is hidden at once, but its actions can still be inspected.
    feats->PopupMenu().hide();
    QAction* read = FindCommand(feats->PopupMenu(), 217);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(), "Read about Selected Feat...");
    EXPECT_EQ(read->isEnabled(), c.enabled) << c.row;
    EXPECT_EQ(feats->PopupMenu().actions().back(), read);
  }
  // The menu has been opened three times, yet it must hold the read-about item only once.
  int reads = 0;
  for (QAction* a : feats->PopupMenu().actions()) reads += a->data().toInt() == 217;
  EXPECT_EQ(reads, 1);
}

TEST_F(DragListsTest, EditorPageListNeverDragsAndOpensItsMenuAnywhere) {
  // An editor page's list with id 934 is placed exactly over the feats list and raised, so that
  // the pointer events reach it.
  auto* features = new RGListClassFeatures(page.get(), 934, 5, 5, 150, 200);
  features->addItems({"Bardic Music", "Evasion"});
  features->show();
  features->raise();
  features->setCurrentRow(1);
  QTest::mousePress(features->viewport(), Qt::LeftButton, {}, EntryPoint(features, 0));
  QTest::mouseMove(features->viewport(), Over(features, charFeats));
  // A press and a move that would start a drag on a feats list start nothing here.
  EXPECT_FALSE(features->IsDragging());
  QTest::mouseRelease(features->viewport(), Qt::LeftButton, {}, Over(features, charFeats));
  EXPECT_TRUE(page->commands.empty());

  features->setCurrentRow(1);
  // The point (20, 150) lies below the two entries. The menu opens there anyway, and the current
  // row stays at 1.
  QTest::mouseClick(features->viewport(), Qt::RightButton, {}, QPoint(20, 150));
  EXPECT_TRUE(features->PopupMenu().isVisible());
  EXPECT_EQ(features->currentRow(), 1);
  features->PopupMenu().hide();
  QStringList texts;
  for (QAction* a : features->PopupMenu().actions()) texts << (a->isSeparator() ? QString("-") : a->text());
  // Separators are written as "-", so the joined string pins down both the order and the grouping
  // of the menu.
  EXPECT_EQ(texts.join('|').toStdString(),
            "Add a feature|Remove selected feature|-|Clear all features|-|Copy selected feature|Copy all features|"
            "Cut selected feature|Paste copied feature(s)|-|Update affects for selected feature...");
  FindCommand(features->PopupMenu(), 24326)->trigger();
  EXPECT_EQ(page->commands, std::vector<int>{24326});
}

}  // namespace
