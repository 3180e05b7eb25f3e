#pragma once
// The ability scores of a character in a small grid: the abbreviation, the score
// with its affects and the modifier. The score is typed into the cell (the base
// score, 1 to 50), and dragging one ability's name onto another swaps their
// base scores. Each change is reported to the grid's owner, which may refuse it.
#include <QPoint>

#include "controls/grid_control.h"

class character;

// The id an ability reports itself by: 217 plus its position in the configuration.
inline constexpr int kFirstAbilityReportId = 217;

class RGStatsGrid : public controls::RGGridControl {
 public:
  RGStatsGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetCharacter(character* who) { character_ = who; }
  character* GetCharacter() const { return character_; }

  // One row per ability of the configuration.
  void FillList();
  // Writes the row's modifier: "+0", "+2", "-1", or "--" for an ability without a score.
  void ShowModifier(int row);
  // Exchanges the base scores of two rows' abilities and reports it; refused, it is undone.
  void SwapAbilities(int source, int target);
  // True while the grid's report of a score or a swap is with its owner: the
  // owner tells an ability's report from its own controls' by it.
  bool Reporting() const { return reporting_; }

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  controls::LRESULT Report(unsigned message, controls::WPARAM wParam, controls::LPARAM lParam);
  // Column 1 of the row: the score with affects, "--" below 0.
  void ShowScore(int row);

  character* character_ = nullptr;  // not owned
  bool reporting_ = false;
  // The drag of an ability's name onto another.
  bool pressed_ = false;
  bool dragging_ = false;
  int sourceRow_ = -1;
  int targetRow_ = -1;
  QPoint pressPoint_;
};
