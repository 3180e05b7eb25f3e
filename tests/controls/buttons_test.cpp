/*
 * Exercises the button controls against a RecordingPage, which logs the command ids that buttons
 * send. The tests cover caption mnemonics, searches that click a button by mnemonic or key role, a
 * graphic button that draws from a frame strip, and a popup frame window's Okay and Cancel keys.
 * They also cover a raised button's hover, press and disabled states. Widgets are created with the
 * page or frame as their Qt parent, so they go away with it; the popup frame has no parent and is
 * deleted in TearDown.
 */
#include "controls/buttons.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "controls/bitmap_drawing.h"
#include "controls/control_messages.h"
#include "controls/frame_window.h"
#include "tests/controls/control_test_support.h"

namespace {

using namespace controls;

// The expected rule is the letter after the first ampersand, upper-cased, with digits unchanged.
// "A&&B&c" gives 0 because its first ampersand is followed by another, and a trailing '&' also
// gives 0.
TEST(ButtonMnemonic, TakenFromTheFirstAmpersandOfTheCaption) {
  ControlsApplication();
  const std::pair<const char*, char> cases[] = {
      {"Mis&c", 'C'}, {"Spe&lls", 'L'}, {"Print", 0}, {"A&&B&c", 0}, {"End&", 0}, {"&1", '1'}, {"&Okay", 'O'},
  };
  for (const auto& [caption, mnemonic] : cases) {
    EXPECT_EQ(MnemonicOfCaption(QString::fromUtf8(caption)), mnemonic) << caption;
    // A parentless button with kNoKey, built only so its Mnemonic can be compared with the free
    // function.
    RGButton button(nullptr, 5, kNoKey, QString::fromUtf8(caption), 0, 0, 60, 20);
    EXPECT_EQ(button.Mnemonic(), mnemonic) << caption;
  }
}

class ButtonSearch : public ControlTest {
 protected:
  void SetUp() override {
    ControlsApplication();
    // Only commands with these ids are recorded in page.commands.
    page.ListenCommands({10, 11, 12, 13});
    inner = new QWidget(&page);
    // Both buttons share mnemonic A and the Escape role. nested is a grandchild of page and is
    // created first, so a depth-first search in child order meets it before direct.
    nested = new RGButton(inner, 10, kEscapeKey, "&Apply", 0, 0, 60, 20);
    direct = new RGButton(&page, 11, kEscapeKey, "&Apply", 0, 30, 60, 20);
    page.show();
  }
  RecordingPage page;
  QWidget* inner;
  RGButton* nested;
  RGButton* direct;
};

TEST_F(ButtonSearch, DepthFirstInChildOrder) {
  // With children's children included, both searches reach nested (id 10). With them excluded,
  // only page's own children are looked at, so direct (id 11) is clicked.
  EXPECT_TRUE(ClickButtonByMnemonic(&page, 'A', true));
  EXPECT_TRUE(ClickButtonByKey(&page, kEscapeKey, true));
  EXPECT_EQ(page.commands, (std::vector<int>{10, 10}));
  page.commands.clear();
  EXPECT_TRUE(ClickButtonByMnemonic(&page, 'A', false));  // without children's children the direct one
  EXPECT_EQ(page.commands, (std::vector<int>{11}));
  // No button has the Enter role or the mnemonic Z, so both searches return false and record
  // nothing.
  EXPECT_FALSE(ClickButtonByKey(&page, kEnterKey, true));
  EXPECT_FALSE(ClickButtonByMnemonic(&page, 'Z', true));
}

// The disabled nested button is skipped and direct takes the click. Once direct is hidden too,
// every search fails, and the log holds only that one command, 11.
TEST_F(ButtonSearch, HiddenAndDisabledButtonsArePassedOver) {
  nested->setEnabled(false);
  EXPECT_TRUE(ClickButtonByMnemonic(&page, 'A', true));
  direct->hide();
  EXPECT_FALSE(ClickButtonByMnemonic(&page, 'A', true));
  EXPECT_FALSE(ClickButtonByKey(&page, kEscapeKey, true));
  EXPECT_FALSE(FindButtonByMnemonic(&page, 'A', true));
  EXPECT_EQ(page.commands, (std::vector<int>{11}));
}

// direct is still visible and enabled, yet with the first child inner hidden the click search is
// expected to fail. Hiding the page itself also blocks the key search.
TEST_F(ButtonSearch, HiddenWindowOrHiddenFirstChildFindsNothing) {
  inner->hide();
  EXPECT_FALSE(ClickButtonByMnemonic(&page, 'A', true));
  EXPECT_TRUE(FindButtonByMnemonic(&page, 'A', true));  // the finder looks only at the window itself
  inner->show();
  page.hide();
  EXPECT_FALSE(ClickButtonByKey(&page, kEscapeKey, true));
  EXPECT_TRUE(page.commands.empty());
}

// The strip is 150 wide, giving ten 15-pixel frames, and the last constructor argument 3 puts the
// idle frame at 3 × 15 = 45. Pressing moves to 60, and disabling moves to 75.
TEST(GraphicButton, DrawsItsThreeFramesAndCommandsOnlyWhenReleasedOnIt) {
  ControlsApplication();
  RecordingPage page;
  page.ListenCommands({40});
  QImage strip(150, 15, QImage::Format_RGB32);
  strip.fill(TransparentColor());
  auto* button = new RGGraphicButton(&page, 40, "Up", 10, 10, 15, 15, strip, 3);
  page.show();
  EXPECT_EQ(button->FrameX(), 45);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->FrameX(), 60);
  // The release at (40,40) is outside the 15×15 button, so the state returns to 0 and no command
  // is sent.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_EQ(button->State(), 0);
  EXPECT_TRUE(page.commands.empty());
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(page.commands, (std::vector<int>{40}));
  EXPECT_FALSE(button->EnableWindow(false));
  EXPECT_EQ(button->FrameX(), 75);
}

class PopupFrame : public ControlTest {
 protected:
  void SetUp() override {
    ControlsApplication();
    // The line edit sits inside a pane, so keyboard focus is two levels below the frame when the
    // keys arrive.
    frame = new RGFrameWindow(nullptr, 50, 50, 300, 375, "Choose");
    auto* pane = new QWidget(frame);
    pane->setGeometry(10, 10, 200, 100);
    field = new QLineEdit(pane);
    // The frame must be active: QTest key clicks with a null widget go to the application's focus
    // widget.
    ASSERT_TRUE(ShowActive(frame));
    field->setFocus();
  }
  void TearDown() override { delete frame; }
  RGFrameWindow* frame;
  QLineEdit* field;
};

TEST_F(PopupFrame, ButtonsSitAboveTheBottom) {
  // Both buttons are 65×20 on y 300, 75 above the bottom of the 375-high frame, with Okay at x 20
  // and Cancel at x 120.
  EXPECT_EQ(frame->OkayButton()->geometry(), QRect(20, 300, 65, 20));
  EXPECT_EQ(frame->CancelButton()->geometry(), QRect(120, 300, 65, 20));
}

TEST_F(PopupFrame, EscapeFromANestedFieldCancels) {
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
  EXPECT_EQ(frame->Result(), IDCANCEL);
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(PopupFrame, EnterPressesOkay) {
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
  EXPECT_EQ(frame->Result(), IDOK);
}

TEST_F(PopupFrame, AltCPressesCancel) {
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(frame->Result(), IDCANCEL);
}

TEST_F(PopupFrame, AltOPressesOkay) {
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(frame->Result(), IDOK);
}

// CanClose always answers false, so the frame cannot finish through Okay while this pane is among
// its children.
class RefusingPane : public QWidget, public platform::qt::CommandTarget {
 public:
  using QWidget::QWidget;
  bool CanClose() override { return false; }
};

// Enter is refused because of the pane, leaving Result at 0 and the frame visible. Cancel still
// ends the frame with IDCANCEL.
TEST_F(PopupFrame, CancelEndsEvenWhenAChildRefusesToClose) {
  new RefusingPane(frame);
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
  EXPECT_EQ(frame->Result(), 0);
  EXPECT_TRUE(frame->isVisible());
  QTest::mouseClick(frame->CancelButton(), Qt::LeftButton);
  EXPECT_EQ(frame->Result(), IDCANCEL);
}

// A disabled Okay button is not pressed by Enter, so Result keeps its initial 0.
TEST_F(PopupFrame, DisabledOkayIsNotPressedByEnter) {
  frame->OkayButton()->setEnabled(false);
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
  EXPECT_EQ(frame->Result(), 0);
}

}  // namespace

namespace {

// States seen in order: 1 under the mouse, 2 while pressed, 1 after release over the button, and 3
// once disabled. The command is sent on release, and a click on the disabled button adds nothing.
TEST(RaisedButton, RisesUnderTheMouseSinksWhenPressedAndCommandsOnRelease) {
  ControlsApplication();
  RecordingPage page;
  page.ListenCommands({50});
  auto* button = new controls::RGRaisedButton(&page, 50, "Raised", 10, 10, 80, 24);
  ASSERT_TRUE(ShowActive(&page));
  QTest::mouseMove(button, QPoint(10, 10));
  EXPECT_EQ(button->State(), 1);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(button->State(), 2);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(button->State(), 1);
  EXPECT_EQ(page.commands, (std::vector<int>{50}));
  button->EnableWindow(false);
  EXPECT_EQ(button->State(), 3);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(page.commands.size(), 1u);
}

}  // namespace
