/*
 * Runs the built program as a user would for the scenario tests, in a folder of the test's own, on
 * the XvfbSession display and optionally on a private dbus-daemon bus. ScenarioBus starts the
 * daemon and publishes its address only once the socket exists. ScenarioProgram copies the program
 * in, starts it with an environment that points home, runtime folder and bus into the test folder,
 * and tracks the child through pid_ and status_. Running reaps the child and is the one place
 * status_ is set, so every wait polls through it. Keys, clicks and screenshots pass through
 * screen_.
 */
#include "tests/scenarios/scenario_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "shell/vellumar_app.h"
#include "tests/support/vellumar_test.h"
#include "tests/support_ui/shell_fixture.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Stops at the first file that fails to copy; an error from creating the folder shows up only as
// that copy failing.
bool ScenarioCopyBuiltProgram(const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to, ec);
  const fs::path bin(VELLUMAR_BINARY_DIR);
  for (const char* file : {"vellumar", "libkestrix.so"})
    if (!fs::copy_file(bin / file, to / file, fs::copy_options::overwrite_existing, ec)) return false;
  return true;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, int seconds) { return PollUntil(condition, seconds); }

// Yields an empty string when the file cannot be opened, because the stream then copies nothing.
std::string ScenarioFileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ScenarioBus::ScenarioBus() {
  // A socket path must stay short: a folder of its own under /tmp.
  char folder[] = "/tmp/vellumar-bus-XXXXXX";
  // mkdtemp fills in the XXXXXX in place; if it fails, folder_ and address_ stay empty.
  if (!::mkdtemp(folder)) return;
  folder_ = folder;
  const std::string socket = (folder_ / "bus").string();
  const std::string address = "--address=unix:path=" + socket;
  std::vector<std::string> args{"dbus-daemon", "--session", "--nofork", "--nopidfile", address};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Its complaints about the test machine's limits are no concern of the scenarios.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  // Descriptor 2 is reopened on /dev/null for the child alone. On failure daemon_ is reset and
  // address_ stays empty, which callers test for.
  const int spawned = posix_spawnp(&daemon_, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) {
    daemon_ = -1;
    return;
  }
  std::error_code ec;
  // The address is published only once the socket file exists, so a daemon that never listens
  // within 30 seconds leaves Address() empty.
  if (WaitUntil([&] { return fs::is_socket(socket, ec); }, 30)) address_ = "unix:path=" + socket;
}

ScenarioBus::~ScenarioBus() {
  StopProgram(daemon_);
  std::error_code ec;
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

ScenarioProgram::ScenarioProgram(const fs::path& folder) : folder_(folder), program_(folder / "program") {}

fs::path ScenarioProgram::DataFolder() const { return ProgramDataFolder(folder_ / "home"); }

fs::path ScenarioProgram::IniFile() const { return ProgramSettingsFolder(folder_ / "home") / "Vellumar.ini"; }

ScenarioProgram::~ScenarioProgram() { Stop(); }

bool ScenarioProgram::InstallFresh() { return ScenarioCopyBuiltProgram(program_); }

bool ScenarioProgram::InstallConverted() {
  CopyConvertedProgramFolder(DataFolder(), IniFile().parent_path());
  return ScenarioCopyBuiltProgram(program_) && fs::is_regular_file(DataFolder() / kShippedRulesFile);
}

std::string ScenarioProgram::MainCaption() const {
  // For example, with no rules loaded the caption is "Vellumar - " followed by
  // DataFolder()/kShippedRulesFile.
  return "Vellumar - " + (rules_.empty() ? DataFolder() / kShippedRulesFile : rules_).string();
}

bool ScenarioProgram::Start(const std::vector<std::string>& args, const ScenarioBus* bus) {
  // Without a display nothing is spawned.
  if (screen_.Display().empty()) return false;
  std::error_code ec;
  fs::create_directories(folder_ / "run", ec);
  // The runtime folder given as XDG_RUNTIME_DIR is limited to its owner, as that specification
  // requires.
  fs::permissions(folder_ / "run", fs::perms::owner_all, fs::perm_options::replace, ec);
  std::vector<std::string> argv{(program_ / "vellumar").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  // Reset so that a status from an earlier run cannot be read as this run's.
  status_ = -1;
  std::vector<std::string> environment = ProgramEnvironment(folder_ / "home");
  // With no bus the address is left empty; leak detection is switched off for the child.
  environment.insert(environment.end(), {"XDG_RUNTIME_DIR=" + (folder_ / "run").string(),
                                         "DBUS_SESSION_BUS_ADDRESS=" + (bus ? bus->Address() : std::string()),
                                         "ASAN_OPTIONS=detect_leaks=0"});
  pid_ = screen_.StartProgram(argv, environment);
  return pid_ > 0;
}

bool ScenarioProgram::StartAndWaitForMainWindow(const std::vector<std::string>& args, const ScenarioBus* bus) {
  return Start(args, bus) && WaitFor(MainCaption()).has_value() && FocusMainWindow();
}

bool ScenarioProgram::FocusMainWindow() {
  constexpr int kStatusBarFromBottom = 8;
  const std::optional<TopLevelWindow> main = screen_.FindWindow(MainCaption());
  return main && screen_.Click(main->frame.center().x(), main->frame.bottom() - kStatusBarFromBottom) &&
         WaitForFocus(MainCaption());
}

bool ScenarioProgram::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // A return of 0 from WNOHANG, or any other value than pid_, counts as still running.
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // A child ended by a signal records -1, which is why WaitForExit and EndBySignal return -1 in
  // that case.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  pid_ = -1;
  // Said where a scenario's failure is read, since an early end leaves no window to look at.
  if (WIFSIGNALED(status))
    std::fprintf(stderr, "vellumar ended by signal %d\n", WTERMSIG(status));
  else
    std::fprintf(stderr, "vellumar ended with status %d\n", status_);
  return false;
}

int ScenarioProgram::WaitForExit(int seconds) {
  if (WaitUntil([this] { return !Running(); }, seconds)) return status_;
  Stop();
  return -1;
}

// -1 at once when no child is tracked.
int ScenarioProgram::EndBySignal(int signal, int seconds) {
  if (pid_ <= 0) return -1;
  ::kill(pid_, signal);
  // Running sets pid_ to -1 once it reaps the child; when time runs out pid_ still holds the
  // child, which is killed and reaped here.
  if (WaitUntil([this] { return !Running(); }, seconds)) return status_;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
  return -1;
}

void ScenarioProgram::Stop() {
  // Also clears a pid_ that Running already set to -1.
  if (pid_ > 0) StopProgram(pid_);
  pid_ = -1;
}

// The wait also stops when the program ends, so an early exit fails quickly instead of using up
// the whole time.
std::optional<TopLevelWindow> ScenarioProgram::WaitFor(const std::string& title, int seconds) {
  // Where the window lies is asked again once the program is idle: one just
  // shown may yet be moved.
  if (!WaitUntil([&] { return screen_.FindWindow(title).has_value() || !Running(); }, seconds) ||
      !screen_.WaitForIdle(seconds))
    return std::nullopt;
  return screen_.FindWindow(title);
}

bool ScenarioProgram::WaitUntilGone(const std::string& title, int seconds) {
  return screen_.WaitForWindowGone(title, seconds);
}

bool ScenarioProgram::WaitForFocus(const std::string& title, int seconds) {
  // The closing Running() separates "the title got the focus" from "the program ended first".
  return WaitUntil([&] { return screen_.FocusedWindowTitle().find(title) != std::string::npos || !Running(); },
                   seconds) &&
         Running();
}

std::vector<std::string> ScenarioProgram::OtherWindows() {
  // The main window's title also names a maximised child window after its own.
  std::vector<std::string> titles;
  const std::string main = MainCaption();
  // Keeps only titles that do not begin with the main caption, so the main window is left out even
  // while it shows a maximised child's name.
  for (const TopLevelWindow& window : screen_.ShownWindows())
    if (window.title.rfind(main, 0) != 0) titles.push_back(window.title);
  return titles;
}

bool ScenarioProgram::Press(const std::string& keys) {
  const std::size_t plus = keys.find('+');
  // Without a modifier, or with a trailing "+" such as "+", the whole string is sent as one key.
  if (plus == std::string::npos || plus + 1 == keys.size()) return screen_.PressKey("", keys);
  std::string modifier = keys.substr(0, plus);
  for (auto& c : modifier) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "Alt+f" holds Alt_L for "f", and "ctrl+s" holds Control_L. Any other modifier word falls back
  // to Shift_L.
  const std::string held = modifier == "alt" ? "Alt_L" : modifier == "ctrl" ? "Control_L" : "Shift_L";
  return screen_.PressKey(held, keys.substr(plus + 1));
}

bool ScenarioProgram::PressToClose(const std::string& keys) {
  const unsigned long window = screen_.FocusedWindow().window;
  // Fails when nothing has the focus (window id 0).
  return window != 0 && Press(keys) && screen_.FocusedWindow().window != window;
}

QImage ScenarioProgram::SettledScreen() { return screen_.SettledScreenshot(folder_ / "screen.png"); }

bool ScenarioProgram::WaitForScreenChange(const QImage& before, int seconds) {
  // The picture is taken only after the idle wait, so a change still being drawn is not missed.
  return screen_.WaitForIdle(seconds) && screen_.Screenshot(folder_ / "screen.png") != before;
}

QImage ScenarioProgram::Screenshot(const std::string& name) {
  const fs::path png = folder_ / (name + ".png");
  QImage image = screen_.SettledScreenshot(png);
  // Each image is stored in the build folder under the scenario's name, in addition to the test
  // folder.
  KeepScreenshotIn(fs::path(VELLUMAR_BINARY_DIR) / "scenario-screenshots", png);
  KeepScreenshot(png);
  return image;
}
