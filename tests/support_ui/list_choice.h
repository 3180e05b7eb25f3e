#pragma once
// Choosing an entry of a drop-down list as the user does: the list opens, the
// entry is highlighted and Enter takes it. Qt closes the open list before it
// makes the entry current, so pages see the close-up first and the entry after.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

inline void ChooseInOpenList(QComboBox& box, int position) {
  box.showPopup();
  QAbstractItemView* view = box.view();
  view->setCurrentIndex(view->model()->index(position, box.modelColumn()));
  QTest::keyClick(view, Qt::Key_Return);
}
