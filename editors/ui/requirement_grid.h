#pragma once
// The table of one requirement list (a skill's, feat's or class's
// prerequisites, or a profession's requirements). It shows kind, wording,
// count and negation; the count is chosen from a drop-down, the negation
// toggled by activating its cell, and rows change places by dragging one onto
// another. Adding and removing belong to the page: the popup menu sends them.
#include <QPoint>
#include <QPointer>

#include "controls/grid_control.h"

class CharacterRequirements;
class QLabel;

class RGRequirementGrid : public controls::RGGridControl {
 public:
  static constexpr int kAddCommand = 214;
  static constexpr int kRemoveCommand = 215;
  static constexpr int kCountColumn = 2;
  static constexpr int kNotColumn = 3;
  static constexpr int kHighestCount = 70;

  RGRequirementGrid(QWidget* parent, int id, int x, int y, int w, int h);
  ~RGRequirementGrid() override;

  // The list shown (not owned; null shows nothing) and whether it is shown as a
  // profession's. FillList shows it.
  void Bind(CharacterRequirements* list, bool professionDisplay);
  CharacterRequirements* BoundList() const { return list_; }
  bool ProfessionDisplay() const { return professionDisplay_; }
  void FillList();

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void FillCellCombo(controls::RGListCombo& combo, int row, int column) override;
  int GetCellEditor(int row, int column) override;
  void EvRButtonDown(const QPoint& point) override;

  // Dragging a row: it starts on a row's kind or wording cell (point in the
  // list's viewport); the drop takes the window and the row under the global
  // point and exchanges the two requirements when both rows exist there.
  void EvBeginDrag(int row, int column, const QPoint& viewportPoint);
  void EvDragMove(const QPoint& globalPoint);
  void EvDrop(const QPoint& globalPoint);
  bool Dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsDropWindow(const QWidget* window) const;
  void EndDragImage();
  void Edited();

  CharacterRequirements* list_ = nullptr;
  bool professionDisplay_ = false;
  bool dragging_ = false;
  int sourceRow_ = -1;
  int targetRow_ = -1;
  QPointer<QLabel> dragImage_;
  QPoint pressPoint_;
  int pressRow_ = -1;
  int pressColumn_ = -1;
};
