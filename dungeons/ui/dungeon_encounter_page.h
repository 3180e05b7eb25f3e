#pragma once
// The page of a room's encounter or of an adventure encounter of a group: the
// monster lines in a table whose rows roll, remove or replace their monster,
// the encounter's role, and for an adventure encounter its name, in the name
// edit of the room page it is built on.
#include "creatures/climate_terrain.h"
#include "dungeons/ui/room_page.h"

class AdventureEncounter;
class EncounterData;
namespace controls {
class RGDropDownBox;
class RGTableControl;
class RGTextureButton;
}  // namespace controls

class RGDungeonEncountersPage : public RGDungeonRoomPage {
 public:
  static constexpr int kRoleId = 771;
  static constexpr int kNumberId = 251;
  static constexpr int kAddId = 872;
  static constexpr int kTableId = 866;
  static constexpr int kNameLimit = 127;

  // The window binds the page before it hides the page shown before, so the
  // page keeps its record while hidden; it is always bound again before it shows.
  RGDungeonEncountersPage(QWidget* parent, int id);

  // The record of the selected tree item: an adventure encounter when that item
  // is one, else an encounter.
  void Bind(void* record);
  // Shows the encounter (null: nothing more happens); `adventure` is the
  // adventure encounter that owns it, whose name the page then shows.
  void SetEncounter(EncounterData* encounter, AdventureEncounter* adventure = nullptr);
  EncounterData* Encounter() const { return encounter_; }
  void RefreshList();

  void CmNumber();
  void CmAdd();
  void CbRoleChanged();
  platform::qt::LRESULT EvTableRow(int row, platform::qt::LPARAM action);
  void EvEditChanged(int id) override;

  controls::RGDropDownBox* RoleBox() const { return role_; }
  controls::RGTextureButton* NumberButton() const { return number_; }
  controls::RGTextureButton* AddButton() const { return add_; }
  controls::RGTableControl* Table() const { return table_; }

 protected:
  // No labels: the room page's dungeon name and level are not this page's.
  void paintEvent(QPaintEvent* event) override;

 private:
  void Edited();

  controls::RGDropDownBox* role_;
  controls::RGTextureButton* number_;
  controls::RGTextureButton* add_;
  controls::RGTableControl* table_;
  EncounterData* encounter_ = nullptr;
  AdventureEncounter* adventure_ = nullptr;
  // The filter of the monster choice for an encounter without climates of its own.
  RGClimateTerrains noEnvironment_;
  bool showing_ = false;
};
