#pragma once
// The whole program run as a user runs it, for the scenario tests: the built
// program copied into a program folder of the test's own, a fresh home and
// settings folder beside it, a virtual display, and, when a scenario needs one,
// a session bus of its own. Every scenario ends with a screenshot kept in the
// build folder for a person to look at.
#include <sys/types.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support_ui/xvfb_session.h"

// The upper bound of every wait.
constexpr int kScenarioPatience = kXvfbPatience;

// A private session bus (dbus-daemon) that ends with this object.
class ScenarioBus {
 public:
  ScenarioBus();
  ~ScenarioBus();
  ScenarioBus(const ScenarioBus&) = delete;
  ScenarioBus& operator=(const ScenarioBus&) = delete;

  // The bus's address; empty when it did not start.
  const std::string& Address() const { return address_; }

 private:
  pid_t daemon_ = -1;
  std::filesystem::path folder_;
  std::string address_;
};

class ScenarioProgram {
 public:
  // `folder` is the test's own folder: the program goes into its "program"
  // folder, the home into "home", with the settings and data folders below it.
  explicit ScenarioProgram(const std::filesystem::path& folder);
  ~ScenarioProgram();
  ScenarioProgram(const ScenarioProgram&) = delete;
  ScenarioProgram& operator=(const ScenarioProgram&) = delete;

  // Copies the built program and its component into the program folder: the
  // next start is the program's very first.
  bool InstallFresh();
  // The same, with the shipped rules already converted, as every start after the first finds them.
  bool InstallConverted();

  // Where the program keeps its data (rules, characters, campaigns) and its settings.
  std::filesystem::path DataFolder() const;
  std::filesystem::path IniFile() const;
  // The main window's title: "Vellumar - " and the configuration file loaded,
  // the shipped rules unless the scenario loaded others (RulesLoaded).
  std::string MainCaption() const;
  // The scenario has loaded the configuration file, or saved the rules as it.
  void RulesLoaded(const std::filesystem::path& file) { rules_ = file; }
  XvfbSession& Screen() { return screen_; }

  // Starts the program with the arguments; on the bus when one is given, else
  // on none. False when it could not be started.
  bool Start(const std::vector<std::string>& args = {}, const ScenarioBus* bus = nullptr);
  // Starts it, waits for its main window and gives it the keyboard focus.
  bool StartAndWaitForMainWindow(const std::vector<std::string>& args = {}, const ScenarioBus* bus = nullptr);
  bool Running();
  // Waits for the program to end by itself; its exit status, or -1 when it did
  // not end in time (it is then ended) or ended by a signal.
  int WaitForExit(int seconds = kScenarioPatience);
  // Ends the program when it still runs.
  void Stop();
  // Sends the program the signal as the system would (SIGTERM at a shutdown,
  // SIGKILL where the machine stops) and waits for it to end: its exit status,
  // or -1 when it did not end in time (it is then killed) or the signal ended it.
  int EndBySignal(int signal, int seconds = kScenarioPatience);

  // Waits for a window; the window or nothing.
  std::optional<TopLevelWindow> WaitFor(const std::string& title, int seconds = kScenarioPatience);
  bool WaitUntilGone(const std::string& title, int seconds = kScenarioPatience);
  // Waits until a window whose title holds the text has the keyboard focus, so
  // that the keys pressed next reach it.
  bool WaitForFocus(const std::string& title, int seconds = kScenarioPatience);
  // Clicks the main window's status bar, as a user clicks a window to type into
  // it: without a window manager a window gets the keyboard focus only so, at
  // start and again after a dialog closed. True when it then has the focus.
  bool FocusMainWindow();
  // The titles of the program's windows shown now, other than its main window.
  std::vector<std::string> OtherWindows();
  // Presses keys: "Alt+f", "Return", "ctrl+s" (one modifier at most); returns
  // once the program has handled them (XvfbSession::WaitForIdle).
  bool Press(const std::string& keys);
  // Presses keys that close the window with the keyboard focus (Return in a
  // dialog); true when that window has then let go of the keyboard, which tells
  // it closed even where the next dialog bears the same title.
  bool PressToClose(const std::string& keys);
  // The screen once the program is idle, not kept.
  QImage SettledScreen();
  // Waits until the program is idle; whether the screen then differs from the picture.
  bool WaitForScreenChange(const QImage& before, int seconds = kScenarioPatience);
  // Waits until the program is idle, saves the screen in the test's folder and
  // keeps it in the build folder's "scenario-screenshots" under the name.
  QImage Screenshot(const std::string& name);

 private:
  std::filesystem::path folder_;
  std::filesystem::path program_;
  std::filesystem::path rules_;  // empty for the shipped rules
  XvfbSession screen_;
  pid_t pid_ = -1;
  int status_ = -1;
};

// Waits for the condition, polling briefly, at most `seconds`.
bool WaitUntil(const std::function<bool()>& condition, int seconds = kScenarioPatience);
// The text of a file, empty when it cannot be read.
std::string ScenarioFileText(const std::filesystem::path& file);
