#include "tests/support_ui/xvfb_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>

#include "tests/support/vellumar_test.h"

extern char** environ;

namespace {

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

void PauseQuarterSecond() {
  pollfd none{-1, 0, 0};
  ::poll(&none, 0, 250);
}

}  // namespace

XvfbSession::XvfbSession() {
  int ready[2];
  if (::pipe(ready) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ready[0]);
  xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {},
                &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  std::string number;
  pollfd pfd{ready[0], POLLIN, 0};
  char c;
  while (xvfb_ > 0 && ::poll(&pfd, 1, 20000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(ready[0]);
  if (!number.empty()) display_ = ":" + number;
}

XvfbSession::~XvfbSession() { StopProgram(xvfb_); }

pid_t XvfbSession::StartProgram(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<std::string> all{"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb"};
  all.insert(all.end(), env.begin(), env.end());
  return Spawn(args, all);
}

bool XvfbSession::WaitForWindow(const std::string& title, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (CommandOutput("xwininfo -display " + display_ + " -root -tree 2>/dev/null").find(title) != std::string::npos)
      return true;
    PauseQuarterSecond();
  }
  return false;
}

QImage XvfbSession::Screenshot(const std::filesystem::path& png, int tries) {
  QImage image;
  for (int i = 0; i < tries; ++i) {
    CommandOutput("import -display " + display_ + " -window root " + png.string() + " 2>/dev/null");
    image = QImage(QString::fromStdString(png.string()));
    if (SampledColours(image) > 8) break;
    PauseQuarterSecond();
  }
  return image;
}

QImage XvfbSession::SettledScreenshot(const std::filesystem::path& png, int tries) {
  QImage last;
  for (int i = 0; i < tries; ++i) {
    QImage image = Screenshot(png, 1);
    if (!image.isNull() && image == last && SampledColours(image) > 8) return image;
    last = image;
    PauseQuarterSecond();
  }
  return last;
}

void StopProgram(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

std::size_t SampledColours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  return colours.size();
}
