#pragma once
// The affects page of the configuration editor: the affects of the general
// rules, a feat, an object, a race, a domain, a material, a magic special or a
// creature, shown and edited in one affects grid.
#include "controls/campaign_control.h"

class RGAffects;
class RGAffectsGrid;

class RGAffectsEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37060;
  static constexpr int kGridId = 37061;

  RGAffectsEdit(QWidget* parent, int id);

  // Shows the list; a null list is ignored and the page keeps the one it shows.
  void SetItem(RGAffects* affects);
  RGAffects* Affects() const { return affects_; }
  RGAffectsGrid* Grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGAffects* affects_ = nullptr;  // not owned
  RGAffectsGrid* grid_;
};
