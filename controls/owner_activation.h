#pragma once
// A window that opened over another and goes away gives the keyboard back to
// the window it came over, as an owned window does on desktops with a window
// manager; without one the keys typed next would reach no window of the program.
class QWidget;

namespace controls {

// Call with whether `closing` was the active window before it was hidden.
void GiveKeyboardBackToOwner(const QWidget& closing, bool wasActive);

}  // namespace controls
