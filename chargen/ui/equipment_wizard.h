#pragma once
// "Object Types": asks what kind of object a new object definition is and sets
// its kind fields by the choice.
#include <array>

#include "controls/frame_window.h"

class QRadioButton;
class Obj_Data;

class RGAddEquipmentWizard : public controls::RGFrameWindow {
 public:
  static constexpr int kTypeGroupId = 101;
  static constexpr int kTypeButtonId = 102;

  RGAddEquipmentWizard(QWidget* parent, Obj_Data& object);

  QRadioButton* TypeButton(int choice) const { return buttons_.at(static_cast<std::size_t>(choice)); }

  void CmOk() override;

 private:
  Obj_Data& object_;
  std::array<QRadioButton*, 12> buttons_{};
};

// Runs the wizard on the definition; IDOK or IDCANCEL.
int RunAddEquipmentWizard(QWidget* parent, Obj_Data& object);
