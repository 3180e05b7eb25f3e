#include "editors/ui/config_page_support.h"

#include <QWidget>

#include "campaign/ui/campaign_window.h"
#include "controls/campaign_control.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"

namespace {

constexpr std::size_t kTreeLabelCharacters = 60;

}  // namespace

void MarkConfigurationEdited(QWidget* from) {
  for (QWidget* widget = from; widget; widget = widget->parentWidget()) {
    auto* page = dynamic_cast<controls::RGCampaignControl*>(widget);
    if (page && page->Owner()) {
      page->Owner()->PageEdited();
      return;
    }
  }
  if (gConfigData) gConfigData->Changed = true;
}

void RenameSelectedTreeItem(QWidget* from, std::string_view text) {
  TCampaignMDIChild* window = CampaignWindowOf(from);
  if (!window) return;
  RGEditorTree& tree = window->Editor().Tree.Tree;
  if (RGTreeItem* selected = tree.Selected()) tree.SetLabel(selected, platform::Utf8Prefix(text, kTreeLabelCharacters));
}
