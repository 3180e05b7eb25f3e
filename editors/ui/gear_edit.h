#pragma once
// The page of one object under "Gear": name, cost, weight, item type and icon
// for every object; armour values, armour type and speed for armour and
// shields; damage dice, critical, range, size, proficiency and the damage-type
// and special check boxes for weapons. Each kind shows only its own controls.
#include <array>

#include "controls/campaign_control.h"
#include "editors/ui/editor_page_support.h"

class Obj_Data;
class QCheckBox;
namespace controls {
class RGDataEdit;
class RGDropDownBox;
class RGNumericSpinner;
class RGSpinner;
}  // namespace controls

class RGGearEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 38100;
  enum ControlId {
    kNameId = 38101,
    kCostId = 38102,
    kWeightId = 38103,
    kItemTypeId = 38104,
    kArmorBonusId = 38105,
    kMaxDexId = 38106,
    kCheckPenaltyId = 38107,
    kSpellFailureId = 38108,
    kSpeedId = 38109,
    kArmorTypeId = 38111,
    kDiceNumberId = 38112,
    kDiceSizeId = 38113,
    kCritMultiplierId = 38114,
    kIconId = 38115,  // the range list shares it
    kRangeId = 38115,
    kWeaponSizeId = 38117,
    kProficiencyId = 38119,
    kDamageModifierId = 38140,
    kThreatId = 38142,
  };

  RGGearEdit(QWidget* parent, int id, const QString& title, int x, int y, int w, int h);

  // Binds the object and shows it with the controls of its kind; null unbinds.
  void SetObject(Obj_Data* object);
  Obj_Data* BoundObject() const { return object_; }

  // Stores the value of a number field (RGM_SPINCHANGED).
  platform::qt::LRESULT EvSpinChanged(int controlId, platform::qt::LPARAM lParam);
  // Stores every check box into the damage-type and special bits.
  void EvFlagClicked();
  // A list closed: icon, item type, and the armour or weapon lists.
  void EvListClosed();

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGSpinner* CostSpinner() const { return cost_; }
  controls::RGSpinner* WeightSpinner() const { return weight_; }
  controls::RGDropDownBox* ItemTypeList() const { return itemType_; }
  controls::RGDropDownBox* IconList() const { return icon_; }
  controls::RGDropDownBox* SpeedList() const { return speed_; }
  controls::RGDropDownBox* ArmorTypeList() const { return armorType_; }
  controls::RGDropDownBox* RangeList() const { return range_; }
  controls::RGDropDownBox* WeaponSizeList() const { return weaponSize_; }
  controls::RGDropDownBox* ProficiencyList() const { return proficiency_; }
  // The number fields by their control ids (armour and weapon alike); null for another id.
  controls::RGNumericSpinner* NumberField(int controlId) const;
  // The check boxes in the order of the value bits they set.
  const std::array<QCheckBox*, 14>& FlagBoxes() const { return flagBoxes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);
  void ShowKindControls();
  void HideKindControls();
  void ShowArmorControls();
  void ShowWeaponControls();
  controls::RGNumericSpinner* MakeNumber(int id, int x, int y, int low, int high, const char* tip);
  controls::RGDropDownBox* MakeList(int id, int x, int y, std::initializer_list<const char*> entries, const char* tip);
  void Edited();

  controls::RGDataEdit* nameEdit_;
  TypedNameField typedName_;
  controls::RGSpinner* cost_;
  controls::RGSpinner* weight_;
  controls::RGDropDownBox* itemType_;
  controls::RGDropDownBox* icon_;
  std::array<controls::RGNumericSpinner*, 4> armorNumbers_{};
  controls::RGDropDownBox* armorType_;
  controls::RGDropDownBox* speed_;
  std::array<controls::RGNumericSpinner*, 5> weaponNumbers_{};
  controls::RGDropDownBox* range_;
  controls::RGDropDownBox* weaponSize_;
  controls::RGDropDownBox* proficiency_;
  std::array<QCheckBox*, 14> flagBoxes_{};
  Obj_Data* object_ = nullptr;
};
