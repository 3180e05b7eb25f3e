#pragma once
// The in-place editors a grid's list window puts over a cell: a drop-down, a text
// field and a number field with arrows. Each takes the focus when shown and ends by
// sending the grid an end-of-label-edit notification with the cell's new text.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <optional>
#include <string>
#include <utility>

#include "controls/key_preprocessing.h"
#include "controls/number_entry.h"

namespace controls {

class RGListWindow;

// Sends the grid of `list` the end of an edit of (row, column); a null text for none.
void SendEndLabelEdit(RGListWindow* list, int row, int column, const std::string* text);

// Where an in-place editor edits and how its edit ends, shared by the three editors.
class CellEditState : public EditKeyOwner {
 public:
  CellEditState(RGListWindow* list, int row, int column) : list_(list), row_(row), column_(column) {}

  int Row() const { return row_; }
  int Column() const { return column_; }
  bool Cancelled() const { return cancelled_; }

 protected:
  // True the first time only: an edit is reported once however it ends.
  bool BeginEnd() { return !std::exchange(ended_, true); }

  RGListWindow* list_;
  int row_;
  int column_;
  bool cancelled_ = false;

 private:
  bool ended_ = false;
};

class RGListCombo : public QComboBox, public CellEditState {
  Q_OBJECT

 public:
  // `oldText` is the cell's text when the editor opened; Escape reports it.
  RGListCombo(RGListWindow* list, int row, int column, bool sorted, std::string oldText);

  bool IsSorted() const { return sorted_; }
  int SelIndex() const { return selIndex_; }

  // The operations a grid fills the drop-down with.
  void ClearList() { clear(); }
  // Appends, or inserts in order (ignoring case) when the drop-down is sorted; the entry's index.
  int AddString(const std::string& text);
  void SetSelIndex(int index);
  // Selects the first entry equal to the text (ignoring case); its index or -1.
  int SelectString(const std::string& text);

  // Reports the selected entry, "None" with none, or the cell's old text once cancelled.
  void EndEdit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void hidePopup() override;

 private:
  bool sorted_;
  std::string oldText_;
  int selIndex_ = -1;
};

class RGListText : public QLineEdit, public CellEditState {
  Q_OBJECT

 public:
  RGListText(RGListWindow* list, int row, int column);

  const std::string& OldText() const { return oldText_; }
  void SetOldText(std::string text) { oldText_ = std::move(text); }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void End();

  std::string oldText_ = "Old";
};

// Any whole number may be typed, so that no digit is lost on the way; the arrows
// and the wheel stay within the cell's range, and an entry outside it ends the
// edit with the range's message and the cell as it was.
class RGListSpinner : public QSpinBox, public CellEditState {
  Q_OBJECT

 public:
  RGListSpinner(RGListWindow* list, int cancelValue, int row, int column);

  void SetValue(int v) { setValue(v); }
  void SetRange(int low, int high) { range_ = {low, high}; }
  const NumberRange& Range() const { return range_; }
  int GetValue() const { return value(); }
  void stepBy(int steps) override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  StepEnabled stepEnabled() const override;

 private:
  void End();
  NumberRange range_{-32768, 32767};
};

}  // namespace controls
