/*
 * Implements a table control whose list window always fills it, and turns the Windows-style
 * messages that reach it through its response table into calls to virtual handlers that subclasses
 * override. Construction only registers those handlers. Create builds the columns and rows once,
 * whether the page calls it or the first show does. The base grid shows two columns of sample
 * rows, offers no cell editor, and fills a drop-down only for column 1. Helpers read record
 * positions stored as row item data to re-sort rows, and RemoveSelected sends the popup menu's
 * Remove command through the command router.
 */
#include "controls/grid_control.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>
#include <vector>

#include "controls/command_menu.h"
#include "controls/list_editors.h"
#include "platform/qt/command_router.h"
#include "platform/ui_services.h"

namespace controls {

RGGridControl::RGGridControl(QWidget* parent, int id, int x, int y, int width, int height)
    : QWidget(parent), id_(id), list_(new RGListWindow(this)), popup_(this) {
  setObjectName(QStringLiteral("RGGridControl"));
  setProperty("controlId", id);
  setGeometry(x, y, width, height);
  // The list starts at the control's full size; resizeEvent keeps it that way afterwards.
  list_->setGeometry(0, 0, width, height);

  Responses().OnMessage(RGM_CELLACTIVATE, [this](WPARAM w, LPARAM l) { return EvCellActivate(w, l); });
  Responses().OnMessage(RGM_ROWCHANGE, [this](WPARAM w, LPARAM l) { return EvRowChange(w, l); });
  Responses().OnMessage(WM_RBUTTONDOWN, [this](WPARAM, LPARAM l) {
    // Each half of the parameter is read as a signed 16-bit word, so positions left of or above
    // the grid stay negative: l = 0xFFFF0005 gives x 5, y -1.
    auto word = [](LPARAM v, int shift) { return static_cast<int>(static_cast<std::int16_t>((v >> shift) & 0xFFFF)); };
    EvRButtonDown(QPoint(word(l, 0), word(l, 16)));
    return LRESULT{0};
  });
  Responses().OnMessage(WM_NOTIFY, [this](WPARAM w, LPARAM l) -> LRESULT {
    // Only notifications from the grid's own list (id 100) with a record attached are decoded; the
    // code field decides which record type the pointer is cast to.
    if (w != kGridListId || l == 0) return 0;
    const auto* header = reinterpret_cast<const NMHDR*>(l);
    switch (header->code) {
      case LVN_ENDLABELEDIT:
        EvEndLabelEdit(*reinterpret_cast<const NMLVDISPINFO*>(l));
        break;
      case LVN_ITEMCHANGED:
        EvItemChanged(*reinterpret_cast<const NMLISTVIEW*>(l));
        break;
      case LVN_COLUMNCLICK:
        EvColumnClick(*reinterpret_cast<const NMLISTVIEW*>(l));
        break;
      default:
        break;
    }
    return 0;
  });
}

RGGridControl::~RGGridControl() = default;

void RGGridControl::Create() {
  // The flag makes a page's explicit call and the later showEvent build the rows only once;
  // without it the columns and sample rows would be added twice.
  if (created_) return;
  created_ = true;
  SetupWindow();
}

void RGGridControl::showEvent(QShowEvent* event) {
  Create();
  QWidget::showEvent(event);
}

void RGGridControl::SetupWindow() {
  list_->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list_->InsertColumn(0, "Column 1", 100);
  list_->InsertColumn(1, "Column 2", 100);
  // Sample data: rows "Item 0" to "Item 4", each with "Sub Item n" in the second column.
  for (int i = 0; i < 5; ++i) {
    int row = list_->AddRow("Item " + std::to_string(i));
    list_->SetCellText(1, row, "Sub Item " + std::to_string(i));
  }
  SetupTooltip();
}

// Grids have no tool tip text of their own; subclasses give theirs with SetTooltip.
void RGGridControl::SetupTooltip() {}

void RGGridControl::SetTooltip(const std::string& text) { list_->setToolTip(QString::fromStdString(text)); }

void RGGridControl::EvEndLabelEdit(const NMLVDISPINFO& info) {
  // Only edits of column 1 that report text are applied; other columns and edits with a null text
  // pointer are ignored.
  if (info.item.iSubItem != 1 || !info.item.pszText) return;
  platform::Ui().MessageBox(info.item.pszText, "Vellumar", platform::MB_OK);
  list_->SetCellText(info.item.iSubItem, info.item.iItem, info.item.pszText);
}

void RGGridControl::EvItemChanged(const NMLISTVIEW&) {}

// The qualified call keeps the base rule even when a subclass overrides EvCellActivate.
LRESULT RGGridControl::EvRowChange(WPARAM wParam, LPARAM lParam) { return RGGridControl::EvCellActivate(wParam, lParam); }

LRESULT RGGridControl::EvCellActivate(WPARAM wParam, LPARAM lParam) {
  // The column sits in the high word: PackCell(4, 1) is 0x00010004, whose column is 1, so the
  // answer is 1; any other column or sender gives 0.
  return wParam == kGridListId && CellColumn(lParam) == 1 ? 1 : 0;
}

void RGGridControl::FillCellCombo(RGListCombo& combo, int, int column) {
  if (column != 1) return;
  combo.ClearList();
  combo.AddString("Test 1");
  combo.AddString("Test 2");
  combo.AddString("Test 3");
}

// The old text is stored before the field is filled, so a cancelled edit can restore it; selecting
// everything lets typing replace the value.
void RGGridControl::InitCellText(RGListText& edit, int row, int column) {
  std::string text = list_->GetCellText(row, column);
  edit.SetOldText(text);
  edit.setText(QString::fromStdString(text));
  edit.selectAll();
}

// The base grid gives no in-place editor to any cell; subclasses answer one of the CellEditorKind
// values.
int RGGridControl::GetCellEditor(int, int) { return kNoEditor; }

int RGGridControl::GetSelectedIndex() {
  int row = list_->GetSelectedRow();
  if (row < 0) return -1;
  // Once a column sort has been recorded, row order no longer matches data order, so RowToIndex
  // maps it back; unsorted rows are their own index.
  return list_->SortColumn >= 0 ? RowToIndex(row) : row;
}

int RGGridControl::RecordOfRow(int row, int recordCount) const {
  if (row < 0 || row >= list_->RowCount()) return -1;
  const LPARAM record = list_->GetItemData(row);
  return record >= 0 && record < recordCount ? static_cast<int>(record) : -1;
}

void RGGridControl::SortRecordRows(int column, int recordCount, bool ascending,
                                   const std::function<int(int, int)>& compare,
                                   const std::function<void(int record)>& addRow) {
  std::vector<int> order;
  for (int row = 0; row < list_->RowCount(); ++row)
    if (const int record = RecordOfRow(row, recordCount); record >= 0) order.push_back(record);
  // The stable sort keeps equal records in their current row order in both directions, because
  // descending uses compare > 0 rather than reversing the result. With records 2, 0, 1 and a
  // compare by number, ascending re-adds 0, 1, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return ascending ? compare(a, b) < 0 : compare(a, b) > 0; });
  list_->DeleteAllItems();
  for (int record : order) addRow(record);
  list_->SortColumn = column;
}

std::string RGGridControl::GetSelectedCellText(int column) const {
  int row = list_->GetSelectedRow();
  return row < 0 ? std::string() : list_->GetCellText(row, column);
}

void RGGridControl::ShowPopupMenu(const QPoint& globalPos) { PopupRightAligned(popup_, globalPos); }

bool RGGridControl::RemoveSelected() {
  // The menu entry's own road starts at the grid or at its page; from the grid
  // the command reaches both.
  if (removeCommand_ == 0 || !platform::qt::RouteEnabler(this, removeCommand_).enabled) return false;
  // A key answered "no" is still taken: it does nothing else.
  if (!ConfirmKeyRemove()) return true;
  return platform::qt::RouteCommand(this, removeCommand_);
}

void RGGridControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  list_->setGeometry(0, 0, width(), height());
}

std::string LevelColumnTitle(int level) {
  // Appended rather than "L" + number: GCC 12 warns wrongly about the inserting form.
  std::string title = "L";
  // Level 3 gives "L3".
  title += std::to_string(level);
  return title;
}

}  // namespace controls
