#pragma once
// The page of a dungeon room's features: four major and four minor features
// chosen from their tables, and a roll that replaces them.
#include <array>

#include "controls/campaign_control.h"

class DungeonRoom;
class QGroupBox;
namespace controls {
class RGDropDownBox;
class RGTextureButton;
}  // namespace controls

class RGDungeonFeaturesPage : public controls::RGCampaignControl {
 public:
  static constexpr int kFirstMajorId = 238;
  static constexpr int kFirstMinorId = 242;
  static constexpr int kRollId = 246;
  static constexpr int kShownSlots = 4;

  RGDungeonFeaturesPage(QWidget* parent, int id);

  void SetRoom(int dungeonIndex, int roomIndex);
  // Fills the lists and selects the room's entries.
  void ShowRoom();
  // Every name of the major or minor table, so that a position is a table entry.
  static void FillFeatureList(controls::RGDropDownBox& combo, bool major);
  void CmRoll();
  // The eight lists' choices go into the room's first four slots of each kind.
  void StoreFeatures();

  controls::RGDropDownBox* MajorBox(int slot) const { return major_[static_cast<std::size_t>(slot)]; }
  controls::RGDropDownBox* MinorBox(int slot) const { return minor_[static_cast<std::size_t>(slot)]; }
  controls::RGTextureButton* RollButton() const { return roll_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DungeonRoom* Room();
  void SelectRoomEntries();

  std::array<controls::RGDropDownBox*, kShownSlots> major_{};
  std::array<controls::RGDropDownBox*, kShownSlots> minor_{};
  QGroupBox* frame_;
  controls::RGTextureButton* roll_;
  int dungeonIndex_ = 0;
  int roomIndex_ = 0;
};
