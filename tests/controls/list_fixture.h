#pragma once
// The list controls' tests: a shown page and a double click as the window system gives it.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/controls/control_test_support.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

// A double click as the window system delivers it: press, release, double click, release.
inline void DoubleClick(QWidget* widget, const QPoint& point) {
  QTest::mousePress(widget, Qt::LeftButton, {}, point);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(widget, &dbl);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
}

class ListControlsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
  // Shows the page and makes it the active window, so focus moves as it would.
  void ShowPage(QWidget& page) {
    page.show();
    page.activateWindow();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  }
};
