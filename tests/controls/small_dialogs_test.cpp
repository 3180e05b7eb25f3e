// The radio choice, spin, changes, progress, note-type, export-type and folder windows,
// and Cancel in every pick window and dialog.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "controls/buttons.h"
#include "controls/changes_window.h"
#include "controls/check_list.h"
#include "controls/check_list_picker.h"
#include "controls/data_edit.h"
#include "controls/folder_chooser.h"
#include "controls/input_box.h"
#include "controls/note_type_window.h"
#include "controls/progress_window.h"
#include "controls/radio_choice_dialog.h"
#include "controls/rich_display.h"
#include "controls/spin_dialog.h"
#include "controls/spinners.h"
#include "platform/folders.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

using Choices = std::vector<std::optional<std::string>>;

// Adds nothing to its base; the tests below use the base's setup and its TempPath and Folder.
class SmallDialogsTest : public ListControlsTest {};

// A click on a radio button's or check box's mark, as the user aims at it.
void ClickMark(QAbstractButton* button) {
  // Six pixels in from the left and half way down lands on the indicator drawn at the button's
  // left edge, not on its label text.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

TEST_F(SmallDialogsTest, RadioDialogAnswersTheArgumentSlotOfTheChosenButton) {
  // The answer is 11 plus the chosen button's index in the argument list, gaps counted. Warm at
  // index 2 gives 13, and Fourth at index 3 in the list with a gap gives 14. With no choice the
  // answer is 10, and Cancel gives 2 whatever is chosen.
  const Choices climate{"Cold", "Temperate", "Warm"};
  struct Case {
    const char* name;
    Choices choices;
    int slot;  // -1: none chosen
    bool cancel;
    int expected;
  };
  const Case cases[] = {
      {"Warm", climate, 2, false, 13},
      {"nothing chosen", climate, -1, false, 10},
      {"Cancel", climate, 2, true, 2},
      {"a gap before the choice", {"First", std::nullopt, "Third", "Fourth"}, 3, false, 14},
  };
  for (const Case& c : cases) {
    RGRadioDialog dialog(nullptr, kRadioDialogTemplate, "Select a Climate", c.choices);
    dialog.show();
    // Slot is an index into the argument list, so Choice takes the same index the answer is worked
    // from.
    if (c.slot >= 0) ClickMark(dialog.Choice(c.slot));
    QTest::mouseClick(c.cancel ? dialog.CancelButton() : dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), c.expected) << c.name;
  }
}

TEST_F(SmallDialogsTest, RadioButtonsStackWithoutGapsInAGroupSizedToThem) {
  RGRadioDialog dialog(nullptr, kRadioDialogTemplate, "Select a Season",
                       {"Winter", std::nullopt, "Summer", "Autumn", "Spring"});
  EXPECT_EQ(dialog.Count(), 4);
  // Count skips the gap, so four of the five slots get buttons. They sit 18 pixels apart: slot 2,
  // second on screen, is at y 38, and slot 4, fourth, is at y 74. The last button, 19 tall, ends
  // at 93, inside the group's 102.
  EXPECT_EQ(dialog.GroupBox()->geometry(), QRect(5, 0, 250, 102));
  EXPECT_EQ(dialog.GroupBox()->title(), QStringLiteral("Select a Season"));
  // A gap keeps its index in the list but gets no button.
  EXPECT_EQ(dialog.Choice(1), nullptr);
  EXPECT_EQ(dialog.Choice(2)->geometry(), QRect(10, 38, 230, 19));
  EXPECT_EQ(dialog.Choice(4)->geometry(), QRect(10, 74, 230, 19));

  // Ten choices show whole; a second run starts with nothing chosen.
  Choices ten;
  for (int i = 1; i <= 10; ++i) ten.push_back("Choice " + std::to_string(i));
  RGRadioDialog many(nullptr, kRadioDialogTemplate, "Many", ten);
  EXPECT_TRUE(many.rect().contains(many.GroupBox()->geometry()));
  many.Choice(9)->setChecked(true);
  // Execute clears the choice set above before it runs, so OK answers 10 (none chosen) rather than
  // 11 + 9 = 20. CmOk is queued because Execute does not return until the dialog ends.
  QTimer::singleShot(0, &many, [&many] { many.CmOk(); });
  EXPECT_EQ(many.Execute(), 10);
}

TEST_F(SmallDialogsTest, SpinDialogAnswersTenPlusTheNumberHeldInItsRange) {
  // The start value is 5 and the range is 1 to 20. OK answers 10 plus the value, so 5 gives 15.
  RGSpinDialog dialog(nullptr, 0, "How many?", 5, 1, 20);
  dialog.show();
  EXPECT_EQ(dialog.Spinner()->GetValue(), 5);
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), 15);

  RGSpinDialog typed(nullptr, 0, "How many?", 5, 1, 20);
  typed.show();
  // Typed text beyond the range is clamped when OK reads it: 99 becomes 20, and the answer is 10 +
  // 20 = 30.
  typed.Spinner()->Field()->setText(QStringLiteral("99"));
  typed.CmOk();
  EXPECT_EQ(typed.result(), 30);
  // A start value of 50 is clamped to the maximum 20 on construction. Cancel answers 2 with no
  // value added.
  RGSpinDialog outside(nullptr, 0, "How many?", 50, 1, 20);
  EXPECT_EQ(outside.Spinner()->GetValue(), 20);
  outside.show();
  QTest::mouseClick(outside.CancelButton(), Qt::LeftButton);
  EXPECT_EQ(outside.result(), 2);
}

TEST_F(SmallDialogsTest, ChangesWindowShowsItsTextUnderTheCaptionAndLaysOutOnResize) {
  RGChangesWindow window(nullptr, "Requirements");
  // The second argument becomes the window title; the first, with CR LF line breaks, fills the
  // display.
  window.SetText("You do not meet the requirements for this class:\r\nLevel 5\r\n", "Changes");
  window.SetupWindow();
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Changes"));
  EXPECT_TRUE(window.Display()->toPlainText().contains(QStringLiteral("Level 5")));
  window.resize(500, 400);
  // Lets the resize be handled before the layout is read.
  QApplication::processEvents();
  // At 500 by 400 the display takes the full width and all but 80 pixels of the height.
  EXPECT_EQ(window.Display()->geometry(), QRect(0, 0, 500, 320));
  // The 60 by 30 button is centred, (500 - 60) / 2 = 220, and sits 10 pixels below the display at
  // y 330.
  EXPECT_EQ(window.OkayButton()->geometry(), QRect(220, 330, 60, 30));
  QTest::mouseClick(window.OkayButton(), Qt::LeftButton);
  EXPECT_EQ(window.result(), 1);

  RGChangesWindow empty(nullptr, "Changes");
  empty.SetText("", "Changes");
  empty.SetupWindow();
  EXPECT_TRUE(empty.Display()->toPlainText().isEmpty());
  RGChangesWindow rich(nullptr, "Changes");
  // Text that starts with an RTF header is shown rendered, so only its words remain in the plain
  // text.
  rich.SetText("{\\rtf1 Changed \\b Skills\\b0\\par}", "Changes");
  rich.SetupWindow();
  EXPECT_EQ(rich.Display()->toPlainText().trimmed(), QStringLiteral("Changed Skills"));
}

TEST_F(SmallDialogsTest, ProgressFillsInWholePercentsAndANonPositiveTotalDividesByNothing) {
  struct Case {
    int total;
    std::vector<int> percents;
  };
  // Percent is the steps done times 100 over the total, truncated: with a total of 3, 100 / 3
  // gives 33 and 200 / 3 gives 66. A total of 0 or below answers -1 at every step instead of
  // dividing.
  for (const Case& c : {Case{4, {25, 50, 75, 100}}, Case{3, {33, 66, 100}}, Case{0, {-1, -1}}, Case{-2, {-1}}}) {
    RGProgressWindow window(nullptr, 10, 10, 300, 60, QStringLiteral("Building"));
    window.SetTotal(c.total);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.percents.size(); ++i) {
      window.Step();
      seen.push_back(window.Percent());
    }
    EXPECT_EQ(seen, c.percents) << c.total;
  }
  RGProgressWindow window(nullptr, 10, 10, 300, 60, QStringLiteral("Building"));
  window.show();
  window.resize(300, 80);
  // The gauge keeps the 300 by 60 given on construction when the window grows to 80 tall.
  EXPECT_EQ(window.Gauge()->geometry(), QRect(0, 0, 300, 60));
  window.EnableCancel();
  EXPECT_FALSE(window.Cancelled());
  QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
  EXPECT_TRUE(window.Cancelled());
}

TEST_F(SmallDialogsTest, NoteTypeAndExportTypeAnswerTheirOwnCodes) {
  struct NoteCase {
    int button;  // the code of the button chosen; 0 for none
    int expected;
  };
  // Each chosen button answers its own code: Player 15, Eyes 12, Log entry 10. With none chosen,
  // Okay answers 2, the same code Cancel gives in the last test.
  for (const NoteCase c : {NoteCase{RGNotesDlg::kPlayer, 15}, NoteCase{RGNotesDlg::kEyes, 12},
                           NoteCase{RGNotesDlg::kLogEntry, 10}, NoteCase{0, 2}}) {
    RGNotesDlg notes(nullptr);
    notes.show();
    if (c.button) ClickMark(notes.Choice(c.button));
    QTest::mouseClick(notes.OkayButton(), Qt::LeftButton);
    EXPECT_EQ(notes.Code(), c.expected) << c.button;
  }
  // Player is the fourth button on screen.
  RGNotesDlg notes(nullptr);
  EXPECT_EQ(notes.Choice(RGNotesDlg::kPlayer)->geometry().y(), 85);
  EXPECT_EQ(notes.windowTitle(), QStringLiteral("Notes Addition"));
  EXPECT_TRUE(notes.isModal());

  struct ExportCase {
    std::vector<int> clicks;
    int expected;
  };
  // Each answer is the ticked box's id less 91, so 105 gives 14 and 106 gives 15. With no clicks
  // the answer is 12, that of box 103. A click on 103 leaves nothing ticked, and the answer falls
  // to 2.
  for (const ExportCase& c : {ExportCase{{}, 12}, ExportCase{{106}, 15}, ExportCase{{103}, 2},
                              ExportCase{{101, 105}, 14}}) {
    RGCharListExport window(nullptr);
    window.show();
    for (int id : c.clicks) ClickMark(window.Box(id));
    int ticked = 0;
    for (int id = 101; id <= 106; ++id) ticked += window.Box(id)->isChecked() ? 1 : 0;
    // Ticking a box clears the one before it: 101 then 105 leaves only 105, so no more than one
    // box is ever ticked.
    EXPECT_LE(ticked, 1);
    QTest::mouseClick(window.OkayButton(), Qt::LeftButton);
    EXPECT_EQ(window.Code(), c.expected);
  }
}

TEST_F(SmallDialogsTest, FolderChooserAnswersTheFolderShownWithoutAFileChosen) {
  namespace fs = std::filesystem;
  // A subfolder and a file matching the filter give the dialog both a folder and a file it could
  // pick.
  fs::create_directories(TempPath("Characters/Old"));
  std::ofstream(TempPath("Characters/Hero.XML")) << "<x/>";
  platform::FileDialogData data;
  data.filter = "*.XML";
  data.folder = TempPath("Characters").string();
  std::string result;
  CFolderDialog dialog(nullptr, result, data);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose folder"));
  EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("Select"));
  // The dialog is moved away from data.folder, so the answer shows that the folder shown when
  // Select is pressed is the one that counts.
  dialog.setDirectory(QString::fromStdString(TempPath("Characters/Old").string()));
  // The user presses "Select" with no file chosen.
  QTimer::singleShot(0, &dialog, [&dialog] {
    QPushButton* select = nullptr;
    for (QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons())
      if (b->text() == QStringLiteral("Select")) select = qobject_cast<QPushButton*>(b);
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->isEnabled());
    QTest::mouseClick(select, Qt::LeftButton);
    // If Select did not close the dialog, reject ends it, so the test fails on the answer rather
    // than waiting forever.
    if (dialog.isVisible()) dialog.reject();
  });
  EXPECT_EQ(dialog.Execute(), platform::IDOK);
  // The answer is compared in canonical form, not as the string passed to setDirectory.
  EXPECT_EQ(fs::path(result), fs::canonical(TempPath("Characters/Old")));
  // Choosing also makes the chosen folder the current folder.
  EXPECT_EQ(platform::CurrentFolder(), fs::path(result));
}

// Cancel, Escape or the close box in any of these leaves the caller's data as it was.
TEST_F(SmallDialogsTest, CancelInEveryPickWindowChangesNothing) {
  const std::vector<std::string> names{"Dwarf", "Elf", "Human"};
  struct Case {
    const char* name;
    std::function<bool()> run;  // true when the caller's data is unchanged and the answer is Cancel's
  };
  const Case cases[] = {
      {"input box, Add New", [&] {
         std::vector<std::string> items = names;
         TInputBoxAdd box(nullptr, kInputBoxAddTemplate, items, "c", "m", false);
         box.show();
         // CmAddItem opens a modal prompt and blocks in it, so this single shot runs inside the
         // prompt's loop, fills in Gnome and accepts.
         QTimer::singleShot(0, [] {
           auto* ask = qobject_cast<QDialog*>(QApplication::activeModalWidget());
           ask->findChild<QLineEdit*>()->setText(QStringLiteral("Gnome"));
           ask->accept();
         });
         box.CmAddItem();
         // The box's own list now holds four entries while the caller's items still hold the three
         // names.
         EXPECT_EQ(box.Entries().size(), 4u);
         // Escape cancels the box: it answers 2 and leaves items as they were.
         QTest::keyClick(&box, Qt::Key_Escape);
         return box.result() == 2 && items == names;
       }},
      {"input box, Remove", [&] {
         std::vector<std::string> items = names;
         TInputBoxAddRemove box(nullptr, kInputBoxAddRemoveTemplate, items, "c", "m", false);
         box.show();
         box.ListBox()->item(0)->setSelected(true);
         // The first entry is removed from the box's copy only; Cancel must leave all three names
         // in items.
         box.CmRemoveItem();
         QTest::mouseClick(box.Button(platform::IDCANCEL), Qt::LeftButton);
         return box.result() == 2 && items == names;
       }},
      {"list pick, ticks and Select All", [&] {
         std::vector<std::string> selection{"Any"};
         RGListPick window(nullptr, names, selection, QStringLiteral("t"), false);
         window.show();
         // Select All and then Deselect All change only the window's working state; Cancel keeps
         // the caller's selection of Any.
         window.CmSelectAll();
         window.CmDeselectAll();
         QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
         return window.Result() == platform::IDCANCEL && selection == std::vector<std::string>{"Any"};
       }},
      {"flag pick, a tick", [&] {
         std::uint32_t mask = 5;
         RGFlagPick window(nullptr, &mask, names);
         window.show();
         RGCheckList* list = window.CheckList();
         // The click lands on the centre of row 1's check image and sets bit 1 in the working mask
         // only, 5 becoming 7.
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ImageRect(list->topLevelItem(1)).center());
         EXPECT_EQ(window.Working(), 7u);
         // Closing as the close box does answers IDCANCEL and leaves the caller's mask at 5.
         window.close();
         return window.Result() == platform::IDCANCEL && mask == 5;
       }},
      {"alignment pick", [&] {
         std::uint32_t mask = 1;
         RGAlignmentPick window(nullptr, &mask, names);
         window.show();
         RGCheckList* list = window.CheckList();
         // A click on row 0's check image changes only the working mask; Cancel keeps the caller's
         // 1.
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ImageRect(list->topLevelItem(0)).center());
         QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
         return window.Result() == platform::IDCANCEL && mask == 1;
       }},
      {"radio choice", [&] {
         RGRadioDialog dialog(nullptr, kRadioDialogTemplate, "t", {"A", "B"});
         dialog.show();
         dialog.Choice(1)->setChecked(true);
         // A choice made and then Escape still answers 2, Cancel's code.
         QTest::keyClick(&dialog, Qt::Key_Escape);
         return dialog.result() == 2;
       }},
      {"note type", [&] {
         RGNotesDlg window(nullptr);
         window.show();
         window.Choice(RGNotesDlg::kHair)->setChecked(true);
         QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
         return window.Code() == 2;
       }},
      {"export type", [&] {
         RGCharListExport window(nullptr);
         window.show();
         QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
         return window.Code() == 2;
       }},
      {"folder chooser", [&] {
         std::string folder = "unchanged";
         // The current folder is read first, so the test shows that rejecting leaves it unchanged
         // as well as the result string.
         const std::filesystem::path current = platform::CurrentFolder();
         platform::FileDialogData data;
         data.folder = Folder().string();
         CFolderDialog dialog(nullptr, folder, data);
         QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
         return dialog.Execute() == platform::IDCANCEL && folder == "unchanged" &&
                platform::CurrentFolder() == current;
       }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.run()) << c.name;
}

}  // namespace
