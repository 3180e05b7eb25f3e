/*
 * Each action keeps its command id in its data, which FindCommand matches, skipping separators.
 */
#include "controls/command_menu.h"

#include <QPointer>

#include "platform/qt/command_router.h"

namespace controls {

QAction* AppendCommand(QMenu& menu, int id, const std::string& text, QWidget* owner, bool enabled) {
  QAction* action = menu.addAction(QString::fromStdString(text));
  action->setData(id);
  action->setEnabled(enabled);
  // The guard turns a choice made after the owner is destroyed into nothing. The action is the
  // connection's context, so the connection ends with it.
  QPointer<QWidget> guard(owner);
  QObject::connect(action, &QAction::triggered, action, [guard, id] {
    if (guard) platform::qt::RouteCommand(guard, id);
  });
  return action;
}

void AppendSeparator(QMenu& menu) { menu.addSeparator()->setData(kMenuSeparatorId); }

QAction* FindCommand(const QMenu& menu, int id) {
  for (QAction* action : menu.actions())
    if (!action->isSeparator() && action->data().toInt() == id) return action;
  return nullptr;
}

void PopupRightAligned(QMenu& menu, const QPoint& globalPos) {
  // Shifting left by the menu's size hint puts its right edge at the point.
  menu.popup(QPoint(globalPos.x() - menu.sizeHint().width(), globalPos.y()));
}

}  // namespace controls
