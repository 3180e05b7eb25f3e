/*
 * Edits point methods. A drop-down of the configuration's custom points chooses which method of
 * the bound table is shown. The grid lists that method's rows, with a combo for the stat column, a
 * text cell for the other column and spinners for the number columns. Each grid row keeps the
 * address of its RGPointMethod as row data, and FillList runs after every add and remove. Choosing
 * a point whose method is missing adds one to the table.
 */
#include "chargen/ui/method_edit.h"

#include <QResizeEvent>

#include "chargen/custom_points.h"
#include "chargen/method_row_cells.h"
#include "chargen/point_methods.h"
#include "controls/command_menu.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "controls/record_rows.h"
#include "editors/ui/editor_page_support.h"
#include "editors/ui/point_type_question.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

using namespace controls;

namespace {

// Falls back to an empty list when no configuration is loaded, so callers need no null check.
const RGStrings& MethodEditStatNames() {
  static const RGStrings none;
  return gConfigData ? gConfigData->StatNames : none;
}

}  // namespace

RGMethodGrid::RGMethodGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : RGGridControl(parent, id, x, y, w, h) {
  AppendCommand(PopupMenu(), CM_ADDMETHODROW, "Add a method", parent);
  AppendCommand(PopupMenu(), CM_REMOVEMETHODROW, "Remove method", parent);
  SetRemoveCommand(CM_REMOVEMETHODROW);
}

void RGMethodGrid::SetupWindow() {
  List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int column = 0; column < kMethodColumnCount; ++column)
    List()->InsertColumn(column, MethodColumnAt(column).title, MethodColumnAt(column).width);
  SetTooltip("Method for determing a Custom Point.");
}

void RGMethodGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  if (!method_) return;
  const RGStrings& stats = MethodEditStatNames();
  for (RGPointMethod& row : method_->Rows) {
    // The row's address is kept as the row's data, which RowOf and RemoveRow look up to find the
    // record.
    const int line = List()->AddRow(MethodRowCellText(row, 0, stats), reinterpret_cast<LPARAM>(&row));
    for (int column = 1; column < kMethodColumnCount; ++column)
      List()->SetCellText(column, line, MethodRowCellText(row, column, stats));
  }
}

RGPointMethod* RGMethodGrid::RowOf(int row) const {
  return method_ ? controls::RecordOfRow(*List(), method_->Rows, row) : nullptr;
}

void RGMethodGrid::AddRow() {
  // Refuses to add a row while the configuration has no custom points, and shows the message even
  // when no method is bound.
  if (!gConfigData || gConfigData->CustomPoints.Empty()) {
    platform::Ui().MessageBox("Custom Points are not available.\r\nPlease add some.\r\n", "No Custom Points",
                              platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  if (!method_) return;
  // The new row takes RGPointMethod's default values.
  method_->Rows.emplace_back();
  FillList();
  MarkConfigurationEdited(this);
}

void RGMethodGrid::RemoveRow() {
  if (!method_) return;
  // No selection, or a row whose record is not found, gives -1, and nothing is removed.
  const int position = controls::RecordIndexOfRow(*List(), method_->Rows, List()->GetSelectedRow());
  if (position < 0) return;
  method_->Rows.erase(method_->Rows.begin() + position);
  FillList();
  MarkConfigurationEdited(this);
}

int RGMethodGrid::GetCellEditor(int row, int column) {
  if (!RowOf(row)) return kNoEditor;
  // The stat column picks from a list, the other column takes text, and every other column in
  // range gets a spinner.
  if (column == kMethodColStat) return kComboEditor;
  if (column == kMethodColOther) return kTextEditor;
  return column >= 0 && column < kMethodColumnCount ? kSpinEditor : kNoEditor;
}

void RGMethodGrid::FillCellCombo(RGListCombo& combo, int row, int column) {
  const RGPointMethod* line = RowOf(row);
  if (!line || column != kMethodColStat) return;
  combo.ClearList();
  combo.AddString("None");
  for (const std::string& stat : MethodEditStatNames()) combo.AddString(stat);
  // Index 0 is "None", so an Ability of -1 selects it and stat n sits at index n + 1.
  combo.SetSelIndex(line->Ability + 1);
}

void RGMethodGrid::InitCellSpinner(RGListSpinner& spinner, int row, int column) {
  RGPointMethod* line = RowOf(row);
  // MethodRowNumber gives null for columns without a number, and no spinner is set up for them.
  const int* number = line ? MethodRowNumber(*line, column) : nullptr;
  if (!number) return;
  spinner.SetRange(MethodColumnAt(column).low, MethodColumnAt(column).high);
  spinner.SetValue(*number);
}

void RGMethodGrid::EvEndLabelEdit(const NMLVDISPINFO& info) {
  RGPointMethod* line = RowOf(info.item.iItem);
  if (!line) return;
  const WatchedEdit edit(this, *line);
  // A null text is stored as an empty string.
  const char* text = info.item.pszText ? info.item.pszText : "";
  // The cell shows what StoreMethodRowCell returns rather than the typed text.
  List()->SetCellText(info.item.iSubItem, info.item.iItem,
                      StoreMethodRowCell(*line, info.item.iSubItem, text, MethodEditStatNames()));
}

LRESULT RGMethodGrid::EvCellActivate(WPARAM, LPARAM lParam) {
  const int row = CellRow(lParam);
  RGPointMethod* line = RowOf(row);
  if (!line || CellColumn(lParam) != kMethodColOther) return 0;
  // Activating the other column asks for a point type; cancelling leaves the row as it was.
  const std::optional<std::string> chosen = AskPointType(*this);
  if (!chosen) return 0;
  const WatchedEdit edit(this, line->Other);
  line->Other = *chosen;
  List()->SetCellText(kMethodColOther, row, line->Other);
  return 0;
}

void RGMethodGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

RGMethodEdit::RGMethodEdit(QWidget* parent, int id)
    : RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      grid_(new RGMethodGrid(this, kGridId, 0, 0, 300, 200)),
      pointList_(new RGDropDownBox(this, kPointListId, 5, 5, 150)) {
  // Closing the drop-down switches the grid to the chosen point's method.
  pointList_->onCloseUp = [this] { SelectPoint(); };
  Responses().OnCommand(CM_ADDMETHODROW, [this] { grid_->AddRow(); });
  Responses().OnCommand(CM_REMOVEMETHODROW, [this] { grid_->RemoveRow(); });
  AddTabStopWithTip(pointList_, QStringLiteral("Select the custom points you wish to edit."));
  AddTreeTabStop();
}

void RGMethodEdit::SetItem(RGMethods* methods) {
  if (!methods) return;
  methods_ = methods;
  // The drop-down lists the custom points in configuration order, so its index is also the index
  // SelectPoint passes to CustomPoints.At.
  pointList_->clear();
  const RGCustomPoints* points = gConfigData ? &gConfigData->CustomPoints : nullptr;
  if (points)
    for (const RGCustomPoint& point : *points) pointList_->AddString(QString::fromStdString(point.Name));
  pointList_->setCurrentIndex(pointList_->count() > 0 ? 0 : -1);
  // A table with no methods gets one named after the first custom point, pushed straight onto
  // Items.
  if (methods_->Empty() && points && !points->Empty()) {
    RGMethod method;
    method.Name = points->At(0)->Name;
    methods_->Items.push_back(method);
  }
  SelectPoint();
  update();
}

void RGMethodEdit::SelectPoint() {
  const int position = pointList_->currentIndex();
  // The drop-down index is used as the custom point index. An index of -1, or no configuration,
  // leaves the grid as it was.
  const RGCustomPoint* point = gConfigData && position >= 0 ? gConfigData->CustomPoints.At(position) : nullptr;
  if (!methods_ || !point) return;
  int found = methods_->FindByName(point->Name);
  if (found < 0) {
    RGMethod method;
    method.Name = point->Name;
    // After Add the method is looked up again by name. If it still cannot be found, the grid is
    // not changed.
    methods_->Add(method);
    found = methods_->FindByName(point->Name);
    if (found < 0) return;
  }
  // The grid keeps the address of the method inside Items.
  grid_->SetMethod(&methods_->Items[static_cast<std::size_t>(found)]);
  grid_->FillList();
}

void RGMethodEdit::resizeEvent(QResizeEvent* event) {
  RGCampaignControl::resizeEvent(event);
  grid_->setGeometry(5, 50, width() - 20, height() - 60);
  // The list's viewport is repainted at its new size.
  grid_->List()->viewport()->update();
  update();
}
