#pragma once
// Two small choice windows on the popup frame. "Notes Addition" asks which kind of
// note to add to a character; "Export Type" asks in which form a list of
// characters is exported. Both answer 2 for no choice and 10 and up for a choice.
#include <QString>
#include <array>

#include "controls/frame_window.h"
#include "platform/ui_services.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace controls {

class RGNotesDlg : public RGFrameWindow {
 public:
  // Codes of the note kinds.
  enum : int { kLogEntry = 10, kHair = 11, kEyes = 12, kCustom = 13, kHomeland = 14, kPlayer = 15 };

  explicit RGNotesDlg(QWidget* parent);
  // Runs the window: the chosen kind's code, 2 for none or Cancel.
  int Execute();
  void CmOk() override;
  // What the window answers once it ended.
  int Code() const { return Result() == platform::IDOK ? code_ : 2; }

  // The button of a kind's code.
  QRadioButton* Choice(int code) const;
  QGroupBox* GroupBox() const { return group_; }

 private:
  QGroupBox* group_;
  // In the order OK tests them: Log Entry, Hair, Eyes, Custom, Homeland, Player.
  std::array<QRadioButton*, 6> byCode_{};
  int code_ = 2;
};

class RGCharListExport : public RGFrameWindow {
 public:
  static constexpr int kFirstBox = 101;
  static constexpr int kBoxCount = 6;

  explicit RGCharListExport(QWidget* parent);
  // Runs the window: 10 + the position of the first ticked box, 2 for none or Cancel.
  int Execute();
  void CmOk() override;
  int Code() const { return Result() == platform::IDOK ? code_ : 2; }

  // The box of an id, 101 to 106.
  QCheckBox* Box(int id) const { return boxes_[static_cast<std::size_t>(id - kFirstBox)]; }

 private:
  // A click leaves at most the clicked box ticked.
  void BoxClicked(int id);
  std::array<QCheckBox*, kBoxCount> boxes_{};
  int code_ = 2;
};

}  // namespace controls
