#pragma once
// The custom point editor: the configuration's custom point definitions in one
// grid, one row per definition, with typed name, abbreviation and source, bounds
// in a number field and Yes/No flags switched by a click.
#include "controls/campaign_control.h"
#include "controls/grid_control.h"

class RGCustomPoint;
class RGCustomPoints;

inline constexpr int CM_ADDCUSTOMPOINT = 37067;
inline constexpr int CM_REMOVECUSTOMPOINT = 37068;

class RGCustomPointGrid : public controls::RGGridControl {
 public:
  RGCustomPointGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetPoints(RGCustomPoints* points) { points_ = points; }
  RGCustomPoints* Points() const { return points_; }
  void FillList();
  // The definition a row shows; null for none.
  RGCustomPoint* PointOfRow(int row) const;
  bool SortedAscending() const { return sortAscending_; }

  // Appends a new definition; removes the selected row's (nothing without a selection).
  void AddPoint();
  void RemovePoint();

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  void EvRButtonDown(const QPoint& point) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;
  int RowToIndex(int row) override;

 private:
  RGCustomPoints* points_ = nullptr;  // not owned
  bool sortAscending_ = true;         // the first sort flips it to descending
};

class RGCustomPointEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37065;
  static constexpr int kGridId = 37066;

  RGCustomPointEdit(QWidget* parent, int id);

  // Shows the definitions; null is ignored.
  void SetItem(RGCustomPoints* points);
  RGCustomPointGrid* Grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGCustomPoints* points_ = nullptr;  // not owned
  RGCustomPointGrid* grid_;
};
