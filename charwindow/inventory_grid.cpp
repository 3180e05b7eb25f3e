/*
 * Shows the character's carried items as one grid row per item and applies in-place edits. Fill
 * binds each row to its item through the row data, and ShowRow writes every cell through the small
 * text helpers above. GetCellEditor picks the editor for a cell, and FillCellCombo or
 * InitCellSpinner prepares it. EvEndLabelEdit applies the finished value through the gear trade or
 * the character, shows the affected rows again, and calls Edited, which fires onItemsEdited.
 * Sorting packs the column and direction into one 32-bit parameter that CompareRows unpacks. With
 * no character set, the grid has no rows and every edit is ignored.
 */
#include "charwindow/inventory_grid.h"

#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/gear_trade.h"
#include "controls/command_menu.h"
#include "controls/list_editors.h"
#include "controls/record_rows.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/item_carried.h"
#include "rules/messages.h"
#include "rules/object_data.h"
#include "rules/rg_strings.h"
#include "rules/selection_pickers.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

using namespace controls;

namespace {

// Zero reads "None", and a positive value gets a plus sign, so 3 reads "+3".
std::string InventoryBonusText(int value) { return value == 0 ? std::string("None") : "+" + std::to_string(value); }

// A code outside kSizeWords reads "None" rather than indexing past the table.
std::string InventorySizeText(int code) {
  return code < 0 || code >= static_cast<int>(kSizeWords.size()) ? std::string("None")
                                                                 : std::string(kSizeWords[static_cast<std::size_t>(code)]);
}

// A missing magic item or empty list reads "None". Otherwise each ability gets a leading space and
// commas go between them, so Flaming and Keen give "( Flaming, Keen)".
std::string InventorySpecialsText(const ItemCarried& item) {
  if (!item.MagicItem || item.MagicItem->specials.Empty()) return "None";
  std::string text = "(";
  bool first = true;
  for (const std::string& ability : item.MagicItem->specials.Items) {
    if (!first) text += ",";
    text += " " + ability;
    first = false;
  }
  return text + ")";
}

// The name as the grid shows it (a coin item's count and coin name).
std::string InventoryShownName(const ItemCarried& item) {
  std::string shown;
  item.GetDisplayName(shown);
  return shown;
}

// An item with no object gives -1, which FillCellCombo treats as a case of its own.
int InventoryObjectKind(const ItemCarried& item) { return item.Object ? item.Object->Kind : -1; }

// Only kinds from weapon through shield get a Bonus combo; this relies on those kind values
// running in one unbroken range.
bool InventoryTakesEnhancement(const ItemCarried& item) {
  const int kind = InventoryObjectKind(item);
  return kind >= kObjectWeapon && kind <= kObjectShield;
}

// Orders by a signed key with the larger value first.
int InventoryLargerFirst(long long a, long long b) { return a > b ? -1 : (a < b ? 1 : 0); }

}  // namespace

RGInventoryGrid::RGInventoryGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : RGGridControl(parent, id, x, y, w, h) {
  // Each command is sent to the parent page rather than to the grid.
  static const std::pair<int, const char*> kMenu[] = {
      {kRemoveSelected, "Remove Selected Item"},
      {kAddQuantity, "Add to quantity"},
      {kSubtractQuantity, "Subtract from quantity"},
      {kRemoveAll, "Remove all items"},
      {kAddMagicItem, "Add a magical item..."},
      {kAddGems, "Add gems"},
      {kAddArt, "Add artwork"},
      {kSetMaterial, "Set this items material..."},
      {kAddSpecialAbility, "Add special ability to item..."},
      {kAddCustomAbility, "Add custom special ability to item..."},
      {kRemoveSpecialAbility, "Remove special ability from item..."},
  };
  for (const auto& [command, text] : kMenu) AppendCommand(PopupMenu(), command, text, parent);
  // The base grid is given the Remove Selected command as the one that removes a row.
  SetRemoveCommand(kRemoveSelected);
}

void RGInventoryGrid::SetupWindow() {
  List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  static const std::pair<const char*, int> kColumns[] = {
      {"Item Name", 150}, {"Equipped", 150}, {"M", 25},        {"Mighty", 50},  {"Bonus", 50},
      {"Size", 50},       {"Stats", 75},     {"Special", 75}, {"Attached", 75},
  };
  int column = 0;
  for (const auto& [title, width] : kColumns) List()->InsertColumn(column++, title, width);
  // The Size column is widened to fit the text "Medium-size" so that word is not cut.
  List()->WidenColumnToFit(kSizeColumn, "Medium-size");
  SetTooltip("Items information.  Use BONUS column to edit magical enhancements.");
}

// Stored wins over every kind. With no object, any state other than none reads "Equipped". Weapons
// show their state's own name, and kinds not listed read "None".
std::string RGInventoryGrid::EquippedText(const ItemCarried& item) {
  const int state = item.EquipState;
  if (state == kEquipStored) return "Stored";
  if (!item.Object) return state != kEquipNone ? "Equipped" : "Not Equipped";
  switch (item.Object->Kind) {
    case kObjectArmor: return state == kEquipWornArmor ? "Worn" : "Not worn";
    case kObjectShield: return state == kEquipShield ? "Equipped" : "Not Equipped";
    case kObjectClothing: return state == kEquipWornClothing ? "Worn" : "Not worn";
    case kObjectWeapon: return std::string(EquipStateName(state));
    default: return "None";
  }
}

// With no selected item this returns true because there is nothing to confirm. No is the default
// button, so pressing Enter keeps the item.
bool RGInventoryGrid::ConfirmKeyRemove() {
  const ItemCarried* item = ItemOfRow(List()->GetSelectedRow());
  if (!item) return true;
  const std::string question = "Remove " + item->GetDisplayName() + " from the gear?";
  return platform::Ui().MessageBox(question, "Remove Item",
                                   platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) ==
         platform::IDYES;
}

ItemCarried* RGInventoryGrid::ItemOfRow(int row) const {
  // Rows find their item through the row data, not the row number, so this still works after
  // sorting. With no character it gives null.
  return character_ ? controls::RecordOfRow(*List(), character_->ItemsCarried.Items, row) : nullptr;
}

int RGInventoryGrid::RowToIndex(int row) {
  // This is the item's position in the character's item vector, which the character and gear
  // functions take; it is -1 with no character.
  return character_ ? controls::RecordIndexOfRow(*List(), character_->ItemsCarried.Items, row) : -1;
}

void RGInventoryGrid::Fill() {
  Create();
  RGListWindow& list = *List();
  // The rows stay and only the cells whose text changed are written, so that a
  // purchase or a sale redraws what it changed; the selection goes, as with
  // rows made anew, so that no command acts on an item the user did not pick.
  list.setCurrentItem(nullptr);
  list.clearSelection();
  std::vector<ItemCarried>* items = character_ ? &character_->ItemsCarried.Items : nullptr;
  // The row count follows the item count and is zero with no character.
  list.SetRowCount(items ? static_cast<int>(items->size()) : 0);
  if (!items) return;
  // The rows only read the character: each affect sum their stats ask for is worked out once.
  const character::SharedTotals shared(*character_);
  for (int row = 0; row < static_cast<int>(items->size()); ++row) {
    // Row data points into the items vector. It is valid only until that vector changes size, and
    // each Fill binds it again.
    list.SetItemData(row, reinterpret_cast<LPARAM>(&(*items)[static_cast<std::size_t>(row)]));
    ShowRow(row);
  }
  // Rows are written in vector order, so a grid that was sorted before is sorted again in the same
  // direction.
  if (list.SortColumn >= 0 && sortDirection_ != 0) SortByColumn(list.SortColumn, sortDirection_ > 0);
}

void RGInventoryGrid::ShowRow(int row) {
  ItemCarried* item = ItemOfRow(row);
  // A row with no item is left as it was.
  if (!item) return;
  RGListWindow& list = *List();
  const std::string name = InventoryShownName(*item);
  // A long name ("Wand of Magic Missile (1st)") widens its column rather than being cut.
  if (list.SetCellText(kNameColumn, row, name)) list.WidenColumnToFit(kNameColumn, name);
  list.SetCellText(kEquippedColumn, row, EquippedText(*item));
  list.SetCellText(kMasterworkColumn, row, item->IsMasterwork() ? "Y" : "N");
  list.SetCellText(kMightyColumn, row, InventoryBonusText(item->GetMighty()));
  list.SetCellText(kBonusColumn, row, InventoryBonusText(item->GetEnhancement()));
  list.SetCellText(kSizeColumn, row, InventorySizeText(item->Size));
  std::string stats;
  const int position = RowToIndex(row);
  // The stats cell is empty when the character has no stat text for the item.
  list.SetCellText(kStatsColumn, row, character_->GetItemStatText(position, stats) ? stats : std::string());
  list.SetCellText(kSpecialColumn, row, InventorySpecialsText(*item));
  list.SetCellText(kAttachedColumn, row, item->AttachedTo);
}

void RGInventoryGrid::Edited() {
  // Without a callback set, an edit changes only the grid and the item.
  if (onItemsEdited) onItemsEdited();
}

// ---- Editors ----

int RGInventoryGrid::GetCellEditor(int row, int column) {
  // A row with no item never opens an editor.
  const ItemCarried* item = ItemOfRow(row);
  if (!item) return kNoEditor;
  switch (column) {
    // How an item is equipped can be chosen only for an object or a magic item. Size, further
    // down, is always editable.
    case kEquippedColumn: return item->Object || item->MagicItem ? kComboEditor : kNoEditor;
    // A choice, as the Bonus cell's, so that no click buys masterwork unasked.
    case kMasterworkColumn:
      return character_ && gear::CanChangeMasterwork(*character_, RowToIndex(row)) ? kComboEditor : kNoEditor;
    case kMightyColumn: return gear::CanChangeMighty(*item) ? kSpinEditor : kNoEditor;
    case kBonusColumn: return InventoryTakesEnhancement(*item) ? kComboEditor : kNoEditor;
    case kSizeColumn: return kComboEditor;
    default: return kNoEditor;
  }
}

void RGInventoryGrid::FillCellCombo(RGListCombo& combo, int row, int column) {
  const ItemCarried* item = ItemOfRow(row);
  if (!item) return;
  std::vector<std::string> entries;
  int selected = 0;
  // The entries depend on the item's kind, "Stored" is always added last, and the current state's
  // name picks the selection. If no entry matches, the first entry stays selected.
  if (column == kEquippedColumn) {
    const int position = RowToIndex(row);
    switch (InventoryObjectKind(*item)) {
      case kObjectArmor:
      case kObjectClothing: entries = {"Not Worn", "Worn"}; break;
      case kObjectShield: entries = {"Not Equipped", "Equipped"}; break;
      case kObjectWeapon: {
        const bool twoHands = character_->NeedsTwoHands(position);
        // A weapon too large to hold that cannot be wielded one-handed can only be put down.
        if (character_->GetWeaponHandling(position) == WeaponHandling::TooLarge &&
            !character_->CanWieldOneHanded(position)) {
          entries = {"Not Wielded"};
        } else if (!character_->CanWieldOneHanded(position) && twoHands) {
          entries = {"Not Wielded", "Wielded, Two Hands"};
        } else {
          entries = {"Not Wielded", "Wielded, Main Hand", "Wielded, Off Hand", "Dual-Wielded, Main Hand",
                     "Dual-Wielded, Off Hand"};
          // A one-handed weapon may be gripped with both hands too.
          if (twoHands || character_->GetWeaponHandling(position) == WeaponHandling::OneHanded)
            entries.push_back("Wielded, Two Hands");
        }
        break;
      }
      // No object here means a magic item alone, because GetCellEditor opens no combo otherwise.
      case -1: entries = {"Not Equipped", "Magical Item"}; break;
      default:
        entries = {"Not Equipped"};
        if (item->MagicItem) entries.push_back("Magical Item");
        break;
    }
    entries.push_back("Stored");
    const std::string current(EquipStateName(item->EquipState));
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == current) selected = static_cast<int>(i);
  } else if (column == kMasterworkColumn) {
    entries = {"N", "Y"};
    selected = item->IsMasterwork() ? 1 : 0;
  } else if (column == kBonusColumn) {
    entries = {"None", "+1", "+2", "+3", "+4", "+5"};
    // Out-of-range enhancements still select a valid entry: 7 selects "+5", and a negative value
    // selects "None".
    selected = std::clamp(item->GetEnhancement(), 0, 5);
  } else if (column == kSizeColumn) {
    for (std::string_view word : kSizeWords) entries.emplace_back(word);
    // A size code outside the table selects the first size word.
    selected = item->Size >= 0 && item->Size < static_cast<int>(entries.size()) ? item->Size : 0;
  } else {
    return;
  }
  combo.ClearList();
  for (const std::string& entry : entries) combo.AddString(entry);
  combo.SetSelIndex(selected);
}

void RGInventoryGrid::InitCellSpinner(RGListSpinner& spinner, int row, int column) {
  const ItemCarried* item = ItemOfRow(row);
  // Only the Mighty column uses a spinner, ranged 0 to 50.
  if (!item || column != kMightyColumn) return;
  spinner.SetRange(0, 50);
  spinner.SetValue(item->GetMighty());
}

void RGInventoryGrid::EvEndLabelEdit(const NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  const int column = info.item.iSubItem;
  ItemCarried* item = ItemOfRow(row);
  // A cancelled edit has null text and returns here without calling Edited.
  if (!item || !info.item.pszText || !character_) return;
  const std::string text = info.item.pszText;
  const int position = RowToIndex(row);
  switch (column) {
    case kEquippedColumn: {
      // The "Not ..." entries are no state name: they take the item off.
      const int state = text.empty() ? kEquipNone : std::max(EquipStateIndex(text), 0);
      // What held a hand the new state takes is put down: every row shows its state again.
      character_->EquipInHands(position, state);
      for (int r = 0; r < List()->RowCount(); ++r) ShowRow(r);
      break;
    }
    case kMasterworkColumn:
      // Refused without a word when the purse is short; the cell shows what holds.
      gear::SetMasterworkPaid(*character_, position, text == "Y");
      // A double weapon's other head changes with it.
      for (int r = 0; r < List()->RowCount(); ++r) ShowRow(r);
      break;
    case kMightyColumn:
      // An empty cell means 0; otherwise the number the text begins with is used.
      gear::SetMightyPaid(*character_, position, text.empty() ? 0 : LeadingNumber(text));
      ShowRow(row);
      break;
    case kBonusColumn: {
      // Only the Bonus combo's own entries are read: "+3" gives 3, and "None" or any other text
      // gives 0.
      const int bonus = text.size() >= 2 && text[0] == '+' && text[1] >= '1' && text[1] <= '5' ? text[1] - '0' : 0;
      std::string why;
      const gear::TradeResult result = gear::SetEnhancementPaid(*character_, position, bonus, &why);
      // Only these two results get a message. Any other result is silent, and the redrawn cells
      // show what holds.
      if (result == gear::TradeResult::NotEnoughMoney)
        platform::Ui().MessageBox("You cannot afford this enhancement.", "", platform::MB_OK);
      else if (result == gear::TradeResult::PastMostInAll)
        ErrorMessage("%s", why.c_str());
      // A double weapon's other head is masterwork with it.
      for (int r = 0; r < List()->RowCount(); ++r) ShowRow(r);
      break;
    }
    case kSizeColumn:
      // An empty or unknown size name resets the item to the character's own size.
      if (text.empty() || item->SetSizeByName(text) < 0) item->Size = character_->GetSize();
      // The grip is worked out again because the weapon's new size can change how many hands it
      // needs.
      character_->RegripWeapon(position);
      // A grip with both hands may have taken a shield off: every row shows its state again.
      for (int r = 0; r < List()->RowCount(); ++r) ShowRow(r);
      break;
    default: return;
  }
  Edited();
}

LRESULT RGInventoryGrid::EvCellActivate(WPARAM, LPARAM lParam) {
  const int row = CellRow(lParam);
  const int column = CellColumn(lParam);
  ItemCarried* item = ItemOfRow(row);
  if (!item || !character_) return 0;
  const int position = RowToIndex(row);
  // Only the Attached column reacts to activation. An item with no possible targets opens nothing.
  if (column == kAttachedColumn) {
    RGStrings targets;
    character_->ItemsCarried.GetAttachTargets(targets, position);
    if (targets.Empty()) return 0;
    // "None" comes first so the user can detach the item; choosing it stores "None" as the
    // attachment.
    std::vector<std::string> entries{"None"};
    entries.insert(entries.end(), targets.Items.begin(), targets.Items.end());
    const int chosen = PickEntry(entries, "Attach to Item", kSelectOne);
    // Cancelling the picker leaves the attachment unchanged.
    if (chosen < 0) return 0;
    item->AttachedTo = entries[static_cast<std::size_t>(chosen)];
    item->ResolveAttachment(character_->ItemsCarried.Items);
    // The whole grid is filled again after an attachment change, not just this row.
    Fill();
    Edited();
  }
  return 0;
}

void RGInventoryGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

// ---- Sorting ----

int RGInventoryGrid::CompareRows(const ItemCarried* first, const ItemCarried* second, std::uint32_t sortParam) {
  // The column is in the low 16 bits and the direction in the high bits. For example, 0x10004 is
  // column 4 (Bonus), ascending.
  const int column = static_cast<int>(sortParam & 0xFFFFu);
  const bool ascending = (sortParam >> 16) != 0;
  // A null item compares equal, so it stays where it is.
  if (!first || !second) return 0;
  int raw = 0;
  switch (column) {
    case kNameColumn: raw = platform::CompareNoCase(InventoryShownName(*first), InventoryShownName(*second)); break;
    // true sorts above false, so masterwork items come first when ascending.
    case kMasterworkColumn: raw = InventoryLargerFirst(first->IsMasterwork(), second->IsMasterwork()); break;
    case kMightyColumn: raw = InventoryLargerFirst(first->GetMighty(), second->GetMighty()); break;
    case kBonusColumn: raw = InventoryLargerFirst(first->GetEnhancement(), second->GetEnhancement()); break;
    // Columns with no ordering of their own compare equal and leave the row order alone.
    default: return 0;
  }
  return ascending ? raw : -raw;
}

void RGInventoryGrid::SortByColumn(int column, bool ascending) {
  if (!character_ || column < 0) return;
  // The direction is stored first so a later Fill sorts the same way again.
  sortDirection_ = ascending ? 1 : -1;
  // For example, column 3 ascending packs as 0x10003.
  const std::uint32_t param = (static_cast<std::uint32_t>(column) & 0xFFFFu) | ((ascending ? 1u : 0u) << 16);
  List()->SortColumn = column;
  controls::SortRowsByRecords(
      *List(), character_->ItemsCarried.Items,
      [param](const ItemCarried& a, const ItemCarried& b) { return CompareRows(&a, &b, param); }, true);
}

// One direction is kept for the whole grid, not one per column. A click sorts ascending only after
// a descending sort; from an unsorted or ascending grid it sorts descending.
void RGInventoryGrid::EvColumnClick(const NMLISTVIEW& info) { SortByColumn(info.iSubItem, sortDirection_ < 0); }
