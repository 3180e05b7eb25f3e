#pragma once
// The keys every list of the pages answers alike, for the user who works
// without the mouse: Return does on the current entry what a double click does,
// Delete gives the list's Remove command, and the Menu key or Shift+F10 opens
// the list's popup menu at the current entry, as a right click there does.
#include <QPoint>
#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QWidget;

namespace controls {

enum class ListKey { None, Activate, Remove, Menu };
ListKey ListKeyOf(const QKeyEvent& key);

struct ListKeyActions {
  // Return and Delete; each answers whether it acted. A list without one leaves
  // that key to the windows around it.
  std::function<bool()> activate;
  std::function<bool()> remove;
  // Opens the popup menu as a right click at this point of the list's viewport does.
  std::function<void(const QPoint&)> openMenu;
};

// Gives the list those keys, and its menu to the keyboard's context-menu request.
void GiveListKeys(QAbstractItemView& list, ListKeyActions actions);

// Whether Return belongs to the widget, a list that acts on it: the Enter
// buttons of the windows around it leave the key to the list.
bool ListTakesReturn(const QWidget& widget);

// Where a menu opened from the keyboard points: inside the current entry, at
// its right edge as far as the list shows it; off every entry when none is current.
QPoint KeyboardMenuPoint(const QAbstractItemView& list);

}  // namespace controls
