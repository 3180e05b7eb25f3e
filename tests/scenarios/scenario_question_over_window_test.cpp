// A question a character window asks holds the whole program: with the deity
// and domain selection of a new cleric open, the File menu does not open, and
// when another program asks it to quit over the session bus the selection
// answers Cancel, every window with unsaved work is asked about, and the program
// ends by itself.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <string>

#include "shell/automation.h"
#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

class QuestionOverWindowScenario : public VellumarTest {};

constexpr const char* kSelectionCaption = "Deity and Domain Selection";
constexpr const char* kChangedCaption = "Character has changed";

}  // namespace

TEST_F(QuestionOverWindowScenario, QuitWithTheDeitySelectionOpenAsksAboutTheOtherWindow) {
  TestApplication();
  ScenarioBus bus;
  ASSERT_FALSE(bus.Address().empty()) << "no session bus could be started";
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Chargen Window", &bus)) << "no window titled " << program.MainCaption();

  // A first character named Ann: unsaved work.
  ASSERT_TRUE(program.Press("ctrl+n"));
  ASSERT_TRUE(WaitForMaximisedChild(program, "New Character"));
  ASSERT_TRUE(program.Press("ctrl+a"));
  ASSERT_TRUE(program.Screen().TypeText("Ann"));
  ASSERT_TRUE(program.Press("Tab"));
  ASSERT_TRUE(WaitForMaximisedChild(program, "Ann"));

  // A second character takes Cleric in the class box (two Tabs from the name):
  // the selection opens over it.
  ASSERT_TRUE(program.Press("ctrl+n"));
  ASSERT_TRUE(WaitForMaximisedChild(program, "New Character"));
  for (const char* key : {"Tab", "Tab", "Tab", "alt+Down", "C", "Return"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(program.WaitForFocus(kSelectionCaption)) << "no selection: " << QuotedTitles(program.OtherWindows());
  program.Screenshot("question-over-window-selection");

  // The windows behind take no clicks or keys: the character window's close box
  // (at the menu bar's right end, the window being maximised) leaves it open, and
  // the File menu does not open.
  const auto main = program.Screen().FindWindow(program.MainCaption());
  ASSERT_TRUE(main.has_value());
  ASSERT_TRUE(program.Screen().Click(main->frame.right() - 10, main->frame.top() + 8));
  ASSERT_TRUE(program.Screen().Click(main->frame.center().x(), main->frame.bottom() - 8));
  ASSERT_TRUE(program.Press("alt+f"));
  EXPECT_FALSE(program.Screen().PopupShown());
  EXPECT_TRUE(program.Screen().FindWindow(kSelectionCaption).has_value());
  EXPECT_TRUE(WaitForMaximisedChild(program, "New Character")) << "the character window closed";
  program.Screenshot("question-over-window-blocked");

  // Quit from another program: the selection goes, Ann's window is asked about.
  QDBusConnection controller =
      QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), QStringLiteral("question-controller"));
  ASSERT_TRUE(controller.isConnected());
  QDBusMessage quit = QDBusMessage::createMethodCall(QString::fromLatin1(RGVellumarAutomation::kService),
                                                     QString::fromLatin1(RGVellumarAutomation::kPath),
                                                     QString::fromLatin1(RGVellumarAutomation::kInterface),
                                                     QStringLiteral("Quit"));
  EXPECT_EQ(controller.call(quit, QDBus::Block, kScenarioPatience * 1000).type(), QDBusMessage::ReplyMessage);
  ASSERT_TRUE(program.WaitUntilGone(kSelectionCaption));
  ASSERT_TRUE(program.WaitForFocus(kChangedCaption)) << "no question: " << QuotedTitles(program.OtherWindows());
  program.Screenshot("question-over-window-exit-asks");
  EXPECT_EQ(program.OtherWindows(), std::vector<std::string>{kChangedCaption});
  // No: the program ends by itself, with no other question.
  ASSERT_TRUE(program.Press("n"));
  EXPECT_EQ(program.WaitForExit(), 0) << "still open: " << QuotedTitles(program.OtherWindows());
  QDBusConnection::disconnectFromBus(QStringLiteral("question-controller"));
}
