#pragma once
// Picking an entry of a grid cell's open drop-down as a user does: the list
// opens, the entry is highlighted, Enter takes it; then the window the list
// came from is made active again, as closing the list does on a real screen.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/list_editors.h"

inline void ChooseInCellDropDown(controls::RGListCombo* combo, const QString& text, QWidget* window) {
  ASSERT_NE(combo, nullptr);
  const int index = combo->findText(text, Qt::MatchFixedString);
  ASSERT_GE(index, 0) << text.toStdString();
  combo->showPopup();
  combo->view()->setCurrentIndex(combo->model()->index(index, 0));
  QTest::keyClick(combo->view(), Qt::Key_Return);
  for (int i = 0; i < 2; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setActiveWindow(window);
}
