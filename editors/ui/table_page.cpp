/*
 * Random-table page and its grid. RGTablePage binds one table and hands it to RGTableGrid, which
 * shows each entry as a range and a result. The grid's pop-up commands are handled by the page,
 * which adds or removes entries, recomputes the starts and refills the grid. Four spinners store
 * the dice numbers on each change and refresh every range. The name field renames the table and
 * its tree item, and Roll writes a chosen count of rolls to a rich-text file that is then opened.
 */
#include "editors/ui/table_page.h"

#include <QPainter>
#include <QResizeEvent>
#include <cstdlib>
#include <optional>
#include <string>

#include "controls/buttons.h"
#include "controls/command_menu.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/list_editors.h"
#include "controls/spinners.h"
#include "campaign/ui/selected_item_label.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "generators/random_tables.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/rtf.h"
#include "rules/selection_pickers.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"

namespace {

// Column 0 shows an entry's range and edits its Weight; column 1 holds its result text.
enum TableColumn : int { kRangeColumn, kResultColumn };

}  // namespace

// ---- The grid ----

RGTableGrid::RGTableGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  // The menu commands are appended with the parent passed along; RGTablePage registers handlers
  // for both ids.
  controls::AppendCommand(PopupMenu(), kAddRollCommand, "Add new roll", parent);
  controls::AppendCommand(PopupMenu(), kRemoveRollCommand, "Remove selected roll", parent);
  SetRemoveCommand(kRemoveRollCommand);
}

void RGTableGrid::SetupWindow() {
  List()->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  List()->InsertColumn(kRangeColumn, "Roll", 75);
  List()->InsertColumn(kResultColumn, "Result", 600);
  SetTooltip("Edit the table here.");
}

void RGTableGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  if (!table_) return;
  for (int i = 0; i < static_cast<int>(table_->Rolls.size()); ++i) {
    const RGTableRoll& roll = table_->Rolls[static_cast<std::size_t>(i)];
    const int row = List()->AddRow(roll.RangeText(), i);
    List()->SetCellText(kResultColumn, row, roll.Result);
  }
}

void RGTableGrid::RefreshRanges(int position) {
  if (!table_) return;
  // Rows from the position on are rewritten, bounded by both the entries and the rows present. A
  // negative position starts at row 0.
  table_->RecomputeStarts(position);
  for (int i = std::max(position, 0); i < static_cast<int>(table_->Rolls.size()) && i < List()->RowCount(); ++i)
    List()->SetCellText(kRangeColumn, i, table_->Rolls[static_cast<std::size_t>(i)].RangeText());
}

int RGTableGrid::GetCellEditor(int, int column) {
  // Every column other than the result column, which means the range column, edits with a spinner.
  return column == kResultColumn ? controls::kTextEditor : controls::kSpinEditor;
}

void RGTableGrid::InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) {
  if (!table_ || column != kRangeColumn || row < 0 || row >= static_cast<int>(table_->Rolls.size())) return;
  // The spinner edits the entry's weight, from 0 to 100, not the range text shown in the cell.
  spinner.SetRange(0, 100);
  spinner.SetValue(table_->Rolls[static_cast<std::size_t>(row)].Weight);
}

void RGTableGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  if (!table_ || !info.item.pszText || row < 0 || row >= static_cast<int>(table_->Rolls.size())) return;
  RGTableRoll& roll = table_->Rolls[static_cast<std::size_t>(row)];
  // Both fields are watched, whichever column was edited.
  const WatchedEdit edit(this, roll.Weight, roll.Result);
  const std::string text = info.item.pszText;
  if (info.item.iSubItem == kRangeColumn) {
    // Widths are held to the spinner's range, also when typed.
    roll.Weight = text.empty() ? 1 : std::clamp(static_cast<int>(std::strtol(text.c_str(), nullptr, 10)), 0, 100000);
    // Only this entry's range and the ranges of later entries change, so the refresh starts at
    // this row.
    RefreshRanges(row);
  } else if (info.item.iSubItem == kResultColumn && !text.empty()) {
    roll.Result = text;
    List()->SetCellText(kResultColumn, row, text);
  }
}

void RGTableGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

// ---- The page ----

RGTablePage::RGTablePage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Table"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 75, 5, 200, 20, 100)),
      grid_(new RGTableGrid(this, -1, 5, 35, 350, 250)),
      rollButton_(new controls::RGTextureButton(this, kRollId, QStringLiteral("Roll"), 15, 290, 65, 29)),
      dice_(new controls::RGNumericSpinner(this, kDiceId, QStringLiteral("Number Of Dice"), 10, 30, 0, 0)),
      sides_(new controls::RGNumericSpinner(this, kSidesId, QStringLiteral("Number Of Sides"), 75, 30, 0, 0)),
      modifier_(new controls::RGNumericSpinner(this, kModifierId, QStringLiteral("Modifier"), 140, 30, 0, 0)),
      start_(new controls::RGNumericSpinner(this, kStartId, QStringLiteral("Modifier"), 250, 30, 0, 0)) {
  // Dice and sides start at 1 and are set quietly, before any table is bound.
  dice_->SetRange(1, 100);
  dice_->SetValueQuiet(1);
  sides_->SetRange(1, 100);
  sides_->SetValueQuiet(1);
  modifier_->SetRange(0, 100);
  start_->SetRange(0, 100);
  auto& r = Responses();
  r.OnMessage(controls::RGM_SPINCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), l);
  });
  r.OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  r.OnCommand(kRollId, [this] { CmRoll(); });
  r.OnCommand(RGTableGrid::kAddRollCommand, [this] { CmAddRoll(); });
  r.OnCommand(RGTableGrid::kRemoveRollCommand, [this] { CmRemoveRoll(); });
  AddTabStop(nameEdit_);
  AddTabStop(rollButton_);
  AddTreeTabStop();
}

controls::RGNumericSpinner* RGTablePage::Spinner(int id) const {
  switch (id) {
    case kDiceId: return dice_;
    case kSidesId: return sides_;
    case kModifierId: return modifier_;
    case kStartId: return start_;
    default: return nullptr;
  }
}

void RGTablePage::SetTable(RGTableClass* table) {
  if (!table) return;
  table_ = table;
  grid_->SetTable(table);
  grid_->FillList();
  // Read all four first: each notification stores its spinner's value back.
  const int dice = table->NumDice;
  const int sides = table->NumSides;
  const int modifier = table->Modifier;
  const int start = table->Start;
  dice_->SetValue(dice, true);
  sides_->SetValue(sides, true);
  modifier_->SetValue(modifier, true);
  start_->SetValue(start, true);
  nameEdit_->SetText(QString::fromStdString(table->Name), false);
  update();
}

platform::qt::LRESULT RGTablePage::EvSpinChanged(int id, platform::qt::LPARAM) {
  if (!table_) return 0;
  controls::RGNumericSpinner* spinner = Spinner(id);
  if (!spinner) return 0;
  // Showing a table stores its four numbers again: only a new number counts.
  const WatchedEdit edit(this, table_->NumDice, table_->NumSides, table_->Modifier, table_->Start);
  // The spinner's own value: the message's low word holds only 16 bits of it.
  const int value = spinner->Value();
  switch (id) {
    case kDiceId: table_->NumDice = value; break;
    case kSidesId: table_->NumSides = value; break;
    case kModifierId: table_->Modifier = value; break;
    case kStartId: table_->Start = value; break;
    default: return 0;
  }
  // Any dice number can move every range, so all rows are refreshed from 0.
  grid_->RefreshRanges(0);
  return 0;
}

platform::qt::LRESULT RGTablePage::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // Only the name field is handled, and only when lParam's high word is nonzero and a table is
  // bound.
  if (controlId != kNameId || (lParam >> 16) == 0 || !table_) return 0;
  const std::string name = nameEdit_->GetText().toStdString();
  // A refused name leaves both the table's name and the tree item unchanged.
  if (RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *table_, name), table_->Name)) return 0;
  MarkPageEdited(*this);
  table_->Name = name;
  RenameSelectedTreeItem(this, table_->Name);
  return 0;
}

void RGTablePage::CmAddRoll() {
  if (!table_) return;
  // A default entry is appended. All starts are then recomputed and the grid is rebuilt, so the
  // new row appears with its range.
  table_->AddRoll(RGTableRoll());
  table_->RecomputeStarts(0);
  grid_->FillList();
  MarkPageEdited(*this);
}

void RGTablePage::CmRemoveRoll() {
  if (!table_) return;
  const int index = grid_->GetSelectedIndex();
  // An index outside the entries, as with no selection, shows a message and changes nothing.
  if (index < 0 || index >= static_cast<int>(table_->Rolls.size())) {
    platform::Ui().MessageBox("No selection", "", platform::MB_OK);
    return;
  }
  table_->Rolls.erase(table_->Rolls.begin() + index);
  // Removing an entry shifts every later start, so the starts are recomputed from the first entry.
  table_->RecomputeStarts(0);
  grid_->FillList();
  MarkPageEdited(*this);
}

void RGTablePage::CmRoll() {
  if (!table_) return;
  if (table_->Rolls.empty()) {
    platform::Ui().MessageBox(
        "Your table does not have enough items for a valid roll\r\nPlease right-click and choose 'Add roll'.\r\n",
        "Not enough rolls", platform::MB_OK);
    return;
  }
  // The count runs from 1 to 50; anything below 1 is treated as cancelled.
  const int count = PickNumber(1, 50, "Number of Rolls");
  if (count < 1) return;
  RGVellumar* app = GetVellumarApp();
  const std::optional<std::string> path =
      ChooseRtfExportFile(app ? app->OpenDialogData().folder : std::string(), "TableRolls.rtf");
  if (!path) return;
  // The folder chosen is remembered for the program's next file dialog.
  if (app) app->OpenDialogData().folder = platform::StoredFolderOf(*path);
  // A failed write stops before the file is opened.
  if (!table_->WriteRollsRtf(*path, count, 1)) return;
  // The written file is opened in the app's client, when both an app and a client exist.
  if (app && app->Client()) app->Client()->OpenRtfFile(*path);
}

void RGTablePage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 13, QStringLiteral("Table Name:"));
  // The "d" and "+" labels sit between the dice, sides and modifier spinners.
  DrawLabel(painter, 62, 40, QStringLiteral("d"));
  DrawLabel(painter, 127, 40, QStringLiteral("+"));
  DrawLabel(painter, 200, 35, QStringLiteral("Start:"));
}

void RGTablePage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  nameEdit_->setGeometry(85, 5, width() - 20, 20);
  // The grid takes the page's width and all of its height except the top 65 and bottom 55 pixels,
  // which leaves room for the roll button below.
  grid_->setGeometry(5, 65, width() - 20, height() - 120);
  rollButton_->setGeometry(5, height() - 50, 65, 30);
}
