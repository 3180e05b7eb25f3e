#pragma once
// The page of a community: its name, the class and race demographics tables and
// the size it is generated from, and the population wanted. Generate fills the
// community with groups of members (count, class, race, level) shown in a grid;
// Random names it with the name generator; Export writes its community file and
// turns that into an HTML table opened in the browser.
#include <memory>

#include "controls/campaign_control.h"
#include "controls/grid_control.h"

class RGPopulation;
class RGPopulationCollection;
namespace controls {
class RGButton;
class RGDataEdit;
class RGDropDownBox;
class RGSpinner;
}  // namespace controls

class RGPopulationGrid : public controls::RGGridControl {
 public:
  RGPopulationGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetCommunity(RGPopulation* community) { community_ = community; }
  // One row per group in the community's order.
  void Refresh();
  // Texts A to Z, counts and levels largest first when ascending.
  void SortByColumn(int column, bool ascending);

  void SetupWindow() override;
  int GetCellEditor(int, int) override { return controls::kNoEditor; }
  void EvEndLabelEdit(const controls::NMLVDISPINFO&) override {}
  controls::LRESULT EvCellActivate(controls::WPARAM, controls::LPARAM) override { return 0; }
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  // The row's group, through the position the row carries.
  int RowToIndex(int row) override;

 private:
  void AddRowFor(int group);
  RGPopulation* community_ = nullptr;  // not owned
  bool descending_ = false;
};

class RGPopulationEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kGenerateId = 27750;
  static constexpr int kClassListId = 27751;
  static constexpr int kRaceListId = 27752;
  static constexpr int kPopulationId = 27753;
  static constexpr int kSizeListId = 27754;
  static constexpr int kExportId = 27292;
  static constexpr int kRandomId = 210;
  static constexpr int kNameId = 920;
  static constexpr int kSaveCommand = 24333;
  static constexpr int kEmptyPopulation = 120;

  RGPopulationEdit(QWidget* parent, int id);
  ~RGPopulationEdit() override;

  // Shows the community; null gives the page a new community of its own.
  void SetItem(RGPopulation* community);
  RGPopulation* Community() const { return community_; }
  RGPopulationGrid* Grid() const { return grid_; }
  controls::RGDropDownBox* ClassList() const { return classList_; }
  controls::RGDropDownBox* RaceList() const { return raceList_; }
  controls::RGDropDownBox* SizeList() const { return sizeList_; }
  controls::RGSpinner* PopulationSpinner() const { return population_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }

  // Generates the community from the chosen class and race tables and size;
  // without one of them, says which is missing.
  void CmGenerate();
  // Names the community from the towns' name rules; the tree item follows.
  void CmRandom();
  // Writes the community file; false when it could not be written.
  bool CmSave();
  void CmExport();
  void EvSizeClosed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The community's member count in the population field (kEmptyPopulation for none).
  void ShowCount();
  void TellWhatGenerateLacks(bool noClass, bool noRace, bool noSize) const;
  // The campaign or the rules that hold the community; null for the page's own.
  RGPopulationCollection* Holder() const;
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);

  RGPopulationGrid* grid_;
  controls::RGDropDownBox* classList_;
  controls::RGDropDownBox* raceList_;
  controls::RGDropDownBox* sizeList_;
  controls::RGSpinner* population_;
  controls::RGButton* generateButton_;
  controls::RGButton* exportButton_;
  controls::RGButton* randomButton_;
  controls::RGDataEdit* nameEdit_;
  RGPopulation* community_ = nullptr;       // not owned, unless it is ownCommunity_
  std::unique_ptr<RGPopulation> ownCommunity_;  // the page's own, bound to no collection
  int populationValue_ = 0;                 // the spinner's lent value
};
