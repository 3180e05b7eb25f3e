#pragma once
// The built program started on a virtual X display with a character file on its
// command line, from a copy in the test's own folder: the character window opens
// maximised and no tip of the day shows.
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "charsheet/character_exports.h"
#include "platform/ini.h"
#include "shell/vellumar_app.h"
#include "tests/support/vellumar_test.h"
#include "tests/support_ui/xvfb_session.h"

// `folder` is the test's own folder, which holds the settings and the data the
// test's program used: the started program's settings and data folders are made
// links to it, so that it reads the same. The program of the test itself must
// have ended before.
inline pid_t StartCharacterFileOnDisplay(XvfbSession& screen, const std::filesystem::path& folder,
                                         const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const fs::path ini = platform::VellumarIniFile();
  platform::WriteProfileString(ini, "Chargen Window", "State", "2");
  platform::WriteProfileString(ini, "Tips", "StartUp", "0");
  const fs::path bin(VELLUMAR_BINARY_DIR);
  const fs::path installed = folder / "installed";
  fs::create_directories(installed);
  fs::copy_file(bin / "vellumar", installed / "vellumar", fs::copy_options::overwrite_existing);
  fs::copy_file(bin / "libkestrix.so", installed / "libkestrix.so", fs::copy_options::overwrite_existing);
  const fs::path home = folder / "home";
  std::vector<std::string> environment = ProgramEnvironment(home);
  std::error_code ec;
  for (const fs::path& link : {ProgramSettingsFolder(home), ProgramDataFolder(home)})
    if (!fs::is_symlink(link, ec)) fs::create_directory_symlink(folder, link, ec);
  environment.push_back("ASAN_OPTIONS=detect_leaks=0");
  return screen.StartProgram({(installed / "vellumar").string(), file.string()}, environment);
}

// A character written to a file in the test's own folder, the test's own program
// ended, and the built program started with the file on a virtual display of its
// own; that program ends at Stop or with this object.
class CharacterOnDisplay {
 public:
  CharacterOnDisplay(const std::filesystem::path& folder, character& hero, const std::string& fileName,
                     std::unique_ptr<RGVellumar>& testProgram) {
    const std::filesystem::path file = folder / fileName;
    written = WriteCharacterDocument(hero, file.string());
    testProgram.reset();
    if (!written || screen.Display().empty()) return;
    program = StartCharacterFileOnDisplay(screen, folder, file);
    shown = program > 0 && screen.WaitForWindow("Vellumar - ", 60);
  }
  ~CharacterOnDisplay() { Stop(); }
  CharacterOnDisplay(const CharacterOnDisplay&) = delete;
  CharacterOnDisplay& operator=(const CharacterOnDisplay&) = delete;

  void Stop() {
    if (program > 0) StopProgram(program);
    program = -1;
  }

  // Clicks into the name field of the main page, where the window opens on this
  // screen; whether the window then has the keyboard: with no window manager on
  // the display, a click is what gives it the keyboard.
  bool FocusNameField() { return screen.Click(120, 72) && screen.WaitForFocus("Vellumar - ", kXvfbPatience); }

  XvfbSession screen;
  bool written = false;
  pid_t program = -1;
  bool shown = false;  // the program's main window came up
};
