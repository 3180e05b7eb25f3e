/*
 * Shows a requirement list in an RGRequirementGrid with Add and Remove buttons. SetItem binds the
 * list to both the page and the grid. CmAdd asks for a new requirement, checks it against the
 * loaded configuration and appends it. CmRemove, like the grid's popup Remove, ends in
 * RemoveSelectedRequirement.
 */
#include "editors/ui/requirements_page.h"

#include <QResizeEvent>

#include "controls/buttons.h"
#include "editors/requirement_questions.h"
#include "editors/ui/editor_page_support.h"
#include "editors/ui/requirement_grid.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/requirements.h"

void RemoveSelectedRequirement(RGRequirementGrid& grid) {
  CharacterRequirements* list = grid.BoundList();
  const int row = grid.GetSelectedIndex();
  // Without a bound list, or without a selected row in range, nothing changes.
  if (!list || row < 0 || row >= list->Count()) return;
  list->Items.erase(list->Items.begin() + row);
  grid.FillList();
  MarkConfigurationEdited(&grid);
}

RGReqPage::RGReqPage(QWidget* parent, int id, const QString& title, int x, int y, int w, int h)
    : controls::RGCampaignControl(parent, id, title, x, y, w, h),
      grid_(new RGRequirementGrid(this, -1, 5, 35, 350, 250)),
      addButton_(new controls::RGTextureButton(this, RGRequirementGrid::kAddCommand, QStringLiteral("Add"), 10, 210,
                                               65, 29, 441)),
      removeButton_(new controls::RGTextureButton(this, RGRequirementGrid::kRemoveCommand, QStringLiteral("Remove"),
                                                  130, 210, 65, 29, 441)) {
  Responses().OnCommand(RGRequirementGrid::kAddCommand, [this] { CmAdd(); });
  Responses().OnCommand(RGRequirementGrid::kRemoveCommand, [this] { CmRemove(); });
}

void RGReqPage::SetItem(CharacterRequirements* list) {
  if (!list) return;
  list_ = list;
  grid_->Bind(list, false);
  FillRequirements();
}

void RGReqPage::FillRequirements() { grid_->FillList(); }

void RGReqPage::CmAdd() {
  if (!list_) return;
  const std::optional<CharacterRequirement> added = AskPrerequisite();
  if (!added) return;
  // The self-reference check runs only when a configuration is loaded. A refusal is shown as a
  // warning, and nothing is added.
  if (const std::optional<std::string> refusal = gConfigData ? RefuseOwnRequirement(*gConfigData, *list_, *added)
                                                             : std::nullopt) {
    platform::Ui().MessageBox(*refusal, "Requirements", platform::MB_OK | platform::MB_ICONWARNING);
    return;
  }
  list_->Add(*added);
  MarkConfigurationEdited(this);
  FillRequirements();
  // This notice follows the addition, so a requirement of this kind stays in the list.
  if (added->Type == kReqSevenDivinations)
    platform::Ui().MessageBox(kRequirementNotYetImplemented, "Vellumar", platform::MB_OK);
}

void RGReqPage::CmRemove() { RemoveSelectedRequirement(*grid_); }

void RGReqPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  // Both sides stay at least 40: a page 50 wide gives 30, which is raised to 40.
  grid_->setGeometry(5, 50, std::max(40, w - 20), std::max(40, h - 120));
  addButton_->setGeometry(5, h - 50, 65, 30);
  removeButton_->setGeometry(105, h - 50, 65, 30);
  update();
}
