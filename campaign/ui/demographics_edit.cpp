/*
 * Edits one demographics table on a campaign-editor page: a name field, a type drop-down and a
 * grid with one row per entry. The page owns the grid, and SetItem binds both to the table. The
 * grid's popup menu sends its commands to the page, whose responses call back into the grid's Cm
 * methods and whose enablers ask CanRun. Each grid change marks the configuration edited and
 * rebuilds all rows. Copy, cut and paste go through gConfigData's clipboard, either as one entry
 * or as a whole table.
 */
#include "campaign/ui/demographics_edit.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "campaign/ui/selected_item_label.h"
#include "controls/command_menu.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "editors/ui/editor_page_support.h"
#include "generators/demographics.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"

namespace {

// The order matches the InsertColumn calls in SetupWindow, so cell, spinner and sort columns are
// indexed by these values.
enum DemographicsColumn : int { kNameColumn, kWeightColumn, kDiceColumn, kSidesColumn };

// Maps a numeric column to the entry field it edits; the name column and any unknown column give
// null, which callers use to tell text cells from number cells.
int* DemographicNumber(RGDemographic& entry, int column) {
  switch (column) {
    case kWeightColumn: return &entry.Weight;
    case kDiceColumn: return &entry.NumDice;
    case kSidesColumn: return &entry.SizeDice;
    default: return nullptr;
  }
}

// The number a cell's text starts with: blanks and a sign allowed, 0 without digits.
int DemographicCellNumber(const char* text) {
  // strtoll skips leading blanks, takes a sign and stops at the first non-digit, so "  -7x" gives
  // -7 and "abc" gives 0.
  const long long value = std::strtoll(text, nullptr, 10);
  // Values outside int are clamped rather than wrapped: "99999999999" becomes 2147483647.
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

// ---- The grid ----

RGDemographicsGrid::RGDemographicsGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  // Each command goes to the parent page, which routes it back to this grid's Cm method.
  QMenu& menu = PopupMenu();
  controls::AppendCommand(menu, kAddCommand, "Add a new demographic", parent);
  controls::AppendCommand(menu, kRemoveCommand, "Remove selected demographic", parent);
  SetRemoveCommand(kRemoveCommand);
  controls::AppendSeparator(menu);
  controls::AppendCommand(menu, kCopyCommand, "Copy selected demographic", parent);
  controls::AppendCommand(menu, kCutCommand, "Cut selected demographic", parent);
  controls::AppendCommand(menu, kPasteCommand, "Paste copied demographic", parent);
  controls::AppendSeparator(menu);
  controls::AppendCommand(menu, kCopyAllCommand, "Copy all Demographics", parent);
  controls::AppendCommand(menu, kClearAllCommand, "Clear all Demographics", parent);
  // Multiple selection lets Copy and Delete act on several entries, while Cut takes only the row
  // GetSelectedRow reports.
  List()->SetMultipleSelection(true);
}

void RGDemographicsGrid::SetupWindow() {
  auto* list = List();
  list->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list->InsertColumn(kNameColumn, "Name", 200);
  list->InsertColumn(kWeightColumn, "Weight", 75);
  list->InsertColumn(kDiceColumn, "# Dice", 75);
  list->InsertColumn(kSidesColumn, "# Sides", 75);
  SetTooltip("Demographics that apply to generation.");
}

// Without a bound table every row maps to -1, which turns off cell editing and the entry commands.
int RGDemographicsGrid::RowToIndex(int row) { return table_ ? RecordOfRow(row, table_->Count()) : -1; }

void RGDemographicsGrid::AddRowFor(int index) {
  const RGDemographic& entry = table_->Entries[static_cast<std::size_t>(index)];
  // The entry's position is stored with the row, so after a sort each row still finds its own
  // entry even when names repeat.
  const int row = List()->AddRow(entry.Name, index);
  List()->SetCellText(kWeightColumn, row, std::to_string(entry.Weight));
  List()->SetCellText(kDiceColumn, row, std::to_string(entry.NumDice));
  List()->SetCellText(kSidesColumn, row, std::to_string(entry.SizeDice));
}

void RGDemographicsGrid::Refresh() {
  Create();
  // Every row is rebuilt from the table, so after any add, delete or paste the rows follow table
  // order.
  List()->DeleteAllItems();
  if (!table_) return;
  for (int i = 0; i < table_->Count(); ++i) AddRowFor(i);
}

void RGDemographicsGrid::SortByColumn(int column, bool ascending) {
  if (!table_) return;
  const auto& entries = table_->Entries;
  // Names compare without regard to case, heavier weights come first, dice never decide.
  auto compare = [&](int a, int b) {
    const RGDemographic& x = entries[static_cast<std::size_t>(a)];
    const RGDemographic& y = entries[static_cast<std::size_t>(b)];
    if (column == kNameColumn) return platform::CompareNoCase(x.Name, y.Name);
    // A heavier x gives -1, so it ranks first in an ascending sort: weights 50 and 10 compare as
    // -1.
    if (column == kWeightColumn) return x.Weight == y.Weight ? 0 : (x.Weight > y.Weight ? -1 : 1);
    // The dice and sides columns compare every pair as equal.
    return 0;
  };
  // AddRowFor is passed in to add the row of each entry.
  SortRecordRows(column, table_->Count(), ascending, compare, [this](int entry) { AddRowFor(entry); });
  descending_ = !ascending;
}

void RGDemographicsGrid::EvColumnClick(const controls::NMLISTVIEW& info) {
  // The last direction is passed as the new one, so clicks alternate: the first sorts with
  // ascending false and sets descending_, the next sorts ascending.
  SortByColumn(info.iSubItem, descending_);
}

int RGDemographicsGrid::GetCellEditor(int row, int column) {
  // Rows without an entry get no editor; names edit as text, the three numbers with a spinner.
  if (RowToIndex(row) < 0) return controls::kNoEditor;
  return column == kNameColumn ? controls::kTextEditor : controls::kSpinEditor;
}

void RGDemographicsGrid::InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) {
  const int index = RowToIndex(row);
  if (index < 0) return;
  if (int* field = DemographicNumber(table_->Entries[static_cast<std::size_t>(index)], column)) {
    // Weight spins from 0 to 2000, dice count and sides from 0 to 100; the name column has no
    // field and leaves the spinner untouched.
    spinner.SetRange(0, column == kWeightColumn ? 2000 : 100);
    spinner.SetValue(*field);
  }
}

void RGDemographicsGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  const int column = info.item.iSubItem;
  const int index = RowToIndex(row);
  // Null text ends the edit with no change, as does a row with no entry.
  if (index < 0 || !info.item.pszText) return;
  RGDemographic& entry = table_->Entries[static_cast<std::size_t>(index)];
  const WatchedEdit edit(this, entry.Name, entry.Weight, entry.NumDice, entry.SizeDice);
  const std::string text = info.item.pszText;
  if (column == kNameColumn) {
    // An emptied name becomes "None" in both the entry and the cell.
    entry.Name = text.empty() ? std::string("None") : text;
    List()->SetCellText(column, row, entry.Name);
  } else if (int* field = DemographicNumber(entry, column)) {
    *field = text.empty() ? 0 : DemographicCellNumber(text.c_str());
    // An empty number cell stores 0 and shows "0"; other text stores its leading number, so
    // "12abc" stores 12.
    List()->SetCellText(column, row, text.empty() ? std::string("0") : text);
  }
}

void RGDemographicsGrid::EvRButtonDown(const QPoint& point) {
  // Before each showing, the clipboard and clear commands are greyed by CanRun; Add and Remove
  // keep their state.
  for (int command : {kCopyCommand, kCutCommand, kPasteCommand, kCopyAllCommand, kClearAllCommand})
    if (QAction* action = controls::FindCommand(PopupMenu(), command)) action->setEnabled(CanRun(command));
  ShowPopupMenu(mapToGlobal(point));
}

std::vector<int> RGDemographicsGrid::SelectedEntries() {
  std::vector<int> entries;
  for (int row : List()->GetSelectedRows())
    if (const int index = RowToIndex(row); index >= 0) entries.push_back(index);
  return entries;
}

bool RGDemographicsGrid::CanRun(int command) {
  if (!table_) return false;
  switch (command) {
    case kCutCommand:
    case kCopyCommand:
    case kCopyAllCommand:
      // Copy All asks for a selected entry too, like Copy and Cut, although it copies the whole
      // table.
      return RowToIndex(List()->GetSelectedRow()) >= 0;
    case kPasteCommand:
      // Paste needs a clipboard item of either demographics kind; any other kind disables it.
      return gConfigData && gConfigData->ClipboardItem &&
             (gConfigData->ClipboardKind == CLIP_DEMOGRAPHICS_ROW ||
              gConfigData->ClipboardKind == CLIP_DEMOGRAPHICS_TABLE);
    case kClearAllCommand:
      return table_->Count() > 0;
    default:
      // Add and Remove stay enabled whenever a table is bound.
      return true;
  }
}

void RGDemographicsGrid::Changed() {
  // Every table change passes through here: the configuration is marked edited, then the rows are
  // rebuilt.
  MarkConfigurationEdited(this);
  Refresh();
}

void RGDemographicsGrid::CmAdd() {
  if (!table_) return;
  // The new entry is default-constructed and lands at the end, so after the rebuild the last row
  // is selected.
  table_->Entries.emplace_back();
  Changed();
  List()->SelectLastRow();
}

void RGDemographicsGrid::CmDelete() {
  if (!table_) return;
  // Selected entries are marked with weight -1 and removed together, because erasing them one at a
  // time would shift the positions still to be removed.
  for (int index : SelectedEntries()) table_->Entries[static_cast<std::size_t>(index)].Weight = -1;
  table_->RemoveMarked();
  Changed();
}

void RGDemographicsGrid::CmCopy() {
  if (!table_ || !gConfigData) return;
  const std::vector<int> chosen = SelectedEntries();
  if (chosen.empty()) return;
  auto copy = std::make_shared<RGDemographics>();
  // The selected entries are copied into a new table, so Paste appends them all.
  for (int index : chosen) copy->Entries.push_back(table_->Entries[static_cast<std::size_t>(index)]);
  gConfigData->SetClipboard(CLIP_DEMOGRAPHICS_TABLE, copy);
}

void RGDemographicsGrid::CmCut() {
  if (!table_ || !gConfigData) return;
  const int index = RowToIndex(List()->GetSelectedRow());
  if (index < 0) return;
  // Cut stores a copy of the single selected entry as a row item before erasing it from the table.
  gConfigData->SetClipboard(CLIP_DEMOGRAPHICS_ROW,
                            std::make_shared<RGDemographic>(table_->Entries[static_cast<std::size_t>(index)]));
  table_->Entries.erase(table_->Entries.begin() + index);
  Changed();
}

void RGDemographicsGrid::CmPaste() {
  if (!table_ || !gConfigData || !gConfigData->ClipboardItem) return;
  if (gConfigData->ClipboardKind == CLIP_DEMOGRAPHICS_ROW) {
    // A row item is appended as one new entry, and the clipboard keeps its copy, so it can be
    // pasted again.
    table_->Entries.push_back(*static_cast<const RGDemographic*>(gConfigData->ClipboardItem.get()));
  } else if (gConfigData->ClipboardKind == CLIP_DEMOGRAPHICS_TABLE) {
    // A copy first: the clipboard's table may be this very table's copy.
    const RGDemographics pasted = *static_cast<const RGDemographics*>(gConfigData->ClipboardItem.get());
    table_->AppendEntries(pasted);
  } else {
    return;
  }
  Changed();
  // Pasted entries land at the end, so the last pasted one is selected.
  List()->SelectLastRow();
}

void RGDemographicsGrid::CmCopyAll() {
  if (!table_ || !gConfigData) return;
  // Copies the whole table as a table item; pasting it appends its entries.
  gConfigData->SetClipboard(CLIP_DEMOGRAPHICS_TABLE, std::make_shared<RGDemographics>(*table_));
}

void RGDemographicsGrid::CmClearAll() {
  if (!table_) return;
  table_->Entries.clear();
  Changed();
}

// ---- The page ----

RGDemographicsEdit::RGDemographicsEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      grid_(new RGDemographicsGrid(this, -1, 0, 0, 300, 200)),
      typeList_(new controls::RGDropDownBox(this, kTypeId, 5, 35, 150, 50)),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 75, 5, 120, 20, 128)) {
  // The type names are added in order, so a list position equals a table's Type value.
  for (const char* type : kDemographicTypeNames) typeList_->AddString(QString::fromLatin1(type));
  typeList_->onCloseUp = [this] { EvTypeClosed(); };
  auto& r = Responses();
  r.OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  // The grid's menu sends these commands to its parent, and each is handed back to the grid.
  r.OnCommand(RGDemographicsGrid::kAddCommand, [this] { grid_->CmAdd(); });
  r.OnCommand(RGDemographicsGrid::kRemoveCommand, [this] { grid_->CmDelete(); });
  r.OnCommand(RGDemographicsGrid::kCopyCommand, [this] { grid_->CmCopy(); });
  r.OnCommand(RGDemographicsGrid::kCutCommand, [this] { grid_->CmCut(); });
  r.OnCommand(RGDemographicsGrid::kPasteCommand, [this] { grid_->CmPaste(); });
  r.OnCommand(RGDemographicsGrid::kCopyAllCommand, [this] { grid_->CmCopyAll(); });
  r.OnCommand(RGDemographicsGrid::kClearAllCommand, [this] { grid_->CmClearAll(); });
  // These five commands are enabled by the grid's CanRun, just as in its popup.
  for (int command : {RGDemographicsGrid::kCopyCommand, RGDemographicsGrid::kCutCommand,
                      RGDemographicsGrid::kPasteCommand, RGDemographicsGrid::kCopyAllCommand,
                      RGDemographicsGrid::kClearAllCommand})
    r.OnEnable(command, [this, command](platform::qt::CommandEnabler& ce) { ce.Enable(grid_->CanRun(command)); });
  AddTabStop(nameEdit_);
  AddTabStopWithTip(typeList_, QStringLiteral("Type of Demographics Table"));
  AddTreeTabStop();
}

void RGDemographicsEdit::SetItem(RGDemographics* table) {
  if (!table) return;
  table_ = table;
  grid_->SetTable(table);
  grid_->Refresh();
  // A Type outside the list leaves the box with no choice rather than showing a wrong one.
  typeList_->setCurrentIndex(table->Type >= 0 && table->Type < typeList_->count() ? table->Type : -1);
  nameEdit_->SetText(QString::fromStdString(table->Name), false);
  update();
  nameEdit_->Field()->setFocus();
}

platform::qt::LRESULT RGDemographicsEdit::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // Only leaving the field after a change counts, not each keystroke.
  if ((lParam >> 16) == 0 || !table_) return 0;
  // At most 127 characters are kept, one below the field's limit of 128.
  const std::string name = nameEdit_->GetText().left(127).toStdString();
  // A name that RefuseRecordName rejects ends the edit before anything is marked edited.
  if (controlId == kNameId && RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *table_, name), table_->Name))
    return 0;
  MarkConfigurationEdited(this);
  if (controlId == kNameId) {
    // References are renamed while table_->Name still holds the old name, so this must come before
    // the assignment.
    FollowRename(ReferredRecordOf(*gConfigData, *table_), table_->Name, name);
    table_->Name = name;
    RenameSelectedTreeItem(this, table_->Name);
  }
  return 0;
}

void RGDemographicsEdit::EvTypeClosed() {
  if (!table_ || typeList_->currentIndex() < 0) return;
  // An unchosen box leaves Type alone; otherwise Type takes the list position.
  const WatchedEdit edit(this, table_->Type);
  table_->Type = typeList_->currentIndex();
}

void RGDemographicsEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 13, QStringLiteral("Name"));
  DrawLabel(painter, 5, 40, QStringLiteral("Type"));
}

void RGDemographicsEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  // The grid fills the area below the name and type rows, starting 65 pixels from the top.
  grid_->setGeometry(5, 65, width() - 20, height() - 85);
  nameEdit_->setGeometry(75, 5, width() - 85, 20);
  typeList_->setGeometry(75, 35, 150, typeList_->height());
  update();
}
