// Commands and messages find their window by number, from the focus window up.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "platform/qt/menu_builder.h"
#include "tests/support/qt_test_application.h"

using namespace platform::qt;

namespace {

// A widget with its own response table, so it can be a stop on the route.
class Window : public QWidget, public CommandTarget {
 public:
  explicit Window(QWidget* parent = nullptr) : QWidget(parent) {}
};

class RouterTest : public ::testing::Test {
 protected:
  // SetUp creates the application before any widget and makes app the last stop after every
  // window. TearDown clears that stop so a later test never routes to a target that no longer
  // exists.
  void SetUp() override { TestApplication(); SetApplicationTarget(&app); }
  void TearDown() override { SetApplicationTarget(nullptr); }
  CommandTarget app;
};

}  // namespace

// The route starts at the plain control, which has no table, then climbs child, frame, app. The
// first table that knows the id wins: child takes 10 before frame, frame takes 11, app takes 12.
// Nobody knows 13, so routing answers false and nothing runs.
TEST_F(RouterTest, TheFirstWindowOnTheRoadThatKnowsTheCommandHandlesIt) {
  Window frame;
  // Owned by frame through the Qt parent, so it is deleted together with it.
  Window* child = new Window(&frame);
  QWidget* plain = new QWidget(child);  // a control without a table of its own
  std::vector<std::string> seen;
  frame.Responses().OnCommand(10, [&] { seen.push_back("frame 10"); });
  child->Responses().OnCommand(10, [&] { seen.push_back("child 10"); });
  frame.Responses().OnCommand(11, [&] { seen.push_back("frame 11"); });
  app.Responses().OnCommand(12, [&] { seen.push_back("app 12"); });
  EXPECT_TRUE(RouteCommand(plain, 10));
  EXPECT_TRUE(RouteCommand(plain, 11));
  EXPECT_TRUE(RouteCommand(plain, 12));
  EXPECT_FALSE(RouteCommand(plain, 13));
  EXPECT_EQ(seen, (std::vector<std::string>{"child 10", "frame 11", "app 12"}));
}

// A route from the toolbar climbs to the frame without passing its client, so the frame hands the
// command to RouteClient before its own table and "client" runs. A route from the client reaches
// the client first anyway, so the frame's own handler never runs in either case.
TEST_F(RouterTest, AFrameAsksItsClientFirstWhenTheRoadDidNotPassThroughIt) {
  class Frame : public Window {
   public:
    CommandTarget* RouteClient() override { return client; }
    Window* client = nullptr;
  } frame;
  frame.client = new Window(&frame);
  QWidget* toolbar = new QWidget(&frame);
  std::vector<std::string> seen;
  frame.client->Responses().OnCommand(30, [&] { seen.push_back("client"); });
  frame.Responses().OnCommand(30, [&] { seen.push_back("frame"); });
  EXPECT_TRUE(RouteCommand(toolbar, 30));
  EXPECT_TRUE(RouteCommand(frame.client, 30));
  EXPECT_EQ(seen, (std::vector<std::string>{"client", "client"}));
}

// Alt with a menu's letter gives the keyboard to the menu bar while its menu is
// open: the menus act on the field that had it, as when opened by a click.
TEST_F(RouterTest, AMenuOpenedFromTheKeyboardActsOnTheFieldThatHadTheKeyboard) {
  Window frame;
  auto* bar = new QMenuBar(&frame);
  Window* field = new Window(&frame);
  field->setFocusPolicy(Qt::StrongFocus);
  frame.show();
  // Makes the frame the active window so that the focus calls below take effect at once and
  // focusWidget reports them.
  QApplication::setActiveWindow(&frame);
  field->setFocus();
  ASSERT_EQ(RouteStart(&frame), field);
  // Alt-style focus goes to the bar, yet RouteStart still returns the field, so the menu commands
  // act on it.
  bar->setFocus(Qt::MenuBarFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), bar);
  EXPECT_EQ(RouteStart(&frame), field);
}

// An enabler earlier on the route decides even when a later window has the handler: child's
// enabler disables 20 despite frame handling it. A handler alone enables its command (21). An
// enabler alone that only sets a check leaves the command enabled and checked (22). A command with
// neither is disabled (23).
TEST_F(RouterTest, EnablersDecideAndCommandsWithoutAHandlerAreDisabled) {
  Window frame;
  Window* child = new Window(&frame);
  child->Responses().OnEnable(20, [](CommandEnabler& ce) { ce.Enable(false); });
  frame.Responses().OnCommand(20, [] {});
  frame.Responses().OnCommand(21, [] {});
  app.Responses().OnEnable(22, [](CommandEnabler& ce) { ce.SetCheck(true); });
  EXPECT_FALSE(RouteEnabler(child, 20).enabled);
  EXPECT_TRUE(RouteEnabler(child, 21).enabled);
  auto checked = RouteEnabler(child, 22);
  EXPECT_TRUE(checked.enabled);
  EXPECT_TRUE(checked.checkable && checked.checked);
  EXPECT_FALSE(RouteEnabler(child, 23).enabled);
}

TEST_F(RouterTest, MessagesAreSentWithAnAnswerAndPostedForLater) {
  Window window;
  int got = 0;
  // The handler's LRESULT is what SendMessage returns: with 2 and 3 it stores 5 and answers 7.
  window.Responses().OnMessage(0x40C, [&](WPARAM w, LPARAM l) { got = static_cast<int>(w + l); return LRESULT{7}; });
  EXPECT_EQ(SendMessage(&window, 0x40C, 2, 3), 7);
  EXPECT_EQ(got, 5);
  // An unknown message, or a widget without a response table, answers 0.
  EXPECT_EQ(SendMessage(&window, 0x999), 0);
  QWidget plain;
  EXPECT_EQ(SendMessage(&plain, 0x40C), 0);
  got = 0;
  // A posted message does not run until the event loop runs.
  PostMessage(&window, 0x40C, 1, 1);
  EXPECT_EQ(got, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(got, 2);
  // A message posted to a window that is gone before delivery is dropped.
  auto* doomed = new Window;
  doomed->Responses().OnMessage(1, [&](WPARAM, LPARAM) { got = -1; return LRESULT{0}; });
  PostMessage(doomed, 1);
  delete doomed;
  QCoreApplication::processEvents();
  EXPECT_EQ(got, 2);
}

TEST_F(RouterTest, MenusAreBuiltFromTheirTablesWithSharedActionsAndShortcuts) {
  // Each line is a depth, an id and a text: kPopup opens a submenu whose lines sit one level
  // deeper, and kSeparator draws a line. Id 100 appears under both File and Help.
  constexpr resources::MenuLine lines[] = {
      {0, resources::kPopup, "&File"},   {1, 100, "&New...\tCtrl+N"}, {1, resources::kSeparator, ""},
      {1, resources::kPopup, "&More"},   {2, 101, "&Deep"},            {0, resources::kPopup, "&Help"},
      {1, 100, "&New...\tCtrl+N"},
  };
  constexpr resources::Accelerator keys[] = {{"Ctrl+N", 100}, {"F5", 102}};
  Window frame;
  int ran = 0;
  frame.Responses().OnCommand(100, [&] { ++ran; });
  // Actions are made once per id and shared, so both menus hold the same QAction for 100 (checked
  // below).
  CommandActions actions(&frame);
  QMenuBar bar(&frame);
  BuildMenuBar(bar, lines, keys, actions);
  ASSERT_EQ(bar.actions().size(), 2);
  QMenu* file = bar.actions()[0]->menu();
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_EQ(file->actions()[0]->text(), QStringLiteral("&New..."));
  EXPECT_EQ(file->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  EXPECT_EQ(file->actions()[2]->menu()->actions()[0]->data().toInt(), 101);
  EXPECT_EQ(bar.actions()[1]->menu()->actions()[0], file->actions()[0]);
  // An accelerator with no menu line still gets an action that carries its shortcut.
  EXPECT_EQ(actions.Find(102)->shortcut(), QKeySequence(QStringLiteral("F5")));
  // Refresh runs the route's enablers for the menu's actions: 100 has a handler on frame, so it
  // turns enabled.
  actions.Refresh(file);
  EXPECT_TRUE(actions.Find(100)->isEnabled());
  actions.Find(100)->trigger();
  EXPECT_EQ(ran, 1);
  // A disabled command does nothing, however it is reached.
  EXPECT_FALSE(actions.Run(101));
}

// The accelerator follows a tab or a backspace character. Text with neither gives an empty
// accelerator.
TEST(MenuText, SplitsCaptionAndAccelerator) {
  EXPECT_EQ(SplitMenuText("&Open...\tCtrl+O").caption, "&Open...");
  EXPECT_EQ(SplitMenuText("&Open...\tCtrl+O").accelerator, "Ctrl+O");
  EXPECT_EQ(SplitMenuText("&Find\bCtrl+F").accelerator, "Ctrl+F");
  EXPECT_EQ(SplitMenuText("Close").accelerator, "");
}
