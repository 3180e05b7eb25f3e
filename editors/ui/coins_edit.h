#pragma once
// The "Currency" page: one row per coin type of the configuration with its
// name, abbreviation, plural, unit value and the default and combine switches,
// each edited in its cell; the grid's popup menu adds and removes coin types.
#include "controls/campaign_control.h"
#include "controls/grid_control.h"

class RGCoin;
class RGCoins;

class RGCoinsEditGrid : public controls::RGGridControl {
 public:
  static constexpr int kAddCommand = 37255;
  static constexpr int kRemoveCommand = 37256;

  RGCoinsEditGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void Bind(RGCoins* coins) { coins_ = coins; }
  void FillList();
  void AddCoinType();
  void RemoveCoinType();
  // Sorts by the column; the first sort after the grid is built is descending,
  // each further one flips the direction.
  void SortByColumn(int column);
  bool SortAscending() const { return ascending_; }

  void SetupWindow() override;
  int GetCellEditor(int row, int column) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  void EvRButtonDown(const QPoint& point) override;
  // The position in the list of the very coin type the row carries; past the
  // end when it is no longer there.
  int RowToIndex(int row) override;

 private:
  RGCoin* CoinOfRow(int row);

  RGCoins* coins_ = nullptr;
  bool ascending_ = true;  // flipped before each sort: the first sort is descending
};

class RGCoinsEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37253;
  static constexpr int kGridId = 37254;

  RGCoinsEdit(QWidget* parent, int id);

  // Binds the coin types and shows them; null keeps what is shown.
  void SetItem(RGCoins* coins);
  RGCoins* BoundCoins() const { return coins_; }
  RGCoinsEditGrid* Grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGCoinsEditGrid* grid_;
  RGCoins* coins_ = nullptr;
};
