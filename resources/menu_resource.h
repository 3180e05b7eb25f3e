#pragma once
// Menus and accelerator tables as data. A menu is a list of lines: a popup opens
// the lines one level deeper that follow it, a separator has id 0.
#include <span>
#include <string_view>

namespace resources {

enum : int { kPopup = -1, kSeparator = 0 };

struct MenuLine {
  int depth;              // 0 for the menu bar's own items
  int id;                 // command id, kPopup or kSeparator
  std::string_view text;  // "&" mnemonics, "\t" before the accelerator text
};

struct Accelerator {
  std::string_view keys;  // "Ctrl+N", "F1", "Del"
  int id;
};

std::span<const MenuLine> MainMenu();            // menu 1050
std::span<const Accelerator> MainAccelerators();  // accelerator table 1050

}  // namespace resources
