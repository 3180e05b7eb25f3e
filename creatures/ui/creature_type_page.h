#pragma once
// The page of the "Creature Types" item: the creature type table in its grid,
// and new types added from the grid's menu.
#include "controls/campaign_control.h"

class RGCreatureTypeGrid;

class RGCreatureTypePage : public controls::RGCampaignControl {
 public:
  static constexpr int kGridId = 37090;

  RGCreatureTypePage(QWidget* parent, int id);

  // Refills the grid from the configuration's table.
  void SetItem();
  // Appends "New Creature Type" with every number 0 and refills the grid.
  void CmAddCreatureType();
  RGCreatureTypeGrid* Grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGCreatureTypeGrid* grid_;
};
