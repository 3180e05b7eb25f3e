#pragma once
// "Chargen Configuration": eight number fields that change the configuration's
// character generation settings as they are edited, and a painted preview of the
// roll, four sample scores and the levels that give a feat.
#include <array>

#include "controls/frame_window.h"

class QGroupBox;

namespace controls {
class RGButton;
class RGSpinner;
}  // namespace controls

class RGCharGenWizard : public controls::RGFrameWindow {
 public:
  // The number fields by id, 150 to 157.
  enum FieldId {
    kNumDiceId = 150,
    kDieSizeId = 151,
    kModifierId = 152,
    kMinRollId = 153,
    kMaxRollId = 154,
    kDiscardsId = 155,
    kBaseFeatsId = 156,
    kLevelsBetweenId = 157,
  };
  static constexpr int kHelpId = 9;

  explicit RGCharGenWizard(QWidget* parent);

  controls::RGSpinner* Field(int id) const;
  controls::RGButton* HelpButton() const { return help_; }

  void CmOk() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Loads the fields from the settings; the values the window must hold to its
  // ranges are loaded with notification, so the clamped values go back into them.
  void LoadFields();
  platform::qt::LRESULT EvSpinChanged(int controlId);

  std::array<controls::RGSpinner*, 8> fields_{};
  controls::RGButton* help_;
};

// Makes sure the character generation settings are complete: without force it
// returns at once when they are, else shows the tip and the window until they
// are; with force it shows them once. Then marks the configuration changed.
void EditCharGenSettings(QWidget* parent, bool force);
