#pragma once
// The page of a list generator: its name and, in a grid edited in place, its
// rows (class, race, profession, level, share of men, chance and the dice of
// the number of characters). Rows are added and removed from the grid's menu.
#include "controls/campaign_control.h"
#include "editors/ui/editor_page_support.h"
#include "controls/grid_control.h"

class RGListGen;
namespace controls {
class RGDataEdit;
}

class RGListGenGrid : public controls::RGGridControl {
 public:
  static constexpr int kAddCommand = 37062;
  static constexpr int kRemoveCommand = 37063;

  RGListGenGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetGenerator(RGListGen* generator) { generator_ = generator; }
  void Refresh();
  void CmAdd();
  void CmRemove();

  void SetupWindow() override;
  int GetCellEditor(int row, int column) override;
  void FillCellCombo(controls::RGListCombo& combo, int row, int column) override;
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM, controls::LPARAM) override { return 0; }
  void EvRButtonDown(const QPoint& point) override;
  int RowToIndex(int row) override;

 private:
  void ShowRow(int row);
  RGListGen* generator_ = nullptr;  // not owned
};

class RGListGenEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 37071;
  static constexpr int kGridId = 37061;
  static constexpr int kNameLimit = 100;

  RGListGenEdit(QWidget* parent, int id);

  // Shows the generator; null keeps what the page showed. Nothing is marked changed.
  void SetItem(RGListGen* generator);
  RGListGen* Generator() const { return generator_; }
  RGListGenGrid* Grid() const { return grid_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);

  controls::RGDataEdit* nameEdit_;
  TypedNameField typedName_;
  RGListGenGrid* grid_;
  RGListGen* generator_ = nullptr;  // not owned
};
