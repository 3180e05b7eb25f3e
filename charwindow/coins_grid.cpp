/*
 * Shows a purse's coins in a list grid and writes edits straight into the purse. FillList sets one
 * row per coin, stores that coin's address as the row's data and writes every cell; CoinOfRow and
 * RowToIndex map a row back to its coin. Typing into the Number column changes the coin's Count
 * and redraws that row's Value. Activating a Coin cell exchanges the stack through
 * gear::ExchangeCoinStack and refills the grid. Each change that reaches the purse then calls
 * onPurseEdited.
 */
#include "charwindow/coins_grid.h"

#include <algorithm>
#include <string>

#include "character/gear_trade.h"
#include "controls/list_editors.h"
#include "controls/record_rows.h"
#include "platform/case_fold.h"
#include "rules/coins.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"

using namespace controls;

namespace {

// Highest count a coin may have: it is both the spinner's top and the cap on typed numbers.
constexpr int kCoinCountLimit = 9999999;

// Worth as coin text, "None" for nothing.
std::string CoinsGridWorthText(long long worth) {
  RGCoins change;
  // The worth is clamped into int range for SetValue; zero or negative worth leaves the coins
  // unset.
  if (worth > 0) change.SetValue(ClampToInt(worth));
  return change.Format(true);
}

// Three-way comparison with the larger value first: (5, 3) gives -1 and (3, 5) gives 1, so an
// ascending sort runs from high to low.
int CoinsGridLargerFirst(long long a, long long b) { return a > b ? -1 : (a < b ? 1 : 0); }

}  // namespace

RGCoinsGrid::RGCoinsGrid(QWidget* parent, int id, int x, int y, int w, int h) : RGGridControl(parent, id, x, y, w, h) {}

void RGCoinsGrid::SetupWindow() {
  List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  List()->InsertColumn(kCoinColumn, "Coin", 100);
  List()->InsertColumn(kAbbrevColumn, "Abbrev", 35);
  List()->InsertColumn(kNumberColumn, "Number", 75);
  List()->InsertColumn(kValueColumn, "Value", 150);
  List()->WidenColumnToFit(kAbbrevColumn, "PP");
  SetTooltip("Money this character has.");
}

// No purse means no coin for any row.
RGCoin* RGCoinsGrid::CoinOfRow(int row) const { return purse_ ? controls::RecordOfRow(*List(), purse_->Items, row) : nullptr; }

// No purse gives -1, the same as a row with no record.
int RGCoinsGrid::RowToIndex(int row) { return purse_ ? controls::RecordIndexOfRow(*List(), purse_->Items, row) : -1; }

void RGCoinsGrid::FillList() {
  Create();
  // Rows stay and only changed cells are written: a purchase redraws the coins it changed.
  List()->setCurrentItem(nullptr);
  List()->clearSelection();
  // The row count is set even without a purse, so a null purse leaves zero rows.
  List()->SetRowCount(purse_ ? static_cast<int>(purse_->Items.size()) : 0);
  if (!purse_) return;
  for (int row = 0; row < static_cast<int>(purse_->Items.size()); ++row) {
    RGCoin& coin = purse_->Items[static_cast<std::size_t>(row)];
    // The coin's address is the row's data; the grid is refilled after an exchange so that the
    // rows match the purse's coins again.
    List()->SetItemData(row, reinterpret_cast<LPARAM>(&coin));
    List()->SetCellText(kCoinColumn, row, coin.GetName());
    List()->SetCellText(kAbbrevColumn, row, coin.GetAbbreviation());
    List()->SetCellText(kNumberColumn, row, std::to_string(coin.Count));
    ShowRowValue(row);
  }
}

void RGCoinsGrid::ShowRowValue(int row) {
  if (const RGCoin* coin = CoinOfRow(row)) List()->SetCellText(kValueColumn, row, CoinsGridWorthText(coin->Worth()));
}

// Only the Number cell of a row with a coin can be edited; every other cell gets no editor.
int RGCoinsGrid::GetCellEditor(int row, int column) {
  return column == kNumberColumn && CoinOfRow(row) ? kSpinEditor : kNoEditor;
}

void RGCoinsGrid::InitCellSpinner(RGListSpinner& spinner, int row, int column) {
  const RGCoin* coin = CoinOfRow(row);
  if (!coin || column != kNumberColumn) return;
  spinner.SetRange(0, kCoinCountLimit);
  // A stored count outside 0 to 9999999 is pulled into range, so the spinner always starts on a
  // value it can show.
  spinner.SetValue(std::clamp(coin->Count, 0, kCoinCountLimit));
}

void RGCoinsGrid::EvEndLabelEdit(const NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  RGCoin* coin = CoinOfRow(row);
  // A cancelled edit (null text), a row with no coin or another column changes nothing.
  if (!coin || !info.item.pszText || info.item.iSubItem != kNumberColumn) return;
  const std::string text = info.item.pszText;
  // Typed numbers keep to the spinner's range, whatever was typed.
  coin->Count = text.empty() ? 0 : std::clamp(LeadingNumber(text), 0, kCoinCountLimit);
  // The cell is rewritten from the stored count, so it shows the clamped number: a parsed 12000000
  // shows as 9999999.
  List()->SetCellText(kNumberColumn, row, std::to_string(coin->Count));
  ShowRowValue(row);
  if (onPurseEdited) onPurseEdited();
}

LRESULT RGCoinsGrid::EvCellActivate(WPARAM, LPARAM lParam) {
  // Only activation of the Coin column exchanges a stack.
  if (CellColumn(lParam) != kCoinColumn || !purse_) return 0;
  const int position = RowToIndex(CellRow(lParam));
  // A failed exchange leaves the grid as it was and calls no callback.
  if (!gear::ExchangeCoinStack(*purse_, position)) return 0;
  FillList();
  if (onPurseEdited) onPurseEdited();
  return 0;
}

void RGCoinsGrid::SortByColumn(int column, bool ascending) {
  // A column outside the four leaves the sort and its direction as they were.
  if (!purse_ || column < kCoinColumn || column > kValueColumn) return;
  sortDirection_ = ascending ? 1 : -1;
  List()->SortColumn = column;
  controls::SortRowsByRecords(
      *List(), purse_->Items,
      [column](const RGCoin& a, const RGCoin& b) {
        switch (column) {
          case kCoinColumn: return platform::CompareNoCase(a.GetName(), b.GetName());
          case kAbbrevColumn: return platform::CompareNoCase(a.GetAbbreviation(), b.GetAbbreviation());
          case kNumberColumn: return CoinsGridLargerFirst(a.Count, b.Count);
          // The Value column compares whole stack worth, so ten coins of low worth can come before
          // one coin of higher worth.
          default: return CoinsGridLargerFirst(a.Worth(), b.Worth());
        }
      },
      ascending);
}

// Each click reverses the last direction, whatever column was sorted before: from 0 or 1 it sorts
// descending (-1), and from -1 it sorts ascending.
void RGCoinsGrid::EvColumnClick(const NMLISTVIEW& info) { SortByColumn(info.iSubItem, sortDirection_ < 0); }
