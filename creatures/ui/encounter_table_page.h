#pragma once
// The page of one encounter table: its name, average encounter level, die,
// challenge-rating band and environment, and the generation of its entries
// from the creature database (all creature types, or all but those excluded).
#include <cstdint>

#include "controls/campaign_control.h"
#include "editors/ui/editor_page_support.h"

class QLabel;
class RGEncounterTable;
namespace controls {
class RGCheckList;
class RGDataEdit;
class RGNumericSpinner;
class RGTextureButton;
class RGTrackCR;
}  // namespace controls

class RGEncounterTablePage : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 885;
  static constexpr int kGenerateId = 38132;
  static constexpr int kExcludeId = 38133;
  static constexpr int kEncounterLevelId = 38131;
  static constexpr int kSizeOfRollId = 883;
  static constexpr int kLowestCRId = 38128;
  static constexpr int kHighestCRId = 38129;
  static constexpr int kEnvironmentId = 38130;
  static constexpr int kTableNameWidth = 59;

  RGEncounterTablePage(QWidget* parent, int id);

  // Shows the table; false (nothing else changed) for none. Showing leaves the
  // configuration's changed flag as it was.
  bool SetTable(RGEncounterTable* table, int nodeValue);
  RGEncounterTable* Table() const { return table_; }
  void FillEnvironmentList();

  void CmGenerate();
  void CmExclude();
  // Replaces the table's entries from the creature database; false (the table
  // left as it was) when no creature database is loaded.
  bool GenerateTable(std::uint32_t typeMask, bool fitToDice);

  controls::RGDataEdit* NameEdit() const { return name_; }
  controls::RGNumericSpinner* EncounterLevel() const { return encounterLevel_; }
  controls::RGNumericSpinner* SizeOfRoll() const { return sizeOfRoll_; }
  controls::RGTrackCR* LowestCR() const { return lowestCR_; }
  controls::RGTrackCR* HighestCR() const { return highestCR_; }
  controls::RGCheckList* Environment() const { return environment_; }
  controls::RGTextureButton* GenerateButton() const { return generate_; }
  controls::RGTextureButton* ExcludeButton() const { return exclude_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvSpinChanged(int id, int value);
  platform::qt::LRESULT EvTrackChanged(int id, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvCheckChanged(int id, platform::qt::LPARAM lParam);
  // The generation after the type choice: the die question, the entries, the tree.
  void Generate(std::uint32_t typeMask);
  bool EnvironmentChosen();
  void ShowMissingCreatures();

  controls::RGDataEdit* name_;
  TypedNameField typedName_;
  controls::RGTextureButton* generate_;
  controls::RGTextureButton* exclude_;
  controls::RGNumericSpinner* encounterLevel_;
  controls::RGNumericSpinner* sizeOfRoll_;
  controls::RGTrackCR* lowestCR_;
  controls::RGTrackCR* highestCR_;
  controls::RGCheckList* environment_;
  QLabel* missing_;  // the creatures the table names that the creature file lacks
  RGEncounterTable* table_ = nullptr;
  int nodeValue_ = 0;
};
