/*
 * Tests the campaign page control inside FakeEditor, a window that is its CampaignOwner.
 * FakeEditor has a tree on the left and a RecordingPage pane that logs messages and commands.
 * RGTabHandler's search rules are checked first, then how the page moves the focus with Tab and
 * Shift+Tab, handing the last stop to the owner's tree. Further tests check how the page handles
 * Escape, Enter and Alt mnemonics ahead of window shortcuts, and how it draws labels. They also
 * cover how an RGDataEdit reports changes through RGM_EDITCHANGED, and how ShowPage and a held
 * mnemonic key behave.
 */
#include "controls/campaign_control.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTreeWidget>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "tests/controls/control_test_support.h"

namespace {

using namespace controls;

// The editor window around a page: a tree on the left, the page's pane on the right.
class FakeEditor : public QWidget, public CampaignOwner {
 public:
  FakeEditor() {
    resize(700, 400);
    tree = new QTreeWidget(this);
    tree->setGeometry(0, 0, 150, 400);
    pane = new RecordingPage(this);
    pane->setGeometry(150, 0, 550, 400);
  }
  // The page sends Tab here after its last stop, as the first EditorPage test shows.
  QWidget* TreeWindow() override { return tree; }
  // Only counts calls, so a test can see that the page asked its owner for a caption refresh.
  void SetCaption() override { ++captions; }
  QTreeWidget* tree;
  RecordingPage* pane;
  int captions = 0;
};

// An empty handler gives nullptr. Here a is disabled and c hidden, so First skips a and gives b.
// From current 1, nothing after b qualifies, yet Next still lands on c and makes it current.
TEST(TabHandler, SearchesWithoutWrapping) {
  ControlsApplication();
  QWidget window;
  RGTabHandler empty;
  EXPECT_EQ(empty.First(), nullptr);
  EXPECT_EQ(empty.Next(), nullptr);
  RGTabHandler tabs;
  QWidget a(&window), b(&window), c(&window);
  for (QWidget* w : {&a, &b, &c}) tabs.Add(w);
  window.show();
  a.setEnabled(false);
  EXPECT_EQ(tabs.First(), &b);
  c.hide();
  tabs.SetCurrent(1);
  EXPECT_EQ(tabs.Next(), &c);  // nothing after b qualifies: the last stop all the same
  EXPECT_EQ(tabs.Current(), 2);
  EXPECT_EQ(tabs.Next(), &b);  // the start wraps to 0, a is skipped
  b.hide();
  // With no stop qualifying, First gives c, the last in the list, and Last gives a, the first.
  EXPECT_EQ(tabs.First(), &c);  // none qualifies: the last stop
  EXPECT_EQ(tabs.Last(), &a);
}

// The inner line edit of an editable combo box maps to the combo's index 1. A widget that was
// never added gives -1.
TEST(TabHandler, AComboBoxEditCountsAsTheComboBox) {
  ControlsApplication();
  QWidget window;
  auto* field = new QLineEdit(&window);
  auto* combo = new QComboBox(&window);
  combo->setEditable(true);
  RGTabHandler tabs;
  tabs.Add(field);
  tabs.Add(combo);
  EXPECT_EQ(tabs.IndexOfFocus(combo->lineEdit()), 1);
  EXPECT_EQ(tabs.IndexOfFocus(field), 0);
  EXPECT_EQ(tabs.IndexOfFocus(&window), -1);
}

class EditorPage : public ControlTest {
 protected:
  void SetUp() override {
    ControlsApplication();
    // The page has three tab stops in the order first, second, last. last is a data edit with id
    // 330, whose focus lands on its inner Field().
    page = new RGCampaignControl(editor.pane, 300, "Page", 0, 0, 500, 380);
    first = new QLineEdit(page);
    first->setGeometry(10, 10, 100, 20);
    second = new QLineEdit(page);
    second->setGeometry(10, 40, 100, 20);
    last = new RGDataEdit(page, 330, "None", "", 10, 70, 100, 20, 50);
    page->AddTabStop(first);
    page->AddTabStop(second);
    page->AddTabStop(last);
    // The page's handler copies each RGM_EDITCHANGED into the pane's log, so tests read the data
    // edit's reports from editor.pane->messages.
    page->Responses().OnMessage(RGM_EDITCHANGED, [this](platform::qt::WPARAM w, platform::qt::LPARAM l) {
      editor.pane->messages.push_back({RGM_EDITCHANGED, w, l});
      return platform::qt::LRESULT{0};
    });
    // Ids 1, 2 and 77 belong to buttons that later tests add to the page.
    editor.pane->ListenCommands({1, 2, 77});
    ASSERT_TRUE(ShowActive(&editor));
  }
  // A null widget sends the key to whichever widget has the focus.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
  }
  FakeEditor editor;
  RGCampaignControl* page;
  QLineEdit* first;
  QLineEdit* second;
  RGDataEdit* last;
};

// Tab from the last stop leaves the page for the tree rather than wrapping to first. PreProcessKey
// with a Tab event returns true and restarts at first.
TEST_F(EditorPage, TabFollowsTheListAndLeavesTheLastStopForTheTree) {
  EXPECT_EQ(page->Owner(), &editor);
  first->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), second);
  Key(Qt::Key_Backtab);  // Shift+Tab moves forward as well
  EXPECT_EQ(QApplication::focusWidget(), last->Field());
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), editor.tree);
  // From the tree the editor window hands Tab to the page, which starts again.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  EXPECT_TRUE(page->PreProcessKey(tab, false));
  EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(EditorPage, TabSkipsDisabledStops) {
  second->setEnabled(false);
  first->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), last->Field());
}

// With first disabled, focusing the page calls SetCaption exactly once and passes the focus on to
// second, the first enabled stop.
TEST_F(EditorPage, ReceivingTheFocusRefreshesTheCaptionAndFocusesTheFirstStop) {
  first->setEnabled(false);
  const int before = editor.captions;
  page->setFocus();
  EXPECT_EQ(editor.captions, before + 1);
  EXPECT_EQ(QApplication::focusWidget(), second);
}

// With no button holding a key role, PreProcessKey returns false for Escape and Enter, so both
// keys stay free for other handlers. Afterwards Escape sends 2 and Return sends 1. Alt+A also
// sends 1 through Apply's mnemonic, while Alt+R on the hidden Roll sends nothing, which gives {2,
// 1, 1}.
TEST_F(EditorPage, EscapeAndEnterWithoutKeyRoleButtonsFallThrough) {
  first->setFocus();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  EXPECT_FALSE(page->PreProcessKey(escape, false));
  EXPECT_FALSE(page->PreProcessKey(enter, false));
  (new RGButton(page, 2, kEscapeKey, "&Cancel", 300, 10, 60, 20))->show();
  (new RGButton(page, 1, kEnterKey, "&Apply", 300, 40, 60, 20))->show();
  auto* hidden = new RGButton(page, 77, kNoKey, "&Roll", 300, 70, 60, 20);
  hidden->show();
  Key(Qt::Key_Escape);
  Key(Qt::Key_Return);
  Key(Qt::Key_A, Qt::AltModifier);
  hidden->hide();
  Key(Qt::Key_R, Qt::AltModifier);  // a hidden button is not pressed
  EXPECT_EQ(editor.pane->commands, (std::vector<int>{2, 1, 1}));
}

// The control spans x 100 to 200, and the label is expected 5 pixels beyond that, at (205, 40),
// level with the control's top. DrawSmallLabel hands back the point it was given.
TEST_F(EditorPage, ControlLabelSitsRightOfTheControlLevelWithItsTop) {
  QLineEdit control(page);
  control.setGeometry(100, 40, 100, 20);
  QImage image(500, 200, QImage::Format_RGB32);
  QPainter painter(&image);
  const QString text = "Name";
  EXPECT_EQ(page->DrawControlLabel(painter, &control, &text), QPoint(205, 40));
  EXPECT_EQ(page->DrawSmallLabel(painter, 7, 9, text), QPoint(7, 9));
}

// Each typed letter sends lParam 0 with the edit's id 330 as wParam. Tabbing away after a change
// adds one more with 0x10000, a high word of 1.
TEST_F(EditorPage, DataEditReportsEveryChangeAndLeavingAfterOne) {
  last->setFocus();
  QTest::keyClicks(static_cast<QWidget*>(nullptr), "abc");
  EXPECT_EQ(editor.pane->LParamsOf(RGM_EDITCHANGED), (std::vector<platform::qt::LPARAM>{0, 0, 0}));
  ASSERT_FALSE(editor.pane->messages.empty());
  EXPECT_EQ(editor.pane->messages.front().wParam, 330u);
  Key(Qt::Key_Tab);
  EXPECT_EQ(editor.pane->LParamsOf(RGM_EDITCHANGED), (std::vector<platform::qt::LPARAM>{0, 0, 0, 0x10000}));
  EXPECT_EQ(editor.pane->messages.back().wParam, 330u);
}

// SetText with false sends nothing, and neither does focusing in and out without typing. SetText
// with true sends lParam 0 even for unchanged text.
TEST_F(EditorPage, SilentTextAndVisitsWithoutTypingSendNothing) {
  last->SetText("Ember", false);
  EXPECT_TRUE(editor.pane->messages.empty());
  last->setFocus();
  first->setFocus();
  EXPECT_TRUE(editor.pane->messages.empty());
  last->SetText("Ember", true);  // the same text still counts as a change
  EXPECT_EQ(editor.pane->LParamsOf(RGM_EDITCHANGED), (std::vector<platform::qt::LPARAM>{0}));
  EXPECT_EQ(last->GetText(), "Ember");
}

// Showing the page again also puts the focus on its first tab stop.
TEST_F(EditorPage, ShowPageHidesAndShows) {
  page->ShowPage(false);
  EXPECT_FALSE(page->isVisible());
  EXPECT_FALSE(page->Shown());
  page->ShowPage(true);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), first);
}

}  // namespace

namespace {

// A plain R held down clicks Roll only once the page has been shown through ShowPage(true). After
// the key is released, ClickHeldButton sends nothing more, so 77 appears once.
TEST_F(EditorPage, HeldMnemonicKeyPressesItsButtonWhileShown) {
  (new controls::RGButton(page, 77, controls::kNoKey, "&Roll", 300, 70, 60, 20))->show();
  first->setFocus();
  QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_R);
  page->ClickHeldButton();  // not shown through ShowPage yet
  EXPECT_TRUE(editor.pane->commands.empty());
  page->ShowPage(true);
  first->setFocus();
  page->ClickHeldButton();
  QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_R);
  page->ClickHeldButton();
  EXPECT_EQ(editor.pane->commands, (std::vector<int>{77}));
}

}  // namespace

namespace {

// A window-wide Alt+R shortcut (a menu's mnemonic) does not take the key from the
// page's button with that mnemonic; with the button disabled it gets the key.
TEST_F(EditorPage, PageMnemonicsComeBeforeWindowShortcuts) {
  int menuFired = 0;
  auto* action = new QAction(&editor);
  action->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
  QObject::connect(action, &QAction::triggered, [&menuFired] { ++menuFired; });
  // The action lives on the editor window with Qt's default window shortcut context, so Alt+R is
  // live while the focus is in the page's field.
  editor.addAction(action);
  auto* roll = new controls::RGButton(page, 77, controls::kNoKey, "&Roll", 300, 70, 60, 20);
  roll->show();
  first->setFocus();
  // The page's enabled Roll button is expected to take Alt+R: command 77 is sent and the action
  // count stays 0.
  Key(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(editor.pane->commands, (std::vector<int>{77}));
  EXPECT_EQ(menuFired, 0);
  roll->setEnabled(false);
  first->setFocus();
  Key(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(menuFired, 1);
  EXPECT_EQ(editor.pane->commands.size(), 1u);
}

}  // namespace
