#pragma once
// Clicking an item of a campaign editor's tree as the user does: its parents
// opened, scrolled into view, a left click on its label.
#include <QTest>

#include "campaign/tree_model.h"
#include "campaign/ui/tree_item_model.h"
#include "campaign/ui/tree_window.h"

// True when the click (of any button) selected the item; false for none or an item not shown.
inline bool ClickTreeItem(RGTreeWindow& view, RGEditorTree& tree, RGTreeItem* item,
                          Qt::MouseButton button = Qt::LeftButton) {
  if (!item) return false;
  for (RGTreeItem* up = item->Parent(); up && !tree.IsRoot(up); up = up->Parent())
    view.expand(view.Model().IndexOf(up));
  view.scrollTo(view.Model().IndexOf(item));
  const QRect rect = view.ItemRect(item);
  if (!rect.isValid()) return false;
  QTest::mouseClick(view.viewport(), button, {}, rect.center());
  return tree.Selected() == item;
}
