#pragma once
// The page of one natural attack of the current creature: its name, plural and
// other effects, the primary, ranged and touch marks, the number of attacks,
// the attack bonus and the damage dice, with suggestions from the creature.
#include <functional>
#include <vector>

#include "controls/campaign_control.h"
#include "creatures/ui/creature_page_support.h"

class RGCreature;
struct RGCreatureAttack;
namespace controls {
class RGButton;
class RGCheckBox;
class RGDataEdit;
class RGNumericSpinner;
class RGSpinner;
}  // namespace controls

class RGCreatureAttackPage : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 37306;
  static constexpr int kPluralId = 37307;
  static constexpr int kOtherId = 37308;
  static constexpr int kPrimaryId = 37309;
  static constexpr int kRangedId = 37310;
  static constexpr int kTouchId = 37311;
  static constexpr int kNumberId = 37312;
  static constexpr int kDamageDiceId = 37313;
  static constexpr int kDamageDieId = 37314;
  static constexpr int kDamageModifierId = 37315;
  static constexpr int kBonusId = 37316;
  static constexpr int kSuggestId = 27355;
  static constexpr int kAttackId = 27356;
  static constexpr int kDamageId = 27357;
  static constexpr int kTextLimit = 512;

  RGCreatureAttackPage(QWidget* parent, int id);

  // Shows an attack of the current creature; none changes nothing.
  void SetItem(RGCreatureAttack* attack);
  // The attack shown; null when none is, or once its creature is no longer current.
  RGCreatureAttack* Attack() const;

  void CmSuggest();
  void CmAttack();
  void CmDamage();
  void CmPrimary();
  void CmRanged();
  void CmTouch();

  // Every text the page draws, where it draws it.
  std::vector<controls::PageLabel> Labels() const;

  controls::RGDataEdit* NameEdit() const { return name_; }
  controls::RGDataEdit* PluralEdit() const { return plural_; }
  controls::RGDataEdit* OtherEdit() const { return other_; }
  controls::RGCheckBox* PrimaryBox() const { return primary_; }
  controls::RGCheckBox* RangedBox() const { return ranged_; }
  controls::RGCheckBox* TouchBox() const { return touch_; }
  controls::RGNumericSpinner* Number() const { return number_; }
  controls::RGSpinner* Bonus() const { return bonus_; }
  controls::RGNumericSpinner* DamageDice() const { return damageDice_; }
  controls::RGNumericSpinner* DamageDie() const { return damageDie_; }
  controls::RGNumericSpinner* DamageModifier() const { return damageModifier_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvSpinChanged(int id, platform::qt::LPARAM lParam);
  // The number controls from the attack, without change messages.
  void ShowNumbers();
  void ShowBonus();
  // Runs an edit of the shown attack (false: nothing changed); the creature's
  // attack lines that followed its attacks follow the edit and the creature is
  // marked changed. False when no attack is shown or nothing changed.
  bool EditAttack(const std::function<bool(RGCreature&, RGCreatureAttack&)>& edit);
  RGCreature* OwnerCreature() const;

  controls::RGDataEdit* name_;
  controls::RGDataEdit* plural_;
  controls::RGDataEdit* other_;
  controls::RGNumericSpinner* number_;
  controls::RGSpinner* bonus_;
  controls::RGNumericSpinner* damageDice_;
  controls::RGNumericSpinner* damageDie_;
  controls::RGNumericSpinner* damageModifier_;
  controls::RGCheckBox* primary_;
  controls::RGCheckBox* ranged_;
  controls::RGCheckBox* touch_;
  controls::RGButton* suggest_;
  controls::RGButton* attackButton_;
  controls::RGButton* damage_;
  // The attack is found again through its creature and position, so that a
  // creature the database replaced is never touched.
  const RGCreature* creature_ = nullptr;
  int position_ = -1;
  CurrentCreatureWatch watch_{[this](const RGCreature& going) {
    if (&going == creature_) creature_ = nullptr;
  }};
};
