/*
 * Shows one affects list as a grid of rows and edits the list in place. Each row stores its
 * affect's address as item data, and AffectOfRow and RowToIndex look rows up in the list's
 * records, so a null or -1 answer means the row matches no affect. Additions, cuts and pastes call
 * MarkChanged and then rebuild every row with FillList. Cell edits, picks and removals instead run
 * under a WatchedEdit and redraw only what changed. The popup's commands reach the grid only after
 * RouteCommandsFrom registers them on the owning window.
 */
#include "editors/ui/affects_grid.h"

#include "character/affects.h"
#include "controls/command_menu.h"
#include "controls/frame_window.h"
#include "controls/list_editors.h"
#include "controls/record_rows.h"
#include "editors/affect_cells.h"
#include "editors/affect_clipboard.h"
#include "editors/affect_targets.h"
#include "editors/ui/editor_page_support.h"
#include "editors/ui/point_type_question.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"

using namespace controls;

namespace {

// Bound of the value spinner in both directions, so it runs from -500 to 500.
constexpr int kAffectValueLimit = 500;

}  // namespace

// Menu items take `parent` as their command target, so they act only once that window routes them
// back through RouteCommandsFrom. Multiple selection lets copy and remove act on several rows.
RGAffectsGrid::RGAffectsGrid(QWidget* parent, RGAffects* affects, int id, int x, int y, int w, int h)
    : RGGridControl(parent, id, x, y, w, h), affects_(affects) {
  QMenu& menu = PopupMenu();
  AppendCommand(menu, CM_ADDAFFECT, "Add an affect", parent);
  AppendCommand(menu, CM_REMOVEAFFECT, "Remove selected affect", parent);
  SetRemoveCommand(CM_REMOVEAFFECT);
  AppendSeparator(menu);
  AppendCommand(menu, CM_COPYAFFECTS, "Copy selected affect(s)", parent);
  AppendCommand(menu, CM_PASTEAFFECTS, "Paste copied affect(s)", parent);
  AppendCommand(menu, CM_CUTAFFECT, "Cut selected affect(s)", parent);
  AppendSeparator(menu);
  AppendCommand(menu, CM_COPYALLAFFECTS, "Copy all affects", parent);
  AppendSeparator(menu);
  AppendCommand(menu, CM_UPDATEPICKLIST, "Update pick list for selected affect...", parent);
  List()->SetMultipleSelection(true);
}

// Copy, cut and copy-all are enabled only while a row is selected, and paste only while the
// clipboard holds affects. Add, remove and pick-list update get no enabler here.
void RGAffectsGrid::RouteCommandsFrom(platform::qt::CommandTarget& owner) {
  auto& table = owner.Responses();
  table.OnCommand(CM_ADDAFFECT, [this] { CmAddAffect(); });
  table.OnCommand(CM_REMOVEAFFECT, [this] { CmRemoveAffects(); });
  table.OnCommand(CM_COPYAFFECTS, [this] { CmCopyAffects(); });
  table.OnCommand(CM_PASTEAFFECTS, [this] { CmPasteAffects(); });
  table.OnCommand(CM_CUTAFFECT, [this] { CmCutAffect(); });
  table.OnCommand(CM_COPYALLAFFECTS, [this] { CmCopyAllAffects(); });
  table.OnCommand(CM_UPDATEPICKLIST, [this] { CmUpdatePickList(); });
  auto whileSelected = [this](platform::qt::CommandEnabler& ce) { ce.Enable(CeSelection()); };
  table.OnEnable(CM_COPYAFFECTS, whileSelected);
  table.OnEnable(CM_CUTAFFECT, whileSelected);
  table.OnEnable(CM_COPYALLAFFECTS, whileSelected);
  table.OnEnable(CM_PASTEAFFECTS, [this](platform::qt::CommandEnabler& ce) { ce.Enable(CePaste()); });
}

void RGAffectsGrid::SetupWindow() {
  List()->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  // Columns come from the shared affect column table, so their titles and count match the cells
  // that AffectCellText produces.
  for (int column = 0; column < kAffectColumnCount; ++column)
    List()->InsertColumn(column, AffectColumnAt(column).title, AffectColumnAt(column).width);
  SetTooltip("Affects that apply to characters.");
}

// Create makes sure the control exists, so FillList works before the window is shown. With no list
// the grid is left empty. Rows follow list order, so after a sort the first refill shows the
// records unsorted again.
void RGAffectsGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  if (!affects_) return;
  for (RGAffect& affect : *affects_) {
    const int row = List()->AddRow(AffectCellText(affect, 0), reinterpret_cast<LPARAM>(&affect));
    for (int column = 1; column < kAffectColumnCount; ++column)
      List()->SetCellText(column, row, AffectCellText(affect, column));
  }
}

int RGAffectsGrid::RowToIndex(int row) { return affects_ ? controls::RecordIndexOfRow(*List(), affects_->Items, row) : -1; }

RGAffect* RGAffectsGrid::AffectOfRow(int row) const {
  return affects_ ? controls::RecordOfRow(*List(), affects_->Items, row) : nullptr;
}

// Rows whose affect is not found are skipped, so the result can be shorter than the selection.
std::vector<RGAffect*> RGAffectsGrid::SelectedAffects() const {
  std::vector<RGAffect*> selected;
  for (int row : List()->GetSelectedRows())
    if (RGAffect* affect = AffectOfRow(row)) selected.push_back(affect);
  return selected;
}

void RGAffectsGrid::MarkChanged() { MarkConfigurationEdited(this); }

// A row that shows no affect gets no editor. Stack-as is editable only when the configuration
// defines bonus types, because its combo offers nothing else.
int RGAffectsGrid::GetCellEditor(int row, int column) {
  if (!AffectOfRow(row)) return kNoEditor;
  switch (column) {
    case kAffectColTarget:
      return kTextEditor;
    case kAffectColType:
      return kSortedComboEditor;
    case kAffectColValue:
      return kSpinEditor;
    case kAffectColLevel:
      return kComboEditor;
    case kAffectColStackAs:
      return gConfigData && !gConfigData->BonusTypes.Empty() ? kComboEditor : kNoEditor;
    default:
      return kNoEditor;
  }
}

// Fills the type, level or stack-as combo and preselects the current value.
void RGAffectsGrid::FillCellCombo(RGListCombo& combo, int row, int column) {
  const RGAffect* affect = AffectOfRow(row);
  if (!affect) return;
  combo.ClearList();
  if (column == kAffectColType) {
    for (const std::string& name : AffectTypeChoices()) combo.AddString(name);
    combo.SelectString(AffectCellText(*affect, kAffectColType));
  } else if (column == kAffectColLevel) {
    const auto& levels = AffectLevelChoices();
    for (const std::string& level : levels) combo.AddString(level);
    // A level outside the choice list selects nothing: Level 7 against five choices gives -1
    // rather than an out-of-range entry.
    combo.SetSelIndex(affect->Level >= 0 && affect->Level < static_cast<int>(levels.size()) ? affect->Level : -1);
  } else if (column == kAffectColStackAs && gConfigData) {
    for (const RGStack& stack : gConfigData->BonusTypes) combo.AddString(stack.Name);
    combo.SetSelIndex(gConfigData->BonusTypes.IndexOf(affect->StackAs));
  }
}

void RGAffectsGrid::InitCellSpinner(RGListSpinner& spinner, int row, int column) {
  const RGAffect* affect = AffectOfRow(row);
  // Only the value column has a spinner, and it opens on the affect's current value.
  if (!affect || column != kAffectColValue) return;
  spinner.SetRange(-kAffectValueLimit, kAffectValueLimit);
  spinner.SetValue(affect->Value);
}

void RGAffectsGrid::EvEndLabelEdit(const NMLVDISPINFO& info) {
  // Null text brings no change to the affect or the row.
  if (!info.item.pszText) return;
  const int row = info.item.iItem;
  const int column = info.item.iSubItem;
  RGAffect* affect = AffectOfRow(row);
  if (!affect) return;
  const WatchedEdit edit(this, *affect);
  // The cell shows the text StoreAffectCell returns rather than the typed text. Nullopt means the
  // text was not taken, and the cell keeps its old text.
  const std::optional<std::string> shown = StoreAffectCell(*affect, column, info.item.pszText);
  if (!shown) return;
  List()->SetCellText(column, row, *shown);
  // The explanation cell is refreshed only after a type change, since it is shown from the type.
  if (column == kAffectColType)
    List()->SetCellText(kAffectColExplanation, row, AffectCellText(*affect, kAffectColExplanation));
}

LRESULT RGAffectsGrid::EvCellActivate(WPARAM, LPARAM lParam) {
  const int row = CellRow(lParam);
  const int column = CellColumn(lParam);
  RGAffect* affect = AffectOfRow(row);
  if (!affect) return 0;
  // A pick cancelled leaves the affect as it was and marks nothing.
  const WatchedEdit edit(this, *affect);
  // Target opens the target picker, other asks for a point type, and previous flips FromPrevious.
  // Every other column does nothing.
  switch (column) {
    case kAffectColTarget:
      if (!PickAffectTarget(*affect)) return 0;
      break;
    case kAffectColOther: {
      const std::optional<std::string> chosen = AskPointType(*this);
      if (!chosen) return 0;
      affect->PointType = *chosen;
      break;
    }
    case kAffectColPrevious:
      affect->FromPrevious = !affect->FromPrevious;
      break;
    default:
      return 0;
  }
  List()->SetCellText(column, row, AffectCellText(*affect, column));
  return 0;
}

// One direction flag serves all columns, so clicking column 2 after column 0 sorts column 2
// opposite to column 0's last sort.
void RGAffectsGrid::EvColumnClick(const NMLISTVIEW& info) {
  const int column = info.iSubItem;
  if (column < 0 || column >= kAffectColumnCount) return;
  sortAscending_ = !sortAscending_;
  // The sorted column is recorded even when no list is shown.
  List()->SortColumn = column;
  if (!affects_) return;
  SortRowsByRecords(
      *List(), affects_->Items, [column](const RGAffect& a, const RGAffect& b) { return CompareAffectsBy(a, b, column); },
      sortAscending_);
}

// Before the menu shows, each item's enabled state is asked of the owner's routing by the command
// id held in the action's data. Without a parent widget the items keep their last state.
void RGAffectsGrid::EvRButtonDown(const QPoint& point) {
  QWidget* owner = parentWidget();
  for (QAction* action : PopupMenu().actions())
    if (!action->isSeparator() && owner)
      action->setEnabled(platform::qt::RouteEnabler(owner, action->data().toInt()).enabled);
  ShowPopupMenu(mapToGlobal(point));
}

// A new affect starts as type None stacking as Standard and goes to the end of the list. FillList
// rebuilds in list order, so selecting the last row finds it even after a sort.
void RGAffectsGrid::CmAddAffect() {
  if (!affects_) return;
  RGAffect affect("None");
  affect.StackAs = "Standard";
  affects_->Add(affect);
  MarkChanged();
  FillList();
  List()->SelectLastRow();
}

// Removal takes two steps. Each selected affect is first flagged unset, then RemoveUnset drops the
// flagged records in one pass, so the pointers from SelectedAffects are not disturbed part way
// through.
void RGAffectsGrid::CmRemoveAffects() {
  if (!affects_) return;
  const WatchedEdit edit(this, affects_->Items);
  for (RGAffect* affect : SelectedAffects()) affect->Type = kAffectUnset;
  affects_->RemoveUnset();
  FillList();
}

void RGAffectsGrid::CmCopyAffects() {
  // Nothing is copied without a list shown or a loaded configuration.
  if (!affects_ || !gConfigData) return;
  const std::vector<RGAffect*> selected = SelectedAffects();
  CopyAffectsToClipboard(*gConfigData, std::vector<const RGAffect*>(selected.begin(), selected.end()));
}

void RGAffectsGrid::CmCopyAllAffects() {
  if (affects_ && gConfigData) CopyAllAffectsToClipboard(*gConfigData, *affects_);
}

// Cut takes only the first selected row, even when several are selected. The grid is refilled and
// marked only when the cut succeeds.
void RGAffectsGrid::CmCutAffect() {
  if (!affects_ || !gConfigData) return;
  const std::vector<int> rows = List()->GetSelectedRows();
  if (rows.empty() || !CutAffectToClipboard(*gConfigData, *affects_, RowToIndex(rows.front()))) return;
  FillList();
  MarkChanged();
}

// The last row is selected only after a successful paste.
void RGAffectsGrid::CmPasteAffects() {
  if (!affects_ || !gConfigData || !PasteAffectsFromClipboard(*gConfigData, *affects_)) return;
  FillList();
  MarkChanged();
  List()->SelectLastRow();
}

// Only the first selected row's affect is updated.
void RGAffectsGrid::CmUpdatePickList() {
  const std::vector<int> rows = List()->GetSelectedRows();
  RGAffect* affect = rows.empty() ? nullptr : AffectOfRow(rows.front());
  // A pick list question the program ended (a close from outside) is no edit.
  if (affect && UpdateAffectPickList(*affect) && !QuestionWithdrawn(*this)) MarkChanged();
}

bool RGAffectsGrid::CeSelection() const { return List()->GetSelectedRow() >= 0; }

// Paste is never offered without a loaded configuration.
bool RGAffectsGrid::CePaste() const { return gConfigData && ClipboardHoldsAffects(*gConfigData); }
