// Numbers typed into the two number controls: a minus sign where the range goes
// below zero, every digit kept, and a finished entry outside the range refused
// with the range's message; the number box also takes the mouse wheel.
#include <QTest>
#include <QWheelEvent>
#include <optional>

#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/number_entry.h"
#include "controls/spinners.h"
#include "tests/controls/list_fixture.h"

namespace {

using namespace controls;

class NumberEntryTest : public ListControlsTest {
 protected:
  void SetUp() override {
    ListControlsTest::SetUp();
    page.ListenMessages({RGM_SPINCHANGED});
    ShowPage(page);
  }
  // The message boxes shown, as "caption: text".
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    for (const auto& call : ui.CallsOf("MessageBox")) boxes.push_back(call.caption + ": " + call.text);
    return boxes;
  }
  static void Wheel(QWidget* w, int delta) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
  }
  RecordingPage page;
};

TEST(ReadWholeNumberTest, OnlyAWholeSignedNumberReads) {
  EXPECT_EQ(ReadWholeNumber(" -42 "), -42);
  EXPECT_EQ(ReadWholeNumber("+007"), 7);
  for (const char* text : {"", "-", "4x", "x4", "4 2", "--4", "1.5"}) EXPECT_EQ(ReadWholeNumber(text), std::nullopt) << text;
  EXPECT_EQ(ReadWholeNumber("99999999999999999999999"), LLONG_MAX);
}

// Each row: the range, the text typed over the value 5, then Enter.
TEST_F(NumberEntryTest, AnEditFieldTakesTheWholeNumberOrRefusesItWithItsRange) {
  struct Case {
    int minimum;
    int maximum;
    const char* typed;
    int kept;                  // the field's value afterwards
    const char* box;           // the message, or nothing
  };
  const Case cases[] = {
      {-10, 10, "-3", -3, nullptr},
      {10, 100, "50", 50, nullptr},  // "5" on the way is below the range and waits
      {0, 20, "25", 5, "Modifier: Please enter a number from 0 to 20."},
      {-1, 100, "150", 5, "Modifier: Please enter a number of at most 100."},
      {-10, 10, "-30", 5, "Modifier: Please enter a number from -10 to 10."},
      {0, 5000, "-500", 5, "Modifier: Please enter a number from 0 to 5000."},
      {-1, -1, "-7", -7, nullptr},  // no bounds
  };
  for (const Case& c : cases) {
    int lent = -99;
    auto* spinner = new RGSpinner(&page, &lent, 60, "Modifier", 10, 10, 80, 26, 0);
    spinner->show();
    spinner->SetRange(c.minimum, c.maximum);
    spinner->SetValue(5, false);
    spinner->notifying = true;
    ui.Reset();
    page.messages.clear();
    spinner->Field()->setFocus();
    spinner->Field()->selectAll();
    QTest::keyClicks(spinner->Field(), c.typed);
    QTest::keyClick(spinner->Field(), Qt::Key_Return);
    EXPECT_EQ(spinner->GetValue(), c.kept) << c.typed;
    EXPECT_EQ(lent, c.kept) << c.typed;
    EXPECT_EQ(page.LParamsOf(RGM_SPINCHANGED).back(), c.kept) << c.typed;
    for (platform::qt::LPARAM reported : page.LParamsOf(RGM_SPINCHANGED))
      EXPECT_TRUE(spinner->Range().Holds(reported)) << c.typed << " reported " << reported;
    EXPECT_EQ(Boxes(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.typed;
    delete spinner;
  }
}

TEST_F(NumberEntryTest, TheNumberBoxTakesTypedDigitsAndTheWheel) {
  auto* box = new RGNumericSpinner(&page, 61, "Level", 10, 50, RGNumericSpinner::kNormal, 4);
  box->SetRange(1, 20);
  box->SetValue(1, false);
  box->show();
  box->setFocus();
  ASSERT_TRUE(box->hasFocus());

  // Typed and taken with Enter: one report, of the whole number.
  QTest::keyClicks(box, "20");
  EXPECT_EQ(box->TypedText(), QStringLiteral("20"));
  EXPECT_EQ(box->Value(), 1);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->Value(), 20);
  EXPECT_EQ(page.LParamsOf(RGM_SPINCHANGED), std::vector<platform::qt::LPARAM>{PackTagged(0, 20)});
  EXPECT_TRUE(Boxes().empty());

  // Past the range: refused, the value kept. Escape and Backspace take typing back.
  QTest::keyClicks(box, "25");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->Value(), 20);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Level: Please enter a number from 1 to 20."});
  QTest::keyClicks(box, "7");
  QTest::keyClick(box, Qt::Key_Escape);
  QTest::keyClicks(box, "78");
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->TypedText(), QStringLiteral("7"));

  // Leaving the box takes what was typed.
  page.setFocus();
  EXPECT_EQ(box->Value(), 7);
  EXPECT_TRUE(box->TypedText().isEmpty());

  // The wheel: a notch a step, up and down, within the range.
  Wheel(box, 3 * 120);
  EXPECT_EQ(box->Value(), 10);
  Wheel(box, -2 * 120);
  EXPECT_EQ(box->Value(), 8);
  Wheel(box, 60);
  Wheel(box, 60);  // two half notches make one
  EXPECT_EQ(box->Value(), 9);
  Wheel(box, 30 * 120);
  EXPECT_EQ(box->Value(), 20);

  // A page that refuses the number keeps the old one; a read-only box takes nothing.
  page.answers[RGM_SPINCHANGED] = -1;
  box->setFocus();
  QTest::keyClicks(box, "3");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->Value(), 20);
  page.answers.erase(RGM_SPINCHANGED);
  box->Disable();
  QTest::keyClicks(box, "3");
  QTest::keyClick(box, Qt::Key_Return);
  Wheel(box, 120);
  EXPECT_EQ(box->Value(), 20);

  // Below zero where the range allows it.
  auto* modifier = new RGNumericSpinner(&page, 62, "Damage Modifier", 80, 50, RGNumericSpinner::kNormal, 4);
  modifier->SetRange(-20, 40);
  modifier->show();
  modifier->setFocus();
  QTest::keyClicks(modifier, "-5");
  QTest::keyClick(modifier, Qt::Key_Return);
  EXPECT_EQ(modifier->Value(), -5);
}

}  // namespace
