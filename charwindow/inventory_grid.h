#pragma once
// The character's carried items on the gear page, one row per item, edited in
// place: how each is equipped, masterwork, mighty rating, enhancement, size and
// the item it is mounted on. Every row carries the very item it shows, so an
// edit reaches that item even when two items share a name. Money that an edit
// costs or gives back goes through the character's gear trade.
#include <cstdint>
#include <functional>

#include "controls/grid_control.h"

class character;
class ItemCarried;

class RGInventoryGrid : public controls::RGGridControl {
 public:
  enum Column : int {
    kNameColumn = 0,
    kEquippedColumn,
    kMasterworkColumn,
    kMightyColumn,
    kBonusColumn,
    kSizeColumn,
    kStatsColumn,
    kSpecialColumn,
    kAttachedColumn,
    kInventoryColumns
  };
  // Commands of the popup menu; the page answers them.
  enum : int {
    kRemoveSelected = 233,
    kAddQuantity = 503,
    kSubtractQuantity = 504,
    kRemoveAll = 37247,
    kAddMagicItem = 500,
    kAddGems = 501,
    kAddArt = 502,
    kSetMaterial = 511,
    kAddSpecialAbility = 505,
    kAddCustomAbility = 507,
    kRemoveSpecialAbility = 506,
  };

  RGInventoryGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetCharacter(character* c) { character_ = c; }
  // Rebuilds every row from the character's items, sorted again when a column was sorted.
  void Fill();
  // The item a row shows; null for none.
  ItemCarried* ItemOfRow(int row) const;
  // The text of the Equipped column for an item.
  static std::string EquippedText(const ItemCarried& item);

  // Orders two rows' items: the sort parameter holds the column in its low 16
  // bits and the direction in its high 16 bits (any nonzero value ascending).
  static int CompareRows(const ItemCarried* first, const ItemCarried* second, std::uint32_t sortParam);
  // Sorts by the column; names run A to Z and numbers from the highest down
  // when ascending, the reverse otherwise.
  void SortByColumn(int column, bool ascending);
  int SortDirection() const { return sortDirection_; }  // 0 none, 1 ascending, -1 descending

  // Called after an edit has changed an item or the purse.
  std::function<void()> onItemsEdited;

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  void EvRButtonDown(const QPoint& point) override;
  void FillCellCombo(controls::RGListCombo& combo, int row, int column) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;
  int RowToIndex(int row) override;
  // Delete takes an item away for good, with its price given back: it asks first.
  bool ConfirmKeyRemove() override;

 private:
  // Writes every cell of the row from its item.
  void ShowRow(int row);
  void Edited();

  character* character_ = nullptr;  // not owned
  int sortDirection_ = 0;
};
