/*
 * Checks the challenge-rating names and RGTrackCR, a control that shows a rating's name and opens
 * a slider to change it, against a RecordingPage that records RGM_TRACKCHANGED.
 */
#include "controls/track_bar.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>

#include "controls/control_messages.h"
#include "tests/controls/control_test_support.h"

namespace {

using namespace controls;

TEST(ChallengeRating, NamesByPosition) {
  // Positions 0 to 5 name fractions; from 6 on, the name is the position less 5, so 75 gives 70.
  const std::pair<int, const char*> cases[] = {{0, "1/10"}, {1, "1/8"}, {4, "1/3"}, {5, "1/2"}, {6, "1"}, {75, "70"}};
  for (const auto& [position, name] : cases) EXPECT_EQ(ChallengeRatingName(position), name) << position;
}

class TrackBars : public ControlTest {
 protected:
  void SetUp() override {
    ControlsApplication();
    page.ListenMessages({RGM_TRACKCHANGED});
    cr = new RGTrackCR(&page, 70, "", 20, 20);
    ASSERT_TRUE(ShowActive(&page));
  }
  RecordingPage page;
  RGTrackCR* cr;
};

TEST_F(TrackBars, ChallengeRatingShowsItsName) {
  EXPECT_EQ(cr->size(), QSize(50, 35));
  cr->SetPosition(5);
  EXPECT_EQ(cr->ValueText(), "1/2");
  cr->SetPosition(75);
  EXPECT_EQ(cr->ValueText(), "70");
  RGDisplayCR display(&page, 71, "", 0, 0, 40, 20);
  // SetCR returns what it is given, even -3, but a negative rating is stored as 0.
  EXPECT_EQ(display.SetCR(-3), -3);
  EXPECT_EQ(display.GetCR(), 0);
  display.SetCR(6);
  EXPECT_EQ(display.Text(), "1");
}

TEST_F(TrackBars, SliderStepsReportThePositionInTheHighWord) {
  cr->SetPosition(6);
  cr->ToggleSlider();
  ASSERT_TRUE(cr->Slider()->isVisible());
  cr->Slider()->setFocus();
  QTest::keyClick(cr->Slider(), Qt::Key_Right);
  ASSERT_EQ(page.messages.size(), 1u);
  EXPECT_EQ(page.messages[0].wParam, 70u);
  // 458752 is 7 << 16: the new position 7 is in the high word and 0 in the low; wParam is the
  // control's id, 70. Position 7 names 2.
  EXPECT_EQ(page.messages[0].lParam, 458752);
  EXPECT_EQ(cr->GetPosition(), 7);
  EXPECT_EQ(cr->ValueText(), "2");
}

TEST_F(TrackBars, OnlyTheNumberAndTheButtonToggleTheSlider) {
  QTest::mouseClick(cr, Qt::LeftButton, {}, QPoint(10, 25));  // bottom 15 pixels
  QTest::mouseClick(cr, Qt::LeftButton, {}, QPoint(40, 5));   // rightmost 15 pixels
  EXPECT_FALSE(cr->SliderShown());
  // Only a click on the number, at (10, 5), opens the slider, and the button closes it again;
  // toggling sends the page no report.
  QTest::mouseClick(cr, Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_TRUE(cr->SliderShown());
  EXPECT_TRUE(cr->Slider()->isVisible());
  QTest::mouseClick(cr->Button(), Qt::LeftButton);
  EXPECT_FALSE(cr->SliderShown());
  EXPECT_FALSE(cr->Slider()->isVisible());
  EXPECT_TRUE(page.messages.empty());
}

}  // namespace
