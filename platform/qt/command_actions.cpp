/*
 * Makes one QAction per command id on first request, owned by the frame, with the id stored as its
 * data. Triggering an action runs the command from the frame's route start. Refreshing asks the
 * routed enabler for each action's enabled and checked state.
 */
#include "platform/qt/command_actions.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "platform/qt/command_router.h"

namespace platform::qt {

CommandActions::CommandActions(QWidget* frame) : QObject(frame), frame_(frame) {}

QAction* CommandActions::Action(int id) {
  if (auto* found = Find(id)) return found;
  auto* action = new QAction(frame_);
  action->setData(id);
  connect(action, &QAction::triggered, this, [this, id] { Run(id); });
  actions_[id] = action;
  return action;
}

QAction* CommandActions::Find(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

bool CommandActions::Run(int id) {
  // A disabled command does nothing, whichever way it was reached.
  auto state = RouteEnabler(RouteStart(frame_), id);
  if (!state.enabled) return false;
  bool handled = RouteCommand(RouteStart(frame_), id);
  // The command may change what else is enabled, so every action is re-evaluated afterwards.
  RefreshAll();
  return handled;
}

void CommandActions::Apply(QAction* action, int id) {
  auto state = RouteEnabler(RouteStart(frame_), id);
  action->setEnabled(state.enabled);
  // Once an action is checkable it stays checkable, even if a later enabler does not mark it so.
  if (state.checkable || action->isCheckable()) {
    action->setCheckable(true);
    action->setChecked(state.checked);
  }
}

void CommandActions::Refresh(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    bool ok = false;
    int id = action->data().toInt(&ok);
    // Skips separators and other actions with no positive id, and the entries that open submenus.
    if (ok && id > 0 && !action->menu()) Apply(action, id);
  }
}

void CommandActions::RefreshAll() {
  for (auto& [id, action] : actions_) Apply(action, id);
}

}  // namespace platform::qt
