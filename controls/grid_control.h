#pragma once
// The base of every table on the pages: a list window filling the control, a popup
// menu, and the operations a subclass overrides to say which cell gets which
// editor, what a drop-down offers and how an edited value is stored.
#include <QMenu>
#include <QWidget>
#include <functional>
#include <string>

#include "controls/grid_messages.h"
#include "controls/list_window.h"
#include "platform/qt/response_table.h"

namespace controls {

class RGGridControl : public QWidget, public platform::qt::CommandTarget {
  Q_OBJECT

 public:
  RGGridControl(QWidget* parent, int id, int x, int y, int width, int height);
  ~RGGridControl() override;

  int Id() const { return id_; }
  RGListWindow* List() const { return list_; }
  QMenu& PopupMenu() { return popup_; }

  // Builds columns and rows once; pages call it after construction (showing does too).
  void Create();

  virtual void SetupWindow();
  virtual void SetupTooltip();
  virtual void SetTooltip(const std::string& text);
  virtual void EvEndLabelEdit(const NMLVDISPINFO& info);
  virtual void EvItemChanged(const NMLISTVIEW& info);
  virtual void EvColumnClick(const NMLISTVIEW&) {}
  virtual LRESULT EvRowChange(WPARAM wParam, LPARAM lParam);
  virtual LRESULT EvCellActivate(WPARAM wParam, LPARAM lParam);
  // A right click in the list, point in the grid's coordinates.
  virtual void EvRButtonDown(const QPoint&) {}
  virtual void FillCellCombo(RGListCombo& combo, int row, int column);
  // Loads the cell's text; it is also what a cancelled edit restores.
  virtual void InitCellText(RGListText& edit, int row, int column);
  virtual void InitCellSpinner(RGListSpinner&, int, int) {}
  virtual int GetCellEditor(int row, int column);
  virtual int RowToIndex(int row) { return row; }

  // Selected row as a data index; -1 for none.
  int GetSelectedIndex();
  // For rows that carry their record's position as item data: that position,
  // -1 for a row or a position out of range (0 to recordCount - 1).
  int RecordOfRow(int row, int recordCount) const;
  // Shows the rows' records again in the order `compare` gives (-1, 0, 1;
  // reversed when not ascending), each through `addRow`, and records the sort column.
  void SortRecordRows(int column, int recordCount, bool ascending, const std::function<int(int, int)>& compare,
                      const std::function<void(int record)>& addRow);
  std::string GetSelectedCellText(int column) const;
  // Shows the popup menu at a global position, right-aligned; its commands go to the page.
  void ShowPopupMenu(const QPoint& globalPos);
  // The command of the popup menu that removes the selected row, which Delete
  // gives too; 0 (the default) for a grid without one.
  void SetRemoveCommand(int id) { removeCommand_ = id; }
  int RemoveCommand() const { return removeCommand_; }
  // Delete: the Remove command, along the road its menu entry takes, when the
  // windows there take it now and the grid's question is answered yes. True
  // when it was given.
  bool RemoveSelected();
  // Asked before Delete removes the selected row; a grid whose rows a key
  // should not take away unasked puts its question here. True to remove.
  virtual bool ConfirmKeyRemove() { return true; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int id_;
  RGListWindow* list_;
  QMenu popup_;
  bool created_ = false;
  int removeCommand_ = 0;
};

// The title of a grid column that holds one level's figures: "L" and the level.
std::string LevelColumnTitle(int level);

}  // namespace controls
