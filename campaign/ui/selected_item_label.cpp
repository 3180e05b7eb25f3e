#include "campaign/ui/selected_item_label.h"

#include <string>

#include "campaign/ui/campaign_window.h"
#include "rules/text_utils.h"

void RenameSelectedTreeItem(QWidget* page, std::string_view text) {
  TCampaignMDIChild* window = CampaignWindowOf(page);
  if (!window) return;
  RGEditorTree& tree = window->Editor().Tree.Tree;
  if (tree.Selected()) tree.SetLabel(tree.Selected(), CutToField(text, 60));
}
