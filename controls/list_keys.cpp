/*
 * Gives a list view keyboard shortcuts that call the actions a caller supplies. GiveListKeys
 * attaches a ListKeys event filter to the list as its child. The filter classifies each key press
 * with ListKeyOf. Return and Delete are consumed only when their action exists and returns true.
 * The menu keys, and context-menu requests not caused by the mouse, are always consumed.
 * ListTakesReturn finds that child again to tell whether the list handles Return.
 * KeyboardMenuPoint places a keyboard-opened menu on the current entry.
 */
#include "controls/list_keys.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace controls {
namespace {

class ListKeys : public QObject {
 public:
  // Parented to the list, so it is deleted with it; being a direct child is what ListTakesReturn
  // looks for.
  ListKeys(QAbstractItemView& list, ListKeyActions actions) : QObject(&list), list_(list), actions_(std::move(actions)) {
    list.installEventFilter(this);
  }
  const ListKeyActions& Actions() const { return actions_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &list_) return false;
    if (event->type() == QEvent::ContextMenu) {
      // The system's own request from the keyboard; a right click opens the menu itself.
      if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse) return false;
      OpenMenu();
      return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    switch (ListKeyOf(*static_cast<QKeyEvent*>(event))) {
      case ListKey::Activate:
        return actions_.activate && actions_.activate();
      case ListKey::Remove:
        return actions_.remove && actions_.remove();
      case ListKey::Menu:
        OpenMenu();
        return true;
      default:
        return false;
    }
  }

 private:
  void OpenMenu() {
    if (actions_.openMenu) actions_.openMenu(KeyboardMenuPoint(list_));
  }

  QAbstractItemView& list_;
  ListKeyActions actions_;
};

}  // namespace

ListKey ListKeyOf(const QKeyEvent& key) {
  // The keypad flag is dropped so that the keypad's Enter counts as an unmodified Return.
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::NoModifier) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return ListKey::Activate;
    if (key.key() == Qt::Key_Delete) return ListKey::Remove;
    if (key.key() == Qt::Key_Menu) return ListKey::Menu;
  }
  if (mods == Qt::ShiftModifier && key.key() == Qt::Key_F10) return ListKey::Menu;
  return ListKey::None;
}

void GiveListKeys(QAbstractItemView& list, ListKeyActions actions) { new ListKeys(list, std::move(actions)); }

bool ListTakesReturn(const QWidget& widget) {
  for (const QObject* child : widget.children())
    if (const auto* keys = dynamic_cast<const ListKeys*>(child)) return static_cast<bool>(keys->Actions().activate);
  return false;
}

QPoint KeyboardMenuPoint(const QAbstractItemView& list) {
  const QRect entry = list.visualRect(list.currentIndex());
  if (!entry.isValid()) return QPoint(-1, -1);
  // Clamped to the viewport's last pixel so that a wide entry still gets a visible point; the max
  // keeps it at or right of the entry's left edge. Example: an entry spanning 10..400 in a
  // 300-wide viewport gives x = 299.
  const int right = std::min(entry.right(), list.viewport()->width() - 1);
  return QPoint(std::max(right, entry.left()), entry.center().y());
}

}  // namespace controls
