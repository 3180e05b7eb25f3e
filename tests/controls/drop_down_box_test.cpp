#include "controls/drop_down_box.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/control_test_support.h"

namespace {

using controls::RGDropDownBox;

// A click or Enter in the open list closes it before Qt makes the entry current;
// the page hears of the close-up once, with the entry chosen (a close-up with the
// old entry would lose the choice, or ask a page's questions twice).
TEST(DropDownBox, CloseUpSeesTheEntryChosenInTheOpenList) {
  ControlsApplication();
  enum class Gesture { Click, Enter, Escape };
  struct Case {
    Gesture gesture;
    const char* expected;
  };
  const Case cases[] = {{Gesture::Click, "d4"}, {Gesture::Enter, "d4"}, {Gesture::Escape, "d10"}};
  for (const Case& c : cases) {
    RecordingPage page;
    auto* box = new RGDropDownBox(&page, 7, 10, 10, 100);
    for (const char* die : {"d4", "d6", "d8", "d10", "d12"}) box->AddString(QString::fromUtf8(die));
    box->setCurrentIndex(3);
    std::vector<std::string> seen;
    box->onCloseUp = [&seen, box] { seen.push_back(box->currentText().toStdString()); };
    ASSERT_TRUE(ShowActive(&page));
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(view->isVisible());
    const QModelIndex first = view->model()->index(0, 0);
    view->setCurrentIndex(first);
    const int gesture = static_cast<int>(c.gesture);
    if (c.gesture == Gesture::Click)
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
    else
      QTest::keyClick(view, c.gesture == Gesture::Enter ? Qt::Key_Return : Qt::Key_Escape);
    EXPECT_EQ(seen, std::vector<std::string>{c.expected}) << gesture;
    EXPECT_EQ(box->currentText().toStdString(), c.expected) << gesture;
  }
}

}  // namespace
