// Alt+letter in an MDI child that holds no focusable control: the focus rests on
// the child's frame, and the child still takes its own mnemonics before the menu
// bar of the main window does.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "controls/input_box.h"
#include "controls/key_preprocessing.h"
#include "tests/controls/control_test_support.h"

namespace {

class MnemonicTakingChild : public QWidget, public controls::KeyPreProcessor {
 public:
  bool PreProcessKey(QKeyEvent& key, bool dryRun) override {
    if (controls::MnemonicKeyOf(key) != 'L') return false;
    if (!dryRun) taken.push_back(key.key());
    return true;
  }
  std::vector<int> taken;
};

TEST(KeyPreProcessingInMdi, TheChildTakesItsMnemonicWhileItsFrameHoldsTheFocus) {
  ControlsApplication();
  controls::InstallKeyPreProcessing();
  QMainWindow main;
  main.setGeometry(0, 0, 600, 400);
  QMenu* links = main.menuBar()->addMenu(QStringLiteral("Web &Links"));
  int menuOpened = 0;
  QObject::connect(links, &QMenu::aboutToShow, [&] {
    ++menuOpened;
    links->close();
  });
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  auto* child = new MnemonicTakingChild;
  QMdiSubWindow* frame = area->addSubWindow(child);
  frame->show();
  ASSERT_TRUE(ShowActive(&main));
  area->setActiveSubWindow(frame);
  frame->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), frame) << "the child has no control that takes the focus";

  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(child->taken, std::vector<int>{Qt::Key_L});
  EXPECT_EQ(menuOpened, 0) << "the menu bar took the child's mnemonic";
}

class EnterTakingWindow : public QWidget, public controls::KeyPreProcessor {
 public:
  bool PreProcessKey(QKeyEvent& key, bool dryRun) override {
    if (!controls::IsEnterKey(key)) return false;
    if (!dryRun) ++enters;
    return true;
  }
  int enters = 0;
};

// A pick list opened by a window that presses its OK button for Return (the
// character wizard while it builds) takes Return itself: the choice is made and
// the owner's OK is not pressed.
TEST(KeyPreProcessingInMdi, ReturnInAModalPickListIsThePickListsOwn) {
  ControlsApplication();
  controls::InstallKeyPreProcessing();
  EnterTakingWindow owner;
  owner.setGeometry(0, 0, 400, 300);
  ASSERT_TRUE(ShowActive(&owner));
  std::vector<std::string> items{"Abjurer", "Evoker", "Transmuter"};
  controls::TInputBoxDialog box(&owner, controls::kInputBoxTemplate, items, "School", "Select one:", false);
  ASSERT_TRUE(ShowActive(&box));
  // The platform takes the activation over from the owner in its own time.
  for (int i = 0; i < 200 && QApplication::activeWindow() != &box; ++i)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  ASSERT_EQ(QApplication::activeWindow(), &box);
  ASSERT_EQ(QApplication::focusWidget(), box.SearchEdit());
  QTest::keyClicks(box.SearchEdit(), QStringLiteral("evo"));
  QTest::keyClick(box.SearchEdit(), Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), 10 + 1) << "Evoker, second of the list";
  EXPECT_EQ(owner.enters, 0) << "the owner's OK was pressed";
}

}  // namespace
