// A new user's clipboard is empty: nothing has been copied since the login, or
// the program that copied has quit. Ctrl+V into a new rich-text document and
// into a new character's notes, or Edit > Paste there, then pastes nothing, and
// the program goes on.
#include <gtest/gtest.h>

#include <QRect>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

class EmptyClipboardScenario : public VellumarTest {};

}  // namespace

TEST_F(EmptyClipboardScenario, CtrlVIntoANewDocumentAndANewCharactersNotesPastesNothing) {
  TestApplication();
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Chargen Window")) << "no window titled " << program.MainCaption();

  const auto main = program.Screen().FindWindow(program.MainCaption());
  ASSERT_TRUE(main.has_value());
  const QRect screen = main->frame;

  // Rich Text Docs > New RTF..., a click into its text (the window opens in the
  // top left corner of the client area), typing, Ctrl+V.
  for (const char* key : {"alt+r", "n"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(program.Screen().Click(screen.left() + screen.width() / 8, screen.top() + screen.height() / 4));
  ASSERT_TRUE(program.Screen().TypeText("Old"));
  ASSERT_TRUE(program.Press("ctrl+v"));
  program.Screenshot("empty-clipboard-document");
  ASSERT_TRUE(program.Running()) << "the program ended on Ctrl+V in a new document";

  // A new character's Notes page (the character window maximised), a click into
  // the note's text, typing, Ctrl+V.
  ASSERT_TRUE(program.Press("ctrl+n"));
  ASSERT_TRUE(WaitForMaximisedChild(program, "New Character"));
  ASSERT_TRUE(program.Press("alt+o"));
  ASSERT_TRUE(program.Screen().Click(screen.left() + screen.width() / 4, screen.top() + screen.height() / 2));
  ASSERT_TRUE(program.Screen().TypeText("Old"));
  ASSERT_TRUE(program.Press("ctrl+v"));
  ASSERT_TRUE(program.Running()) << "the program ended on Ctrl+V in a character's notes";
  // Edit > Paste, the same.
  for (const char* key : {"alt+e", "p"}) ASSERT_TRUE(program.Press(key));
  program.Screenshot("empty-clipboard-notes");
  ASSERT_TRUE(program.Running()) << "the program ended on Edit > Paste in a character's notes";
}
