#pragma once
// A character's custom points on the misc page: one row per point with its
// total and its value at each of the 70 level slots. A level's value is typed in
// for points whose definition allows adjusting by hand.
#include "controls/grid_control.h"

class RGCharacterPoint;
class RGCharacterPoints;

class RGCharPointGrid : public controls::RGGridControl {
 public:
  static constexpr int kFirstLevelColumn = 2;

  RGCharPointGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetPoints(RGCharacterPoints* points) { points_ = points; }
  RGCharacterPoints* Points() const { return points_; }
  void FillList();
  RGCharacterPoint* PointOfRow(int row) const;
  bool SortedAscending() const { return sortAscending_; }

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;
  int RowToIndex(int row) override;

  // Orders the rows by a column: names A to Z, numbers from the highest down
  // when ascending; the reverse otherwise.
  void SortByColumn(int column, bool ascending);

 private:
  RGCharacterPoints* points_ = nullptr;  // not owned
  bool sortAscending_ = true;            // the first sort flips it to descending
};

