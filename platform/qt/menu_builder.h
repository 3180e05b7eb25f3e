#pragma once
// Builds a menu bar from menu lines, with the frame's shared command actions, and
// splits a menu text into its caption and accelerator text.
#include <span>
#include <string>
#include <string_view>

#include "resources/menu_resource.h"

class QMenuBar;

namespace platform::qt {

class CommandActions;

struct MenuText {
  std::string caption;      // before the first "\t" (or "\b")
  std::string accelerator;  // after it, empty when none
};
MenuText SplitMenuText(std::string_view text);

// Fills the bar; each command's action takes the caption, and its shortcut from
// the accelerator table (else from the text's accelerator part).
void BuildMenuBar(QMenuBar& bar, std::span<const resources::MenuLine> lines,
                  std::span<const resources::Accelerator> accelerators, CommandActions& actions);

}  // namespace platform::qt
