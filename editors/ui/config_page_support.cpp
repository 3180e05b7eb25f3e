/*
 * Walks up from a widget to the first campaign page that has an owner and tells that owner it was
 * edited; without one, it sets the global configuration's Changed flag.
 */
#include "editors/ui/config_page_support.h"

#include <QWidget>

#include "controls/campaign_control.h"
#include "rules/config_data.h"

void MarkConfigurationEdited(QWidget* from) {
  for (QWidget* widget = from; widget; widget = widget->parentWidget()) {
    auto* page = dynamic_cast<controls::RGCampaignControl*>(widget);
    // Only the nearest such page is told; pages further up are not reached.
    if (page && page->Owner()) {
      page->Owner()->PageEdited();
      return;
    }
  }
  if (gConfigData) gConfigData->Changed = true;
}
