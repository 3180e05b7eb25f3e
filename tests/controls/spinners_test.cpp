/*
 * Checks RGSpinner, a number field with up and down arrows, and RGNumericSpinner against a
 * RecordingPage that records RGM_SPINCHANGED and RGM_NUMBERDROP. The fixture builds one spinner
 * with id 60, lent the int lent, which it writes only while notifying is set. Type empties the
 * field and clears the record before keying in new text, so only the reports of that text remain.
 * The cases cover clamping, arrow steps and wrapping, signed values packed with a tag, a page
 * refusing a change, width by digit count, and dropped numbers.
 */
#include "controls/spinners.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/up_down.h"
#include "platform/qt/command_router.h"
#include "tests/controls/control_test_support.h"

namespace {

using namespace controls;
using Values = std::vector<platform::qt::LPARAM>;

class Spinners : public ControlTest {
 protected:
  void SetUp() override {
    ControlsApplication();
    page.ListenMessages({RGM_SPINCHANGED, RGM_NUMBERDROP});
    // Id 60 comes back as each report's wParam, and lent starts at -99 so that any write to it
    // shows.
    spinner = new RGSpinner(&page, &lent, 60, "", 10, 10, 80, 26, 0);
    ASSERT_TRUE(ShowActive(&page));
  }
  void Type(const char* text) {
    spinner->Field()->setFocus();
    spinner->Field()->selectAll();
    QTest::keyClick(spinner->Field(), Qt::Key_Delete);
    page.messages.clear();
    QTest::keyClicks(spinner->Field(), text);
  }
  RecordingPage page;
  int lent = -99;
  RGSpinner* spinner;
};

TEST_F(Spinners, SetValueClampsAndReportsTwice) {
  spinner->SetRange(0, 20);
  spinner->notifying = true;
  // For one SetValue the page is told 20 twice; both reports carry the clamped value, not 25.
  spinner->SetValue(25, true);
  EXPECT_EQ(spinner->Field()->text(), "20");
  EXPECT_EQ(page.LParamsOf(RGM_SPINCHANGED), (Values{20, 20}));
  EXPECT_EQ(page.messages.front().wParam, 60u);
  EXPECT_EQ(lent, 20);
}

TEST_F(Spinners, SilentWhileNotNotifying) {
  spinner->SetRange(0, 20);
  spinner->SetValue(25, true);
  EXPECT_EQ(spinner->Field()->text(), "20");
  // Typed text is not clamped: 99 stays in a field whose range is 0 to 20, and with notifying off
  // neither a message is sent nor lent written.
  Type("99");
  EXPECT_EQ(spinner->Field()->text(), "99");
  EXPECT_TRUE(page.messages.empty());
  EXPECT_EQ(lent, -99);
}

// Every digit stays as typed; a number past the maximum is not reported while it
// is typed, and the end of the entry refuses it (number_entry_test).
TEST_F(Spinners, TypingPastTheMaximumIsNotReported) {
  spinner->SetRange(-1, 100);
  spinner->notifying = true;
  Type("150");
  // Each keystroke reports the number typed so far while it is in range, first 1 and then 15. 150
  // is over 100 and goes unreported, so lent keeps 15.
  EXPECT_EQ(page.LParamsOf(RGM_SPINCHANGED), (Values{1, 15}));
  EXPECT_EQ(spinner->Field()->text(), "150");
  EXPECT_EQ(lent, 15);
}

TEST_F(Spinners, ArrowsStepWithinTheBounds) {
  spinner->SetRange(0, 2);
  spinner->SetValue(1, false);
  spinner->notifying = true;
  QTest::mouseClick(spinner->UpDown()->UpArrow(), Qt::LeftButton);
  // The second click would pass the maximum, so the value stays at 2, and the arrows' position
  // follows it.
  QTest::mouseClick(spinner->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(spinner->GetValue(), 2);
  EXPECT_EQ(spinner->UpDown()->Position(), 2);
  spinner->SetRange(-1, -1);  // no bounds: the arrows run freely below 0
  // From 2, four down steps reach -2.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(spinner->UpDown()->DownArrow(), Qt::LeftButton);
  EXPECT_EQ(spinner->GetValue(), -2);
  EXPECT_EQ(page.LParamsOf(RGM_SPINCHANGED).back(), -2);
}

// The arrows and the field lie wholly inside the box, whatever its size, and
// do not overlap: no edge of an arrow is cut off.
TEST_F(Spinners, ArrowsAndFieldLieInsideTheBox) {
  for (QSize size : {QSize(50, 24), QSize(60, 24), QSize(80, 26)}) {
    spinner->resize(size);
    const QRect box(QPoint(0, 0), size);
    EXPECT_TRUE(box.contains(spinner->UpDown()->geometry())) << size.width();
    EXPECT_TRUE(box.contains(spinner->Field()->geometry())) << size.width();
    // right() is the field's last pixel, so being less than the arrows' x rules out any overlap.
    EXPECT_LT(spinner->Field()->geometry().right(), spinner->UpDown()->x()) << size.width();
  }
}

TEST_F(Spinners, SignedValuesTravelWhole) {
  spinner->notifying = true;
  spinner->SetValue(-4, true);
  EXPECT_EQ(page.LParamsOf(RGM_SPINCHANGED).back(), -4);
  Type("-20");
  EXPECT_EQ(page.LParamsOf(RGM_SPINCHANGED).back(), -20);
  EXPECT_EQ(lent, -20);

  auto* box = new RGNumericSpinner(&page, 61, "", 10, 50, RGNumericSpinner::kNormal, 6);
  box->SetRange(-30, 30);
  box->tag = 3;
  page.messages.clear();
  box->SetValue(-20, true);
  const platform::qt::LPARAM l = page.messages.at(0).lParam;
  // The report's lParam packs the tag with the value, and the round trip gives back both -20 and
  // 3.
  EXPECT_EQ(TaggedValue(l), -20);
  EXPECT_EQ(TaggedTag(l), 3);
  EXPECT_EQ(TaggedValue(PackTagged(0, -4)), -4);
  // A value of -4 with tag 0 does not spill its sign into the tag.
  EXPECT_EQ(TaggedTag(PackTagged(0, -4)), 0);
}

TEST_F(Spinners, NumberBoxWrapsOnlyWithTheOption) {
  auto* wrap = new RGNumericSpinner(&page, 62, "", 10, 50, RGNumericSpinner::kNormal, RGNumericSpinner::kWrap);
  auto* stop = new RGNumericSpinner(&page, 63, "", 80, 50, RGNumericSpinner::kNormal, 0);
  for (RGNumericSpinner* box : {wrap, stop}) {
    box->SetRange(1, 6);
    box->SetValueQuiet(6);
    box->show();
    QTest::mouseClick(box->UpDown()->UpArrow(), Qt::LeftButton);
  }
  // From the maximum 6, up takes the wrapping box to the minimum 1 and leaves the other at 6; down
  // from 1 wraps back to 6.
  EXPECT_EQ(wrap->Value(), 1);
  EXPECT_EQ(stop->Value(), 6);
  QTest::mouseClick(wrap->UpDown()->DownArrow(), Qt::LeftButton);
  EXPECT_EQ(wrap->Value(), 6);
}

TEST_F(Spinners, NumberBoxRefusedByThePageKeepsItsValue) {
  auto* box = new RGNumericSpinner(&page, 64, "", 10, 50, RGNumericSpinner::kNormal, 6);
  box->SetRange(0, 10);
  box->SetValueQuiet(4);
  box->show();
  // The page answers -1 to the change report: the box still reports 5, but it keeps 4 both as its
  // value and as its arrows' position.
  page.answers[RGM_SPINCHANGED] = -1;
  QTest::mouseClick(box->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(box->Value(), 4);
  EXPECT_EQ(box->UpDown()->Position(), 4);
  EXPECT_EQ(page.LParamsOf(RGM_SPINCHANGED), (Values{5}));
}

TEST_F(Spinners, NumberBoxWidthFollowsItsDigits) {
  RGNumericSpinner box(&page, 65, "", 10, 50, RGNumericSpinner::kNormal, 4);
  box.SetRange(0, 99);
  // Width follows the digits the range needs: two digits give 43 and three give 54, 11 pixels
  // more, while the position stays.
  EXPECT_EQ(box.width(), 43);
  box.SetRange(0, 100);
  EXPECT_EQ(box.width(), 54);
  EXPECT_EQ(box.pos(), QPoint(10, 50));
  box.Disable();
  EXPECT_FALSE(box.UpDown()->isEnabled());
}

TEST_F(Spinners, DroppedNumbersSwapWithinOneTag) {
  RGNumericSpinner target(&page, 66, "", 10, 50, RGNumericSpinner::kNormal, 4);
  target.tag = 2;
  target.SetValueQuiet(9);
  // A drop carries the source's id and a tagged value. Tag 1 differs from the target's 2, so the
  // drop is answered 0 and ignored.
  EXPECT_EQ(platform::qt::SendMessage(&target, RGM_NUMBERDROP, 67, PackTagged(1, 5)), 0);
  EXPECT_EQ(target.Value(), 9);
  // With a matching tag the target takes 5 and answers its old value, 9, for the swap.
  EXPECT_EQ(platform::qt::SendMessage(&target, RGM_NUMBERDROP, 67, PackTagged(2, 5)), 9);
  EXPECT_EQ(target.Value(), 5);
}

}  // namespace
