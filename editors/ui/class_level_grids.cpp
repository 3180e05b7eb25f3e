/*
 * Backs the two grid controls of a class's level tables. Each grid binds a class through
 * BoundClassRecord, builds its columns in SetupWindow, rebuilds all rows in Fill and rewrites a
 * single column in RefreshColumn. Grid column 0 holds the level label, so grid column c maps to
 * table column c - 1. A left activation or a right click asks for a column to be raised or lowered
 * from that row. Only when that call reports a change is the column redrawn and the configuration
 * marked edited.
 */
#include "editors/ui/class_level_grids.h"

#include <string>

#include "editors/class_level_tables.h"
#include "editors/ui/editor_page_support.h"
#include "rules/config_data.h"

namespace {

// The progression grid shows the base attack and the first three saves.
constexpr int kProgressColumnsFilled = 4;

}  // namespace

bool ClassGridCellAt(controls::RGGridControl& grid, const QPoint& point, int& row, int& column) {
  controls::RGListWindow* list = grid.List();
  // The point is in grid coordinates while the hit test works in the list's viewport, hence the
  // mapFrom.
  row = list->HitTestCell(list->viewport()->mapFrom(&grid, point), &column);
  return row >= 0;
}

// ---- Spells per day and spells known ----

RGSpellLevelGrid::RGSpellLevelGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  setWindowTitle(QStringLiteral("Table to Roll"));
}

void RGSpellLevelGrid::SetupWindow() {
  controls::RGListWindow* list = List();
  list->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list->InsertColumn(0, " ", 20);
  // Column level + 1 holds that spell level; column 0 is left for the class-level label.
  for (int level = 0; level < kSpellLevels; ++level) list->InsertColumn(level + 1, controls::LevelColumnTitle(level), 35);
  SetupTooltip();
  Fill();
}

// Only binds the class; the caller runs Fill to redraw.
void RGSpellLevelGrid::SetClass(class_data* cls, int mode) {
  class_.Bind(gConfigData, cls);
  mode_ = mode;
}

void RGSpellLevelGrid::Fill() {
  Create();
  controls::RGListWindow* list = List();
  list->DeleteAllItems();
  const class_data* cls = BoundClass();
  // With no class bound, the grid is left empty after the clear.
  if (!cls) return;
  for (int r = 0; r < kClassLevels; ++r) {
    // Rows are labelled 1 to kClassLevels, so row r holds class level r + 1.
    const int row = list->AddRow(std::to_string(r + 1));
    for (int c = 1; c <= kSpellLevels; ++c) list->SetCellText(c, row, SpellCellText(SpellTableValue(*cls, mode_, c - 1, r)));
  }
}

void RGSpellLevelGrid::RefreshColumn(int column) {
  const class_data* cls = BoundClass();
  if (!cls || column < 1 || column > kSpellLevels) return;
  // Also bounded by RowCount, so a refresh before Fill writes no rows.
  for (int r = 0; r < kClassLevels && r < List()->RowCount(); ++r)
    List()->SetCellText(column, r, SpellCellText(SpellTableValue(*cls, mode_, column - 1, r)));
}

controls::LRESULT RGSpellLevelGrid::EvCellActivate(controls::WPARAM, controls::LPARAM lParam) {
  const int column = controls::CellColumn(lParam);
  class_data* cls = BoundClass();
  // Column 0 is the label column and takes no edit.
  if (!cls || column == 0) return 0;
  if (RaiseSpellColumn(*cls, mode_, column - 1, controls::CellRow(lParam))) {
    RefreshColumn(column);
    MarkConfigurationEdited(this);
  }
  return 0;
}

void RGSpellLevelGrid::EvRButtonDown(const QPoint& point) {
  int row = -1;
  int column = 0;
  class_data* cls = BoundClass();
  // A click on no cell, or on the label column, does nothing.
  if (!cls || !ClassGridCellAt(*this, point, row, column) || column == 0) return;
  if (LowerSpellColumn(*cls, mode_, column - 1, row)) {
    RefreshColumn(column);
    MarkConfigurationEdited(this);
  }
}

// ---- Base attack and saves ----

RGProgressGrid::RGProgressGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  setWindowTitle(QStringLiteral("Table to Roll"));
}

void RGProgressGrid::SetupWindow() {
  controls::RGListWindow* list = List();
  list->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list->InsertColumn(0, " ", 20);
  list->InsertColumn(1, "BAB", 50);
  // The save columns follow the configuration's save abbreviations. With none, three columns with
  // blank titles keep columns 2 to 4 in place.
  if (gConfigData && !gConfigData->SaveAbbrevs.Empty()) {
    int column = 2;
    for (const std::string& save : gConfigData->SaveAbbrevs) list->InsertColumn(column++, save, 50);
  } else {
    for (int column = 2; column < 5; ++column) list->InsertColumn(column, "", 50);
  }
  SetupTooltip();
  Fill();
}

void RGProgressGrid::SetClass(class_data* cls) { class_.Bind(gConfigData, cls); }

void RGProgressGrid::Fill() {
  Create();
  controls::RGListWindow* list = List();
  list->DeleteAllItems();
  if (!BoundClass()) return;
  for (int r = 0; r < kClassLevels; ++r) list->AddRow(std::to_string(r + 1));
  // Only the base attack and the first three saves are filled, whatever the number of saves.
  for (int column = 1; column <= kProgressColumnsFilled; ++column) RefreshColumn(column);
}

void RGProgressGrid::RefreshColumn(int column) {
  const class_data* cls = BoundClass();
  // A row the class does not hold stays empty.
  if (!cls || column < 1 || column > kProgressColumnsFilled || column - 1 >= cls->ProgressionRowCount()) return;
  // Skips columns the grid was not built with. Example: a single save abbreviation gives columns 0
  // to 2, so column 3 is skipped.
  if (column >= List()->ColumnCount()) return;
  for (int r = 0; r < kClassLevels && r < List()->RowCount(); ++r)
    List()->SetCellText(column, r, std::to_string(cls->ProgressionAt(r, column - 1)));
}

controls::LRESULT RGProgressGrid::EvCellActivate(controls::WPARAM, controls::LPARAM lParam) {
  const int column = controls::CellColumn(lParam);
  class_data* cls = BoundClass();
  // Columns past the four filled ones take no edit.
  if (!cls || column == 0 || column > kProgressColumnsFilled) return 0;
  if (RaiseProgressionColumn(*cls, column - 1, controls::CellRow(lParam))) {
    RefreshColumn(column);
    MarkConfigurationEdited(this);
  }
  return 0;
}

void RGProgressGrid::EvRButtonDown(const QPoint& point) {
  int row = -1;
  int column = 0;
  class_data* cls = BoundClass();
  if (!cls || !ClassGridCellAt(*this, point, row, column) || column == 0 || column > kProgressColumnsFilled) return;
  if (LowerProgressionColumn(*cls, column - 1, row)) {
    RefreshColumn(column);
    MarkConfigurationEdited(this);
  }
}
