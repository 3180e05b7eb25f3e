#pragma once
// The first page of a race: name, favoured class, vision, creature type and
// sub-type, bonus feats and skill points, and the ability modifier grid.
#include "controls/campaign_control.h"
#include "platform/qt/response_table.h"

class race_data;
class RGStatModGrid;
namespace controls {
class RGDataEdit;
class RGDropDownBox;
class RGNumericSpinner;
}  // namespace controls

class RGRaceEditMain : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;
  static constexpr int kNameId = 920;
  static constexpr int kFavoredClassId = 921;
  static constexpr int kVisionId = 936;
  static constexpr int kSubTypeId = 37337;
  static constexpr int kTypeListId = 37332;
  static constexpr int kBonusFeatsId = 978;
  static constexpr int kBonusSkillPointsId = 979;
  static constexpr int kGridId = 203;
  // "Creature Type" affects name the race's type.
  static constexpr int kCreatureTypeAffect = 94;

  RGRaceEditMain(QWidget* parent, int id);

  // Null leaves the controls as they are and the page without a race.
  void SetItem(race_data* race);
  race_data* Race() const { return race_; }

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGDataEdit* FavoredClassEdit() const { return favoredEdit_; }
  controls::RGDataEdit* VisionEdit() const { return visionEdit_; }
  controls::RGDataEdit* SubTypeEdit() const { return subTypeEdit_; }
  controls::RGDropDownBox* TypeList() const { return typeList_; }
  controls::RGNumericSpinner* BonusFeatsSpinner() const { return featsSpin_; }
  controls::RGNumericSpinner* BonusSkillPointsSpinner() const { return skillSpin_; }
  RGStatModGrid* Grid() const { return grid_; }

  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvSpinChanged(int id, int value);
  void EvTypeClosed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  race_data* race_ = nullptr;
  controls::RGDataEdit* nameEdit_;
  controls::RGDataEdit* favoredEdit_;
  controls::RGDataEdit* visionEdit_;
  controls::RGDropDownBox* typeList_;
  controls::RGDataEdit* subTypeEdit_;
  RGStatModGrid* grid_;
  controls::RGNumericSpinner* featsSpin_;
  controls::RGNumericSpinner* skillSpin_;
};
