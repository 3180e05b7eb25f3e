// The whole program started on a virtual X display, as a user starts it: its main
// window appears, what it draws is a real window, not a blank screen, and its
// settings and data go to the user's folders, never beside the program.
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/installation.h"
#include "shell/vellumar_app.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"
#include "tests/support_ui/xvfb_session.h"

namespace {

namespace fs = std::filesystem;

class ProgramUnderXvfb : public VellumarTest {};

}  // namespace

TEST_F(ProgramUnderXvfb, MainWindowAppearsAndIsDrawn) {
  TestApplication();
  // The program runs from a folder of its own, which it may write to but must not.
  const fs::path bin(VELLUMAR_BINARY_DIR);
  const fs::path installed = TempPath("installed");
  fs::create_directories(installed);
  fs::copy_file(bin / "vellumar", installed / "vellumar");
  fs::copy_file(bin / "libkestrix.so", installed / "libkestrix.so");
  const fs::path home = TempPath("home");

  XvfbSession screen;
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb could not be started";
  std::vector<std::string> environment = ProgramEnvironment(home);
  environment.push_back("ASAN_OPTIONS=detect_leaks=0");
  pid_t program = screen.StartProgram({(installed / "vellumar").string()}, environment);
  ASSERT_GT(program, 0);

  // Wait for the main window by its caption, for at most two minutes under the sanitizers on a loaded machine.
  // The shipped text rules are converted to XML at the first start, in the user's data folder.
  const std::string caption = "Vellumar - " + (ProgramDataFolder(home) / kShippedRulesFile).string();
  const bool shown = screen.WaitForWindow(caption, 120);
  const fs::path shot = TempPath("main-window.png");
  QImage image;
  std::optional<TopLevelWindow> frame;
  if (shown) {
    image = screen.Screenshot(shot);
    frame = screen.FindWindow(caption);
  }
  StopProgram(program);
  ASSERT_TRUE(shown) << "no window titled " << caption;
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1280, 800));
  EXPECT_GT(SampledColours(image), 8u) << "the screen is blank";
  // Maximised, it fills the screen even where no window manager places it.
  ASSERT_TRUE(frame) << "the main window is not shown";
  EXPECT_EQ(frame->frame, QRect(0, 0, 1280, 800));
  if (const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT")) fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
  // The settings are in the settings folder, the configuration and its seeded data in
  // the data folder; the program's own folder holds what was installed and nothing else.
  EXPECT_TRUE(fs::is_regular_file(ProgramSettingsFolder(home) / "Vellumar.ini"));
  EXPECT_TRUE(fs::is_regular_file(ProgramDataFolder(home) / "default.vmc"));
  EXPECT_TRUE(fs::is_regular_file(ProgramDataFolder(home) / kOpenGameLicenseFile));
  std::set<std::string> beside;
  for (const auto& entry : fs::directory_iterator(installed)) beside.insert(entry.path().filename().string());
  EXPECT_EQ(beside, (std::set<std::string>{"libkestrix.so", "vellumar"}));
}
