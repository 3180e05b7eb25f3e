#pragma once
// A skill's name, parent skill, key ability, the points spent on it and its
// three flags. Name, flags and lists are written when "Update" runs (the button,
// or leaving the name field after a change); the lists also when they close.
#include "controls/campaign_control.h"
#include "platform/qt/response_table.h"

class RGSkillClass;
namespace controls {
class RGButton;
class RGCheckBox;
class RGDataEdit;
class RGDropDownBox;
}  // namespace controls

class RGSkillEditPage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 890;
  static constexpr int kNameId = 891;
  static constexpr int kListsId = 892;  // the ability list and the point type list
  static constexpr int kArmorId = 893;
  static constexpr int kExclusiveId = 894;
  static constexpr int kTrainedOnlyId = 895;
  static constexpr int kUpdateId = 896;
  static constexpr int kParentId = 897;

  RGSkillEditPage(QWidget* parent, int id);

  // The skill at that position of the configuration; -1 or past the end unbinds.
  void SetItem(int position);
  RGSkillClass* Skill() const { return skill_; }

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGDropDownBox* AbilityList() const { return abilityList_; }
  controls::RGDropDownBox* PointTypeList() const { return pointTypeList_; }
  controls::RGCheckBox* TrainedOnlyBox() const { return trainedBox_; }
  controls::RGCheckBox* ArmorBox() const { return armorBox_; }
  controls::RGCheckBox* ExclusiveBox() const { return exclusiveBox_; }

  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  void CmUpdate();
  void EvListClosed();
  void CmParent();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void StoreLists();

  RGSkillClass* skill_ = nullptr;
  int position_ = -1;
  controls::RGDataEdit* nameEdit_;
  controls::RGDropDownBox* abilityList_;
  controls::RGDropDownBox* pointTypeList_;
  controls::RGCheckBox* trainedBox_;
  controls::RGCheckBox* armorBox_;
  controls::RGCheckBox* exclusiveBox_;
  controls::RGButton* updateButton_;
  controls::RGButton* parentButton_;
};
