#pragma once
// Questions that stay open, as a user's do, while `whileOpen` runs from their
// own loop (a close or Quit from outside comes then); Cancel when they end so.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/modal_run.h"
#include "platform/ui_services.h"

class OpenQuestionUi : public platform::RecordingUi {
 public:
  int InputBox(int, const std::vector<std::string>& items, const std::string& caption, const std::string& message,
               bool) override {
    QDialog question;
    QTimer::singleShot(0, &question, whileOpen);
    const int result = platform::qt::RunModal(question) == QDialog::Accepted ? 10 : platform::IDCANCEL;
    calls.push_back({"InputBox", message, caption, 0, result, items});
    return result;
  }
  int EditableInputBox(int resourceId, std::vector<std::string>& items, const std::string& caption,
                       const std::string& message, bool sorted) override {
    return InputBox(resourceId, items, caption, message, sorted);
  }
  std::function<void()> whileOpen;
};

// Installed from its making until Done: every question stays open until a
// window of the program (`document`) is closed from outside, as a map released
// or the bus's Quit closes one; the close waits for the question.
class QuestionOpenAtAClose : public OpenQuestionUi {
 public:
  explicit QuestionOpenAtAClose(platform::UiServices& after) : after_(after) {
    document.show();
    whileOpen = [this] { EXPECT_FALSE(document.close()) << "the close waits"; };
    platform::InstallUi(this);
  }
  ~QuestionOpenAtAClose() override { Done(); }
  // The ui of before is installed again.
  void Done() {
    if (&platform::Ui() == this) platform::InstallUi(&after_);
  }
  QWidget document;

 private:
  platform::UiServices& after_;
};
