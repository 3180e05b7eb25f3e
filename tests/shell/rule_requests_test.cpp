// The rules requests of a character and the text entry they may ask for, through
// the program's own ui services.
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

#include "character/character.h"
#include "character/rule_choices.h"
#include "rules/config_data.h"
#include "shell/app_ui_services.h"
#include "tests/support_ui/shell_fixture.h"

namespace {

class RuleRequestsTest : public ShellTest {
 protected:
  // The active request character is cleared before the base teardown, because a test registers a
  // character that lives on its own stack.
  void TearDown() override {
    SetActiveRequestCharacter(nullptr);
    ShellTest::TearDown();
  }
};

// Types the text into the entry dialog as soon as it shows, and confirms or cancels it.
void AnswerTextEntry(const QString& typed, bool confirm) {
  // The zero-delay timer fires once the entry dialog's event loop runs; it finds the visible
  // QInputDialog, types into its line edit, and accepts or rejects it.
  QTimer::singleShot(0, [typed, confirm] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QInputDialog*>(w); dialog && dialog->isVisible()) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Sub-Feat Selection"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Enter Text:"));
        if (auto* edit = dialog->findChild<QLineEdit*>()) edit->setText(typed);
        confirm ? dialog->accept() : dialog->reject();
        return;
      }
    // Reached when no visible input dialog was found, so a missing dialog fails instead of
    // hanging.
    ADD_FAILURE() << "no text entry shown";
  });
}

TEST_F(RuleRequestsTest, TextEntryAnswersTheTypedTextCutToItsRoom) {
  Start(true);
  platform::UiServices& vui = app->Ui();
  std::string text;
  // Seventy characters are typed into a room of 60, so the answer is cut to the first 60.
  AnswerTextEntry(QString(70, QChar('x')), true);
  EXPECT_TRUE(vui.InputText("Sub-Feat Selection", "Enter Text:", text, 60));
  EXPECT_EQ(text, std::string(60, 'x'));

  // A cancelled entry returns false and leaves the string untouched, so "kept" survives.
  text = "kept";
  AnswerTextEntry(QStringLiteral("Orcs"), false);
  EXPECT_FALSE(vui.InputText("Sub-Feat Selection", "Enter Text:", text, 60));
  EXPECT_EQ(text, "kept");
}

TEST_F(RuleRequestsTest, RequestsNoWindowAnswersGoToTheActiveCharacter) {
  Start(true);
  ASSERT_TRUE(gConfigData->Feats.Find("Alertness"));
  platform::UiServices& vui = app->Ui();
  FeatData* alertness = gConfigData->Feats.Find("Alertness");
  // With no active character, the request has nobody to answer it and returns false.
  EXPECT_FALSE(vui.SendCharacterRequest(kRequestFeatChoice, alertness)) << "nobody to answer";

  character c;
  // Once the character is registered and has a Fighter level, the feat request is answered and the
  // character gains the feat.
  SetActiveRequestCharacter(&c);
  c.CurrentClass = gConfigData->FindClass("Fighter", false);
  ASSERT_TRUE(c.AddLevel(c.CurrentClass));
  EXPECT_TRUE(vui.SendCharacterRequest(kRequestFeatChoice, alertness));
  EXPECT_TRUE(c.HasFeat("Alertness", true));
}

}  // namespace
