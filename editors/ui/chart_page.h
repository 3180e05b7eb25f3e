#pragma once
// The page of a chart: its name and, in a grid, every cell, with rows and
// columns added, removed and renamed from the grid's menu. Renaming the first
// cell of a spell chart's row renames that spell in the classes as well.
#include "controls/campaign_control.h"
#include "controls/grid_control.h"

class RGChart;
namespace controls {
class RGDataEdit;
}

class RGChartGrid : public controls::RGGridControl {
 public:
  static constexpr int kAddRowCommand = 295;
  static constexpr int kRemoveRowCommand = 233;
  static constexpr int kAddColumnCommand = 214;
  static constexpr int kRemoveColumnCommand = 215;
  static constexpr int kRenameColumnCommand = 211;

  RGChartGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetChart(RGChart* chart) { chart_ = chart; }
  RGChart* Chart() const { return chart_; }
  // The column of the last right click, cell editor or activation; -1 before any.
  int CurrentColumn() const { return currentColumn_; }
  void BuildColumns();
  // Every chart row, its missing cells filled with "Empty" in the chart itself.
  void FillList();
  // Sorts by a column of type 1; other columns do nothing.
  void SortByColumn(int column);

  void SetupWindow() override;
  int GetCellEditor(int row, int column) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  void EvRButtonDown(const QPoint& point) override;
  // The chart row the grid row shows.
  int RowToIndex(int row) override;

 private:
  void AddRowFor(int chartRow);
  controls::LRESULT EvCellTab(controls::LPARAM cell);

  RGChart* chart_ = nullptr;  // not owned
  int currentColumn_ = -1;
  bool descending_ = false;
};

class RGChartPage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37140;
  static constexpr int kNameId = 37146;

  RGChartPage(QWidget* parent, int id);

  // Shows the chart; null keeps the chart shown before.
  void SetChart(RGChart* chart);
  RGChart* Chart() const { return chart_; }
  RGChartGrid* Grid() const { return grid_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }

  void CmAddRow();
  void CmRemoveRow();
  void CmAddColumn();
  void CmRemoveColumn();
  void CmRenameColumn();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);

  controls::RGDataEdit* nameEdit_;
  RGChartGrid* grid_;
  RGChart* chart_ = nullptr;  // not owned
};
