#pragma once
// The page of one entry of an encounter table: its weight on the table, its
// encounter level, role, treasure, treasure level modifier and notes.
#include "controls/campaign_control.h"

class EncounterData;
class QPlainTextEdit;
namespace controls {
class RGDropDownBox;
class RGNumericSpinner;
}  // namespace controls

class RGEncounterPage : public controls::RGCampaignControl {
 public:
  static constexpr int kWeightId = 27801;
  static constexpr int kTreasurePlusId = 886;
  static constexpr int kEncounterLevelId = 888;
  static constexpr int kRoleId = 771;
  static constexpr int kTreasureId = 887;
  static constexpr int kNotesId = 889;
  static constexpr int kNotesLimit = 3000;

  RGEncounterPage(QWidget* parent, int id);

  // Shows the entry at `index` of its table; false for none. Showing leaves the
  // configuration's changed flag as it was.
  bool SetEncounter(EncounterData* encounter, int index);
  EncounterData* Encounter() const { return encounter_; }

  // The role and treasure lists closed: their choices go into the entry.
  void EvComboCloseUp();
  void EvNotesChanged();

  controls::RGNumericSpinner* Weight() const { return weight_; }
  controls::RGNumericSpinner* TreasurePlus() const { return treasurePlus_; }
  controls::RGNumericSpinner* EncounterLevel() const { return encounterLevel_; }
  controls::RGDropDownBox* RoleBox() const { return role_; }
  controls::RGDropDownBox* TreasureBox() const { return treasure_; }
  QPlainTextEdit* Notes() const { return notes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvSpinChanged(int id, int value);
  void EnableTreasurePlus(int treasureChoice);

  controls::RGNumericSpinner* weight_;
  controls::RGNumericSpinner* treasurePlus_;
  controls::RGNumericSpinner* encounterLevel_;
  controls::RGDropDownBox* role_;
  controls::RGDropDownBox* treasure_;
  QPlainTextEdit* notes_;
  EncounterData* encounter_ = nullptr;
  int index_ = 0;
  bool showing_ = false;
};

// The treasure choice of a treasure percentage (-1 "Gear", 20, 50, 80, else "None") and back.
int TreasureChoiceOfPercent(int percent);
int TreasurePercentOfChoice(int choice);
