#include "tests/support_ui/xvfb_session.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/vellumar_test.h"

extern char** environ;

namespace {

// What a started process does with its descriptors before it runs: one to
// close, one to take as its error output (-1: none).
struct SpawnFiles {
  int closed = -1;
  int errorOutput = -1;
};

// Started processes end with the test program, even when it aborts: a server or
// program left behind would hold the test's output open and keep CTest waiting.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, SpawnFiles files = {}) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // The child: only calls that are safe between fork and exec.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(127);
  if (files.closed >= 0) ::close(files.closed);
  if (files.errorOutput >= 0) ::dup2(files.errorOutput, 2);
  ::execvpe(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

// The X key name of a character on a US keyboard and whether Shift is held for it;
// an empty name for a character without a key.
std::pair<std::string, bool> XvfbKeyOfCharacter(char c) {
  if (c >= 'a' && c <= 'z') return {std::string(1, c), false};
  if (c >= 'A' && c <= 'Z') return {std::string(1, static_cast<char>(c - 'A' + 'a')), true};
  if (c >= '0' && c <= '9') return {std::string(1, c), false};
  static const struct {
    char c;
    const char* key;
    bool shift;
  } kSigns[] = {{' ', "space", false},      {'.', "period", false},     {',', "comma", false},
                {'-', "minus", false},      {'_', "minus", true},       {'/', "slash", false},
                {':', "semicolon", true},   {';', "semicolon", false},  {'\'', "apostrophe", false},
                {'(', "9", true},           {')', "0", true},           {'+', "equal", true},
                {'=', "equal", false},      {'!', "1", true},           {'?', "slash", true},
                {'&', "7", true},           {'\n', "Return", false},    {'\t', "Tab", false}};
  for (const auto& sign : kSigns)
    if (sign.c == c) return {sign.key, sign.shift};
  return {};
}

// The few calls of the X client library and its test extension that press keys and buttons,
// found at run time so that the tests need neither's headers to build.
struct XKeyboard {
  using OpenDisplay = void* (*)(const char*);
  using CloseDisplay = int (*)(void*);
  using StringToKeysym = unsigned long (*)(const char*);
  using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
  using FakeKeyEvent = int (*)(void*, unsigned, int, unsigned long);
  // Input is sent with a round trip, not just flushed: once it returns, the server
  // has passed the input on, so that whoever watches the program next sees it take it.
  using Sync = int (*)(void*, int);
  using FakeMotionEvent = int (*)(void*, int, int, int, unsigned long);
  using FakeButtonEvent = int (*)(void*, unsigned, int, unsigned long);
  using GetInputFocus = int (*)(void*, unsigned long*, int*);
  using InternAtom = unsigned long (*)(void*, const char*, int);
  using GetWindowProperty = int (*)(void*, unsigned long, unsigned long, long, long, int, unsigned long, unsigned long*,
                                    int*, unsigned long*, unsigned long*, unsigned char**);
  using QueryTree = int (*)(void*, unsigned long, unsigned long*, unsigned long*, unsigned long**, unsigned*);
  using Free = int (*)(void*);

  XKeyboard() {
    x11 = ::dlopen("libX11.so.6", RTLD_NOW);
    xtst = ::dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) return;
    open = reinterpret_cast<OpenDisplay>(::dlsym(x11, "XOpenDisplay"));
    close = reinterpret_cast<CloseDisplay>(::dlsym(x11, "XCloseDisplay"));
    keysym = reinterpret_cast<StringToKeysym>(::dlsym(x11, "XStringToKeysym"));
    keycode = reinterpret_cast<KeysymToKeycode>(::dlsym(x11, "XKeysymToKeycode"));
    sync = reinterpret_cast<Sync>(::dlsym(x11, "XSync"));
    fake = reinterpret_cast<FakeKeyEvent>(::dlsym(xtst, "XTestFakeKeyEvent"));
    motion = reinterpret_cast<FakeMotionEvent>(::dlsym(xtst, "XTestFakeMotionEvent"));
    button = reinterpret_cast<FakeButtonEvent>(::dlsym(xtst, "XTestFakeButtonEvent"));
    focus = reinterpret_cast<GetInputFocus>(::dlsym(x11, "XGetInputFocus"));
    internAtom = reinterpret_cast<InternAtom>(::dlsym(x11, "XInternAtom"));
    property = reinterpret_cast<GetWindowProperty>(::dlsym(x11, "XGetWindowProperty"));
    queryTree = reinterpret_cast<QueryTree>(::dlsym(x11, "XQueryTree"));
    free = reinterpret_cast<Free>(::dlsym(x11, "XFree"));
  }
  ~XKeyboard() {
    if (xtst) ::dlclose(xtst);
    if (x11) ::dlclose(x11);
  }
  bool Usable() const {
    return open && close && keysym && keycode && sync && fake && motion && button && focus && internAtom &&
           property && queryTree && free;
  }

  void* x11 = nullptr;
  void* xtst = nullptr;
  OpenDisplay open = nullptr;
  CloseDisplay close = nullptr;
  StringToKeysym keysym = nullptr;
  KeysymToKeycode keycode = nullptr;
  Sync sync = nullptr;
  FakeKeyEvent fake = nullptr;
  FakeMotionEvent motion = nullptr;
  FakeButtonEvent button = nullptr;
  GetInputFocus focus = nullptr;
  InternAtom internAtom = nullptr;
  GetWindowProperty property = nullptr;
  QueryTree queryTree = nullptr;
  Free free = nullptr;

  // A window's title as the program set it: its UTF-8 name, which Qt always sets,
  // else its older Latin-1 one (a box without a caption of its own has only the
  // first); empty when it has neither.
  std::string Title(void* display, unsigned long window) const {
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
      unsigned long type = 0, count = 0, after = 0;
      int format = 0;
      unsigned char* text = nullptr;
      constexpr unsigned long kAnyType = 0;
      const unsigned long atom = internAtom(display, name, 1);
      if (atom == 0 ||
          property(display, window, atom, 0, 1024, 0, kAnyType, &type, &format, &count, &after, &text) != 0)
        continue;
      std::string title = text && format == 8 ? std::string(reinterpret_cast<const char*>(text), count) : std::string();
      if (text) free(text);
      if (!title.empty()) return title;
    }
    return {};
  }
};

}  // namespace

bool PollUntil(const std::function<bool()>& condition, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  do {
    if (condition()) return true;
    pollfd none{-1, 0, 0};
    ::poll(&none, 0, 50);
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

namespace {

// True when a client can open the display (or when libX11 cannot be loaded to ask).
bool XvfbDisplayAnswers(const std::string& display) {
  XKeyboard x;
  if (!x.Usable()) return true;
  void* connection = x.open(display.c_str());
  if (connection) x.close(connection);
  return connection != nullptr;
}

}  // namespace

XvfbSession::XvfbSession() {
  // A server is kept only once its display answers and it still runs; one that
  // did not come up is replaced by another.
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts && display_.empty(); ++attempt) {
    const std::string display = StartServer();
    if (display.empty()) continue;
    const bool answers = XvfbDisplayAnswers(display);
    int status = 0;
    const bool ended = xvfb_ > 0 && ::waitpid(xvfb_, &status, WNOHANG) == xvfb_;
    if (answers && xvfb_ > 0 && !ended) {
      display_ = display;
    } else {
      if (!ended) StopProgram(xvfb_);
      xvfb_ = -1;
    }
  }
  if (display_.empty()) std::fprintf(stderr, "Xvfb could not be started:\n%s\n", ServerOutput().c_str());
}

std::string XvfbSession::StartServer() {
  // What the server says goes to a file of its own, shown only when it fails:
  // looking for a free display it names every display already in use.
  if (output_ >= 0) ::close(output_);
  output_ = ::memfd_create("xvfb-output", MFD_CLOEXEC);
  int ready[2];
  if (::pipe(ready) != 0) return {};
  // The server picks a free display itself and writes its number to the pipe.
  // Only the abstract socket is listened on: a server started beside this one that
  // tries the same display unlinks the socket file before it fails, which would
  // leave this display unreachable. It never starts over when its last client
  // leaves (-noreset): starting over drops a client that connects at that moment,
  // such as the program a test starts just after looking at the display. It
  // serves its clients in turn (-dumbSched): the timer that shares its time out
  // among them may go on waking it every few milliseconds once they are all
  // idle, and a server that keeps waking would never look idle (WaitForIdle).
  xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                 "-nolisten", "unix", "-noreset", "-dumbSched"},
                {}, {ready[0], output_});
  ::close(ready[1]);
  std::string number;
  pollfd pfd{ready[0], POLLIN, 0};
  char c;
  while (xvfb_ > 0 && ::poll(&pfd, 1, 20000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(ready[0]);
  return number.empty() ? std::string() : ":" + number;
}

std::string XvfbSession::ServerOutput() const {
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  for (off_t at = 0; output_ >= 0 && (n = ::pread(output_, buffer, sizeof buffer, at)) > 0; at += n)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

XvfbSession::~XvfbSession() {
  int status = 0;
  if (xvfb_ > 0 && ::waitpid(xvfb_, &status, WNOHANG) == xvfb_) {
    std::fprintf(stderr, "Xvfb on %s ended before its session:\n%s\n", display_.c_str(), ServerOutput().c_str());
    xvfb_ = -1;
  }
  StopProgram(xvfb_);
  if (output_ >= 0) ::close(output_);
}

pid_t XvfbSession::StartProgram(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<std::string> all{"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb"};
  all.insert(all.end(), env.begin(), env.end());
  const pid_t pid = Spawn(args, all);
  if (pid > 0) programs_.push_back(pid);
  return pid;
}

namespace {

// What the kernel tells of a thread: its state ('S' asleep, waiting for
// something to happen; 'R' running or ready to run; 'Z' ended) and how often it
// has left a processor, which grows each time it wakes and sleeps again.
struct XvfbThreadActivity {
  char state = '?';
  long long switches = 0;
  bool operator==(const XvfbThreadActivity&) const = default;
};

// The threads of the processes, by process and thread id.
using XvfbActivity = std::map<std::pair<pid_t, std::string>, XvfbThreadActivity>;

// The first field after the command name in a /proc stat line, which holds the state.
std::string XvfbStatFields(const std::filesystem::path& stat) {
  std::ifstream in(stat);
  std::string line;
  std::getline(in, line);
  const std::size_t name = line.rfind(')');
  return name == std::string::npos ? std::string() : line.substr(name + 1);
}

XvfbActivity XvfbProcessActivity(const std::vector<pid_t>& processes) {
  XvfbActivity activity;
  for (const pid_t pid : processes) {
    // A process of that number that is not this one's child is another's, the
    // watched one having been reaped.
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::istringstream fields(XvfbStatFields(proc / "stat"));
    char state = 0;
    pid_t parent = 0;
    if (!(fields >> state >> parent) || parent != ::getpid()) continue;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(proc / "task", ec)) {
      XvfbThreadActivity thread;
      std::istringstream taskFields(XvfbStatFields(task.path() / "stat"));
      if (!(taskFields >> thread.state)) continue;  // the thread ended as it was read
      std::ifstream status(task.path() / "status");
      for (std::string line; std::getline(status, line);)
        if (line.find("ctxt_switches:") != std::string::npos)
          thread.switches += std::atoll(line.c_str() + line.find(':') + 1);
      activity[{pid, task.path().filename().string()}] = thread;
    }
  }
  return activity;
}

bool XvfbAsleep(const XvfbThreadActivity& thread) { return thread.state == 'S' || thread.state == 'Z'; }

bool XvfbAllAsleep(const XvfbActivity& activity) {
  return std::all_of(activity.begin(), activity.end(), [](const auto& thread) { return XvfbAsleep(thread.second); });
}

// Says which threads woke or were awake since the look `before`, where a wait
// for the programs to be idle failed.
void XvfbReportAwake(const XvfbActivity& before, const XvfbActivity& now) {
  std::string awake;
  for (const auto& [id, thread] : now) {
    const auto earlier = before.find(id);
    if (XvfbAsleep(thread) && earlier != before.end() && earlier->second == thread) continue;
    std::ifstream comm("/proc/" + std::to_string(id.first) + "/task/" + id.second + "/comm");
    std::string name;
    std::getline(comm, name);
    const long long woken = earlier == before.end() ? thread.switches : thread.switches - earlier->second.switches;
    awake.append(" ").append(std::to_string(id.first)).append("/").append(id.second);
    awake.append(" (").append(name).append(") ");
    awake += thread.state;
    awake.append(" woken ").append(std::to_string(woken)).append(" times;");
  }
  std::fprintf(stderr, "the programs on the display did not become idle in the last second:%s\n", awake.c_str());
}

}  // namespace

bool XvfbSession::WaitForIdle(int seconds) {
  // Longer than any wait the program or Qt set for work that follows an input
  // straight away (a repaint, a layout), shorter than a text cursor's blink.
  constexpr auto kQuietSpell = std::chrono::milliseconds(250);
  std::vector<pid_t> watched = programs_;
  watched.push_back(xvfb_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  XvfbActivity last = XvfbProcessActivity(watched);
  std::optional<XvfbActivity> lastSecond;  // as it was a second before the deadline
  auto quietSince = std::chrono::steady_clock::now();
  for (;;) {
    pollfd none{-1, 0, 0};
    ::poll(&none, 0, 10);
    XvfbActivity now = XvfbProcessActivity(watched);
    const auto at = std::chrono::steady_clock::now();
    if (now != last || !XvfbAllAsleep(now))
      quietSince = at;
    else if (at - quietSince >= kQuietSpell)
      return true;
    if (!lastSecond && at >= deadline - std::chrono::seconds(1)) lastSecond = now;
    if (at >= deadline) {
      XvfbReportAwake(*lastSecond, now);
      return false;
    }
    last = std::move(now);
  }
}

bool XvfbSession::WaitForWindow(const std::string& title, int seconds) {
  // A window made but not yet mapped lets a click at it fall through to the
  // screen's root; one just mapped may yet be moved, drawn or given the keyboard.
  return PollUntil([&] { return FindWindow(title).has_value(); }, seconds) && WaitForIdle(seconds);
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
    keyboard.sync(display, 0);
  }
  keyboard.close(display);
  return pressed != 0 && WaitForIdle(kXvfbPatience);
}

namespace {

bool XvfbClicks(const std::string& displayName, int x, int y, int clicks) {
  XKeyboard keyboard;
  if (!keyboard.Usable() || displayName.empty()) return false;
  void* display = keyboard.open(displayName.c_str());
  if (!display) return false;
  keyboard.motion(display, -1, x, y, 0);
  for (int i = 0; i < clicks; ++i) {
    keyboard.button(display, 1, 1, 0);
    keyboard.button(display, 1, 0, 0);
  }
  keyboard.sync(display, 0);
  keyboard.close(display);
  return true;
}

}  // namespace

bool XvfbSession::Click(int x, int y) { return XvfbClicks(display_, x, y, 1) && WaitForIdle(kXvfbPatience); }

bool XvfbSession::DoubleClick(int x, int y) { return XvfbClicks(display_, x, y, 2) && WaitForIdle(kXvfbPatience); }

bool XvfbSession::TypeText(const std::string& text) {
  XKeyboard keyboard;
  if (!keyboard.Usable() || display_.empty()) return false;
  void* display = keyboard.open(display_.c_str());
  if (!display) return false;
  const unsigned shift = keyboard.keycode(display, keyboard.keysym("Shift_L"));
  bool typed = true;
  for (char c : text) {
    const auto [name, shifted] = XvfbKeyOfCharacter(c);
    const unsigned code = name.empty() ? 0 : keyboard.keycode(display, keyboard.keysym(name.c_str()));
    if (code == 0 || (shifted && shift == 0)) {
      typed = false;
      break;
    }
    if (shifted) keyboard.fake(display, shift, 1, 0);
    keyboard.fake(display, code, 1, 0);
    keyboard.fake(display, code, 0, 0);
    if (shifted) keyboard.fake(display, shift, 0, 0);
  }
  keyboard.sync(display, 0);
  keyboard.close(display);
  return typed && WaitForIdle(kXvfbPatience);
}

std::vector<TopLevelWindow> XvfbSession::ShownWindows() const {
  std::vector<TopLevelWindow> shown;
  if (display_.empty()) return shown;
  // A line of the root's children: 0x400005 "Title": ("res" "Class")  640x480+0+0  +12+34
  static const std::regex kChild(R"re(^\s*(0x[0-9a-f]+) "(.*)":.*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+([+-]-?\d+)([+-]-?\d+)\s*$)re");
  std::istringstream lines(CommandOutput("xwininfo -display " + display_ + " -root -children 2>/dev/null"));
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, kChild) || m[2].str().empty()) continue;
    // Windows a program made and hid again stay on the list, unmapped.
    const std::string state = CommandOutput("xwininfo -display " + display_ + " -id " + m[1].str() + " 2>/dev/null");
    if (state.find("Map State: IsViewable") == std::string::npos) continue;
    // Menus and drop-down lists bypass the window manager; tool tips bypass it
    // too, but take no keys and say what they are.
    bool popup = false;
    if (state.find("Override Redirect State: yes") != std::string::npos) {
      const std::string type =
          CommandOutput("xprop -display " + display_ + " -id " + m[1].str() + " _NET_WM_WINDOW_TYPE 2>/dev/null");
      popup = type.find("_TOOLTIP") == std::string::npos;
    }
    shown.push_back({m[2].str(),
                     QRect(std::stoi(m[5].str()), std::stoi(m[6].str()), std::stoi(m[3].str()), std::stoi(m[4].str())),
                     popup});
  }
  return shown;
}

XvfbSession::Focus XvfbSession::FocusedWindow() const {
  XKeyboard keyboard;
  if (!keyboard.Usable() || display_.empty()) return {};
  void* display = keyboard.open(display_.c_str());
  if (!display) return {};
  unsigned long window = 0;
  int revert = 0;
  keyboard.focus(display, &window, &revert);
  Focus focus{window > 1 ? window : 0, {}};
  // The focus may rest on a child of the titled window: its ancestors are asked in turn.
  for (int depth = 0; window > 1 && depth < 16; ++depth) {
    if (std::string title = keyboard.Title(display, window); !title.empty()) {
      focus = {window, title};
      break;
    }
    unsigned long root = 0, parent = 0;
    unsigned long* children = nullptr;
    unsigned count = 0;
    if (!keyboard.queryTree(display, window, &root, &parent, &children, &count)) break;
    if (children) keyboard.free(children);
    if (parent == root) break;
    window = parent;
  }
  keyboard.close(display);
  return focus;
}

std::optional<TopLevelWindow> XvfbSession::FindWindow(const std::string& title) const {
  const std::vector<TopLevelWindow> shown = ShownWindows();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (it->title.find(title) != std::string::npos) return *it;
  return std::nullopt;
}

bool XvfbSession::WaitForWindowGone(const std::string& title, int seconds) {
  return PollUntil([&] { return !FindWindow(title); }, seconds);
}

bool XvfbSession::WaitForFocus(const std::string& title, int seconds) {
  return PollUntil([&] { return FocusedWindowTitle().find(title) != std::string::npos; }, seconds);
}

bool XvfbSession::PopupShown() const {
  const std::vector<TopLevelWindow> shown = ShownWindows();
  return std::any_of(shown.begin(), shown.end(), [](const TopLevelWindow& w) { return w.popup; });
}

bool XvfbSession::ClickInWindow(const std::string& title, int x, int y) {
  const std::optional<TopLevelWindow> window = FindWindow(title);
  return window && Click(window->frame.x() + x, window->frame.y() + y);
}

QImage XvfbSession::Screenshot(const std::filesystem::path& png) {
  CommandOutput("import -display " + display_ + " -window root " + png.string() + " 2>/dev/null");
  return QImage(QString::fromStdString(png.string()));
}

QImage XvfbSession::SettledScreenshot(const std::filesystem::path& png) {
  WaitForIdle(kXvfbPatience);
  return Screenshot(png);
}

void StopProgram(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  // A program held up (a question it put after the end was asked) is killed,
  // so that a failed test ends rather than waiting for it for good; one gone
  // already, or not this process's child, is left alone.
  if (PollUntil([pid] { return ::waitpid(pid, nullptr, WNOHANG) != 0; }, kXvfbPatience)) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

std::size_t SampledColours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  return colours.size();
}

void KeepScreenshot(const std::filesystem::path& png, const std::string& keptName) {
  const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT");
  if (!keep) return;
  const std::filesystem::path where(keep);
  KeepScreenshotIn(std::filesystem::is_directory(where) ? where : where.parent_path(), png, keptName);
}

bool KeepScreenshotIn(const std::filesystem::path& folder, const std::filesystem::path& png,
                      const std::string& keptName) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::copy_file(png, folder / (keptName.empty() ? png.filename() : std::filesystem::path(keptName)),
                                    std::filesystem::copy_options::overwrite_existing, error);
}

bool KeepScreenshot(const QImage& image, const std::filesystem::path& shot) {
  if (!image.save(QString::fromStdString(shot.string()))) return false;
  KeepScreenshot(shot);
  return true;
}
