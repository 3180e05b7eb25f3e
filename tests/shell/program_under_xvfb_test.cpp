// The whole program started on a virtual X display, as a user starts it: its main
// window appears, what it draws is a real window, not a blank screen, and its
// settings and data go to the user's folders, never beside the program; its
// about box opens from the Help menu.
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

class ProgramUnderXvfb : public VellumarTest {
 protected:
  // The program copied into a folder of its own, which it may write to but must
  // not, and started on the display for a user whose home is `home`.
  pid_t StartInstalledProgram(XvfbSession& screen, const fs::path& home) {
    const fs::path bin(VELLUMAR_BINARY_DIR);
    fs::create_directories(Installed());
    fs::copy_file(bin / "vellumar", Installed() / "vellumar");
    fs::copy_file(bin / "libkestrix.so", Installed() / "libkestrix.so");
    std::vector<std::string> environment = ProgramEnvironment(home);
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    return screen.StartProgram({(Installed() / "vellumar").string()}, environment);
  }
  fs::path Installed() const { return TempPath("installed"); }
  // The main window's caption: the shipped text rules are converted to XML at the
  // first start, in the user's data folder.
  static std::string MainCaption(const fs::path& home) {
    return "Vellumar - " + (ProgramDataFolder(home) / kShippedRulesFile).string();
  }
};

}  // namespace

TEST_F(ProgramUnderXvfb, MainWindowAppearsAndIsDrawn) {
  TestApplication();
  const fs::path installed = Installed();
  const fs::path home = TempPath("home");

  XvfbSession screen;
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb could not be started";
  pid_t program = StartInstalledProgram(screen, home);
  ASSERT_GT(program, 0);

  // Wait for the main window by its caption, for at most two minutes under the sanitizers on a loaded machine.
  const std::string caption = MainCaption(home);
  const bool shown = screen.WaitForWindow(caption, 120);
  const fs::path shot = TempPath("main-window.png");
  QImage image;
  std::optional<TopLevelWindow> frame;
  if (shown) {
    image = screen.SettledScreenshot(shot);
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

// Help > About, reached with the keyboard as a user does, shows the about box
// with its licence note; Return closes it.
TEST_F(ProgramUnderXvfb, TheAboutBoxOpensFromTheHelpMenu) {
  TestApplication();
  const fs::path home = TempPath("home");
  XvfbSession screen;
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb could not be started";
  pid_t program = StartInstalledProgram(screen, home);
  ASSERT_GT(program, 0);
  const bool shown = screen.WaitForWindow(MainCaption(home), 120);
  // A click on the empty client area gives the window the keyboard, as no
  // window manager runs on the display to give it.
  const bool focused = shown && screen.ClickInWindow(MainCaption(home), 640, 400) &&
                       screen.FocusedWindowTitle() == MainCaption(home);
  const bool keyed = focused && screen.PressKey("Alt_L", "h") && screen.PressKey("", "a");
  const bool opened = keyed && screen.WaitForWindow("About Vellumar Extended", 120);
  std::optional<TopLevelWindow> about;
  QImage image;
  bool closed = false;
  if (opened) {
    about = screen.FindWindow("About Vellumar Extended");
    image = screen.SettledScreenshot(TempPath("about-box.png"));
    KeepScreenshot(TempPath("about-box.png"));
    // Return goes to the box, which has the keyboard: the main window takes no keys while it is open.
    closed = screen.FocusedWindowTitle() == "About Vellumar Extended" && screen.PressKey("", "Return") &&
             !screen.FindWindow("About Vellumar Extended");
  }
  StopProgram(program);
  ASSERT_TRUE(shown) << "the main window did not appear";
  ASSERT_TRUE(focused) << "the main window did not take the keyboard";
  ASSERT_TRUE(keyed) << "the keys could not be pressed on the display";
  ASSERT_TRUE(opened) << "Help > About showed no about box";
  ASSERT_TRUE(about);
  EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(about->frame)) << "the about box lies off the screen";
  EXPECT_GT(SampledColours(image.copy(about->frame)), 4u) << "the about box is blank";
  EXPECT_TRUE(closed) << "Return did not close the about box";
}
