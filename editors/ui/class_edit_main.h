#pragma once
// The first page of the class editor: the scalar fields of one class of the
// configuration (name, abbreviation, kind, spell type and statistic, relative
// age, hit die, skill points, maximum level and starting gold).
#include "controls/campaign_control.h"

class class_data;
namespace controls {
class RGDataEdit;
class RGDropDownBox;
class RGNumericSpinner;
}  // namespace controls

class RGClassEditMain : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;
  static constexpr int kNameId = 920;
  static constexpr int kAbbreviationId = 921;
  static constexpr int kAgeId = 922;
  static constexpr int kHitDieId = 923;
  static constexpr int kGoldDiceId = 928;
  static constexpr int kGoldSidesId = 929;
  static constexpr int kGoldMultiplierId = 930;
  static constexpr int kSkillPointsId = 931;
  static constexpr int kMaxLevelId = 977;
  static constexpr int kKindId = 38135;
  static constexpr int kSpellId = 38136;  // the spell type and the spell statistic lists

  RGClassEditMain(QWidget* parent, int id);

  // Binds the page to the class at that position of the configuration's classes;
  // a position that names none gives the "Missing Data Entry" box.
  void SetItem(int index);
  // The bound class, looked up anew so that a grown class list never leaves the page behind.
  class_data* BoundClass() const;

  void EvListClosed();

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGDataEdit* AbbreviationEdit() const { return abbreviationEdit_; }
  controls::RGDropDownBox* KindList() const { return kindList_; }
  controls::RGDropDownBox* SpellTypeList() const { return spellTypeList_; }
  controls::RGDropDownBox* SpellStatList() const { return spellStatList_; }
  controls::RGDropDownBox* AgeList() const { return ageList_; }
  controls::RGDropDownBox* HitDieList() const { return hitDieList_; }
  controls::RGNumericSpinner* Spinner(int id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvSpinChanged(int id, int value);
  void ApplyPrestigeRule(int kind);
  void SelectSpellStat(const class_data& cls);

  controls::RGDataEdit* nameEdit_;
  controls::RGDataEdit* abbreviationEdit_;
  controls::RGDropDownBox* kindList_;
  controls::RGDropDownBox* spellTypeList_;
  controls::RGDropDownBox* spellStatList_;
  controls::RGDropDownBox* ageList_;
  controls::RGDropDownBox* hitDieList_;
  controls::RGNumericSpinner* maxLevel_;
  controls::RGNumericSpinner* skillPoints_;
  controls::RGNumericSpinner* goldDice_;
  controls::RGNumericSpinner* goldSides_;
  controls::RGNumericSpinner* goldMultiplier_;
  int index_ = -1;
  bool bound_ = false;
};
