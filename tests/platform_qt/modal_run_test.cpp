// A modal window blocks every other window while it runs, and a window closed
// from outside meanwhile waits: the runs answer Cancel, and the close happens
// once the code that waited on them has returned to the event loop.
#include <QDialog>
#include <QMainWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/modal_run.h"
#include "tests/support/qt_test_application.h"

using namespace platform::qt;

namespace {

class ModalRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    document.show();
  }
  QMainWindow document;
};

}  // namespace

TEST_F(ModalRunTest, ACloseAskedForDuringNestedRunsWaitsUntilTheyAnsweredCancel) {
  QDialog outer(&document);
  QDialog inner(&outer);
  std::vector<std::string> seen;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(outer.isModal()) << "the windows behind take no input";
    QTimer::singleShot(0, [&] {
      EXPECT_FALSE(document.close()) << "the close waits";
      seen.push_back(document.isVisible() ? "document open" : "document closed");
    });
    seen.push_back(RunModal(inner) == QDialog::Rejected ? "inner cancelled" : "inner answered");
    // The caller of the inner run still holds the windows: the close has not happened.
    seen.push_back(document.isVisible() ? "document open" : "document closed");
  });
  seen.push_back(RunModal(outer) == QDialog::Rejected ? "outer cancelled" : "outer answered");
  EXPECT_TRUE(document.isVisible());
  EXPECT_FALSE(ModalRun::Any());
  QCoreApplication::processEvents();
  EXPECT_FALSE(document.isVisible());
  EXPECT_EQ(seen, (std::vector<std::string>{"document open", "inner cancelled", "document open", "outer cancelled"}));
}

TEST_F(ModalRunTest, WithoutARunNothingIsPutOffAndClosesHappenAtOnce) {
  bool ran = false;
  EXPECT_FALSE(PutOffWhileModal(document, [&] { ran = true; }));
  EXPECT_FALSE(ran);
  EXPECT_TRUE(document.close());
  EXPECT_FALSE(document.isVisible());
}

// The windows of the runs themselves close freely: a dialog's own close box ends it.
TEST_F(ModalRunTest, TheRunningWindowsOwnCloseEndsIt) {
  QDialog dialog(&document);
  QTimer::singleShot(0, [&] { EXPECT_TRUE(dialog.close()); });
  EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
  QCoreApplication::processEvents();
  EXPECT_TRUE(document.isVisible());
}
