/*
 * Shows the configuration's creature types in an eight-column grid and writes in-place edits back
 * to them. Refresh rebuilds every row from the table and orders the type indices with a stable
 * sort when a sort column is set, tagging each row with its type index. EvEndLabelEdit maps the
 * edited row back to a table index, by name when sorted and directly otherwise. It checks renames,
 * then parses the chosen text back into the type's fields. With no configuration loaded, the grid
 * stays empty and edits are ignored.
 */
#include "creatures/ui/creature_type_grid.h"

#include <QCursor>
#include <algorithm>
#include <numeric>
#include <vector>

#include "controls/command_menu.h"
#include "controls/list_editors.h"
#include "controls/list_window.h"
#include "creatures/creature_types.h"
#include "creatures/monster_stats.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"

namespace {

// Null when no configuration is loaded; every caller below checks for that.
RGCreatureTypes* ConfiguredTypes() { return gConfigData ? &gConfigData->CreatureTypes : nullptr; }

// Maps a stored choice index to its display name; in a three-name table, index 2 gives the third
// name, while -1 or 3 give "--".
template <class Names>
std::string NameAt(const Names& names, int index) {
  // A text no choice matched (-1, or a formula past the table) shows as unknown.
  if (index < 0 || index >= static_cast<int>(names.size())) return "--";
  return std::string(names[static_cast<std::size_t>(index)]);
}

// Any nonzero value shows as Good.
std::string SaveText(int good) { return good ? "Good" : "Bad"; }

// Names A to Z and numbers from the highest down when ascending.
int CompareTypes(const RGCreatureType& a, const RGCreatureType& b, int column) {
  // Returns negative, zero or positive; only columns 0, 1 and 6 compare, so a sort on any other
  // column keeps table order through the stable sort.
  switch (column) {
    case 0: return platform::CompareNoCase(a.name, b.name);
    // With a at 2 and b at 1 this gives 0 - 1 = -1, so the higher value sorts first when
    // ascending.
    case 1: return (b.baseAttack > a.baseAttack) - (b.baseAttack < a.baseAttack);
    case 6: return (b.skillFormula > a.skillFormula) - (b.skillFormula < a.skillFormula);
    default: return 0;
  }
}

}  // namespace

RGCreatureTypeGrid::RGCreatureTypeGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  controls::AppendCommand(PopupMenu(), kAddCreatureTypeCommand, "Add new Creature Type", this);
}

void RGCreatureTypeGrid::SetupWindow() {
  controls::RGListWindow* list = List();
  list->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  // Eight columns, in the column order that CellText, FillCellCombo and EvEndLabelEdit use.
  const std::pair<const char*, int> columns[] = {{"Creature Type", 150}, {"Base Attack", 75}, {"Hit Dice", 75},
                                                 {"Fort", 50},          {"Refl", 50},        {"Will", 50},
                                                 {"Base Skills", 125},  {"Bonus Skills", 75}};
  int column = 0;
  for (const auto& [title, width] : columns) list->InsertColumn(column++, title, width);
  SetupTooltip();
  Refresh();
}

std::string RGCreatureTypeGrid::CellText(int type, int column) {
  const RGCreatureTypes* types = ConfiguredTypes();
  // A type index out of range, or a missing configuration, gives an empty cell.
  const RGCreatureType* row = types ? types->At(type) : nullptr;
  if (!row) return std::string();
  switch (column) {
    case 0: return row->name;
    case 1: return NameAt(kBaseAttackProgressionNames, row->baseAttack);
    case 2: {
      // Appended rather than "d" + number: GCC 12 warns wrongly about the inserting form.
      std::string die = "d";
      die += std::to_string(row->hitDie);
      return die;
    }
    case 3: return SaveText(row->goodFort);
    case 4: return SaveText(row->goodRef);
    case 5: return SaveText(row->goodWill);
    case 6: return NameAt(kSkillPointFormulaNames, row->skillFormula);
    case 7: return NameAt(kFeatFormulaNames, row->featFormula);
    default: return std::string();
  }
}

int RGCreatureTypeGrid::Refresh() {
  controls::RGListWindow* list = List();
  list->DeleteAllItems();
  RGCreatureTypes* types = ConfiguredTypes();
  if (!types) return 0;
  // Row order is kept as type indices 0 to Count-1, so sorting reorders this copy and leaves the
  // table untouched.
  std::vector<int> order(static_cast<std::size_t>(types->Count()));
  std::iota(order.begin(), order.end(), 0);
  if (list->SortColumn >= 0) {
    const int column = list->SortColumn;
    const bool ascending = ascending_;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const int c = CompareTypes(*types->At(a), *types->At(b), column);
      // Descending only flips the comparison's sign; stable_sort keeps equal types in table order.
      return ascending ? c < 0 : c > 0;
    });
  }
  for (int type : order) {
    // Column 0 goes in with the type index as the row's data, and the other cells are then set one
    // by one.
    const int row = list->AddRow(CellText(type, 0), type);
    for (int column = 1; column < 8; ++column) list->SetCellText(column, row, CellText(type, column));
  }
  return types->Count();
}

void RGCreatureTypeGrid::SortByColumn(int column) {
  // A click on the current sort column flips the direction, and a new column starts ascending.
  ascending_ = List()->SortColumn == column ? !ascending_ : true;
  List()->SortColumn = column;
  Refresh();
}

void RGCreatureTypeGrid::EvColumnClick(const controls::NMLISTVIEW& info) { SortByColumn(info.iSubItem); }

void RGCreatureTypeGrid::EvRButtonDown(const QPoint&) { ShowPopupMenu(QCursor::pos()); }

int RGCreatureTypeGrid::GetCellEditor(int, int column) {
  // Only the name is typed; every other column picks from a list that FillCellCombo fills.
  return column == 0 ? controls::kTextEditor : controls::kComboEditor;
}

void RGCreatureTypeGrid::FillCellCombo(controls::RGListCombo& combo, int, int column) {
  combo.ClearList();
  auto add = [&combo](const auto& names) {
    for (std::string_view name : names) combo.AddString(std::string(name));
  };
  switch (column) {
    case 1: add(kBaseAttackProgressionNames); break;
    case 2: add(kHitDieNames); break;
    case 3:
    case 4:
    case 5:
      combo.AddString("Bad");
      combo.AddString("Good");
      break;
    case 6: add(kSkillPointFormulaNames); break;
    case 7: add(kFeatFormulaNames); break;
    default: break;
  }
}

int RGCreatureTypeGrid::RowToIndex(int row) {
  RGCreatureTypes* types = ConfiguredTypes();
  // Looks the type up by the name in column 0, because once sorted a row's position no longer
  // equals its table index; returns -1 without a configuration.
  return types ? types->FindByName(List()->GetCellText(row, 0)) : -1;
}

void RGCreatureTypeGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  RGCreatureTypes* types = ConfiguredTypes();
  const int row = info.item.iItem;
  if (!types || row < 0 || row >= List()->RowCount()) return;
  // Unsorted rows are in table order, so the row number is the index; sorted rows are found
  // through their name.
  const int index = List()->SortColumn >= 0 ? RowToIndex(row) : row;
  RGCreatureType* type = types->At(index);
  const int column = info.item.iSubItem;
  if (!type || !info.item.pszText) return;
  // A new name is cut to kNameWidth before the check; a refused name puts the old one back in the
  // cell and nothing is changed.
  if (column == 0 && TellNameRefused(RefuseRecordName(*gConfigData, *type,
                                                      std::string(info.item.pszText).substr(0, RGCreatureType::kNameWidth)),
                                     type->name)) {
    List()->SetCellText(0, row, type->name);
    return;
  }
  // Lives until the function returns, so it spans every field write below.
  const WatchedEdit edit(this, *type);
  const std::string text = info.item.pszText;
  bool shown = true;
  switch (column) {
    case 0: type->name = text.substr(0, RGCreatureType::kNameWidth); break;
    case 1:
      // An empty choice leaves the progression as it was, while the hit die and the saves take
      // even empty text.
      if (!text.empty()) type->baseAttack = FindBaseAttackProgression(text);
      break;
    case 2: type->hitDie = HitDieFromText(text); break;
    case 3: type->goodFort = GoodSaveFromText(text); break;
    case 4: type->goodRef = GoodSaveFromText(text); break;
    case 5: type->goodWill = GoodSaveFromText(text); break;
    case 6:
      if (!text.empty()) type->skillFormula = FindSkillPointsFormula(text);
      break;
    case 7:
      if (!text.empty()) type->featFormula = FindFeatFormula(text);
      break;
    default: shown = false; break;
  }
  // The name cell shows the name as cut; other cells show the text as chosen.
  if (shown) List()->SetCellText(column, row, column == 0 ? type->name : text);
}
