#pragma once
// The page of a random table: its name, its dice (number, sides, modifier and
// the start of the first range) and its entries in a grid, each with the range
// it covers and its result. Roll writes a chosen number of rolls into a
// rich-text file and opens it.
#include "controls/campaign_control.h"
#include "controls/grid_control.h"

class RGTableClass;
namespace controls {
class RGDataEdit;
class RGNumericSpinner;
class RGTextureButton;
}  // namespace controls

class RGTableGrid : public controls::RGGridControl {
 public:
  static constexpr int kAddRollCommand = 295;
  static constexpr int kRemoveRollCommand = 233;

  RGTableGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetTable(RGTableClass* table) { table_ = table; }
  void FillList();
  // Recomputes the starts from the entry at the position on and rewrites those ranges.
  void RefreshRanges(int position);

  void SetupWindow() override;
  int GetCellEditor(int row, int column) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM, controls::LPARAM) override { return 0; }
  void EvRButtonDown(const QPoint& point) override;

 private:
  RGTableClass* table_ = nullptr;  // not owned
};

class RGTablePage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37140;
  static constexpr int kDiceId = 37142;
  static constexpr int kSidesId = 37143;
  static constexpr int kModifierId = 37144;
  static constexpr int kStartId = 37145;
  static constexpr int kNameId = 37146;
  static constexpr int kRollId = 249;

  RGTablePage(QWidget* parent, int id);

  // Shows the table; its dice are stored back as they are shown. Null is ignored.
  void SetTable(RGTableClass* table);
  RGTableClass* Table() const { return table_; }
  RGTableGrid* Grid() const { return grid_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGNumericSpinner* Spinner(int id) const;

  void CmRoll();
  void CmAddRoll();
  void CmRemoveRoll();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvSpinChanged(int id, platform::qt::LPARAM);
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);

  controls::RGDataEdit* nameEdit_;
  RGTableGrid* grid_;
  controls::RGTextureButton* rollButton_;
  controls::RGNumericSpinner* dice_;
  controls::RGNumericSpinner* sides_;
  controls::RGNumericSpinner* modifier_;
  controls::RGNumericSpinner* start_;
  RGTableClass* table_ = nullptr;  // not owned
};
