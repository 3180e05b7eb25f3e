#pragma once
// The grids of a class's per-level tables, one row per class level 1 to 20: the
// spells per day or spells known by spell level, and the base attack and save
// progression. Activating a cell raises it and every cell below it; a right
// click lowers them.
#include "controls/grid_control.h"
#include "editors/bound_records.h"
#include "editors/class_editing.h"

class RGSpellLevelGrid : public controls::RGGridControl {
 public:
  RGSpellLevelGrid(QWidget* parent, int id, int x, int y, int w, int h);

  // The class (null: none) and the table shown: 0 spells per day, 1 spells known.
  void SetClass(class_data* cls, int mode);
  class_data* BoundClass() const { return class_.Get(); }
  int Mode() const { return mode_; }
  void Fill();

  void SetupWindow() override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvRButtonDown(const QPoint& point) override;

 private:
  void RefreshColumn(int column);
  BoundClassRecord class_;
  int mode_ = 0;
};

class RGProgressGrid : public controls::RGGridControl {
 public:
  RGProgressGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetClass(class_data* cls);
  class_data* BoundClass() const { return class_.Get(); }
  void Fill();
  // Writes the column of a progression row (0 base attack, s + 1 save s) again.
  void RefreshColumn(int column);

  void SetupWindow() override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvRButtonDown(const QPoint& point) override;

 private:
  BoundClassRecord class_;
};

// The grid cell under a point of the grid; false when there is none.
bool ClassGridCellAt(controls::RGGridControl& grid, const QPoint& point, int& row, int& column);
