#pragma once
// Questions that stay open, as a user's do, while `whileOpen` runs from their
// own loop (a close or Quit from outside comes then); Cancel when they end so.
#include <QDialog>
#include <QTimer>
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
