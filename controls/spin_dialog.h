#pragma once
// Asks for one number with a spinner under a line of text: 10 + the number on OK,
// 2 on Cancel.
#include <QDialog>
#include <string>

#include "platform/qt/modal_run.h"

class QLabel;
class QPushButton;

namespace controls {

class RGSpinner;

class RGSpinDialog : public QDialog {
 public:
  RGSpinDialog(QWidget* parent, int resourceId, const std::string& message, int initial, int minimum, int maximum);

  int Execute() { return platform::qt::RunModal(*this); }
  void CmOk();
  void CmCancel() { done(2); }
  void reject() override { CmCancel(); }

  RGSpinner* Spinner() const { return spinner_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QLabel* message_;
  RGSpinner* spinner_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace controls
