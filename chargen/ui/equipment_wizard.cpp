/*
 * Builds the Object Types dialog: a group box holding one radio button per entry of
 * kObjectTypeChoices. On OK, the index of the first checked button goes to ApplyObjectTypeChoice,
 * and then the frame window's own OK handling closes the dialog. RunAddEquipmentWizard makes the
 * dialog on the stack and returns what Execute gives.
 */
#include "chargen/ui/equipment_wizard.h"

#include <QGroupBox>
#include <QRadioButton>

#include "chargen/object_types.h"
#include "controls/control_messages.h"
#include "rules/object_data.h"

RGAddEquipmentWizard::RGAddEquipmentWizard(QWidget* parent, Obj_Data& object)
    : controls::RGFrameWindow(parent, 50, 50, 550, 375, QStringLiteral("Object Types")), object_(object) {
  auto* group = new QGroupBox(QStringLiteral("Object Type:"), this);
  controls::SetControlId(group, kTypeGroupId);
  group->setGeometry(5, 20, 520, 275);
  // The loop runs over all twelve button slots and reads kObjectTypeChoices at the same index, so
  // that table must have at least twelve entries.
  for (std::size_t n = 0; n < buttons_.size(); ++n) {
    const std::string_view text = kObjectTypeChoices[n];
    // The buttons lie on the group box, which makes them one exclusive set; they
    // start below the box's title, which Qt draws inside the box.
    auto* button = new QRadioButton(QString::fromUtf8(text.data(), static_cast<int>(text.size())), group);
    controls::SetControlId(button, kTypeButtonId);
    // Each button sits 20 pixels below the previous one: button 3 is at y = 22 + 60 = 82 inside
    // the group.
    button->setGeometry(5, 22 + 20 * static_cast<int>(n), 230, 19);
    buttons_[n] = button;
  }
}

void RGAddEquipmentWizard::CmOk() {
  // Stays -1 when no button is checked, and that -1 is still passed on to ApplyObjectTypeChoice.
  int chosen = -1;
  for (std::size_t n = 0; n < buttons_.size() && chosen < 0; ++n)
    if (buttons_[n]->isChecked()) chosen = static_cast<int>(n);
  ApplyObjectTypeChoice(object_, chosen);
  controls::RGFrameWindow::CmOk();
}

int RunAddEquipmentWizard(QWidget* parent, Obj_Data& object) {
  RGAddEquipmentWizard wizard(parent, object);
  return wizard.Execute();
}
