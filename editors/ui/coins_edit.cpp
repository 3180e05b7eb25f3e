/*
 * Shows the configuration's coin types in a grid and stores each cell edit back into the coin it
 * belongs to. Every row carries the address of its coin as item data, and rows are found again
 * through that address rather than by position, so sorting the rows does not change which coin a
 * row edits. Adding and removing a coin type change the bound list and then refill the grid from
 * it. The page only sizes the grid and forwards the popup menu's add and remove commands to it;
 * SetItem must bind the coin list before the grid can edit anything.
 */
#include "editors/ui/coins_edit.h"

#include <QResizeEvent>

#include "controls/command_menu.h"
#include "controls/list_editors.h"
#include "editors/coin_type_editing.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "rules/coins.h"

namespace {

struct CoinColumnHead {
  const char* title;
  int width;
};
// The short columns are a little wider than the old list's, so that their
// titles show whole in the desktop's font.
constexpr CoinColumnHead kCoinColumnHeads[kCoinTypeColumnCount] = {{"Coin", 100},  {"Abbrev", 55},  {"Plural", 100},
                                                                  {"Value", 75},  {"Default", 60}, {"Combine", 65}};

// Reads back the coin address that FillList stored as a row's item data.
RGCoin* CoinOfItemData(controls::LPARAM data) { return reinterpret_cast<RGCoin*>(data); }

}  // namespace

// ---- Grid ----

RGCoinsEditGrid::RGCoinsEditGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  // Both commands are also answered by the page around the grid, which calls AddCoinType and
  // RemoveCoinType.
  controls::AppendCommand(PopupMenu(), kAddCommand, "Add new coin type", this);
  controls::AppendCommand(PopupMenu(), kRemoveCommand, "Remove selected coin type", this);
  SetRemoveCommand(kRemoveCommand);
}

void RGCoinsEditGrid::SetupWindow() {
  controls::RGListWindow& list = *List();
  // Whole-row selection and grid lines, then one column for each entry of kCoinColumnHeads, in
  // that order.
  list.SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  for (int column = 0; column < kCoinTypeColumnCount; ++column)
    list.InsertColumn(column, kCoinColumnHeads[column].title, kCoinColumnHeads[column].width);
  SetTooltip("Currencies in this CONFIG file.");
}

void RGCoinsEditGrid::FillList() {
  // The list is cleared even when no coin list is bound, so an unbound grid shows no old rows.
  Create();
  controls::RGListWindow& list = *List();
  list.DeleteAllItems();
  if (!coins_) return;
  for (RGCoin& coin : coins_->Items) {
    // The row's item data is the coin's own address, which RowToIndex and the sort comparator use
    // later.
    const int row = list.AddRow(CoinTypeCellText(coin, 0), reinterpret_cast<controls::LPARAM>(&coin));
    for (int column = 1; column < kCoinTypeColumnCount; ++column)
      list.SetCellText(column, row, CoinTypeCellText(coin, column));
  }
}

// Compares addresses one by one, so the cost grows with the number of coin types. With no bound
// list the answer is 0.
int RGCoinsEditGrid::RowToIndex(int row) {
  if (!coins_) return 0;
  const RGCoin* coin = CoinOfItemData(List()->GetItemData(row));
  for (int i = 0; i < coins_->Count(); ++i)
    if (&coins_->Items[static_cast<std::size_t>(i)] == coin) return i;
  // No coin has the row's address: returns Count, which callers treat as past the end.
  return coins_->Count();
}

RGCoin* RGCoinsEditGrid::CoinOfRow(int row) {
  // Rows outside the list and rows whose coin is no longer in the bound list give null, so every
  // caller can stop on null.
  if (!coins_ || row < 0 || row >= List()->RowCount()) return nullptr;
  const int index = RowToIndex(row);
  return index < coins_->Count() ? &coins_->Items[static_cast<std::size_t>(index)] : nullptr;
}

int RGCoinsEditGrid::GetCellEditor(int row, int column) {
  if (!CoinOfRow(row)) return controls::kNoEditor;
  // Columns up to the plural take typed text, the value column a spinner, and the two switch
  // columns no editor at all; those columns change through EvCellActivate instead.
  if (column <= kCoinPluralColumn) return controls::kTextEditor;
  return column == kCoinValueColumn ? controls::kSpinEditor : controls::kNoEditor;
}

void RGCoinsEditGrid::InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) {
  const RGCoin* coin = CoinOfRow(row);
  if (!coin || column != kCoinValueColumn) return;
  // The spinner runs from 0 to kHighestCoinUnitValue and starts at the coin's stored unit value.
  spinner.SetRange(0, kHighestCoinUnitValue);
  spinner.SetValue(coin->UnitValue);
}

void RGCoinsEditGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  RGCoin* coin = CoinOfRow(info.item.iItem);
  const int column = info.item.iSubItem;
  // No text, an unknown row, or a column past the value column: nothing is stored.
  if (!coin || !info.item.pszText || column > kCoinValueColumn) return;
  // A refused name is reported, and the cell goes back to the coin's stored name.
  if (column == kCoinNameColumn && TellNameRefused(RefuseRecordName(*gConfigData, *coin, info.item.pszText), coin->GetName())) {
    List()->SetCellText(column, info.item.iItem, CoinTypeCellText(*coin, column));
    return;
  }
  // The cell shows the text StoreCoinTypeCell returns, which may differ from what was typed.
  List()->SetCellText(column, info.item.iItem, StoreCoinTypeCell(*coin, column, info.item.pszText));
  MarkConfigurationEdited(this);
}

controls::LRESULT RGCoinsEditGrid::EvCellActivate(controls::WPARAM, controls::LPARAM lParam) {
  const int row = controls::CellRow(lParam);
  const int column = controls::CellColumn(lParam);
  RGCoin* coin = CoinOfRow(row);
  // Returns 1 only when the activated cell was a switch that toggled; then the cell is redrawn and
  // the configuration marked edited.
  if (!coin || !ToggleCoinTypeSwitch(*coin, column)) return 0;
  List()->SetCellText(column, row, CoinTypeCellText(*coin, column));
  MarkConfigurationEdited(this);
  return 1;
}

void RGCoinsEditGrid::EvColumnClick(const controls::NMLISTVIEW& info) { SortByColumn(info.iSubItem); }

void RGCoinsEditGrid::SortByColumn(int column) {
  // The direction flips before sorting, and the lambda captures a local copy of it. Starting from
  // true, the first click sorts descending and the second ascending.
  ascending_ = !ascending_;
  const bool ascending = ascending_;
  List()->SortItems(column, [column, ascending](controls::LPARAM a, controls::LPARAM b) {
    return CoinTypeSortsBefore(*CoinOfItemData(a), *CoinOfItemData(b), column, ascending);
  });
}

void RGCoinsEditGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

void RGCoinsEditGrid::AddCoinType() {
  if (!coins_) return;
  // Adding can move the stored coins, so the grid is refilled afterwards and every row gets the
  // current address again.
  coins_->Add(NewCoinType());
  MarkConfigurationEdited(this);
  FillList();
}

void RGCoinsEditGrid::RemoveCoinType() {
  if (!coins_) return;
  const int row = List()->GetSelectedRow();
  // Nothing happens when no row is selected or the selected row's coin is gone.
  if (row < 0) return;
  const int index = RowToIndex(row);
  if (index >= coins_->Count()) return;
  // The position comes from the coin's address, not from the row, because sorting puts rows in any
  // order.
  coins_->Items.erase(coins_->Items.begin() + index);
  MarkConfigurationEdited(this);
  FillList();
}

// ---- Page ----

RGCoinsEdit::RGCoinsEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 300),
      grid_(new RGCoinsEditGrid(this, kGridId, 0, 0, 300, 200)) {
  // The grid's popup menu commands reach the page, which hands them back to the grid.
  Responses().OnCommand(RGCoinsEditGrid::kAddCommand, [this] { grid_->AddCoinType(); });
  Responses().OnCommand(RGCoinsEditGrid::kRemoveCommand, [this] { grid_->RemoveCoinType(); });
}

void RGCoinsEdit::SetItem(RGCoins* coins) {
  coins_ = coins;
  // Null keeps the grid bound to the coins it already shows.
  if (!coins) return;
  grid_->Bind(coins);
  grid_->FillList();
  update();
}

void RGCoinsEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  // The grid fills the page inside a 5-pixel margin and is never smaller than 40 by 40; a
  // 30-pixel-wide page gives 30 - 10 = 20, raised to 40.
  grid_->setGeometry(5, 5, std::max(40, width() - 10), std::max(40, height() - 10));
  update();
}
