/*
 * Puts one affects grid on a campaign page. The page hands the grid the list to show, has the grid
 * answer the popup menu's commands, and stretches the grid with the page.
 */
#include "editors/ui/affects_edit.h"

#include <QResizeEvent>

#include "editors/ui/affects_grid.h"
#include "rules/config_data.h"

RGAffectsEdit::RGAffectsEdit(QWidget* parent, int id)
    : RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      grid_(new RGAffectsGrid(this, nullptr, kGridId, 0, 0, 300, 200)) {
  // Without this the popup menu's commands, which target this page, would reach no handler.
  grid_->RouteCommandsFrom(*this);
}

void RGAffectsEdit::SetItem(RGAffects* affects) {
  if (!affects) return;
  affects_ = affects;
  grid_->SetAffects(affects);
  grid_->FillList();
  update();
}

void RGAffectsEdit::resizeEvent(QResizeEvent* event) {
  RGCampaignControl::resizeEvent(event);
  grid_->setGeometry(5, 50, width() - 20, height() - 60);
}
