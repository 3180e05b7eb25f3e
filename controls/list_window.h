#pragma once
// The report-style list inside every grid. A click into the row already selected
// opens the editor the grid asks for over the clicked cell, or activates the cell;
// a click into another row only moves the selection. From the keyboard, Left and
// Right choose the cell of the row and Return acts on it as that click does;
// Delete gives the grid's Remove command and the Menu key its popup menu.
#include <QPointer>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls/grid_messages.h"
#include "controls/list_editors.h"
#include "platform/qt/response_table.h"

namespace controls {

class RGGridControl;

class RGListWindow : public QTreeWidget, public platform::qt::CommandTarget {
  Q_OBJECT

 public:
  explicit RGListWindow(RGGridControl* grid);
  ~RGListWindow() override;

  int Id() const { return kGridListId; }
  RGGridControl* Grid() const;

  // The given style replaces the whole extended style.
  void SetExtendedStyle(unsigned style);
  unsigned ExtendedStyle() const { return extendedStyle_; }

  // Columns and rows.
  void InsertColumn(int column, const std::string& title, int width);
  // Widens the column (never narrows it) so its title and `sample`, the widest
  // text it usually holds, show whole in this window's fonts.
  void WidenColumnToFit(int column, const std::string& sample = {});
  int ColumnCount() const { return columnCount(); }
  int ColumnWidth(int column) const { return columnWidth(column); }
  // Appends a row with the first column's text; its row number.
  int AddRow(const std::string& text, LPARAM itemData = 0);
  int RowCount() const { return topLevelItemCount(); }
  void DeleteAllItems() { clear(); }
  // Keeps the first `count` rows as they are, removing the rows after them or
  // appending empty ones, so that a refill redraws only the rows it changes.
  void SetRowCount(int count);
  // At most 127 characters are kept. True when the cell's text changed.
  bool SetCellText(int column, int row, const std::string& text);
  std::string GetCellText(int row, int column) const;
  LPARAM GetItemData(int row) const;
  void SetItemData(int row, LPARAM data);

  // The first selected row, or -1.
  int GetSelectedRow() const;
  // Every selected row, top to bottom.
  std::vector<int> GetSelectedRows() const;
  void SelectRow(int row);
  // Lets Ctrl and Shift clicks select several rows (one row at a time by default).
  void SetMultipleSelection(bool on);
  void SelectLastRow() { SelectRow(RowCount() - 1); }
  // Row under a point of the list's viewport, or -1; the column too when asked.
  int HitTestCell(const QPoint& point, int* column) const;
  // The cell's rectangle in viewport coordinates.
  QRect CellRect(int row, int column) const;

  // The editors; null when the cell's kind is not the one the operation opens.
  RGListCombo* OpenComboEditor(int row, int column, bool sorted);
  RGListText* OpenTextEditor(int row, int column);
  RGListSpinner* OpenSpinEditor(int row, int column);

  // Orders the rows by their item data, stably; `less` answers whether the first
  // row belongs before the second. Rows keep their cells, data and selection.
  void SortRows(const std::function<bool(LPARAM, LPARAM)>& less);

  int SortColumn = -1;
  // SortRows, remembering the column sorted by.
  void SortItems(int column, const std::function<bool(LPARAM, LPARAM)>& less);
  RGListCombo* ComboEditor() const { return combo_; }
  bool ComboSelectionEnded() const { return comboSelectionEnded_; }

  // Return: the current cell, as a click into the selected row; false without one.
  bool ActivateCurrentCell();
  // The cell's editor opened, or the cell activated when it has none.
  void OpenCellEditor(int row, int column);
  // Tells the grid of a right click at a point of the viewport.
  void SendRightClick(const QPoint& point);

  // Drop-down events, as its notifications arrive.
  void ComboCloseUp();
  void ComboSelEndOk() { comboSelectionEnded_ = true; }
  // Ends the open drop-down's edit and closes it.
  void CloseComboEditor();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void focusInEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  bool PrepareEditor(int row, int column, int kindWanted, int kindAlso, QRect& cell);
  void SendCellActivate(int row, int column);
  void Notify(int code, int row, int column);

  unsigned extendedStyle_ = 0;
  QPointer<RGListCombo> combo_;
  bool comboSelectionEnded_ = false;
};

}  // namespace controls
