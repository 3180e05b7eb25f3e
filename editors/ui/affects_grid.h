#pragma once
// One list of affects as a grid, one affect per row, edited in place: typed and
// chosen cells, double-click pickers for the target, the point type and the
// from-previous switch, and a popup menu that adds, removes, copies, cuts,
// pastes and edits pick lists. Used by the affects page, the affects editing
// window and every page that shows a record's affects.
#include <functional>
#include <vector>

#include "controls/grid_control.h"

class RGAffects;
struct RGAffect;

namespace platform::qt {
class CommandTarget;
}

// The popup menu's commands.
inline constexpr int CM_ADDAFFECT = 37062;
inline constexpr int CM_REMOVEAFFECT = 37063;
inline constexpr int CM_COPYAFFECTS = 24323;
inline constexpr int CM_PASTEAFFECTS = 24324;
inline constexpr int CM_CUTAFFECT = 24322;
inline constexpr int CM_COPYALLAFFECTS = 24329;
inline constexpr int CM_UPDATEPICKLIST = 37064;

class RGAffectsGrid : public controls::RGGridControl {
 public:
  // The list may be null until the owner hands one over (SetAffects).
  RGAffectsGrid(QWidget* parent, RGAffects* affects, int id, int x, int y, int w, int h);

  // The list shown (not owned); FillList shows it.
  void SetAffects(RGAffects* affects) { affects_ = affects; }
  RGAffects* Affects() const { return affects_; }
  // Rebuilds every row from the list, in list order; a sorted column stays recorded.
  void FillList();
  // The affect a row shows; null when the row shows none of the list's affects.
  RGAffect* AffectOfRow(int row) const;
  bool SortedAscending() const { return sortAscending_; }

  // Makes `owner` (the window owning the popup menu) hand the popup's commands
  // and their enablers to this grid.
  void RouteCommandsFrom(platform::qt::CommandTarget& owner);

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void EvColumnClick(const controls::NMLISTVIEW& info) override;
  void EvRButtonDown(const QPoint& point) override;
  void FillCellCombo(controls::RGListCombo& combo, int row, int column) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;
  int RowToIndex(int row) override;

  void CmAddAffect();
  void CmRemoveAffects();
  void CmCopyAffects();
  void CmPasteAffects();
  void CmCutAffect();
  void CmCopyAllAffects();
  void CmUpdatePickList();
  // While a row is selected; while the clipboard holds affects.
  bool CeSelection() const;
  bool CePaste() const;

 private:
  std::vector<RGAffect*> SelectedAffects() const;
  void MarkChanged();

  RGAffects* affects_;  // not owned
  bool sortAscending_ = true;  // the first sort flips it to descending
};
