#pragma once
// The point method editor: one method table (the configuration's general table
// or a class's own), a drop-down of the custom points choosing the method, and
// the grid of that method's rows.
#include "controls/campaign_control.h"
#include "controls/grid_control.h"

class RGMethod;
class RGMethods;
class RGPointMethod;
namespace controls {
class RGDropDownBox;
}

inline constexpr int CM_ADDMETHODROW = 37067;
inline constexpr int CM_REMOVEMETHODROW = 37068;

class RGMethodGrid : public controls::RGGridControl {
 public:
  RGMethodGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetMethod(RGMethod* method) { method_ = method; }
  RGMethod* Method() const { return method_; }
  void FillList();
  RGPointMethod* RowOf(int row) const;

  // Appends a row with the defaults (only while the configuration has custom
  // points); removes the selected row.
  void AddRow();
  void RemoveRow();

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvRButtonDown(const QPoint& point) override;
  void FillCellCombo(controls::RGListCombo& combo, int row, int column) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;

 private:
  RGMethod* method_ = nullptr;  // not owned
};

class RGMethodEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37065;
  static constexpr int kGridId = 37066;
  static constexpr int kPointListId = 892;

  RGMethodEdit(QWidget* parent, int id);

  // Binds the table (null is ignored): lists the custom points, gives a table
  // without methods one for the first point, and shows the chosen point's method.
  void SetItem(RGMethods* methods);
  // Shows the method of the custom point chosen in the drop-down, made when missing.
  void SelectPoint();

  RGMethods* Methods() const { return methods_; }
  RGMethodGrid* Grid() const { return grid_; }
  controls::RGDropDownBox* PointList() const { return pointList_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGMethods* methods_ = nullptr;  // not owned
  RGMethodGrid* grid_;
  controls::RGDropDownBox* pointList_;
};
