#pragma once
// The window side of the program's mailbox: a wake-up from the peer reaches the
// mailbox's owner window as message 7813, posted with both parameters 0.
class QWidget;

namespace platform::qt {

inline constexpr unsigned WM_INTERCOM = 7813;

// Opens the program's mailbox (platform::ProcessIntercom at the current place)
// with `window` as the owner of its half. Returns 0.
int IntercomOpen(QWidget* window);
// Gives up the half and stops the wake-ups. Returns 0.
int IntercomClose();

}  // namespace platform::qt
