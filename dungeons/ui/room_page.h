#pragma once
// The page of a dungeon room: its name, under the dungeon's name and level.
// The room is addressed by the dungeon's position in the campaign and its own
// position in the dungeon, so that the page never holds a room that went.
#include "controls/campaign_control.h"

class Campaign;
class Dungeon;
class DungeonRoom;
namespace controls {
class RGDataEdit;
}

// The campaign of the editor window around the page; null outside one.
Campaign* CampaignOfPage(QWidget* page);
// The campaign's dungeon, and that dungeon's room; null when either is missing.
Dungeon* CampaignDungeonAt(QWidget* page, int dungeonIndex);
DungeonRoom* CampaignRoomAt(QWidget* page, int dungeonIndex, int roomIndex);

class RGDungeonRoomPage : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 261;
  static constexpr int kNameLimit = 50;

  RGDungeonRoomPage(QWidget* parent, int id);

  void SetRoom(int dungeonIndex, int roomIndex);
  int DungeonIndex() const { return dungeonIndex_; }
  int RoomIndex() const { return roomIndex_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }

  virtual void EvEditChanged(int id);

 protected:
  // For a page built on this one: its own height, and the campaign tree's tab
  // stop left for it to add after the stops of its own controls.
  RGDungeonRoomPage(QWidget* parent, int id, int height, bool treeStopLater);
  void paintEvent(QPaintEvent* event) override;
  DungeonRoom* Room() { return CampaignRoomAt(this, dungeonIndex_, roomIndex_); }

 private:
  controls::RGDataEdit* nameEdit_;
  int dungeonIndex_ = 0;
  int roomIndex_ = 0;
};
