#pragma once
// A virtual X display for the tests that start the whole program as a user does
// and look at what it draws: Xvfb on a display of its own, the program started
// on it, its windows found by their captions, and screenshots of the screen.
#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A top-level window mapped on the display: its title and where it lies on the screen.
struct TopLevelWindow {
  std::string title;
  QRect frame;
};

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
  // Waits for a window whose title holds the text, at most `seconds`.
  bool WaitForWindow(const std::string& title, int seconds);
  // Presses a key with the modifier held (both X key names, such as "Alt_L" and
  // "s"; an empty modifier for none) on the display, as the user's keyboard does;
  // false when the display's test extension cannot be reached.
  bool PressKey(const std::string& modifier, const std::string& key);
  // Clicks the left mouse button at a point of the screen.
  bool Click(int x, int y);
  // Clicks it twice in quick succession, as a double click.
  bool DoubleClick(int x, int y);
  // Types the text key by key as a US keyboard does (Shift for capitals and the
  // shifted signs); false when a character has no key or the display cannot be reached.
  bool TypeText(const std::string& text);
  // The top-level windows mapped now that have a title, in stacking order (the topmost last).
  std::vector<TopLevelWindow> ShownWindows() const;
  // The topmost mapped window whose title holds the text.
  std::optional<TopLevelWindow> FindWindow(const std::string& title) const;
  // Waits until no mapped window's title holds the text, at most `seconds`.
  bool WaitForWindowGone(const std::string& title, int seconds);
  // The title of the window that holds the keyboard focus (or of its nearest titled ancestor).
  std::string FocusedWindowTitle() const;
  // Clicks at a point given relative to the top left corner of the topmost
  // mapped window whose title holds the text; false when there is none.
  bool ClickInWindow(const std::string& title, int x, int y);
  // Grabs the whole screen into the file until the picture holds more than a few
  // colours (the windows have drawn themselves), at most `tries` times; the picture.
  QImage Screenshot(const std::filesystem::path& png, int tries = 40);
  // Grabs the screen until two grabs in a row are the same (the program has
  // stopped drawing), at most `tries` times; the last picture.
  QImage SettledScreenshot(const std::filesystem::path& png, int tries = 80);
  // As SettledScreenshot, once the screen has first become other than `before`
  // (a busy machine may take seconds to answer a key), waiting at most `tries` grabs for that.
  QImage ChangedScreenshot(const std::filesystem::path& png, const QImage& before, int tries = 80);

 private:
  // Starts one server; its display, or empty when it did not come up.
  std::string StartServer();
  // What the last server started wrote to its error output.
  std::string ServerOutput() const;

  pid_t xvfb_ = -1;
  std::string display_;
  int output_ = -1;  // the file the server's error output goes to
};

// Copies a screenshot file for a person to look at into the folder VELLUMAR_KEEP_SCREENSHOT
// names (or the folder of the file it names), under keptName when given; nothing without it.
void KeepScreenshot(const std::filesystem::path& png, const std::string& keptName = {});
// Copies a screenshot file into the folder (made when missing), under keptName when given.
bool KeepScreenshotIn(const std::filesystem::path& folder, const std::filesystem::path& png,
                      const std::string& keptName = {});
// Ends a started program and waits for it.
void StopProgram(pid_t pid);
// The number of different colours in every fourth pixel of every fourth row.
std::size_t SampledColours(const QImage& image);
// Saves the picture as `shot` and, when VELLUMAR_KEEP_SCREENSHOT names a folder
// (or a file beside which they go), copies it there for a person to look at;
// false when it could not be saved.
bool KeepScreenshot(const QImage& image, const std::filesystem::path& shot);
