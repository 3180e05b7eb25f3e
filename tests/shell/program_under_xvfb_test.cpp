// The whole program started on a virtual X display, as a user starts it: its main
// window appears, and what it draws is a real window, not a blank screen.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

class ProgramUnderXvfb : public VellumarTest {};

}  // namespace

TEST_F(ProgramUnderXvfb, MainWindowAppearsAndIsDrawn) {
  TestApplication();
  // The program runs from a folder of its own, which becomes its program folder.
  const fs::path bin(VELLUMAR_BINARY_DIR);
  fs::copy_file(bin / "vellumar", TempPath("vellumar"));
  fs::copy_file(bin / "libkestrix.so", TempPath("libkestrix.so"));

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ready[0]);
  pid_t xvfb = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x800x24", "-nolisten",
                      "tcp"},
                     {}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  ASSERT_GT(xvfb, 0) << "Xvfb could not be started";
  std::string display;
  pollfd pfd{ready[0], POLLIN, 0};
  char c;
  while (::poll(&pfd, 1, 20000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') display += c;
  ::close(ready[0]);
  ASSERT_FALSE(display.empty()) << "Xvfb gave no display";
  display = ":" + display;

  pid_t program = Spawn({TempPath("vellumar").string()},
                        {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "XDG_CONFIG_HOME=" + TempPath("config").string(),
                         "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_GT(program, 0);

  // Wait for the main window by its caption, for at most a minute under the sanitizers.
  // The shipped text rules are converted to XML at the first start.
  const std::string caption = "Vellumar - " + TempPath("default35.xml").string();
  bool shown = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!shown && std::chrono::steady_clock::now() < deadline) {
    std::string tree = CommandOutput("xwininfo -display " + display + " -root -tree 2>/dev/null");
    shown = tree.find(caption) != std::string::npos;
    if (!shown) {
      pollfd none{-1, 0, 0};
      ::poll(&none, 0, 250);
    }
  }
  const fs::path shot = TempPath("main-window.png");
  if (shown) {
    // Give the window its first paint: grab until the picture holds the drawn frame.
    for (int tries = 0; tries < 40; ++tries) {
      CommandOutput("import -display " + display + " -window root " + shot.string() + " 2>/dev/null");
      QImage image(QString::fromStdString(shot.string()));
      std::set<QRgb> colours;
      for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
      if (colours.size() > 8) break;
      pollfd none{-1, 0, 0};
      ::poll(&none, 0, 250);
    }
  }
  Stop(program);
  Stop(xvfb);
  ASSERT_TRUE(shown) << "no window titled " << caption;
  QImage image(QString::fromStdString(shot.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1280, 800));
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 8u) << "the screen is blank";
  if (const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT")) fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
}
