#pragma once
// A feat's name, its special requirement category, how its choice is made
// (with the item categories of an "Item From Category" choice), and whether it
// may be taken more than once.
#include "controls/campaign_control.h"
#include "platform/qt/response_table.h"

class FeatData;
namespace controls {
class RGCheckBox;
class RGDataEdit;
class RGDropDownBox;
}  // namespace controls

class RGFeatEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 962;
  static constexpr int kNameId = 966;
  static constexpr int kCategoryListId = 973;
  static constexpr int kSubFeatListId = 974;
  static constexpr int kMultipleSelectId = 976;

  RGFeatEdit(QWidget* parent, int id);

  // The feat at that position of the configuration; past the end the page stays
  // without a feat and the controls keep what they show.
  void SetItem(int position);
  FeatData* Feat() const { return feat_; }

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGDropDownBox* CategoryList() const { return categoryList_; }
  controls::RGDropDownBox* SubFeatList() const { return subFeatList_; }
  controls::RGCheckBox* MultipleSelectBox() const { return multipleBox_; }

  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  void EvListClosed();
  void CmMultipleSelect();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FeatData* feat_ = nullptr;
  controls::RGDataEdit* nameEdit_;
  controls::RGDropDownBox* categoryList_;
  controls::RGDropDownBox* subFeatList_;
  controls::RGCheckBox* multipleBox_;
};
