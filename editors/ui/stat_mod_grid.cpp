/*
 * Grid of a race's ability modifiers. FillList rebuilds one row per shown ability, holding the
 * configuration's abbreviation and the race's adjustment. Only the modifier column gets a spinner
 * editor. A finished edit is parsed, clamped to kMinModifier..kMaxModifier and stored in the
 * race's StatAdjustments. ShownAbilities bounds the rows, the spinner setup and the edits alike.
 */
#include "editors/ui/stat_mod_grid.h"

#include <algorithm>

#include "controls/list_editors.h"
#include "editors/ui/editor_page_support.h"
#include "rules/config_data.h"
#include "rules/rg_strings.h"

RGStatModGrid::RGStatModGrid(QWidget* parent, int id, int x, int y, int width, int height)
    : controls::RGGridControl(parent, id, x, y, width, height) {}

int RGStatModGrid::ShownAbilities() {
  // A race keeps kMaxAbilities modifiers; abilities past them have no row to edit.
  return gConfigData ? std::min(gConfigData->StatNames.Count(), kMaxAbilities) : 0;
}

void RGStatModGrid::SetupWindow() {
  List()->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  // The ability column is narrower than the modifier column so that "Modifier"
  // shows whole in the grid's 105 pixels.
  List()->InsertColumn(0, "Stat", 40);
  List()->InsertColumn(1, "Modifier", 60);
  SetTooltip("Modifiers for Statistics.");
}

void RGStatModGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  if (!race_) return;
  const RGStrings& abbreviations = gConfigData->StatAbbrevs;
  for (int i = 0; i < ShownAbilities(); ++i) {
    // An ability without an abbreviation gets an empty label instead of reading past the
    // abbreviation list.
    const int row = List()->AddRow(i < abbreviations.Count() ? abbreviations[static_cast<std::size_t>(i)] : "");
    List()->SetCellText(1, row, std::to_string(race_->StatAdjustments[static_cast<std::size_t>(i)]));
  }
}

int RGStatModGrid::GetCellEditor(int row, int column) {
  return row >= 0 && row < ShownAbilities() && column == 1 ? controls::kSpinEditor : controls::kNoEditor;
}

void RGStatModGrid::InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) {
  if (column != 1 || !race_ || row < 0 || row >= ShownAbilities()) return;
  spinner.SetRange(kMinModifier, kMaxModifier);
  spinner.SetValue(race_->StatAdjustments[static_cast<std::size_t>(row)]);
}

void RGStatModGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  if (info.item.iSubItem != 1 || !info.item.pszText || !race_) return;
  int row = info.item.iItem;
  // When the grid is sorted, the shown row is turned back into the ability's index before it is
  // checked and used.
  if (List()->SortColumn >= 0) row = RowToIndex(row);
  if (row < 0 || row >= ShownAbilities()) return;
  RGInt number;
  number.Parse(info.item.pszText);
  // Example: typing 75 stores 50, and typing -80 stores -50.
  const int value = std::clamp(number.Value, kMinModifier, kMaxModifier);
  const WatchedEdit edit(this, race_->StatAdjustments[static_cast<std::size_t>(row)]);
  race_->StatAdjustments[static_cast<std::size_t>(row)] = value;
  // The cell is rewritten with the clamped value, so the grid shows what was stored rather than
  // what was typed.
  List()->SetCellText(1, info.item.iItem, std::to_string(value));
}
