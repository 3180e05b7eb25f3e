#pragma once
// A stand-in page for control tests: it records every command and control-to-page
// message that reaches it, and answers messages from a table the test fills.
#include <gtest/gtest.h>

#include <QInputDevice>
#include <QTest>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "platform/qt/response_table.h"
#include "tests/support/qt_test_application.h"

// The application of the control tests. Qt's list of input devices is made before
// the application, so that it outlives the mouse device the tests' clicks create
// and the program ends cleanly.
inline QApplication& ControlsApplication() { return TestApplication(); }

// Fixtures whose members are windows derive from this, so the application comes first.
class ControlTest : public ::testing::Test {
 protected:
  ControlTest() { ControlsApplication(); }
};

struct ReceivedMessage {
  unsigned message;
  platform::qt::WPARAM wParam;
  platform::qt::LPARAM lParam;
  bool operator==(const ReceivedMessage&) const = default;
};

class RecordingPage : public QWidget, public platform::qt::CommandTarget {
 public:
  explicit RecordingPage(QWidget* parent = nullptr) : QWidget(parent) { resize(400, 300); }

  void ListenCommands(std::initializer_list<int> ids) {
    for (int id : ids) Responses().OnCommand(id, [this, id] { commands.push_back(id); });
  }
  void ListenMessages(std::initializer_list<unsigned> numbers) {
    for (unsigned m : numbers)
      Responses().OnMessage(m, [this, m](platform::qt::WPARAM w, platform::qt::LPARAM l) -> platform::qt::LRESULT {
        messages.push_back({m, w, l});
        auto it = answers.find(m);
        return it == answers.end() ? 0 : it->second;
      });
  }
  void Record(unsigned message) { ListenMessages({message}); }
  void RecordCommand(int id) { ListenCommands({id}); }
  std::vector<platform::qt::LPARAM> LParamsOf(unsigned message) const {
    std::vector<platform::qt::LPARAM> out;
    for (const auto& r : messages)
      if (r.message == message) out.push_back(r.lParam);
    return out;
  }

  std::vector<int> commands;
  std::vector<ReceivedMessage> messages;
  std::map<unsigned, platform::qt::LRESULT> answers;
};

// Shows a top-level window and waits until it holds the keyboard focus.
inline bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}
