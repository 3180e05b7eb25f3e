#pragma once
// The in-place editors a grid's list window puts over a cell: a drop-down, a text
// field and a number field with arrows. Each takes the focus when shown and ends by
// sending the grid an end-of-label-edit notification with the cell's new text.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <optional>
#include <string>

namespace controls {

class RGListWindow;

// Sends the grid of `list` the end of an edit of (row, column); a null text for none.
void SendEndLabelEdit(RGListWindow* list, int row, int column, const std::string* text);

class RGListCombo : public QComboBox {
  Q_OBJECT

 public:
  // `oldText` is the cell's text when the editor opened; Escape reports it.
  RGListCombo(RGListWindow* list, int row, int column, bool sorted, std::string oldText);

  int Row() const { return row_; }
  int Column() const { return column_; }
  bool IsSorted() const { return sorted_; }
  bool Cancelled() const { return cancelled_; }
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
  RGListWindow* list_;
  int row_;
  int column_;
  bool sorted_;
  std::string oldText_;
  int selIndex_ = -1;
  bool cancelled_ = false;
};

class RGListText : public QLineEdit {
  Q_OBJECT

 public:
  RGListText(RGListWindow* list, int row, int column);

  int Row() const { return row_; }
  int Column() const { return column_; }
  bool Cancelled() const { return cancelled_; }
  const std::string& OldText() const { return oldText_; }
  void SetOldText(std::string text) { oldText_ = std::move(text); }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void End();

  RGListWindow* list_;
  int row_;
  int column_;
  std::string oldText_ = "Old";
  bool cancelled_ = false;
  bool ended_ = false;
};

class RGListSpinner : public QSpinBox {
  Q_OBJECT

 public:
  RGListSpinner(RGListWindow* list, int cancelValue, int row, int column);

  int Row() const { return row_; }
  int Column() const { return column_; }
  bool Cancelled() const { return cancelled_; }

  void SetValue(int v) { setValue(v); }
  void SetRange(int low, int high) { setRange(low, high); }
  int GetValue() const { return value(); }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void End();

  RGListWindow* list_;
  int cancelValue_;
  int row_;
  int column_;
  bool cancelled_ = false;
  bool ended_ = false;
};

}  // namespace controls
