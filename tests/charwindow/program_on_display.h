#pragma once
// The built program started on a virtual X display with a character file on its
// command line, from a copy in the test's own folder: the character window opens
// maximised and no tip of the day shows.
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ini.h"
#include "tests/support_ui/xvfb_session.h"

// `folder` is the test's own folder, whose ini file the program reads. The
// program of the test itself must have ended before.
inline pid_t StartCharacterFileOnDisplay(XvfbSession& screen, const std::filesystem::path& folder,
                                         const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const fs::path ini = platform::VellumarIniFile();
  platform::WriteProfileString(ini, "Chargen Window", "State", "2");
  platform::WriteProfileString(ini, "Tips", "StartUp", "0");
  const fs::path bin(VELLUMAR_BINARY_DIR);
  fs::copy_file(bin / "vellumar", folder / "vellumar", fs::copy_options::overwrite_existing);
  fs::copy_file(bin / "libkestrix.so", folder / "libkestrix.so", fs::copy_options::overwrite_existing);
  return screen.StartProgram({(folder / "vellumar").string(), file.string()},
                             {"XDG_CONFIG_HOME=" + (folder / "config").string(), "ASAN_OPTIONS=detect_leaks=0"});
}

// Copies a screenshot beside the one named by VELLUMAR_KEEP_SCREENSHOT (or into
// the folder it names), for a person to look at; nothing when it is not set.
inline void KeepScreenshot(const std::filesystem::path& png) {
  namespace fs = std::filesystem;
  const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT");
  if (!keep) return;
  const fs::path where(keep);
  const fs::path folder = fs::is_directory(where) ? where : where.parent_path();
  fs::copy_file(png, folder / png.filename(), fs::copy_options::overwrite_existing);
}
