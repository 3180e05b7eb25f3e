#pragma once
// The page of a demographics table: its name, its type and, in a grid, its
// entries (name, weight, dice). The grid's menu adds, removes, copies, cuts and
// pastes entries through the configuration's editor clipboard, so entries and
// whole tables travel between tables.
#include <vector>

#include "controls/campaign_control.h"
#include "controls/grid_control.h"

class RGDemographics;
namespace controls {
class RGDataEdit;
class RGDropDownBox;
}  // namespace controls

class RGDemographicsGrid : public controls::RGGridControl {
 public:
  static constexpr int kAddCommand = 37062;
  static constexpr int kRemoveCommand = 24325;
  static constexpr int kCopyCommand = 24323;
  static constexpr int kCutCommand = 24322;
  static constexpr int kPasteCommand = 24324;
  static constexpr int kCopyAllCommand = 24329;
  static constexpr int kClearAllCommand = 24326;

  RGDemographicsGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetTable(RGDemographics* table) { table_ = table; }
  // One row per entry in table order; a sort column stays recorded.
  void Refresh();
  // Sorts the rows by the column: names A to Z, weights heaviest first when ascending.
  void SortByColumn(int column, bool ascending);

  void CmAdd();
  void CmDelete();
  void CmCopy();
  void CmCut();
  void CmPaste();
  void CmCopyAll();
  void CmClearAll();
  // Whether the command can run now (the popup menu greys the others).
  bool CanRun(int command);

  void SetupWindow() override;
  int GetCellEditor(int row, int column) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM, controls::LPARAM) override { return 0; }
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  void EvRButtonDown(const QPoint& point) override;
  // The row's entry, through the position the row carries (two entries of one
  // name each keep their own row).
  int RowToIndex(int row) override;

 private:
  void AddRowFor(int entry);
  std::vector<int> SelectedEntries();
  void Changed();

  RGDemographics* table_ = nullptr;  // not owned
  bool descending_ = false;          // the direction of the last sort
};

class RGDemographicsEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kTypeId = 892;
  static constexpr int kNameId = 920;

  RGDemographicsEdit(QWidget* parent, int id);

  // Shows the table; null changes nothing.
  void SetItem(RGDemographics* table);
  RGDemographics* Table() const { return table_; }
  RGDemographicsGrid* Grid() const { return grid_; }
  controls::RGDropDownBox* TypeList() const { return typeList_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);
  void EvTypeClosed();

  RGDemographicsGrid* grid_;
  controls::RGDropDownBox* typeList_;
  controls::RGDataEdit* nameEdit_;
  RGDemographics* table_ = nullptr;  // not owned
};
