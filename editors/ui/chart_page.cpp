/*
 * Edits one chart as a page: a name field above a grid whose columns and rows are the chart's. The
 * grid stores each list row's chart row index with it, so RowToIndex finds the right chart row
 * after sorting. The page handles the chart commands from the grid's popup menu; each changes the
 * chart, then rebuilds the grid. The grid remembers the column last edited, activated or
 * right-clicked, and the column commands act on that column.
 */
#include "editors/ui/chart_page.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "campaign/ui/selected_item_label.h"
#include "controls/command_menu.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/list_editors.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "editors/spell_chart_rename.h"
#include "editors/ui/editor_page_support.h"
#include "generators/charts.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

constexpr int kChartColumnWidth = 150;
// Only columns of exactly this Type sort on a header click; clicks on other columns are ignored.
constexpr int kSortableColumnType = 1;

}  // namespace

// ---- The grid ----

RGChartGrid::RGChartGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  QMenu& menu = PopupMenu();
  controls::AppendCommand(menu, kAddRowCommand, "Add new row", parent);
  controls::AppendCommand(menu, kRemoveRowCommand, "Remove selected row", parent);
  SetRemoveCommand(kRemoveRowCommand);
  controls::AppendCommand(menu, kAddColumnCommand, "Add new column", parent);
  controls::AppendCommand(menu, kRemoveColumnCommand, "Remove this column", parent);
  controls::AppendCommand(menu, kRenameColumnCommand, "Rename this column", parent);
  // Tab inside a cell editor arrives as RGM_CELLTAB and moves editing to another cell.
  Responses().OnMessage(controls::RGM_CELLTAB, [this](controls::WPARAM, controls::LPARAM cell) { return EvCellTab(cell); });
}

void RGChartGrid::SetupWindow() {
  List()->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  BuildColumns();
  SetTooltip("Edit the chart here.  Use tab to toggle between columns.");
}

// Rebuilds the headers from the chart and clears the rows, so callers follow it with FillList.
// With no chart the grid has no columns at all.
void RGChartGrid::BuildColumns() {
  Create();
  List()->DeleteAllItems();
  List()->setColumnCount(0);
  if (!chart_) return;
  for (int c = 0; c < chart_->ColumnCount(); ++c)
    List()->InsertColumn(c, chart_->Columns[static_cast<std::size_t>(c)].Name, kChartColumnWidth);
}

// Shows chart row `chartRow` as a new list row carrying that index. Columns without a cell in that
// row stay blank, and cells beyond the column count are not shown.
void RGChartGrid::AddRowFor(int chartRow) {
  const RGStrings& cells = chart_->Rows[static_cast<std::size_t>(chartRow)];
  const int row = List()->AddRow(cells.Count() > 0 ? cells[0] : std::string(), chartRow);
  for (int c = 1; c < chart_->ColumnCount() && c < cells.Count(); ++c)
    List()->SetCellText(c, row, cells[static_cast<std::size_t>(c)]);
}

// Filling changes the chart itself: each short row is padded with Empty cells up to the column
// count. A 3-column chart with a 1-cell row gains two Empty cells. Columns are then fitted to
// their contents.
void RGChartGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  if (!chart_) return;
  // A row without columns has nothing to show.
  if (chart_->ColumnCount() == 0) return;
  for (int r = 0; r < chart_->RowCount(); ++r) {
    while (chart_->Rows[static_cast<std::size_t>(r)].Count() < chart_->ColumnCount()) chart_->AppendCell(r, "Empty");
    AddRowFor(r);
  }
  for (int c = 0; c < List()->ColumnCount(); ++c) List()->resizeColumnToContents(c);
}

// Falls back to the list row itself when no stored index is found. That only holds while rows
// stand in chart order, as FillList adds them.
int RGChartGrid::RowToIndex(int row) {
  if (!chart_ || row < 0 || row >= List()->RowCount()) return -1;
  const int index = RecordOfRow(row, chart_->RowCount());
  return index >= 0 ? index : row;
}

int RGChartGrid::GetCellEditor(int row, int column) {
  // Records the column, so the column commands know where editing happened last.
  currentColumn_ = column;
  return RowToIndex(row) >= 0 ? controls::kTextEditor : controls::kNoEditor;
}

controls::LRESULT RGChartGrid::EvCellActivate(controls::WPARAM, controls::LPARAM lParam) {
  currentColumn_ = controls::CellColumn(lParam);
  return 0;
}

// Stores an edited cell. In a spell chart's name column the new name is checked first, and a
// refusal puts the old text back. Otherwise the classes' spell lists are renamed before SetCell is
// tried.
void RGChartGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  const int column = info.item.iSubItem;
  const int chartRow = RowToIndex(row);
  if (chartRow < 0 || !info.item.pszText) return;
  const std::string text = info.item.pszText;
  const std::string* old = chart_->GetCell(chartRow, column);
  // A spell is known by its name: two spells of a chart may not share one.
  if (column == 0 && chart_->SpellChart && old && TellNameRefused(RefuseSpellName(*chart_, chartRow, text), *old)) {
    List()->SetCellText(column, row, *old);
    return;
  }
  if (column == 0 && chart_->SpellChart && old && gConfigData) RenameSpellInClasses(*gConfigData, *old, text);
  if (!chart_->SetCell(chartRow, column, text)) return;
  List()->SetCellText(column, row, text);
  MarkConfigurationEdited(this);
}

// Tab moves the editor one cell to the right and wraps to the first cell of the next row. On the
// last row Tab does nothing, even before its last column.
controls::LRESULT RGChartGrid::EvCellTab(controls::LPARAM cell) {
  const int row = controls::CellRow(cell);
  const int column = controls::CellColumn(cell);
  if (!chart_ || row >= List()->RowCount() - 1) return 0;
  if (column + 1 < List()->ColumnCount()) List()->OpenTextEditor(row, column + 1);
  else List()->OpenTextEditor(row + 1, 0);
  return 0;
}

void RGChartGrid::EvRButtonDown(const QPoint& point) {
  int column = -1;
  // The point is mapped from grid to list-viewport coordinates for the hit test. A click off the
  // cells keeps the previous current column.
  const QPoint inList = List()->viewport()->mapFrom(this, point);
  if (List()->HitTestCell(inList, &column) >= 0) currentColumn_ = column;
  ShowPopupMenu(mapToGlobal(point));
}

void RGChartGrid::EvColumnClick(const controls::NMLISTVIEW& info) { SortByColumn(info.iSubItem); }

// Sorts only columns of the sortable type, and only with a chart shown.
void RGChartGrid::SortByColumn(int column) {
  if (!chart_ || column < 0 || column >= chart_->ColumnCount() ||
      chart_->Columns[static_cast<std::size_t>(column)].Type != kSortableColumnType)
    return;
  // The direction is read before the flip, so each sort goes opposite to the previous one,
  // whichever column that was.
  const bool ascending = descending_;
  descending_ = !ascending;
  // An empty cell comes first when ascending; other cells compare as text without regard to case.
  auto compare = [&](int a, int b) {
    const std::string* x = chart_->GetCell(a, column);
    const std::string* y = chart_->GetCell(b, column);
    const bool xEmpty = !x || x->empty();
    const bool yEmpty = !y || y->empty();
    if (xEmpty || yEmpty) return xEmpty == yEmpty ? 0 : (xEmpty ? -1 : 1);
    return platform::CompareNoCase(*x, *y);
  };
  // Rows are re-added through AddRowFor in sorted order, each keeping its chart row index.
  SortRecordRows(column, chart_->RowCount(), ascending, compare, [this](int chartRow) { AddRowFor(chartRow); });
}

// ---- The page ----

RGChartPage::RGChartPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Chart"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 75, 5, 200, 20, 100)),
      grid_(new RGChartGrid(this, -1, 5, 35, 350, 250)) {
  auto& r = Responses();
  r.OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  r.OnCommand(RGChartGrid::kAddRowCommand, [this] { CmAddRow(); });
  r.OnCommand(RGChartGrid::kRemoveRowCommand, [this] { CmRemoveRow(); });
  r.OnCommand(RGChartGrid::kAddColumnCommand, [this] { CmAddColumn(); });
  r.OnCommand(RGChartGrid::kRemoveColumnCommand, [this] { CmRemoveColumn(); });
  r.OnCommand(RGChartGrid::kRenameColumnCommand, [this] { CmRenameColumn(); });
  AddTabStop(nameEdit_);
  AddTabStop(grid_->List());
  AddTreeTabStop();
}

// A null chart is ignored, and the page keeps the chart it shows. Columns are built before rows,
// since FillList pads rows to the column count.
void RGChartPage::SetChart(RGChart* chart) {
  if (!chart) return;
  chart_ = chart;
  grid_->SetChart(chart);
  nameEdit_->SetText(QString::fromStdString(chart->Name), false);
  grid_->BuildColumns();
  grid_->FillList();
  update();
}

platform::qt::LRESULT RGChartPage::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // Acts only on the name field, only when the high word of lParam is nonzero, and only with a
  // chart shown.
  if (controlId != kNameId || (lParam >> 16) == 0 || !chart_) return 0;
  const std::string name = nameEdit_->GetText().toStdString();
  // A refused name changes nothing further.
  if (RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *chart_, name), chart_->Name)) return 0;
  MarkPageEdited(*this);
  // References follow the rename before the chart takes the new name, since FollowRename is given
  // both the old and the new name.
  FollowRename(ReferredRecordOf(*gConfigData, *chart_), chart_->Name, name);
  chart_->Name = name;
  RenameSelectedTreeItem(this, chart_->Name);
  return 0;
}

void RGChartPage::CmAddRow() {
  if (!chart_) return;
  // The new row is padded with Empty cells by FillList wherever it has fewer cells than columns.
  chart_->AddRow(std::string_view("--"));
  grid_->FillList();
  MarkPageEdited(*this);
}

void RGChartPage::CmRemoveRow() {
  if (!chart_) return;
  // The selected row is mapped through RowToIndex, so a sorted grid removes the chart row that is
  // shown.
  const int index = grid_->RowToIndex(grid_->List()->GetSelectedRow());
  if (index < 0) {
    platform::Ui().MessageBox("No selection", "", platform::MB_OK);
    return;
  }
  chart_->RemoveRow(index);
  grid_->FillList();
  MarkPageEdited(*this);
}

void RGChartPage::CmAddColumn() {
  if (!chart_) return;
  chart_->AddColumn("Column", "--", 0, 0);
  // Headers are rebuilt before rows, so the new column shows at once.
  grid_->BuildColumns();
  grid_->FillList();
  MarkPageEdited(*this);
}

void RGChartPage::CmRemoveColumn() {
  if (!chart_ || chart_->ColumnCount() == 0) return;
  const int column = grid_->CurrentColumn();
  // A current column outside the chart, such as one left over from a wider chart, is passed on as
  // -1.
  chart_->RemoveColumn(column >= 0 && column < chart_->ColumnCount() ? column : -1);
  grid_->BuildColumns();
  grid_->FillList();
  MarkPageEdited(*this);
}

void RGChartPage::CmRenameColumn() {
  if (!chart_) return;
  const int column = grid_->CurrentColumn();
  if (column < 0 || column >= chart_->ColumnCount()) return;
  std::string name;
  // Cancel leaves the column as it was. The name may run to 1023 characters.
  if (!platform::Ui().InputText("Column", "Enter Column Name:", name, 1023)) return;
  // This rename is tracked by WatchedEdit instead of MarkPageEdited.
  const WatchedEdit edit(this, chart_->Columns[static_cast<std::size_t>(column)].Name);
  chart_->Columns[static_cast<std::size_t>(column)].Name = name;
  grid_->BuildColumns();
  grid_->FillList();
}

void RGChartPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  nameEdit_->setGeometry(85, 5, width() - 20, 20);
  // The name field and the grid stretch with the page width, and the grid leaves 120 pixels below
  // it.
  grid_->setGeometry(5, 35, width() - 20, height() - 120);
}
