#include "tests/support_ui/xvfb_session.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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

// The few calls of the X client library and its test extension that press keys and buttons,
// found at run time so that the tests need neither's headers to build.
struct XKeyboard {
  using OpenDisplay = void* (*)(const char*);
  using CloseDisplay = int (*)(void*);
  using StringToKeysym = unsigned long (*)(const char*);
  using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
  using FakeKeyEvent = int (*)(void*, unsigned, int, unsigned long);
  using Flush = int (*)(void*);
  using FakeMotionEvent = int (*)(void*, int, int, int, unsigned long);
  using FakeButtonEvent = int (*)(void*, unsigned, int, unsigned long);

  XKeyboard() {
    x11 = ::dlopen("libX11.so.6", RTLD_NOW);
    xtst = ::dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) return;
    open = reinterpret_cast<OpenDisplay>(::dlsym(x11, "XOpenDisplay"));
    close = reinterpret_cast<CloseDisplay>(::dlsym(x11, "XCloseDisplay"));
    keysym = reinterpret_cast<StringToKeysym>(::dlsym(x11, "XStringToKeysym"));
    keycode = reinterpret_cast<KeysymToKeycode>(::dlsym(x11, "XKeysymToKeycode"));
    flush = reinterpret_cast<Flush>(::dlsym(x11, "XFlush"));
    fake = reinterpret_cast<FakeKeyEvent>(::dlsym(xtst, "XTestFakeKeyEvent"));
    motion = reinterpret_cast<FakeMotionEvent>(::dlsym(xtst, "XTestFakeMotionEvent"));
    button = reinterpret_cast<FakeButtonEvent>(::dlsym(xtst, "XTestFakeButtonEvent"));
  }
  ~XKeyboard() {
    if (xtst) ::dlclose(xtst);
    if (x11) ::dlclose(x11);
  }
  bool Usable() const { return open && close && keysym && keycode && flush && fake && motion && button; }

  void* x11 = nullptr;
  void* xtst = nullptr;
  OpenDisplay open = nullptr;
  CloseDisplay close = nullptr;
  StringToKeysym keysym = nullptr;
  KeysymToKeycode keycode = nullptr;
  Flush flush = nullptr;
  FakeKeyEvent fake = nullptr;
  FakeMotionEvent motion = nullptr;
  FakeButtonEvent button = nullptr;
};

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

bool XvfbSession::PressKey(const std::string& modifier, const std::string& key) {
  XKeyboard keyboard;
  if (!keyboard.Usable() || display_.empty()) return false;
  void* display = keyboard.open(display_.c_str());
  if (!display) return false;
  const unsigned held = modifier.empty() ? 0 : keyboard.keycode(display, keyboard.keysym(modifier.c_str()));
  const unsigned pressed = keyboard.keycode(display, keyboard.keysym(key.c_str()));
  if (pressed != 0) {
    if (held != 0) keyboard.fake(display, held, 1, 0);
    keyboard.fake(display, pressed, 1, 0);
    keyboard.fake(display, pressed, 0, 0);
    if (held != 0) keyboard.fake(display, held, 0, 0);
    keyboard.flush(display);
  }
  keyboard.close(display);
  return pressed != 0;
}

bool XvfbSession::Click(int x, int y) {
  XKeyboard keyboard;
  if (!keyboard.Usable() || display_.empty()) return false;
  void* display = keyboard.open(display_.c_str());
  if (!display) return false;
  keyboard.motion(display, -1, x, y, 0);
  keyboard.button(display, 1, 1, 0);
  keyboard.button(display, 1, 0, 0);
  keyboard.flush(display);
  keyboard.close(display);
  return true;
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

bool KeepScreenshot(const QImage& image, const std::filesystem::path& shot) {
  if (!image.save(QString::fromStdString(shot.string()))) return false;
  if (const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT")) {
    const std::filesystem::path where(keep);
    const std::filesystem::path folder = std::filesystem::is_directory(where) ? where : where.parent_path();
    std::error_code error;
    std::filesystem::copy_file(shot, folder / shot.filename(), std::filesystem::copy_options::overwrite_existing,
                               error);
  }
  return true;
}
