#pragma once
// A race's size, base speed, and the bases and dice of starting height, weight
// and age, with the age dice shown for one age group at a time.
#include <map>

#include "controls/campaign_control.h"
#include "platform/qt/response_table.h"

class race_data;
namespace controls {
class RGDropDownBox;
class RGNumericSpinner;
}  // namespace controls

class RGRaceEditHeight : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;
  static constexpr int kMaleHeightId = 943;
  static constexpr int kFemaleHeightId = 944;
  static constexpr int kMaleWeightId = 945;
  static constexpr int kFemaleWeightId = 946;
  static constexpr int kHeightDiceId = 947;
  static constexpr int kWeightDiceId = 948;
  static constexpr int kHeightSidesId = 949;
  static constexpr int kWeightSidesId = 950;
  static constexpr int kBaseAgeId = 951;
  static constexpr int kAgeDiceId = 952;
  static constexpr int kAgeSidesId = 953;
  static constexpr int kAgeGroupListId = 954;
  static constexpr int kSizeListId = 955;
  static constexpr int kSpeedListId = 956;

  RGRaceEditHeight(QWidget* parent, int id);

  void SetItem(race_data* race);
  race_data* Race() const { return race_; }
  int ShownAgeGroup() const { return ageGroup_; }

  controls::RGNumericSpinner* Spinner(int id) const;
  controls::RGDropDownBox* AgeGroupList() const { return ageList_; }
  controls::RGDropDownBox* SizeList() const { return sizeList_; }
  controls::RGDropDownBox* SpeedList() const { return speedList_; }

  platform::qt::LRESULT EvSpinChanged(int id, int value);
  void EvListClosed();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The field of the race that the spinner edits (the age dice: of the shown group).
  int* FieldOf(int id) const;
  void ShowAgeDice();

  race_data* race_ = nullptr;
  int ageGroup_ = 0;
  std::map<int, controls::RGNumericSpinner*> spinners_;
  controls::RGDropDownBox* ageList_;
  controls::RGDropDownBox* sizeList_;
  controls::RGDropDownBox* speedList_;
};
