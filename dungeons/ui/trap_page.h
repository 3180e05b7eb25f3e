#pragma once
// The page of a trap (a room's, an adventure encounter's or one of the
// configuration's examples): its texts, challenge rating and DCs, filled from an
// example trap or a random one.
#include <array>

#include "controls/campaign_control.h"

class RGTrap;
namespace controls {
class RGDataEdit;
class RGDropDownBox;
class RGNumericSpinner;
class RGTextureButton;
}  // namespace controls

class RGDungeonTrapsPage : public controls::RGCampaignControl {
 public:
  static constexpr int kExampleListId = 247;
  static constexpr int kRandomId = 248;
  static constexpr int kNameId = 27804;
  static constexpr int kAttackId = 27805;
  static constexpr int kTypeId = 27806;
  static constexpr int kNoteId = 27807;
  static constexpr int kTriggerId = 27808;
  static constexpr int kResetId = 27809;
  static constexpr int kDamageId = 27810;
  static constexpr int kCostId = 27811;
  static constexpr int kSpecialId = 27812;
  static constexpr int kChallengeRatingId = 27801;
  static constexpr int kSearchDcId = 27802;
  static constexpr int kDisableDcId = 27803;
  static constexpr int kTextCount = 9;

  RGDungeonTrapsPage(QWidget* parent, int id);

  // Shows the trap and edits it from now on; null changes nothing.
  void ShowTrap(RGTrap* trap);
  RGTrap* Trap() const { return trap_; }

  void EvEditChanged(int id);
  void EvSpinChanged(int id, int value);
  // The example chosen in the list: the shown trap becomes a copy of it.
  void CmExampleTrap();
  void CmRandom();

  controls::RGDropDownBox* ExampleList() const { return examples_; }
  // The edit of a text by its control id; null for another id.
  controls::RGDataEdit* Edit(int id) const;
  controls::RGNumericSpinner* Spinner(int id) const;
  controls::RGTextureButton* RandomButton() const { return random_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FillExamples();

  controls::RGDropDownBox* examples_;
  std::array<controls::RGDataEdit*, kTextCount> edits_{};
  controls::RGNumericSpinner* challengeRating_;
  controls::RGNumericSpinner* searchDc_;
  controls::RGNumericSpinner* disableDc_;
  controls::RGTextureButton* random_;
  RGTrap* trap_ = nullptr;  // not owned
};
