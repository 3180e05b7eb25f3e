#pragma once
// What the user does to the fields and lists of a page.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support_ui/list_choice.h"

// Types into a field over its text and leaves it with Tab.
inline void TypeAndLeave(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Tab);
}

// Opens a drop-down list and takes the entry at the position.
template <class Box>
void Choose(Box* box, int position) {
  ChooseInOpenList(*box, position);
}


// Clicks the page's button of that caption with the mouse; false when it has none.
inline bool ClickButton(QWidget& page, const QString& caption) {
  for (QPushButton* button : page.findChildren<QPushButton*>())
    if (button->text() == caption) {
      QTest::mouseClick(button, Qt::LeftButton);
      return true;
    }
  return false;
}
