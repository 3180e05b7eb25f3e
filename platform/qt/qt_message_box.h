#pragma once
// The message box of the window side: Windows-style flags in (buttons, icon,
// default button), Windows-style result codes out.
#include <string>

class QWidget;

namespace platform::qt {

int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption, unsigned flags);

}  // namespace platform::qt
