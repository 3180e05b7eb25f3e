#include "controls/drop_down_box.h"

#include <QAbstractItemView>

#include "controls/control_messages.h"

namespace controls {

RGDropDownBox::RGDropDownBox(QWidget* parent, int id, int x, int y, int w, int textLimit)
    : QComboBox(parent), textLimit_(textLimit) {
  SetControlId(this, id);
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(12);
  move(x, y);
  resize(w, sizeHint().height());
  // A closed list changed by a key or the wheel has settled at once.
  connect(this, &QComboBox::activated, this, [this] {
    if (settlesOnKeys && !view()->isVisible() && onCloseUp) onCloseUp();
  });
}

int RGDropDownBox::AddString(const QString& text) {
  addItem(text.left(textLimit_));
  return count() - 1;
}

int RGDropDownBox::SelectString(const QString& text) {
  const int index = findText(text, Qt::MatchFixedString);
  setCurrentIndex(index);
  return index;
}

void RGDropDownBox::hidePopup() {
  const bool wasOpen = view()->isVisible();
  QComboBox::hidePopup();
  if (wasOpen && onCloseUp) onCloseUp();
}

}  // namespace controls
