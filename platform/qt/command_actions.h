#pragma once
// One action per command id, shared by the menus and the tool bar of a frame.
// Triggering an action routes its command from the frame's focus window; before a
// menu opens, and whenever the tool bar may have changed, the enablers set each
// action's state.
#include <QObject>
#include <map>

class QAction;
class QMenu;
class QWidget;

namespace platform::qt {

class CommandActions : public QObject {
  Q_OBJECT
 public:
  explicit CommandActions(QWidget* frame);

  // The action of the command, made on first use.
  QAction* Action(int id);
  // The action when one was made, else null.
  QAction* Find(int id) const;
  const std::map<int, QAction*>& All() const { return actions_; }

  // Runs the command as if its action had been triggered.
  bool Run(int id);
  // Runs the enablers of the menu's commands (submenus when they open).
  void Refresh(QMenu* menu);
  // Runs the enablers of every command that has an action.
  void RefreshAll();

 private:
  void Apply(QAction* action, int id);
  QWidget* frame_;
  std::map<int, QAction*> actions_;
};

}  // namespace platform::qt
