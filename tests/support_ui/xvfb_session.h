#pragma once
// A virtual X display for the tests that start the whole program as a user does
// and look at what it draws: Xvfb on a display of its own, the program started
// on it, its windows found by their captions, and screenshots of the screen.
#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A top-level window mapped on the display: its title and where it lies on the screen.
struct TopLevelWindow {
  std::string title;
  QRect frame;
  // A pop-up menu or drop-down list, which holds the keyboard and the mouse while shown.
  bool popup = false;
};

// Asks the condition every 50 ms until it holds, at most `seconds`; whether it held.
bool PollUntil(const std::function<bool()>& condition, int seconds);

// The upper bound of a wait for the program: generous, for a sanitized build on
// a loaded machine; the waits end as soon as what they wait for is there.
constexpr int kXvfbPatience = 120;

class XvfbSession {
 public:
  // Starts Xvfb with a 1280 x 800 screen; Display() is empty when it did not start.
  XvfbSession();
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  // ":N", or empty.
  const std::string& Display() const { return display_; }
  // The server's process, or -1.
  pid_t ServerProcess() const { return xvfb_; }
  // Starts a program on the display (its environment adds `env`); its process, or -1.
  pid_t StartProgram(const std::vector<std::string>& args, const std::vector<std::string>& env);
  // Waits until the server and every program started on it are idle: each of
  // their threads asleep and none woken for a quiet spell, so that they have
  // handled every input sent so far, drawn what it changed, and wait for more.
  // A loaded machine only makes this take longer. At most `seconds`.
  bool WaitForIdle(int seconds = kXvfbPatience);
  // Waits until a window whose title holds the text is shown and the programs
  // are idle (it has been placed and drawn), at most `seconds` for each.
  bool WaitForWindow(const std::string& title, int seconds);
  // The input below goes as a user's would and waits until the programs are idle
  // (WaitForIdle), so that the next input goes where this one's answer put the
  // keyboard: a key sent sooner may reach a window that is about to close, or one
  // not yet given the keyboard, and be lost. False when the display's test
  // extension cannot be reached or the programs did not become idle.
  //
  // Presses a key with the modifier held (both X key names, such as "Alt_L" and
  // "s"; an empty modifier for none).
  bool PressKey(const std::string& modifier, const std::string& key);
  // Clicks the left mouse button at a point of the screen.
  bool Click(int x, int y);
  // Clicks it twice in quick succession, as a double click.
  bool DoubleClick(int x, int y);
  // Types the text key by key as a US keyboard does (Shift for capitals and the
  // shifted signs); false also when a character has no key.
  bool TypeText(const std::string& text);
  // The top-level windows mapped now that have a title, in stacking order (the topmost last).
  std::vector<TopLevelWindow> ShownWindows() const;
  // The topmost mapped window whose title holds the text.
  std::optional<TopLevelWindow> FindWindow(const std::string& title) const;
  // Waits until no mapped window's title holds the text, at most `seconds`.
  bool WaitForWindowGone(const std::string& title, int seconds);
  // The window that holds the keyboard focus (or its nearest titled ancestor): its
  // X id (0 for none) and title. Two dialogs one after the other may share a title.
  struct Focus {
    unsigned long window = 0;
    std::string title;
  };
  Focus FocusedWindow() const;
  std::string FocusedWindowTitle() const { return FocusedWindow().title; }
  // Waits until a window whose title holds the text has the keyboard focus, so
  // that the keys pressed next reach it, at most `seconds`.
  bool WaitForFocus(const std::string& title, int seconds);
  // Whether a pop-up (a menu or a drop-down list) is shown.
  bool PopupShown() const;
  // Clicks at a point given relative to the top left corner of the topmost
  // mapped window whose title holds the text; false when there is none.
  bool ClickInWindow(const std::string& title, int x, int y);
  // Grabs the whole screen into the file; the picture.
  QImage Screenshot(const std::filesystem::path& png);
  // Waits until the programs are idle (WaitForIdle), then grabs the screen: the
  // picture of what they have drawn.
  QImage SettledScreenshot(const std::filesystem::path& png);

 private:
  // Starts one server; its display, or empty when it did not come up.
  std::string StartServer();
  // What the last server started wrote to its error output.
  std::string ServerOutput() const;

  pid_t xvfb_ = -1;
  std::vector<pid_t> programs_;  // started on the display, watched by WaitForIdle
  std::string display_;
  int output_ = -1;  // the file the server's error output goes to
};

// Copies a screenshot file for a person to look at into the folder VELLUMAR_KEEP_SCREENSHOT
// names (or the folder of the file it names), under keptName when given; nothing without it.
void KeepScreenshot(const std::filesystem::path& png, const std::string& keptName = {});
// Copies a screenshot file into the folder (made when missing), under keptName when given.
bool KeepScreenshotIn(const std::filesystem::path& folder, const std::filesystem::path& png,
                      const std::string& keptName = {});
// Ends a started program and waits for it; one that has not ended by the
// patience after SIGTERM is killed.
void StopProgram(pid_t pid);
// The number of different colours in every fourth pixel of every fourth row.
std::size_t SampledColours(const QImage& image);
// Saves the picture as `shot` and, when VELLUMAR_KEEP_SCREENSHOT names a folder
// (or a file beside which they go), copies it there for a person to look at;
// false when it could not be saved.
bool KeepScreenshot(const QImage& image, const std::filesystem::path& shot);
