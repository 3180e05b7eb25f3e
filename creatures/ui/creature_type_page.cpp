/*
 * Hosts the creature type grid on a page, refills it when the page is set, and appends a blank
 * type when the grid's menu command fires. On resize, the grid keeps fixed margins from the page's
 * right and bottom edges.
 */
#include "creatures/ui/creature_type_page.h"

#include <QResizeEvent>

#include "controls/list_window.h"
#include "creatures/creature_types.h"
#include "creatures/ui/creature_type_grid.h"
#include "editors/ui/editor_page_support.h"
#include "rules/config_data.h"

RGCreatureTypePage::RGCreatureTypePage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      grid_(new RGCreatureTypeGrid(this, kGridId, 5, 5, 530, 270)) {
  grid_->Create();
  grid_->SetTooltip("Right-Click for More Options");
  // The add command is answered by the page, which refreshes the grid after appending.
  Responses().OnCommand(RGCreatureTypeGrid::kAddCreatureTypeCommand, [this] { CmAddCreatureType(); });
}

void RGCreatureTypePage::SetItem() { grid_->Refresh(); }

void RGCreatureTypePage::CmAddCreatureType() {
  if (!gConfigData) return;
  // Appended at the end of the table, so it shows as the last row when the grid is unsorted.
  gConfigData->CreatureTypes.Rows.push_back(RGCreatureType{});
  MarkPageEdited(*this);
  grid_->Refresh();
}

void RGCreatureTypePage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  // Width minus 20 and height minus 60, but never below 1 pixel.
  grid_->setGeometry(5, 5, std::max(1, width() - 20), std::max(1, height() - 60));
  update();
}
