#pragma once
// Starts the program's application object in the test's own program folder, on
// the shipped rules, with Qt's offscreen platform.
#include <QApplication>
#include <memory>

#include "platform/registry.h"
#include "shell/vellumar_app.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

class ShellTest : public VellumarTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the application and its main window; the test's recording ui answers
  // every question.
  RGVellumar& Start(bool hidden = false);
  // The command's action in the main window (null when none).
  QAction* ActionOf(int id) const;

  std::unique_ptr<RGVellumar> app;
};
