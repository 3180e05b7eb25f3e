#pragma once
// Commands travel from the focus window up through its parents (page, MDI child,
// MDI client, frame) to the application object; the first window whose table
// knows the command handles it. Enablers travel the same road; a command that no
// window on the road handles is shown disabled.
#include "platform/qt/response_table.h"

class QWidget;

namespace platform::qt {

// The application object at the end of every road (not owned; null for none).
void SetApplicationTarget(CommandTarget* target);
CommandTarget* ApplicationTarget();

// The window a command from `frame`'s menus starts at: the focus widget when it
// lies inside the frame, else the frame itself. While the menu bar holds the
// keyboard (opened with Alt), the widget that held it before.
QWidget* RouteStart(QWidget* frame);

// True when a window on the road (or the application) handled the command.
bool RouteCommand(QWidget* start, int id);
// The state the road gives the command: the first enabler found decides; with
// none, the command is enabled exactly when a handler is on the road.
CommandEnabler RouteEnabler(QWidget* start, int id);

// The window's answer to a message sent to it; 0 when it has no handler.
LRESULT SendMessage(QWidget* target, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
// The same, delivered later from the event loop; dropped when the window is gone.
void PostMessage(QWidget* target, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

}  // namespace platform::qt
