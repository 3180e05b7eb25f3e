#pragma once
// The purse on the gear page: one row per coin with its name, abbreviation,
// number and worth. The number is typed in place; activating a coin's name
// changes that stack into the largest coins that make its worth.
#include <cstdint>
#include <functional>

#include "controls/grid_control.h"

class RGCoin;
class RGCoins;

class RGCoinsGrid : public controls::RGGridControl {
 public:
  enum Column : int { kCoinColumn = 0, kAbbrevColumn, kNumberColumn, kValueColumn };

  RGCoinsGrid(QWidget* parent, int id, int x, int y, int w, int h);

  // The purse the grid shows and changes (not owned); none leaves the grid empty.
  void SetPurse(RGCoins* purse) { purse_ = purse; }
  RGCoins* Purse() const { return purse_; }
  void FillList();
  RGCoin* CoinOfRow(int row) const;
  // Texts sorted A to Z and numbers from the highest down when ascending.
  void SortByColumn(int column, bool ascending);
  int SortDirection() const { return sortDirection_; }  // 0 none, 1 ascending, -1 descending

  // Called after an edit has changed the purse.
  std::function<void()> onPurseEdited;

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;
  int RowToIndex(int row) override;

 private:
  void ShowRowValue(int row);

  RGCoins* purse_ = nullptr;
  int sortDirection_ = 0;
};
