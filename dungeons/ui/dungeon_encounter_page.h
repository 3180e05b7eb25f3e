#pragma once
// The page of a room's encounter or of an adventure encounter of a group: the
// monster lines in a table whose rows roll, remove or replace their monster,
// the encounter's role, and for an adventure encounter its name.
#include "controls/campaign_control.h"
#include "creatures/climate_terrain.h"

class AdventureEncounter;
class EncounterData;
namespace controls {
class RGDataEdit;
class RGDropDownBox;
class RGTableControl;
class RGTextureButton;
}  // namespace controls

class RGDungeonEncountersPage : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 261;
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
  void EvEditChanged(int id);

  controls::RGDataEdit* NameEdit() const { return name_; }
  controls::RGDropDownBox* RoleBox() const { return role_; }
  controls::RGTextureButton* NumberButton() const { return number_; }
  controls::RGTextureButton* AddButton() const { return add_; }
  controls::RGTableControl* Table() const { return table_; }

 private:
  void Edited();

  controls::RGDataEdit* name_;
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
