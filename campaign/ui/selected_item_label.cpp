#include "campaign/ui/selected_item_label.h"

#include "campaign/ui/campaign_window.h"
#include "rules/text_utils.h"

void RenameSelectedTreeItem(QWidget* page, std::string_view label) {
  TCampaignMDIChild* window = CampaignWindowOf(page);
  if (!window) return;
  RGEditorTree& tree = window->Editor().Tree.Tree;
  if (RGTreeItem* selected = tree.Selected()) tree.SetLabel(selected, CutToField(label, kTreeLabelWidth));
}
