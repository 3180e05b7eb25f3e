#pragma once
// The skills that work together with a skill: each one in which a character
// has more than 4 ranks gives the skill +2.
#include "controls/campaign_control.h"

class RGStrings;
namespace controls {
class RGButton;
class RGListClassFeatures;
}  // namespace controls

class RGSkillSynergies : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37070;
  static constexpr int kListId = 934;
  static constexpr int kAddId = 214;
  static constexpr int kRemoveId = 215;

  RGSkillSynergies(QWidget* parent, int id);

  // A null list keeps the list bound before.
  void SetItem(RGStrings* synergies);
  RGStrings* Synergies() const { return synergies_; }

  controls::RGListClassFeatures* ListBox() const { return listBox_; }

  void FillList();
  void CmAdd();
  void CmRemove();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGStrings* synergies_ = nullptr;
  controls::RGListClassFeatures* listBox_;
  controls::RGButton* addButton_;
  controls::RGButton* removeButton_;
};
