#include "controls/drop_down_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>
#include <utility>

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
  // Installed after the list's own filter, so it sees a click or Enter first.
  view()->installEventFilter(this);
  view()->viewport()->installEventFilter(this);
  connect(this, &QComboBox::activated, this, [this] {
    // The entry chosen in the list just closed is current now. A closed list
    // changed by a key or the wheel has settled at once.
    const bool chosenInList = std::exchange(closeUpPending_, false);
    if ((chosenInList || !view()->isVisible()) && onCloseUp) onCloseUp();
  });
}

bool RGDropDownBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() || watched == view()->viewport()) {
    if (event->type() == QEvent::MouseButtonRelease) choosingInList_ = true;
    // The list takes Enter as a shortcut, before the key press itself.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) choosingInList_ = true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

void RGDropDownBox::showPopup() {
  choosingInList_ = false;
  QComboBox::showPopup();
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
  if (!wasOpen) return;
  if (std::exchange(choosingInList_, false)) {
    // The close-up comes once the entry is current, or after the gesture when it chose none.
    closeUpPending_ = true;
    QTimer::singleShot(0, this, [this] {
      if (std::exchange(closeUpPending_, false) && onCloseUp) onCloseUp();
    });
    return;
  }
  if (onCloseUp) onCloseUp();
}

}  // namespace controls
