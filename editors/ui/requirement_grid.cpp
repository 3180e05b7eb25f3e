/*
 * Shows one bound requirement list in a four-column grid and edits it in place. FillList rebuilds
 * the rows from the list, the Count column is edited through a combo, and the Not? cell toggles
 * negation. Rows can be dragged onto one another to swap them. Mouse events on the list's viewport
 * reach eventFilter, which records a press, starts a drag once the pointer moves far enough, moves
 * the floating row image and drops on release. The list is not owned.
 */
#include "editors/ui/requirement_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <cctype>
#include <cstdlib>
#include <string>

#include "controls/command_menu.h"
#include "controls/control_messages.h"
#include "controls/list_editors.h"
#include "editors/ui/editor_page_support.h"
#include "rules/requirements.h"

namespace {

// The drag image hangs this far above and left of the cursor.
const QPoint kRequirementDragHotSpot(8, 8);

// Counts below 1 read "None": 3 shows "3", and 0 shows "None".
std::string RequirementCountText(int count) { return count >= 1 ? std::to_string(count) : std::string("None"); }

}  // namespace

RGRequirementGrid::RGRequirementGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  // These commands carry the same IDs as the requirement page's Add and Remove buttons, so the
  // menu and the buttons reach the same page handlers.
  controls::AppendCommand(PopupMenu(), kAddCommand, "Add new requirement", this);
  controls::AppendCommand(PopupMenu(), kRemoveCommand, "Remove selected requirement", this);
  SetRemoveCommand(kRemoveCommand);
  // The filter on the viewport is what feeds presses, moves and releases to eventFilter for
  // dragging.
  List()->viewport()->installEventFilter(this);
}

RGRequirementGrid::~RGRequirementGrid() { EndDragImage(); }

void RGRequirementGrid::Bind(CharacterRequirements* list, bool professionDisplay) {
  list_ = list;
  professionDisplay_ = professionDisplay;
}

void RGRequirementGrid::SetupWindow() {
  controls::RGListWindow& list = *List();
  list.SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list.InsertColumn(0, "Type", 125);
  list.InsertColumn(1, "Information", 600);
  list.InsertColumn(kCountColumn, "Count", 50);
  list.InsertColumn(kNotColumn, "Not?", 35);
  // The wide wording is shown last, so that on a page narrower than the four
  // columns Count and Not? stay in sight; the columns keep their numbers.
  list.header()->moveSection(list.header()->visualIndex(1), kNotColumn);
  SetTooltip("Requirements");
}

void RGRequirementGrid::FillList() {
  Create();
  controls::RGListWindow& list = *List();
  // The rows are cleared before the null check, so binding null empties the grid.
  list.DeleteAllItems();
  if (!list_) return;
  for (int i = 0; i < list_->Count(); ++i) {
    const CharacterRequirement& requirement = list_->Items[static_cast<std::size_t>(i)];
    const int row = list.AddRow(RequirementTypeName(requirement.Type), i);
    // In profession display, the count and negation are fixed texts, and GetCellEditor refuses
    // edits on them.
    if (professionDisplay_) {
      list.SetCellText(1, row, ProfessionRequirementText(requirement));
      list.SetCellText(kCountColumn, row, "None");
      list.SetCellText(kNotColumn, row, "");
    } else {
      list.SetCellText(1, row, RequirementInformationText(requirement));
      list.SetCellText(kCountColumn, row, RequirementCountText(requirement.Count));
      list.SetCellText(kNotColumn, row, requirement.Negate ? "Yes" : "No");
    }
  }
}

int RGRequirementGrid::GetCellEditor(int row, int column) {
  if (professionDisplay_ || !list_ || row < 0 || row >= list_->Count()) return controls::kNoEditor;
  return column == kCountColumn ? controls::kComboEditor : controls::kNoEditor;
}

void RGRequirementGrid::FillCellCombo(controls::RGListCombo& combo, int row, int column) {
  if (column != kCountColumn || !list_ || row < 0 || row >= list_->Count()) return;
  combo.ClearList();
  combo.AddString("None");
  // Combo index n holds n, with "None" at 0, so selecting by Count picks the matching entry. Count
  // 5 selects "5", and Count 0 selects "None".
  for (int n = 1; n <= kHighestCount; ++n) combo.AddString(std::to_string(n));
  combo.SetSelIndex(list_->Items[static_cast<std::size_t>(row)].Count);
}

void RGRequirementGrid::EvEndLabelEdit(const controls::NMLVDISPINFO& info) {
  const int row = info.item.iItem;
  if (info.item.iSubItem != kCountColumn || !list_ || row < 0 || row >= list_->Count() || !info.item.pszText) return;
  CharacterRequirement& requirement = list_->Items[static_cast<std::size_t>(row)];
  const WatchedEdit edit(this, requirement.Count);
  const std::string text = info.item.pszText;
  // Only text starting with a digit is parsed. Anything else, such as "None" from the combo,
  // stores 0. Typing "120" stores 70, and "0" stores 0, shown as "None".
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
    // The list offers 1 to 70; a longer typed number is held to the list's end.
    const long number = std::strtol(text.c_str(), nullptr, 10);
    requirement.Count = number > kHighestCount ? kHighestCount : static_cast<int>(number);
    List()->SetCellText(kCountColumn, row, RequirementCountText(requirement.Count));
  } else {
    requirement.Count = 0;
    List()->SetCellText(kCountColumn, row, "None");
  }
}

controls::LRESULT RGRequirementGrid::EvCellActivate(controls::WPARAM, controls::LPARAM lParam) {
  const int row = controls::CellRow(lParam);
  // Returns 1 only when the Not? cell of an existing row was toggled.
  if (controls::CellColumn(lParam) != kNotColumn || !list_ || row < 0 || row >= list_->Count()) return 0;
  CharacterRequirement& requirement = list_->Items[static_cast<std::size_t>(row)];
  requirement.Negate = !requirement.Negate;
  List()->SetCellText(kNotColumn, row, requirement.Negate ? "Yes" : "No");
  Edited();
  return 1;
}

void RGRequirementGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

void RGRequirementGrid::Edited() { MarkConfigurationEdited(this); }

// ---- Dragging ----

void RGRequirementGrid::EvBeginDrag(int row, int column, const QPoint& viewportPoint) {
  // Only the Type and Information cells start a drag.
  if (column > 1 || row < 0) return;
  controls::RGListWindow& list = *List();
  EndDragImage();
  // The image is a grab of the row's first two cells, shown semi-transparent beside the cursor.
  const QRect rowRect = list.CellRect(row, 0).united(list.CellRect(row, 1));
  dragImage_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
  dragImage_->setAttribute(Qt::WA_TransparentForMouseEvents);
  dragImage_->setPixmap(list.viewport()->grab(rowRect));
  dragImage_->setWindowOpacity(0.7);
  dragImage_->move(list.viewport()->mapToGlobal(viewportPoint) - kRequirementDragHotSpot);
  dragImage_->show();
  dragging_ = true;
  sourceRow_ = row;
  targetRow_ = -1;
}

void RGRequirementGrid::EvDragMove(const QPoint& globalPoint) {
  if (!dragging_ || !dragImage_) return;
  dragImage_->move(globalPoint - kRequirementDragHotSpot);
}

bool RGRequirementGrid::IsDropWindow(const QWidget* window) const {
  if (!window) return false;
  const controls::RGListWindow* list = List();
  // The grid, its list and the list's viewport always count as the drop window. Other widgets
  // count by control ID: the grid-list ID, or this grid's own ID unless it is -1.
  if (window == this || window == list || window == list->viewport()) return true;
  const int id = controls::ControlIdOf(window);
  return id == controls::kGridListId || (id == Id() && id != -1);
}

void RGRequirementGrid::EvDrop(const QPoint& globalPoint) {
  if (!dragging_) return;
  dragging_ = false;
  EndDragImage();
  QWidget* under = QApplication::widgetAt(globalPoint);
  controls::RGListWindow& list = *List();
  targetRow_ = list.HitTestCell(list.viewport()->mapFromGlobal(globalPoint), nullptr);
  // The source is taken and reset together, so no later drop can reuse it.
  const int source = std::exchange(sourceRow_, -1);
  if (!IsDropWindow(under) || !list_ || source < 0 || targetRow_ < 0) return;
  // The order is kept in the file: a move is an edit like any other.
  if (list_->Swap(source, targetRow_)) {
    FillList();
    Edited();
  }
}

void RGRequirementGrid::EndDragImage() {
  // QPointer clears itself when the label is destroyed, so repeated calls delete at most once.
  if (dragImage_) delete dragImage_.data();
}

bool RGRequirementGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != List()->viewport()) return controls::RGGridControl::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        pressPoint_ = mouse->position().toPoint();
        pressRow_ = List()->HitTestCell(pressPoint_, &pressColumn_);
      }
      break;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (dragging_) {
        EvDragMove(mouse->globalPosition().toPoint());
        return true;
      }
      if ((mouse->buttons() & Qt::LeftButton) && pressRow_ >= 0 &&
          (mouse->position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        EvBeginDrag(pressRow_, pressColumn_, pressPoint_);
        // Clearing pressRow_ stops a refused drag (a column past Information) from retrying on
        // every move. The move is consumed only if a drag began.
        pressRow_ = -1;
        return dragging_;
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      // A release always ends the press candidate. During a drag, it drops the row and is
      // consumed.
      pressRow_ = -1;
      if (dragging_) {
        EvDrop(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
      }
      break;
    }
    default:
      break;
  }
  return controls::RGGridControl::eventFilter(watched, event);
}
