#pragma once
// Asks for one of up to ten named choices, shown as radio buttons under a titled
// group box. The result counts argument slots: 10 + the slot (1 to 10) of the
// chosen button, 10 when none was chosen, 2 on Cancel.
#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace controls {

constexpr int kRadioDialogTemplate = 23050;
constexpr int kRadioChoiceSlots = 10;

class RGRadioDialog : public QDialog {
 public:
  // A missing choice (nullopt) gets no button; the buttons stack without gaps.
  // Slots past the tenth are ignored.
  RGRadioDialog(QWidget* parent, int resourceId, const std::string& groupTitle,
                const std::vector<std::optional<std::string>>& choices);

  // Runs the dialog modally; every run starts with no button chosen.
  int Execute();
  void CmOk();
  void CmCancel();
  void reject() override { CmCancel(); }

  int Count() const { return count_; }
  QGroupBox* GroupBox() const { return group_; }
  // The button of an argument slot (0 to 9); null when that choice was missing.
  QRadioButton* Choice(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  // Clears every button.
  void ClearChoice();

 private:
  QGroupBox* group_;
  QButtonGroup* buttons_;
  std::array<QRadioButton*, kRadioChoiceSlots> slots_{};
  int count_ = 0;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace controls
