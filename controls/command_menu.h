#pragma once
// Popup menus of the list controls: each entry carries its command id, and a chosen
// entry goes to the page holding the control, along the usual command road.
#include <QMenu>
#include <string>

namespace controls {

inline constexpr int kMenuSeparatorId = 27600;

// Appends a command; `owner` is the window its choice is routed from.
QAction* AppendCommand(QMenu& menu, int id, const std::string& text, QWidget* owner, bool enabled = true);
void AppendSeparator(QMenu& menu);
// The entry of that command, or null.
QAction* FindCommand(const QMenu& menu, int id);
// Shows the menu right-aligned at a global position, without waiting for the choice.
void PopupRightAligned(QMenu& menu, const QPoint& globalPos);

}  // namespace controls
