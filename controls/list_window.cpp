/*
 * Implements a report-style list on QTreeWidget, whose rows are top-level items with each row's
 * data in the first column's user role. Selection changes and header clicks reach the parent grid
 * as WM_NOTIFY messages. Right clicks are sent as WM_RBUTTONDOWN with a packed point, and
 * activations as RGM_CELLACTIVATE. The grid's GetCellEditor chooses a cell's editor; the list
 * places a combo, spinner or text editor over the cell and lets the grid fill it. Only the combo
 * is tracked, in combo_, and comboSelectionEnded_ lets a queued step close it after its selection
 * ends.
 */
#include "controls/list_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "controls/grid_control.h"
#include "controls/list_editors.h"
#include "controls/list_keys.h"
#include "platform/qt/command_router.h"

namespace controls {
namespace {

// Cell texts are cut to this many UTF-16 code units.
constexpr int kCellTextChars = 127;
constexpr int kListDataRole = Qt::UserRole;

QString CutCellText(const std::string& text) {
  QString t = QString::fromStdString(text).left(kCellTextChars);
  // A cut falling between the halves of a surrogate pair drops the lone high half, so the result
  // can be 126 units long.
  if (t.size() == kCellTextChars && t.back().isHighSurrogate()) t.chop(1);
  return t;
}

}  // namespace

RGListWindow::RGListWindow(RGGridControl* grid) : QTreeWidget(grid) {
  setObjectName(QStringLiteral("RGListWindow"));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setColumnCount(0);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  // Headers report clicks, so that grids can sort by a column.
  header()->setSectionsClickable(true);

  // Sends the first selected row, or -1 when the selection became empty.
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { Notify(LVN_ITEMCHANGED, GetSelectedRow(), 0); });
  connect(header(), &QHeaderView::sectionClicked, this, [this](int column) { Notify(LVN_COLUMNCLICK, -1, column); });
  // Forwards the cell-tab request to the grid and returns its answer, or 0 when the parent is not
  // a grid.
  Responses().OnMessage(RGM_CELLTAB, [this](WPARAM, LPARAM cell) {
    return Grid() ? platform::qt::SendMessage(Grid(), RGM_CELLTAB, 0, cell) : 0;
  });
  // Delete is consumed only when a row is selected and the grid's RemoveSelected reports success;
  // otherwise the key goes on.
  GiveListKeys(*this, {.activate = [this] { return ActivateCurrentCell(); },
                       .remove = [this] { return Grid() && GetSelectedRow() >= 0 && Grid()->RemoveSelected(); },
                       .openMenu = [this](const QPoint& point) { SendRightClick(point); }});
}

bool RGListWindow::ActivateCurrentCell() {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return false;
  const int row = current.row();
  // As a click into the selected row: the row first becomes the selected one.
  if (GetSelectedRow() != row) SelectRow(row);
  OpenCellEditor(row, current.column());
  return true;
}

void RGListWindow::OpenCellEditor(int row, int column) {
  RGGridControl* grid = Grid();
  // Outside a grid, every cell counts as having no editor and is simply selected and activated.
  const int kind = grid ? grid->GetCellEditor(row, column) : kNoEditor;
  switch (kind) {
    case kComboEditor:
    case kSortedComboEditor:
      // The previous drop-down is ended and its pointer cleared before combo_ is overwritten.
      CloseComboEditor();
      OpenComboEditor(row, column, kind == kSortedComboEditor);
      break;
    case kSpinEditor:
      OpenSpinEditor(row, column);
      break;
    case kTextEditor:
      OpenTextEditor(row, column);
      break;
    default:
      // The row is selected before the grid hears of the activation.
      SelectRow(row);
      SendCellActivate(row, column);
      break;
  }
}

void RGListWindow::SendRightClick(const QPoint& point) {
  RGGridControl* grid = Grid();
  if (!grid) return;
  // The point in the grid, which holds the list and its viewport.
  const QPoint p = viewport()->mapTo(grid, point);
  // x goes in the low 16 bits and y in the high 16 bits; negative coordinates keep only their low
  // 16 bits.
  const LPARAM packed = static_cast<LPARAM>((static_cast<std::uint32_t>(p.x()) & 0xFFFFu) |
                                            ((static_cast<std::uint32_t>(p.y()) & 0xFFFFu) << 16));
  platform::qt::SendMessage(grid, WM_RBUTTONDOWN, 0, packed);
}

QModelIndex RGListWindow::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Left and Right walk the cells of the row, so that Return reaches each of them.
  const QModelIndex current = currentIndex();
  if ((action == MoveLeft || action == MoveRight) && current.isValid()) {
    const int step = action == MoveLeft ? -1 : 1;
    // Hidden columns are skipped, and at either end the cursor stays in its cell. Example: in
    // column 1 of 3 with column 2 hidden, Right returns column 1.
    for (int column = current.column() + step; column >= 0 && column < columnCount(); column += step)
      if (!isColumnHidden(column)) return current.sibling(current.row(), column);
    return current;
  }
  return QTreeWidget::moveCursor(action, modifiers);
}

RGListWindow::~RGListWindow() = default;

RGGridControl* RGListWindow::Grid() const { return dynamic_cast<RGGridControl*>(parentWidget()); }

void RGListWindow::SetExtendedStyle(unsigned style) {
  extendedStyle_ = style;
  // The focus spans all columns under full-row select; the repaint makes drawRow's gridlines
  // follow the new style at once.
  setAllColumnsShowFocus((style & LVS_EX_FULLROWSELECT) != 0);
  viewport()->update();
}

void RGListWindow::InsertColumn(int column, const std::string& title, int width) {
  int count = columnCount();
  if (column < 0 || column > count) column = count;
  QStringList titles;
  // The titles are rebuilt in full, because setHeaderLabels sets every title at once.
  for (int i = 0; i < count; ++i) titles << headerItem()->text(i);
  titles.insert(column, QString::fromStdString(title));
  setColumnCount(count + 1);
  setHeaderLabels(titles);
  setColumnWidth(column, width);
}

void RGListWindow::WidenColumnToFit(int column, const std::string& sample) {
  if (column < 0 || column >= columnCount()) return;
  // Room for the header's sort marker and the cells' margins on both sides.
  constexpr int kPadding = 16;
  const int title = header()->fontMetrics().horizontalAdvance(headerItem()->text(column));
  const int text = fontMetrics().horizontalAdvance(QString::fromStdString(sample));
  // Only widens. Example: width 80, title 40 px and sample 90 px give max(80, 90 + 16) = 106.
  setColumnWidth(column, std::max(columnWidth(column), std::max(title, text) + kPadding));
}

int RGListWindow::AddRow(const std::string& text, LPARAM itemData) {
  auto* item = new QTreeWidgetItem(this);
  item->setText(0, CutCellText(text));
  // Stored as a 64-bit integer, where GetItemData and SortRows read it back.
  item->setData(0, kListDataRole, QVariant::fromValue<qlonglong>(itemData));
  return indexOfTopLevelItem(item);
}

void RGListWindow::SetRowCount(int count) {
  count = std::max(count, 0);
  if (count == 0) {
    clear();
    return;
  }
  const int before = topLevelItemCount();
  while (topLevelItemCount() > count) delete takeTopLevelItem(topLevelItemCount() - 1);
  QList<QTreeWidgetItem*> added;
  for (int row = topLevelItemCount(); row < count; ++row) added.append(new QTreeWidgetItem);
  if (!added.isEmpty()) addTopLevelItems(added);
  // Laid out now: a layout still pending when the rows are drawn asks for a second drawing.
  if (topLevelItemCount() != before) executeDelayedItemsLayout();
}

bool RGListWindow::SetCellText(int column, int row, const std::string& text) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (!item || column < 0 || column >= columnCount()) return false;
  const QString cut = CutCellText(text);
  // An unchanged text is not set again, and false tells the caller nothing changed.
  if (item->text(column) == cut) return false;
  item->setText(column, cut);
  return true;
}

std::string RGListWindow::GetCellText(int row, int column) const {
  QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->text(column).toStdString() : std::string();
}

LPARAM RGListWindow::GetItemData(int row) const {
  QTreeWidgetItem* item = topLevelItem(row);
  return item ? static_cast<LPARAM>(item->data(0, kListDataRole).toLongLong()) : 0;
}

void RGListWindow::SetItemData(int row, LPARAM data) {
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setData(0, kListDataRole, QVariant::fromValue<qlonglong>(data));
}

void RGListWindow::SortItems(int column, const std::function<bool(LPARAM, LPARAM)>& less) {
  SortColumn = column;
  SortRows(less);
}

int RGListWindow::GetSelectedRow() const {
  // Scans in row order, so with several rows selected the topmost wins.
  for (int row = 0; row < topLevelItemCount(); ++row)
    if (topLevelItem(row)->isSelected()) return row;
  return -1;
}

std::vector<int> RGListWindow::GetSelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < topLevelItemCount(); ++row)
    if (topLevelItem(row)->isSelected()) rows.push_back(row);
  return rows;
}

void RGListWindow::SetMultipleSelection(bool on) {
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void RGListWindow::SortRows(const std::function<bool(LPARAM, LPARAM)>& less) {
  // The current and selected items are remembered as pointers, because the loop below takes every
  // item out of the tree.
  QTreeWidgetItem* current = currentItem();
  std::vector<QTreeWidgetItem*> items;
  std::vector<QTreeWidgetItem*> selected;
  while (topLevelItemCount() > 0) {
    QTreeWidgetItem* item = topLevelItem(0);
    if (item->isSelected()) selected.push_back(item);
    items.push_back(takeTopLevelItem(0));
  }
  // The stable sort keeps rows with equal data in their old order. Example: data 3(A), 1, 3(B)
  // with less = a < b gives 1, 3(A), 3(B).
  std::stable_sort(items.begin(), items.end(), [&less](QTreeWidgetItem* a, QTreeWidgetItem* b) {
    return less(static_cast<LPARAM>(a->data(0, kListDataRole).toLongLong()),
                static_cast<LPARAM>(b->data(0, kListDataRole).toLongLong()));
  });
  for (QTreeWidgetItem* item : items) addTopLevelItem(item);
  // NoUpdate restores the current item without touching the selection, which the next loop sets
  // item by item.
  if (current) setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* item : selected) item->setSelected(true);
}

void RGListWindow::SelectRow(int row) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (!item) return;
  // The current cell keeps its column, which the keyboard may have chosen.
  setCurrentItem(item, std::max(currentColumn(), 0));
  item->setSelected(true);
  scrollToItem(item, QAbstractItemView::EnsureVisible);
}

int RGListWindow::HitTestCell(const QPoint& point, int* column) const {
  QModelIndex index = indexAt(point);
  if (!index.isValid()) return -1;
  if (column) *column = index.column();
  return index.row();
}

QRect RGListWindow::CellRect(int row, int column) const {
  QTreeWidgetItem* item = topLevelItem(row);
  return item ? visualRect(indexFromItem(item, column)) : QRect();
}

bool RGListWindow::PrepareEditor(int row, int column, int kindWanted, int kindAlso, QRect& cell) {
  RGGridControl* grid = Grid();
  QTreeWidgetItem* item = topLevelItem(row);
  if (!grid || !item || column < 0 || column >= columnCount()) return false;
  // Scrolled into view before the rectangle is taken, so the editor lands over the visible cell.
  scrollTo(indexFromItem(item, column), QAbstractItemView::EnsureVisible);
  int kind = grid->GetCellEditor(row, column);
  // Two kinds let the combo opener accept sorted and unsorted drop-downs; the other editors pass
  // one kind twice.
  if (kind != kindWanted && kind != kindAlso) return false;
  cell = CellRect(row, column);
  return cell.isValid();
}

RGListCombo* RGListWindow::OpenComboEditor(int row, int column, bool sorted) {
  QRect cell;
  if (!PrepareEditor(row, column, kComboEditor, kSortedComboEditor, cell)) return nullptr;
  auto* combo = new RGListCombo(this, row, column, sorted, GetCellText(row, column));
  // Inset 4 pixels from the cell's left edge, and at least 20 pixels tall even in shorter rows.
  combo->setGeometry(cell.left() + 4, cell.top(), columnWidth(column) - 3, std::max(cell.height(), 20));
  combo->setFont(font());
  Grid()->FillCellCombo(*combo, row, column);
  combo->show();
  combo->setFocus(Qt::OtherFocusReason);
  // Tracked so that a later click, close-up or new drop-down can end this edit; the flag starts
  // false for it.
  combo_ = combo;
  comboSelectionEnded_ = false;
  return combo;
}

RGListText* RGListWindow::OpenTextEditor(int row, int column) {
  QRect cell;
  if (!PrepareEditor(row, column, kTextEditor, kTextEditor, cell)) return nullptr;
  SelectRow(row);
  // Taken again after SelectRow, whose scrolling can move the cell.
  cell = CellRect(row, column);
  int left = cell.left() + 4;
  // Clipped to the viewport's right edge. Example: a cell starting at 246 (left 250) in a 300-wide
  // viewport with a 100-pixel column gives min(97, 50) = 50; the max keeps the width at least 1.
  int width = std::min(columnWidth(column) - 3, viewport()->width() - left);
  auto* edit = new RGListText(this, row, column);
  edit->setGeometry(left, cell.top(), std::max(width, 1), cell.height());
  edit->setFont(font());
  Grid()->InitCellText(*edit, row, column);
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
  return edit;
}

RGListSpinner* RGListWindow::OpenSpinEditor(int row, int column) {
  QRect cell;
  if (!PrepareEditor(row, column, kSpinEditor, kSpinEditor, cell)) return nullptr;
  auto* spin = new RGListSpinner(this, 0, row, column);
  spin->setGeometry(cell.left() + 4, cell.top(), 50, 25);
  spin->setFont(font());
  Grid()->InitCellSpinner(*spin, row, column);
  spin->show();
  spin->setFocus(Qt::OtherFocusReason);
  // What is typed replaces the number shown, as in a text cell.
  spin->selectAll();
  return spin;
}

void RGListWindow::CloseComboEditor() {
  // combo_ is cleared before EndEdit, so a re-entrant call during it finds no open drop-down and
  // returns.
  RGListCombo* combo = combo_;
  if (!combo) return;
  combo_ = nullptr;
  combo->EndEdit();
  combo->hide();
  // Hidden now and deleted once control is back in the event loop, so the object outlives the
  // current call chain.
  combo->deleteLater();
}

void RGListWindow::ComboCloseUp() {
  if (!combo_) return;
  // The edit ends at once; the widget stays until the queued step.
  combo_->EndEdit();
  viewport()->update();
  comboSelectionEnded_ = true;
  // Closed at the list's next repaint.
  QPointer<RGListCombo> combo(combo_);
  // Closes the combo only if it still exists, is still the open one and its selection still counts
  // as ended. A CloseComboEditor or a new drop-down in between leaves the step only clearing the
  // flag.
  QTimer::singleShot(0, this, [this, combo] {
    if (combo && combo_ == combo && comboSelectionEnded_) {
      combo_ = nullptr;
      combo->hide();
      combo->deleteLater();
    }
    comboSelectionEnded_ = false;
  });
}

void RGListWindow::SendCellActivate(int row, int column) {
  if (RGGridControl* grid = Grid())
    platform::qt::SendMessage(grid, RGM_CELLACTIVATE, kGridListId, PackCell(row, column));
}

void RGListWindow::Notify(int code, int row, int column) {
  RGGridControl* grid = Grid();
  if (!grid) return;
  NMLISTVIEW info;
  info.hdr.hwndFrom = this;
  info.hdr.idFrom = kGridListId;
  info.hdr.code = code;
  info.iItem = row;
  info.iSubItem = column;
  platform::qt::SendMessage(grid, WM_NOTIFY, kGridListId, reinterpret_cast<LPARAM>(&info));
}

void RGListWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    QTreeWidget::mousePressEvent(event);
    SendRightClick(event->position().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) {
    QTreeWidget::mousePressEvent(event);
    return;
  }
  // Ctrl and Shift clicks only add to or extend a selection of several rows.
  if (selectionMode() == QAbstractItemView::ExtendedSelection &&
      (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
    CloseComboEditor();
    QTreeWidget::mousePressEvent(event);
    return;
  }
  // The selected row before the press, to tell a click into the already selected row from one that
  // changes the selection.
  int before = GetSelectedRow();
  QTreeWidget::mousePressEvent(event);
  int column = 0;
  int row = HitTestCell(event->position().toPoint(), &column);
  if (row < 0) return;
  // Ctrl and Shift clicks only add to or take from a selection of several rows.
  if (selectionMode() == QAbstractItemView::ExtendedSelection &&
      (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
    return;
  QTreeWidgetItem* item = topLevelItem(row);
  // An editor opens only when the row was selected before the press and is selected and current
  // after it. Example: a first click on row 3 selects it; a second click there opens the cell's
  // editor.
  bool selectedAndFocused = item->isSelected() && currentItem() == item;
  if (!selectedAndFocused || row != before) {
    CloseComboEditor();
    SelectRow(row);
    return;
  }
  OpenCellEditor(row, column);
}

void RGListWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton) return;
  int column = 0;
  int row = HitTestCell(event->position().toPoint(), &column);
  // A double click activates the cell directly, without asking which editor it has.
  if (row >= 0) SendCellActivate(row, column);
}

void RGListWindow::focusInEvent(QFocusEvent* event) {
  QTreeWidget::focusInEvent(event);
  // The edit is ended again if the list regains focus before the queued close has run.
  if (combo_ && comboSelectionEnded_) combo_->EndEdit();
}

// Scrolling or sizing ends an open text or number edit by taking the focus.
void RGListWindow::scrollContentsBy(int dx, int dy) {
  // The open drop-down and widgets inside it keep the focus; only other editors in the viewport
  // lose it.
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != combo_ && viewport()->isAncestorOf(focus) && !(combo_ && combo_->isAncestorOf(focus)))
    setFocus(Qt::OtherFocusReason);
  QTreeWidget::scrollContentsBy(dx, dy);
}

void RGListWindow::resizeEvent(QResizeEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != combo_ && viewport()->isAncestorOf(focus) && !(combo_ && combo_->isAncestorOf(focus)))
    setFocus(Qt::OtherFocusReason);
  QTreeWidget::resizeEvent(event);
}

void RGListWindow::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QTreeWidget::drawRow(painter, option, index);
  // The cell Return acts on, framed while the list has the keyboard.
  const QModelIndex current = currentIndex();
  // Only with several columns, where the current cell differs from the whole row.
  if (hasFocus() && current.isValid() && current.row() == index.row() && columnCount() > 1) {
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
    painter->drawRect(visualRect(current).adjusted(1, 1, -2, -2));
    painter->restore();
  }
  if (!(extendedStyle_ & LVS_EX_GRIDLINES)) return;
  painter->save();
  painter->setPen(QColor(0xC0, 0xC0, 0xC0));
  const QRect& r = option.rect;
  // Starts at minus the header's scroll offset so the lines follow horizontal scrolling. Example:
  // offset 20 with widths 100 and 50 gives lines at x = 79 and 129.
  int x = -header()->offset();
  for (int c = 0; c < columnCount(); ++c) {
    x += columnWidth(c);
    painter->drawLine(x - 1, r.top(), x - 1, r.bottom());
  }
  painter->drawLine(r.left(), r.bottom(), x - 1, r.bottom());
  painter->restore();
}

}  // namespace controls
