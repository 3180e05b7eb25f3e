#include "platform/ui_services.h"

#include <gtest/gtest.h>

#include "platform/case_fold.h"

using namespace platform;

TEST(UiServicesTest, EmptyQueueAnswersWithTheDefaultButton) {
  struct Case { unsigned flags; int answer; };
  for (auto c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDOK}, Case{MB_YESNO, IDYES},
                 Case{MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO}, Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}})
    EXPECT_EQ(RecordingUi::DefaultAnswer(c.flags), c.answer) << c.flags;

  RecordingUi ui;
  ui.answers.push_back(IDNO);
  EXPECT_EQ(ui.MessageBox("Save?", "Config Save", MB_YESNO), IDNO);
  EXPECT_EQ(ui.MessageBox("Save?", "Config Save", MB_YESNO), IDYES);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 2u);
  EXPECT_EQ(ui.calls[0].caption, "Config Save");
  EXPECT_FALSE(ui.SendCharacterRequest(1, nullptr));
}

TEST(CaseFoldTest, FoldsAsciiAndLatin1Letters) {
  EXPECT_TRUE(EqualsNoCase("Longsword", "LONGSWORD"));
  EXPECT_TRUE(EqualsNoCase("\u00c9lan", "\u00e9LAN"));
  EXPECT_FALSE(EqualsNoCase("a[", "A{"));
  EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
  EXPECT_LT(CompareNoCase("apple", "Banana"), 0);
  EXPECT_EQ(CompareNoCase("Gold", "gOLD"), 0);
}
