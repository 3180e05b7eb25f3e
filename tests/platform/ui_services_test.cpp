/*
 * Checks the headless RecordingUi and the case-folding helpers. Each dialog call takes the next
 * answer from its own queue, and records its name, caption, flags, items and result so a test can
 * read them back through CallsOf. Once a queue is empty, a message box gives the default button of
 * its flags, while the pick windows give Cancel and leave the caller's data as it was.
 */
#include "platform/ui_services.h"

#include <gtest/gtest.h>

#include "platform/case_fold.h"

using namespace platform;

// DefaultAnswer reads the default-button bits of the flags. With none set it takes the first
// button of the set, so MB_YESNO gives IDYES. MB_DEFBUTTON2 on Yes/No/Cancel gives the second
// button, IDNO, and MB_DEFBUTTON3 gives the third, IDCANCEL.
TEST(UiServicesTest, EmptyQueueAnswersWithTheDefaultButton) {
  struct Case { unsigned flags; int answer; };
  for (auto c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDOK}, Case{MB_YESNO, IDYES},
                 Case{MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO}, Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}})
    EXPECT_EQ(RecordingUi::DefaultAnswer(c.flags), c.answer) << c.flags;

  RecordingUi ui;
  // One queued answer: the first box takes IDNO and the second, finding the queue empty, falls
  // back to the default IDYES.
  ui.answers.push_back(IDNO);
  EXPECT_EQ(ui.MessageBox("Save?", "Config Save", MB_YESNO), IDNO);
  EXPECT_EQ(ui.MessageBox("Save?", "Config Save", MB_YESNO), IDYES);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 2u);
  EXPECT_EQ(ui.calls[0].caption, "Config Save");
  // A character request with no character answers false.
  EXPECT_FALSE(ui.SendCharacterRequest(1, nullptr));
}

// Headless, the pick windows answer from their queues, and Cancel once those are empty.
TEST(UiServicesTest, PickWindowsAnswerFromTheirQueuesAndLeaveDataAloneOnCancel) {
  RecordingUi ui;
  std::vector<std::string> selection{"Any"};
  ui.selectionAnswers.push_back(std::vector<std::string>{"Elf"});
  EXPECT_EQ(ui.ListPick({"Dwarf", "Elf"}, selection, "Races", true), IDOK);
  EXPECT_EQ(selection, std::vector<std::string>{"Elf"});
  EXPECT_EQ(ui.ListPick({"Dwarf", "Elf"}, selection, "Races", true), IDCANCEL);
  EXPECT_EQ(selection, std::vector<std::string>{"Elf"});

  std::uint32_t mask = 5;
  // FlagPick and AlignmentPick draw from the same mask queue: the nullopt is taken as Cancel and
  // leaves the mask at 5, then the 4 is written into it.
  ui.maskAnswers = {std::nullopt, 4u};
  EXPECT_EQ(ui.FlagPick(mask, {"A", "B", "C"}), IDCANCEL);
  EXPECT_EQ(mask, 5u);
  EXPECT_EQ(ui.AlignmentPick(mask, {"Lawful Good"}), IDOK);
  EXPECT_EQ(mask, 4u);

  std::vector<std::string> items{"A", "B"};
  ui.pickAnswers = {1};
  // The queued pick 1 comes back as 11, and the flags reach the call record as they were given.
  EXPECT_EQ(ui.EditableInputBox(27280, items, "Affect Choices", "Choices available:", false), 11);
  EXPECT_EQ(ui.CallsOf("EditableInputBox").at(0).flags, 27280u);

  ui.choiceAnswers = {13};
  // A missing choice is recorded as an empty string, which keeps the positions of the other items.
  EXPECT_EQ(ui.RadioChoice("Select a Climate", {"Cold", std::nullopt, "Warm"}), 13);
  EXPECT_EQ(ui.CallsOf("RadioChoice").at(0).items, (std::vector<std::string>{"Cold", "", "Warm"}));
  // With nothing queued for them, NoteType, ExportType and SpinNumber all answer 2.
  EXPECT_EQ(ui.NoteType(), 2);
  EXPECT_EQ(ui.ExportType(), 2);
  EXPECT_EQ(ui.SpinNumber("How many?", 1, 0, 9), 2);

  std::string folder = "kept";
  FileDialogData data;
  // With no file answer queued the dialog reports false and the folder keeps "kept".
  EXPECT_FALSE(ui.ChooseFolder(data, folder));
  ui.fileAnswers = {"/campaigns"};
  EXPECT_TRUE(ui.ChooseFolder(data, folder));
  EXPECT_EQ(folder, "/campaigns");

  // A stop after 3 lets steps one and two run on, makes the third step answer false, and leaves 3
  // as the result that EndProgress records.
  ui.progressStopsAfter = 3;
  ui.BeginProgress("Building", 10);
  EXPECT_TRUE(ui.StepProgress("one"));
  EXPECT_TRUE(ui.StepProgress("two"));
  EXPECT_FALSE(ui.StepProgress("three"));
  ui.EndProgress();
  EXPECT_EQ(ui.CallsOf("EndProgress").at(0).result, 3);
}

TEST(CaseFoldTest, FoldsAsciiAndLatin1Letters) {
  EXPECT_TRUE(EqualsNoCase("Longsword", "LONGSWORD"));
  EXPECT_TRUE(EqualsNoCase("\u00c9lan", "\u00e9LAN"));
  // '[' and '{' differ only in the bit that separates upper and lower case, but they are not
  // letters, so they must not fold together.
  EXPECT_FALSE(EqualsNoCase("a[", "A{"));
  EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
  // The comparison ignores case, so "apple" sorts before "Banana" even though 'B' comes before 'a'
  // in ASCII.
  EXPECT_LT(CompareNoCase("apple", "Banana"), 0);
  EXPECT_EQ(CompareNoCase("Gold", "gOLD"), 0);
}
