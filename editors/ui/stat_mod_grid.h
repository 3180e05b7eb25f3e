#pragma once
// The race's modifier to each ability score, one row per ability of the
// configuration, edited in place with a number field.
#include "controls/grid_control.h"

class race_data;

class RGStatModGrid : public controls::RGGridControl {
 public:
  static constexpr int kMinModifier = -50;
  static constexpr int kMaxModifier = 50;

  RGStatModGrid(QWidget* parent, int id, int x, int y, int width, int height);

  // Null shows an empty grid.
  void SetRace(race_data* race) { race_ = race; }
  race_data* Race() const { return race_; }
  void FillList();
  // Rows that can be shown: the configuration's abilities, as far as a race holds modifiers.
  static int ShownAbilities();

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM, controls::LPARAM) override { return 0; }
  controls::LRESULT EvRowChange(controls::WPARAM, controls::LPARAM) override { return 0; }
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;

 private:
  race_data* race_ = nullptr;
};
