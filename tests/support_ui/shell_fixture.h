#pragma once
// Starts the program's application object in the test's own program folder, on
// the shipped rules, with Qt's offscreen platform.
#include <QAction>
#include <QApplication>
#include <filesystem>
#include <memory>

#include "platform/registry.h"
#include "shell/vellumar_app.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

class TCampaignMDIChild;

class ShellTest : public VellumarTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the application and its main window in a program folder that holds
  // the shipped rules already converted, as every start after the first finds
  // it; the test's recording ui answers every question. Files the test put in
  // its folder before the first start are kept.
  RGVellumar& Start(bool hidden = false);
  // The same in a program folder that has never been started: the shipped text
  // rules are converted during this start.
  RGVellumar& StartFirstTime(bool hidden = false);
  // The command's action in the main window (null when none).
  QAction* ActionOf(int id) const;
  // Runs the main window's command as its menu item does.
  void Run(int id);
  // The campaign editor window active in the client; null when there is none.
  TCampaignMDIChild* ActiveEditor() const;

  std::unique_ptr<RGVellumar> app;

 private:
  bool seeded_ = false;
};

// A program folder in which the shipped rules were converted at a first start;
// tests start on copies of it instead of converting again. Under ctest it is the
// one folder converted for the whole run (VELLUMAR_CONVERTED_PROGRAM); a test
// program started by hand converts its own.
const std::filesystem::path& ConvertedProgramFolder();
// Copies the converted program folder into the folder, keeping files already
// there; the settings and main configuration name the copy's files. The settings
// files go to `settings` when it is given, else into the folder too.
void CopyConvertedProgramFolder(const std::filesystem::path& folder, const std::filesystem::path& settings = {});
// Starts the program for the first time in the folder; true when the shipped
// rules were converted without a message.
bool ConvertProgramFolder(const std::filesystem::path& folder);
