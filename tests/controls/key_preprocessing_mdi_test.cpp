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

}  // namespace
