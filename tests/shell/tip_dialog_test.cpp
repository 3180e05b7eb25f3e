// The tip of the day and the notices built on it: the tip file, stepping through
// the tips, and the settings kept in the ini file.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "platform/folders.h"
#include "platform/ini.h"
#include "shell/tip_dialog.h"
#include "shell/tip_file.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace fs = std::filesystem;

namespace {

// Each test first brings up the Qt test application, because the dialogs are real widgets.
class TipDialogTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
  // Binary mode keeps the CR LF pairs exactly as written, so line-ending handling is tested too.
  void WriteTips(const std::string& text) const { std::ofstream(TipFileName(), std::ios::binary) << text; }
  static std::string Shown(TTipDialog& d) {
    // The dialog's widgets are found by object names equal to their ids.
    return d.findChild<QLabel*>(QString::number(TTipDialog::kTipText))->text().toStdString();
  }
  static QPushButton* Button(TTipDialog& d, int id) { return d.findChild<QPushButton*>(QString::number(id)); }
  static QCheckBox* Check(TTipDialog& d) { return d.findChild<QCheckBox*>(QString::number(TTipDialog::kShowCheck)); }
  static std::string Ini(const char* key) {
    // "(none)" is returned only when the key is missing, which tells an absent key from a stored
    // value.
    return platform::GetProfileString(platform::VellumarIniFile(), "Tips", key, "(none)");
  }
};

TEST_F(TipDialogTest, TipsSkipCommentsAndWrapAndTheNextDialogGoesOn) {
  // Lines starting with ';' and blank lines are skipped; the last tip has no line ending.
  WriteTips("; a note\r\nFirst tip\r\n;another note\r\n\r\nSecond tip\r\nThird tip");
  {
    TTipDialog d(nullptr, TTipDialog::kTipOfTheDay, "");
    ASSERT_TRUE(d.ShowAtStartup());
    d.show();
    EXPECT_EQ(Shown(d), "First tip");
    std::vector<std::string> seen;
    // Three Next clicks go past the third tip and wrap back to the first.
    for (int i = 0; i < 3; ++i) {
      Button(d, TTipDialog::kNextTip)->click();
      seen.push_back(Shown(d));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Second tip", "Third tip", "First tip"}));
    // Button id 1 ends the dialog with result 1, and closing stores where the tips reached.
    Button(d, 1)->click();
    EXPECT_EQ(d.result(), 1);
  }
  // The next dialog starts with the tip after the last one shown.
  TTipDialog next(nullptr, TTipDialog::kTipOfTheDay, "");
  next.show();
  EXPECT_EQ(Shown(next), "Second tip");
  // A valid tip file raises no message box or other ui call.
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(TipDialogTest, UntickingTheStartUpBoxIsRemembered) {
  WriteTips("Only tip\n");
  {
    TTipDialog d(nullptr, TTipDialog::kTipOfTheDay, "");
    d.show();
    Check(d)->setChecked(false);
    // Even a rejected dialog stores the unticked box as "0".
    d.reject();
  }
  EXPECT_EQ(Ini("StartUp"), "0");
  TTipDialog again(nullptr, TTipDialog::kTipOfTheDay, "");
  EXPECT_FALSE(again.ShowAtStartup());
}

TEST_F(TipDialogTest, AMissingOrEmptyTipFileDisablesNextTip) {
  struct Case {
    const char* name;
    bool write;
    const char* text;
    std::size_t boxes;
  };
  // A missing file shows no message box, while a file of only comments shows exactly one; both
  // disable Next but still show some text.
  for (const Case& c : {Case{"missing", false, "", 0}, Case{"only comments", true, ";a\n;b\n", 1}}) {
    ui.Reset();
    fs::remove(TipFileName());
    if (c.write) WriteTips(c.text);
    TTipDialog d(nullptr, TTipDialog::kTipOfTheDay, "");
    d.show();
    EXPECT_TRUE(d.FileFailed()) << c.name;
    EXPECT_FALSE(Button(d, TTipDialog::kNextTip)->isEnabled()) << c.name;
    EXPECT_FALSE(Shown(d).empty()) << c.name;
    EXPECT_EQ(ui.CallsOf("MessageBox").size(), c.boxes) << c.name;
    if (c.boxes) {
      EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "Invalid TIP file located!");
    }
  }
}

TEST_F(TipDialogTest, APositionFromAnEditedFileStartsAtALine) {
  WriteTips("Alpha tip\nBeta tip\nGamma tip\n");
  struct Case {
    long position;
    const char* tip;
  };
  // 0 the start; 3 inside the first line; 10 the start of the second; past the end wraps.
  for (const Case& c : {Case{0, "Alpha tip"}, Case{3, "Beta tip"}, Case{10, "Beta tip"}, Case{500, "Alpha tip"}}) {
    TipFile file;
    ASSERT_EQ(file.Open(TipFileName(), c.position), TipFile::OpenResult::Opened) << c.position;
    EXPECT_EQ(file.Tip(), c.tip) << c.position;
  }
  TipFile file;
  // A negative position is refused outright, but a negative value read from the ini file is loaded
  // as 0.
  EXPECT_EQ(file.Open(TipFileName(), -1), TipFile::OpenResult::Invalid);
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Tips", "FilePos", "-40"));
  EXPECT_EQ(LoadTipPosition(), 0);
}

TEST_F(TipDialogTest, TheQuestionAnswersByItsButtonsAndKeepsItsOwnKey) {
  struct Case {
    int button;
    bool untick;
    const char* stored;
  };
  for (const Case& c : {Case{6, false, "1"}, Case{7, true, "0"}, Case{2, false, "1"}}) {
    // The key is set to "1" before each case, so every case starts ticked and only unticking
    // stores "0".
    ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Tips", "Config Warning", "1"));
    TYesNoCancelTipDialog d(nullptr, "Config Warning");
    EXPECT_TRUE(d.ShowAtStartup());
    d.SetTipText("Overwrite?");
    d.show();
    EXPECT_EQ(Shown(d), "Overwrite?");
    // The question has no Next Tip button.
    EXPECT_EQ(Button(d, TTipDialog::kNextTip), nullptr);
    if (c.untick) Check(d)->setChecked(false);
    Button(d, c.button)->click();
    // The dialog's result is the id of the button that was clicked.
    EXPECT_EQ(d.result(), c.button);
    EXPECT_EQ(Ini("Config Warning"), c.stored) << c.button;
  }
  // The question never touches the tip of the day's keys.
  EXPECT_EQ(Ini("FilePos"), "(none)");
  EXPECT_EQ(Ini("StartUp"), "(none)");
}

}  // namespace
