#pragma once
// A page window that records every message and command its controls send it.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/response_table.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

struct SentMessage {
  unsigned message;
  platform::qt::WPARAM wParam;
  platform::qt::LPARAM lParam;
};

class RecordingPage : public QWidget, public platform::qt::CommandTarget {
 public:
  RecordingPage() { resize(420, 320); }
  void Record(unsigned message) {
    Responses().OnMessage(message, [this, message](platform::qt::WPARAM w, platform::qt::LPARAM l) {
      messages.push_back({message, w, l});
      return platform::qt::LRESULT{0};
    });
  }
  void RecordCommand(int id) {
    Responses().OnCommand(id, [this, id] { commands.push_back(id); });
  }
  std::vector<SentMessage> messages;
  std::vector<int> commands;
};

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
