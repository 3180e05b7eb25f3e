#pragma once
// The configuration's creature type table in a grid: one row per type, every
// cell edited in place (the name as text, the rest from drop-downs), sorted by
// a click on a column heading, new types added from the right-click menu.
#include <string>

#include "controls/grid_control.h"

class RGCreatureTypeGrid : public controls::RGGridControl {
 public:
  static constexpr int kAddCreatureTypeCommand = 295;

  RGCreatureTypeGrid(QWidget* parent, int id, int x, int y, int w, int h);

  // Rows from the configuration's table, sorted again when a sort column is set;
  // the number of types.
  int Refresh();
  // Sorts by the column, the other way round from the current direction.
  void SortByColumn(int column);
  bool Ascending() const { return ascending_; }
  // The text a cell shows for a type.
  static std::string CellText(int type, int column);

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM, controls::LPARAM) override { return 0; }
  void EvRButtonDown(const QPoint& point) override;
  void FillCellCombo(controls::RGListCombo& combo, int row, int column) override;
  int GetCellEditor(int row, int column) override;
  int RowToIndex(int row) override;

 private:
  bool ascending_ = false;
};
