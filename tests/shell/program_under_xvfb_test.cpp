// The whole program started on a virtual X display, as a user starts it: its main
// window appears, and what it draws is a real window, not a blank screen.
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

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
  // The program runs from a folder of its own, which becomes its program folder.
  const fs::path bin(VELLUMAR_BINARY_DIR);
  fs::copy_file(bin / "vellumar", TempPath("vellumar"));
  fs::copy_file(bin / "libkestrix.so", TempPath("libkestrix.so"));

  XvfbSession screen;
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb could not be started";
  pid_t program = screen.StartProgram({TempPath("vellumar").string()},
                                      {"XDG_CONFIG_HOME=" + TempPath("config").string(), "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_GT(program, 0);

  // Wait for the main window by its caption, for at most two minutes under the sanitizers on a loaded machine.
  // The shipped text rules are converted to XML at the first start.
  const std::string caption = "Vellumar - " + TempPath(kShippedRulesFile).string();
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
}
