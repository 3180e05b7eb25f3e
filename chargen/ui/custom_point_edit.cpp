/*
 * Edits the configuration's custom points in a grid with one row per point, and each row carries
 * its point's address. Name through source columns edit as text, min and max edit with a bounded
 * spinner, and activating a cell toggles a flag where the column has one. The page sends the
 * popup's add and remove commands to the grid, which changes the list, marks the configuration,
 * and refills.
 */
#include "chargen/ui/custom_point_edit.h"

#include <QResizeEvent>

#include "chargen/custom_point_cells.h"
#include "chargen/custom_points.h"
#include "controls/command_menu.h"
#include "controls/list_editors.h"
#include "controls/record_rows.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "rules/config_data.h"
#include "rules/messages.h"

using namespace controls;

RGCustomPointGrid::RGCustomPointGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : RGGridControl(parent, id, x, y, w, h) {
  // The commands go to the parent page, whose handlers call AddPoint and RemovePoint.
  AppendCommand(PopupMenu(), CM_ADDCUSTOMPOINT, "Add a custom point", parent);
  AppendCommand(PopupMenu(), CM_REMOVECUSTOMPOINT, "Remove selected point", parent);
  SetRemoveCommand(CM_REMOVECUSTOMPOINT);
}

void RGCustomPointGrid::SetupWindow() {
  List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int column = 0; column < kPointColumnCount; ++column)
    List()->InsertColumn(column, CustomPointColumnAt(column).title, CustomPointColumnAt(column).width);
  SetTooltip("Custom Points Editor");
}

void RGCustomPointGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  if (!points_) return;
  for (RGCustomPoint& point : points_->Items) {
    // The row data is the point's address, which RowToIndex and PointOfRow use to find the point
    // after a sort. AddPoint and RemovePoint refill after every change to Items, so no row keeps
    // an old address.
    const int row = List()->AddRow(CustomPointCellText(point, 0), reinterpret_cast<LPARAM>(&point));
    for (int column = 1; column < kPointColumnCount; ++column)
      List()->SetCellText(column, row, CustomPointCellText(point, column));
  }
}

// A row reaches the very definition it shows, also when two share a name.
int RGCustomPointGrid::RowToIndex(int row) {
  return points_ ? controls::RecordIndexOfRow(*List(), points_->Items, row) : -1;
}

RGCustomPoint* RGCustomPointGrid::PointOfRow(int row) const {
  return points_ ? controls::RecordOfRow(*List(), points_->Items, row) : nullptr;
}

int RGCustomPointGrid::GetCellEditor(int row, int column) {
  if (!PointOfRow(row)) return kNoEditor;
  // Columns from name to source, in the order of the column constants, take text; min and max take
  // the spinner; the other columns change only on activation.
  if (column >= kPointColName && column <= kPointColSource) return kTextEditor;
  if (column == kPointColMin || column == kPointColMax) return kSpinEditor;
  return kNoEditor;
}

void RGCustomPointGrid::InitCellSpinner(RGListSpinner& spinner, int row, int column) {
  const RGCustomPoint* point = PointOfRow(row);
  if (!point || (column != kPointColMin && column != kPointColMax)) return;
  // Both bounds share the range from -kCustomPointBoundLimit to kCustomPointBoundLimit.
  spinner.SetRange(-kCustomPointBoundLimit, kCustomPointBoundLimit);
  spinner.SetValue(column == kPointColMin ? point->Minimum : point->Maximum);
}

void RGCustomPointGrid::EvEndLabelEdit(const NMLVDISPINFO& info) {
  RGCustomPoint* point = PointOfRow(info.item.iItem);
  if (!point || !info.item.pszText) return;
  // A refused name puts the stored name back in the cell and stores nothing; other columns never
  // get a name check.
  if (info.item.iSubItem == kPointColName &&
      TellNameRefused(RefuseRecordName(*gConfigData, *point, info.item.pszText), point->Name)) {
    List()->SetCellText(info.item.iSubItem, info.item.iItem, CustomPointCellText(*point, info.item.iSubItem));
    return;
  }
  const WatchedEdit edit(this, *point);
  // The cell is redrawn only with the text the store returns; when it returns nothing, the cell
  // keeps what was typed.
  if (const auto shown = StoreCustomPointCell(*point, info.item.iSubItem, info.item.pszText))
    List()->SetCellText(info.item.iSubItem, info.item.iItem, *shown);
}

LRESULT RGCustomPointGrid::EvCellActivate(WPARAM, LPARAM lParam) {
  const int row = CellRow(lParam);
  const int column = CellColumn(lParam);
  RGCustomPoint* point = PointOfRow(row);
  // Columns without a flag change nothing and leave the configuration unmarked.
  if (!point || !ToggleCustomPointFlag(*point, column)) return 0;
  MarkConfigurationEdited(this);
  List()->SetCellText(column, row, CustomPointCellText(*point, column));
  List()->viewport()->update();
  return 0;
}

void RGCustomPointGrid::EvColumnClick(const NMLISTVIEW& info) {
  const int column = info.iSubItem;
  if (!points_ || column < 0 || column >= kPointColumnCount) return;
  // Each click flips the direction, even on a new column, so a second click on one column reverses
  // the order.
  sortAscending_ = !sortAscending_;
  List()->SortColumn = column;
  SortRowsByRecords(
      *List(), points_->Items,
      [column](const RGCustomPoint& a, const RGCustomPoint& b) { return CompareCustomPointsBy(a, b, column); },
      sortAscending_);
}

void RGCustomPointGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

void RGCustomPointGrid::AddPoint() {
  if (!points_) return;
  points_->Items.emplace_back();
  MarkConfigurationEdited(this);
  MarkConfigChanged(this);
  FillList();
}

void RGCustomPointGrid::RemovePoint() {
  if (!points_) return;
  // The selected row maps to its own point's index, so the right one of two same-named points
  // goes; with no selection the index is -1 and nothing is removed.
  const int position = RowToIndex(List()->GetSelectedRow());
  if (position < 0) return;
  points_->Items.erase(points_->Items.begin() + position);
  MarkConfigurationEdited(this);
  MarkConfigChanged(this);
  FillList();
}

RGCustomPointEdit::RGCustomPointEdit(QWidget* parent, int id)
    : RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      grid_(new RGCustomPointGrid(this, kGridId, 0, 0, 300, 200)) {
  Responses().OnCommand(CM_ADDCUSTOMPOINT, [this] { grid_->AddPoint(); });
  Responses().OnCommand(CM_REMOVECUSTOMPOINT, [this] { grid_->RemovePoint(); });
  AddTreeTabStop();
}

void RGCustomPointEdit::SetItem(RGCustomPoints* points) {
  // Null leaves the page showing its previous points.
  if (!points) return;
  points_ = points;
  grid_->SetPoints(points);
  grid_->FillList();
  update();
}

void RGCustomPointEdit::resizeEvent(QResizeEvent* event) {
  RGCampaignControl::resizeEvent(event);
  // The grid sits 5 from the left and 50 from the top, leaving 15 at the right and 10 at the
  // bottom.
  grid_->setGeometry(5, 50, width() - 20, height() - 60);
  grid_->List()->viewport()->update();
  update();
}
