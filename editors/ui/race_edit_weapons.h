#pragma once
// A race's two weapon lists: the free weapons its members are proficient with,
// and the weapons they choose from; one shown at a time.
#include "controls/campaign_control.h"

class race_data;
class ClassSkillsData;
namespace controls {
class RGButton;
class RGDropDownBox;
class RGListClassFeatures;
}  // namespace controls

class RGRaceEditWeapons : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;
  static constexpr int kModeListId = 935;
  static constexpr int kWeaponListId = 934;
  static constexpr int kAddId = 214;
  static constexpr int kRemoveId = 215;

  RGRaceEditWeapons(QWidget* parent, int id);

  void SetItem(race_data* race);
  race_data* Race() const { return race_; }
  // 0 the free weapons, 1 the weapon choices.
  int ShownList() const { return shownList_; }

  controls::RGDropDownBox* ModeList() const { return modeList_; }
  controls::RGListClassFeatures* WeaponList() const { return weaponList_; }

  void FillList();
  void EvModeClosed();
  void CmAdd();
  void CmRemove();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ClassSkillsData& ShownWeapons() const;

  race_data* race_ = nullptr;
  int shownList_ = 0;
  controls::RGDropDownBox* modeList_;
  controls::RGListClassFeatures* weaponList_;
  controls::RGButton* addButton_;
  controls::RGButton* removeButton_;
};
