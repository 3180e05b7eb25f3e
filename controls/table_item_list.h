#pragma once
// A scrolling list of numbered rows for an editor page. Each row shows a number
// with arrows that raise or lower it, a text and three picture buttons. The list
// decides nothing: every click is reported to the page that holds the list with
// RGM_TABLEROW (wParam the row's index, the action in the low word of lParam),
// and the page changes its records and fills the rows again.
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/qt/response_table.h"

namespace controls {

// Actions: 1 the arrows changed the number (the new number in the high word);
// 2, 3 and 4 the first, second and third picture button.
constexpr unsigned RGM_TABLEROW = 0x407;
constexpr int kTableRowNumberChanged = 1;
constexpr int kTableRowFirstButton = 2;
constexpr int kTableRowSecondButton = 3;
constexpr int kTableRowThirdButton = 4;

class RGTableControl;

class RGTableItem : public QWidget, public platform::qt::CommandTarget {
 public:
  static constexpr int kUpId = 867;
  static constexpr int kDownId = 868;
  static constexpr int kRandom1Id = 869;
  static constexpr int kRandom2Id = 870;
  static constexpr int kRandom3Id = 871;
  static constexpr int kWidth = 350;
  static constexpr int kHeight = 26;
  static constexpr int kTextLimit = 127;

  // `control` hears the row's reports; the row sits in `parent` at x, y.
  RGTableItem(QWidget* parent, RGTableControl* control, int id, const QString& text, int x, int y);

  int Number() const { return number_; }
  const QString& Text() const { return text_; }
  int RowIndex() const { return rowIndex_; }
  void SetRowIndex(int index) { rowIndex_ = index; }

  // A number below 0, or the one shown, changes nothing.
  void SetNumber(int n);
  // Keeps at most kTextLimit characters; the row is not redrawn.
  void SetText(const QString& text);

  void CmUp();
  void CmDown();
  // Reports the picture button's action (2, 3 or 4).
  void CmRandom(int action);

  QWidget* Button(int id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Report(platform::qt::LPARAM lParam);

  RGTableControl* control_;
  int number_ = 0;
  QString text_;
  int rowIndex_ = 0;
};

class RGTableControl : public QScrollArea, public platform::qt::CommandTarget {
 public:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 150;
  static constexpr int kFirstRows = 12;
  static constexpr int kRowPitch = 27;

  RGTableControl(QWidget* parent, int id, const QString& title, int x, int y);

  // Appends a row after the last one in use, titled "Item n" when `text` is null.
  void AddRow(int number, const QString* text = nullptr);
  // Makes rows (hidden, unused) until there are `count`; rows are never taken away.
  void EnsureRows(int count);
  // Null when no row has the index.
  RGTableItem* FindRow(int index) const;
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Shows the row with the number and text; ignored for a row that does not exist.
  void SetRow(int index, int number, const QString& text);
  // The rows after `index` move up by one; the last row in use is hidden.
  void RemoveRow(int index);
  // Hides every row in use; the rows stay for later SetRow calls.
  void Clear(bool redraw);
  int LastRow() const { return lastRow_; }
  void SetLastRow(int value) { lastRow_ = value; }
  void UpdateScrollRange();

  // Passes a row's report on to the page and answers 1.
  platform::qt::LRESULT EvTableRow(platform::qt::WPARAM wParam, platform::qt::LPARAM lParam);

  QWidget* Content() const { return content_; }

 private:
  QWidget* content_;
  std::vector<RGTableItem*> rows_;
  int lastRow_ = -1;
};

}  // namespace controls
