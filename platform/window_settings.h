#pragma once
// The size and state a document window keeps in the program's settings file:
// keys "Width", "Height" and "State" (0 minimised, 1 normal, 2 maximised) of
// the window's own section, read when it is built and written when it goes.
#include <string_view>

namespace platform {

struct WindowPlacement {
  int width = 0;
  int height = 0;
  int state = 1;
  bool operator==(const WindowPlacement&) const = default;
};

// The stored placement; each missing key keeps its default. A size that no
// screen could show (below 50 or above 16384 pixels) and a state other than
// 0, 1 or 2 read as missing.
WindowPlacement LoadWindowPlacement(std::string_view section, const WindowPlacement& defaults);
// Writes "Width", and when that worked "Height", and when that worked "State";
// false when a write failed.
bool SaveWindowPlacement(std::string_view section, const WindowPlacement& placement);

}  // namespace platform
