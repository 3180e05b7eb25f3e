/*
 * Edits a list generator through a name field and a grid with one row per generator item. The
 * first three columns pick from the configuration's classes, races and professions, and the other
 * six are numbers edited with a spinner. Grid row numbers equal item indexes, because Refresh
 * rebuilds every row in item order after each add or remove. Cell edits write straight into the
 * item. The page routes the grid's popup-menu commands back to the grid's CmAdd and CmRemove.
 */
#include "chargen/ui/list_gen_edit.h"

#include <QResizeEvent>
#include <array>
#include <cctype>
#include <string>

#include "campaign/ui/selected_item_label.h"
#include "chargen/list_generators.h"
#include "controls/command_menu.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/list_editors.h"
#include "editors/professions.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/race_data.h"

namespace {

// The column order of the grid. These values also index kListGenColumns, and kLevel..kBonus bound
// the number columns.
enum ListGenColumn : int { kClass, kRace, kProfession, kLevel, kMale, kChance, kDice, kSides, kBonus };

struct ListGenColumnInfo {
  const char* title;
  int width;
  int low;
  int high;
};
// low and high are the spinner range for the number columns. The text columns keep 0, 0 and never
// get a spinner.
constexpr std::array<ListGenColumnInfo, 9> kListGenColumns = {{
    {"Class", 100, 0, 0},
    {"Race", 100, 0, 0},
    {"Profession", 150, 0, 0},
    {"Level", 60, 1, 20},
    {"% Male", 60, 0, 100},
    {"Chance", 60, 1, 100},
    {"# Dice", 60, 0, 50},
    {"# Sides", 60, 0, 100},
    {"Modify", 60, 0, 100},
}};

// Maps a number column to its field in the item. Text columns give null, which callers use to skip
// them.
int* ListGenNumber(RGListGenItem& row, int column) {
  switch (column) {
    case kLevel: return &row.level;
    case kMale: return &row.sex;
    case kChance: return &row.chance;
    case kDice: return &row.diceCount;
    case kSides: return &row.diceSides;
    case kBonus: return &row.bonus;
    default: return nullptr;
  }
}

// The digits a number cell's text starts with, held in the int range; none when
// it does not start with a digit.
bool ListGenLeadingNumber(const char* text, int& value) {
  if (!text || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  long long v = 0;
  // Once the value reaches one billion, further digits are read but ignored: "12345678901" stops
  // at 1234567890.
  for (const char* p = text; std::isdigit(static_cast<unsigned char>(*p)); ++p)
    if (v < 1000000000) v = v * 10 + (*p - '0');
  value = static_cast<int>(v);
  return true;
}

}  // namespace

// ---- The grid ----

RGListGenGrid::RGListGenGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  // The page registers handlers for these two commands that call CmAdd and CmRemove on this grid.
  controls::AppendCommand(PopupMenu(), kAddCommand, "Add a List Generator item", parent);
  controls::AppendCommand(PopupMenu(), kRemoveCommand, "Remove selected item", parent);
  SetRemoveCommand(kRemoveCommand);
}

void RGListGenGrid::SetupWindow() {
  List()->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  for (int c = 0; c < static_cast<int>(kListGenColumns.size()); ++c)
    List()->InsertColumn(c, kListGenColumns[static_cast<std::size_t>(c)].title,
                         kListGenColumns[static_cast<std::size_t>(c)].width);
}

// A row is its own item index while a generator is set and the row lies within the items. Anything
// else gives -1, which every editing hook checks before touching an item.
int RGListGenGrid::RowToIndex(int row) {
  return generator_ && row >= 0 && row < static_cast<int>(generator_->rows.size()) ? row : -1;
}

// Expects a set generator and a row inside its items. Refresh only calls it with indexes from its
// own loop.
void RGListGenGrid::ShowRow(int row) {
  const RGListGenItem& item = generator_->rows[static_cast<std::size_t>(row)];
  List()->SetCellText(kClass, row, item.className);
  List()->SetCellText(kRace, row, item.race);
  List()->SetCellText(kProfession, row, item.profession);
  for (int c = kLevel; c <= kBonus; ++c)
    List()->SetCellText(c, row, std::to_string(*ListGenNumber(generator_->rows[static_cast<std::size_t>(row)], c)));
}

void RGListGenGrid::Refresh() {
  Create();
  // The list is emptied before the null check, so with no generator the grid shows no rows.
  List()->DeleteAllItems();
  if (!generator_) return;
  for (int i = 0; i < static_cast<int>(generator_->rows.size()); ++i) {
    // The class name fills the first cell when the row is added, and ShowRow then writes every
    // cell, that one included.
    List()->AddRow(generator_->rows[static_cast<std::size_t>(i)].className, i);
    ShowRow(i);
  }
}

int RGListGenGrid::GetCellEditor(int row, int column) {
  if (RowToIndex(row) < 0) return controls::kNoEditor;
  // Columns up to kProfession pick from a sorted list. Every later column gets a spinner, but
  // InitCellSpinner sets no range or value for columns past kBonus.
  return column <= kProfession ? controls::kSortedComboEditor : controls::kSpinEditor;
}

void RGListGenGrid::FillCellCombo(controls::RGListCombo& combo, int row, int column) {
  combo.ClearList();
  // With no configuration loaded, the combo is left empty.
  if (!gConfigData) return;
  TConfigData& config = *gConfigData;
  if (column == kClass) {
    for (int i = 0; i < config.ClassCount(); ++i) combo.AddString(config.ClassAt(i)->Name);
  } else if (column == kRace) {
    // Race and profession offer "Random" first; class has no such choice.
    combo.AddString("Random");
    for (int i = 0; i < config.RaceCount(); ++i) combo.AddString(config.RaceAt(i)->Name);
  } else if (column == kProfession) {
    combo.AddString("Random");
    for (int i = 0; i < config.Professions.Count(); ++i) combo.AddString(config.Professions.At(i)->Name);
  }
  // Preselects the entry matching the cell's current text.
  combo.SelectString(List()->GetCellText(row, column));
}

void RGListGenGrid::InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) {
  const int index = RowToIndex(row);
  if (index < 0 || column < kLevel || column > kBonus) return;
  const ListGenColumnInfo& info = kListGenColumns[static_cast<std::size_t>(column)];
  spinner.SetRange(info.low, info.high);
  spinner.SetValue(*ListGenNumber(generator_->rows[static_cast<std::size_t>(index)], column));
}

void RGListGenGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  const int column = info.item.iSubItem;
  const int index = RowToIndex(row);
  // A null text leaves the item unchanged.
  if (index < 0 || !info.item.pszText) return;
  RGListGenItem& item = generator_->rows[static_cast<std::size_t>(index)];
  const WatchedEdit edit(this, item);
  const std::string text = info.item.pszText;
  if (column <= kProfession) {
    std::string stored = text;
    // An empty text is stored as "Random" for race and "None" for class and profession, and the
    // cell shows the stored value.
    if (stored.empty()) stored = column == kRace ? "Random" : "None";
    (column == kClass ? item.className : column == kRace ? item.race : item.profession) = stored;
    List()->SetCellText(column, row, stored);
  } else if (int* field = ListGenNumber(item, column)) {
    int value = 0;
    // Only the leading digits count: "12abc" stores 12 while the cell keeps the typed text. A
    // level of 0 is stored as 1. Text that does not start with a digit stores 0 (1 for the level),
    // and the cell shows that value. Stored values are not held to the spinner ranges.
    if (ListGenLeadingNumber(info.item.pszText, value)) {
      *field = column == kLevel && value <= 0 ? 1 : value;
      List()->SetCellText(column, row, text);
    } else {
      *field = column == kLevel ? 1 : 0;
      List()->SetCellText(column, row, column == kLevel ? "1" : "0");
    }
  }
}

void RGListGenGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

void RGListGenGrid::CmAdd() {
  if (!generator_) return;
  // The new item takes RGListGenItem's default values. Refresh redraws all rows, and then the
  // configuration is marked edited.
  generator_->rows.emplace_back();
  Refresh();
  MarkConfigurationEdited(this);
}

void RGListGenGrid::CmRemove() {
  if (!generator_) return;
  const int index = RowToIndex(List()->GetSelectedRow());
  // Nothing is removed without a selected row.
  if (index < 0) return;
  // Erasing shifts later items down, and the full Refresh keeps row numbers equal to item indexes.
  generator_->rows.erase(generator_->rows.begin() + index);
  Refresh();
  MarkConfigurationEdited(this);
}

// ---- The page ----

RGListGenEdit::RGListGenEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 155, 5, 180, 20,
                                         kNameLimit)),
      grid_(new RGListGenGrid(this, kGridId, 0, 0, 300, 200)) {
  // Changes from the name field arrive as RGM_EDITCHANGED, with the control id in wParam.
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  Responses().OnCommand(RGListGenGrid::kAddCommand, [this] { grid_->CmAdd(); });
  Responses().OnCommand(RGListGenGrid::kRemoveCommand, [this] { grid_->CmRemove(); });
}

void RGListGenEdit::SetItem(RGListGen* generator) {
  if (!generator) return;
  generator_ = generator;
  nameEdit_->SetText(QString::fromStdString(generator->name), false);
  typedName_.Bind(generator->name);
  grid_->SetGenerator(generator);
  grid_->Refresh();
  update();
}

platform::qt::LRESULT RGListGenEdit::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // Any edit on the page marks it edited, even one from another control or with no generator
  // bound. Only the name field goes on to store a name.
  MarkPageEdited(*this);
  if (controlId != kNameId || !generator_) return 0;
  // At most 1000 characters are taken from the field.
  const std::string typed = nameEdit_->GetText().left(1000).toStdString();
  // NameToStore decides from three things: the typed text, whether lParam equals
  // kEditLeftAfterChange, and whether RefuseRecordName rejects the name. An empty result means
  // nothing is stored on this change.
  const std::optional<std::string> name =
      typedName_.NameToStore(*nameEdit_, typed, lParam == controls::kEditLeftAfterChange,
                             RefuseRecordName(*gConfigData, *generator_, typed));
  if (!name) return 0;
  generator_->name = *name;
  // A stored name also marks the configuration changed and renames the selected tree item to
  // match.
  MarkConfigChanged(this);
  RenameSelectedTreeItem(this, generator_->name);
  return 0;
}

void RGListGenEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  // The grid fills the page below the name field, with margins of 5 on the left and 15 on the
  // right. On a 550 by 300 page it is 530 by 240 at (5, 50).
  grid_->setGeometry(5, 50, width() - 20, height() - 60);
}
