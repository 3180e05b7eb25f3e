/*
 * Reads and writes a document window's width, height and state in the program's ini file through
 * the ini helpers. Loading asks for each key with the default as fallback and then throws out
 * stored values no screen or window could use, so a damaged file never yields an unusable window.
 */
#include "platform/window_settings.h"

#include <string>

#include "platform/ini.h"

namespace platform {

namespace {

constexpr int kSmallestSide = 50;
constexpr int kLargestSide = 16384;

// A stored side outside 50 to 16384 gives the fallback: a stored width of 30 reads as the default
// width.
int ReadSide(std::string_view section, std::string_view key, int fallback) {
  const int value = GetProfileInt(VellumarIniFile(), section, key, fallback);
  return value < kSmallestSide || value > kLargestSide ? fallback : value;
}

}  // namespace

WindowPlacement LoadWindowPlacement(std::string_view section, const WindowPlacement& defaults) {
  WindowPlacement placement;
  placement.width = ReadSide(section, "Width", defaults.width);
  placement.height = ReadSide(section, "Height", defaults.height);
  const int state = GetProfileInt(VellumarIniFile(), section, "State", defaults.state);
  // A state outside 0 to 2, such as 5, reads as the default state.
  placement.state = state >= 0 && state <= 2 ? state : defaults.state;
  return placement;
}

bool SaveWindowPlacement(std::string_view section, const WindowPlacement& placement) {
  const std::filesystem::path file = VellumarIniFile();
  // Each write runs only after the one before it worked; after a failure the later keys keep their
  // old values.
  if (!WriteProfileString(file, section, "Width", std::to_string(placement.width))) return false;
  if (!WriteProfileString(file, section, "Height", std::to_string(placement.height))) return false;
  return WriteProfileString(file, section, "State", std::to_string(placement.state));
}

}  // namespace platform
