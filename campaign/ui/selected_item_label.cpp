/*
 * Passes a page's new label to the selected tree item of the page's campaign window, if it has
 * one.
 */
#include "campaign/ui/selected_item_label.h"

#include <string>

#include "campaign/ui/campaign_window.h"

void RenameSelectedTreeItem(QWidget* page, std::string_view label) {
  if (TCampaignMDIChild* window = CampaignWindowOf(page)) window->RenameSelectedItem(std::string(label));
}
