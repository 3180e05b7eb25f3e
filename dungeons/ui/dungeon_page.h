#pragma once
// The page of a dungeon or of an encounter group: its name, its encounter
// level, the encounter table its encounters are rolled on, a check of the
// average treasure, and the export of the whole as a rich-text report.
#include <string>
#include <vector>

#include "controls/campaign_control.h"

class Dungeon;
class RGAdventureEncounters;
namespace controls {
class RGDataEdit;
class RGNumericSpinner;
class RGTextureButton;
}  // namespace controls

class RGDungeonPage : public controls::RGCampaignControl {
 public:
  enum Mode { kDungeonMode = 0, kGroupMode = 1 };
  static constexpr int kNameId = 258;
  static constexpr int kLevelId = 259;
  static constexpr int kSelectId = 237;
  static constexpr int kBalanceId = 37130;
  static constexpr int kNameLimit = 50;

  RGDungeonPage(QWidget* parent, int id);

  // Shows a dungeon (mode 0) or an encounter group (mode 1) of the window's
  // campaign; null changes nothing.
  void SetData(int mode, void* object);
  int ShownMode() const { return mode_; }
  // The shown record; null when none is shown or it left the campaign.
  Dungeon* ShownDungeon() const;
  RGAdventureEncounters* ShownGroup() const;

  // Every text the page draws: the level's label, the table chosen and, when
  // that table is of another level, the level of its encounters.
  std::vector<controls::PageLabel> Labels() const;

  void ExportRtf();
  void CmSelectTable();
  void CmBalance();
  void EvEditChanged(int id);
  void EvSpinChanged(int id, int value);

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGNumericSpinner* LevelSpinner() const { return level_; }
  controls::RGTextureButton* SelectButton() const { return select_; }
  controls::RGTextureButton* BalanceButton() const { return balance_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  std::string ShownName() const;

  controls::RGDataEdit* nameEdit_;
  controls::RGNumericSpinner* level_;
  controls::RGTextureButton* select_;
  controls::RGTextureButton* balance_;
  int mode_ = kDungeonMode;
  // The record's position in the campaign's list, looked up on every use, so
  // that a list that grew meanwhile leaves the page nothing stale.
  int index_ = -1;
};
