/*
 * Shows a character's custom points in a list grid, with a name column, a total column and one
 * column per level slot, filled from the points collection set on the grid. Each row keeps its
 * point's address as its data, so lookups, editing and sorting go through the record rather than
 * the row's text. Only level columns of points whose definition allows adjusting by hand get a
 * spin editor. A finished edit writes the level value back, refreshes the row's total and marks
 * the page changed when the value moved. Column clicks reorder the rows by that column's name or
 * number.
 */
#include "charwindow/char_point_grid.h"

#include <string>

#include "chargen/character_points.h"
#include "chargen/custom_points.h"
#include "character/character.h"
#include "charwindow/character_page.h"
#include "controls/list_editors.h"
#include "controls/record_rows.h"
#include "platform/case_fold.h"
#include "rules/text_utils.h"

using namespace controls;

namespace {

constexpr int kCharPointNameColumn = 0;
constexpr int kCharPointTotalColumn = 1;

// The value a column shows of a point: the total, or one level's value.
int CharPointColumnValue(const RGCharacterPoint& point, int column) {
  // The total column asks for level -1; a level column asks for its offset from the first level
  // column, so column 2 reads level 0 and column 5 reads level 3.
  return point.GetValue(column == kCharPointTotalColumn ? -1 : column - RGCharPointGrid::kFirstLevelColumn);
}

}  // namespace

RGCharPointGrid::RGCharPointGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : RGGridControl(parent, id, x, y, w, h) {}

void RGCharPointGrid::SetupWindow() {
  List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  List()->InsertColumn(kCharPointNameColumn, "Point", 200);
  List()->InsertColumn(kCharPointTotalColumn, "Total", 75);
  // Titles count from 1 while GetValue counts levels from 0, so the column titled 1 shows level 0.
  for (int level = 0; level < RGCharacterPoint::kLevels; ++level)
    List()->InsertColumn(kFirstLevelColumn + level, LevelColumnTitle(level + 1), 50);
  SetTooltip("Points posessed by this character.");
}

void RGCharPointGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  // Without a points collection the list stays empty.
  if (!points_) return;
  for (RGCharacterPoint& point : points_->Items) {
    // A point the rules switch off is no value of the character, as on the sheet.
    if (!point.IsActive(points_->Owner)) continue;
    // The address stored here is what PointOfRow and RowToIndex resolve back to this exact point.
    const int row = List()->AddRow(point.Name, reinterpret_cast<LPARAM>(&point));
    List()->SetCellText(kCharPointTotalColumn, row, std::to_string(point.GetValue(-1)));
    for (int level = 0; level < RGCharacterPoint::kLevels; ++level)
      List()->SetCellText(kFirstLevelColumn + level, row, std::to_string(point.GetValue(level)));
  }
}

// A row reaches the very point it shows (two points may share a name or an abbreviation).
int RGCharPointGrid::RowToIndex(int row) { return points_ ? controls::RecordIndexOfRow(*List(), points_->Items, row) : -1; }

RGCharacterPoint* RGCharPointGrid::PointOfRow(int row) const {
  return points_ ? controls::RecordOfRow(*List(), points_->Items, row) : nullptr;
}

int RGCharPointGrid::GetCellEditor(int row, int column) {
  const RGCharacterPoint* point = PointOfRow(row);
  // The name and total columns, and rows with no point, never open an editor.
  if (!point || column < kFirstLevelColumn || column >= kFirstLevelColumn + RGCharacterPoint::kLevels)
    return kNoEditor;
  const RGCustomPoint* definition = point->GetDefinition();
  // A point with no definition is treated like one without the user-adjust flag.
  return definition && definition->Has(RGCustomPoint::kUserAdjust) ? kSpinEditor : kNoEditor;
}

void RGCharPointGrid::InitCellSpinner(RGListSpinner& spinner, int row, int column) {
  const RGCharacterPoint* point = PointOfRow(row);
  const RGCustomPoint* definition = point ? point->GetDefinition() : nullptr;
  if (!definition) return;
  // The spinner is bounded by the definition's limits and starts at the level's current value, for
  // example column 3 starts at level 1.
  spinner.SetRange(definition->Minimum, definition->Maximum);
  spinner.SetValue(point->GetValue(column - kFirstLevelColumn));
}

void RGCharPointGrid::EvEndLabelEdit(const NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  const int column = info.item.iSubItem;
  RGCharacterPoint* point = PointOfRow(row);
  // A null text means the edit was cancelled; edits on the name or total column are ignored.
  if (!point || !info.item.pszText || column < kFirstLevelColumn) return;
  const std::string text = info.item.pszText;
  const int level = column - kFirstLevelColumn;
  const int was = point->GetValue(level);
  // Cleared text stores 0, otherwise the number read from the start of the text; if the point
  // refuses the value, neither cell changes.
  if (!point->SetLevelValue(level, text.empty() ? 0 : LeadingNumber(text))) return;
  // The cell shows the text as typed, not the stored number, with an empty entry shown as "0".
  List()->SetCellText(column, row, text.empty() ? "0" : text);
  List()->SetCellText(kCharPointTotalColumn, row, std::to_string(point->GetValue(-1)));
  // The point is the character's: its window asks to save it.
  if (point->GetValue(level) != was)
    if (auto* page = dynamic_cast<RGPage*>(parentWidget())) page->MarkChanged();
}

// The direction flips on every click, even when a different column is clicked than last time.
void RGCharPointGrid::EvColumnClick(const NMLISTVIEW& info) { SortByColumn(info.iSubItem, !sortAscending_); }

void RGCharPointGrid::SortByColumn(int column, bool ascending) {
  // Negative columns and columns past the last level leave the sort state and the rows untouched.
  if (!points_ || column < 0 || column >= kFirstLevelColumn + RGCharacterPoint::kLevels) return;
  sortAscending_ = ascending;
  List()->SortColumn = column;
  SortRowsByRecords(
      *List(), points_->Items,
      [column](const RGCharacterPoint& a, const RGCharacterPoint& b) {
        if (column == kCharPointNameColumn) return platform::CompareNoCase(a.Name, b.Name);
        const int x = CharPointColumnValue(a, column);
        const int y = CharPointColumnValue(b, column);
        // Larger values compare as smaller, so with values 5 and 3 the result is -1 and 5 comes
        // first when ascending.
        return x > y ? -1 : (x < y ? 1 : 0);
      },
      ascending);
}
