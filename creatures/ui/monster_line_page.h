#pragma once
// The page of one monster line of an encounter table's entry: the creature's
// name, its challenge rating and the dice of how many appear.
#include "controls/campaign_control.h"

struct MonsterData;
namespace controls {
class RGDataEdit;
class RGNumericSpinner;
class RGTrackCR;
}  // namespace controls

class RGMonsterTablePage : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 885;
  static constexpr int kChallengeRatingId = 27801;
  static constexpr int kDiceCountId = 882;
  static constexpr int kDiceSidesId = 883;
  static constexpr int kBonusId = 884;

  RGMonsterTablePage(QWidget* parent, int id);

  // Shows the line; false (nothing kept) for none. Showing leaves the
  // configuration's changed flag as it was.
  bool SetItem(MonsterData* line);
  MonsterData* Line() const { return line_; }

  controls::RGDataEdit* NameEdit() const { return name_; }
  controls::RGTrackCR* ChallengeRating() const { return challengeRating_; }
  controls::RGNumericSpinner* DiceCount() const { return diceCount_; }
  controls::RGNumericSpinner* DiceSides() const { return diceSides_; }
  controls::RGNumericSpinner* Bonus() const { return bonus_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int id);
  platform::qt::LRESULT EvSpinChanged(int id, int value);
  platform::qt::LRESULT EvTrackChanged(int id, platform::qt::LPARAM lParam);

  controls::RGDataEdit* name_;
  controls::RGTrackCR* challengeRating_;
  controls::RGNumericSpinner* diceCount_;
  controls::RGNumericSpinner* diceSides_;
  controls::RGNumericSpinner* bonus_;
  // Shows the line's rating and dice.
  void ShowFigures();

  MonsterData* line_ = nullptr;
  bool showing_ = false;  // the controls are being set from the line
};
