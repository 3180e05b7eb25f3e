#include "editors/ui/skill_synergies.h"

#include <QListWidget>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/drag_lists.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

RGSkillSynergies::RGSkillSynergies(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      listBox_(new controls::RGListClassFeatures(this, kListId, 5, 40, 250, 150)),
      addButton_(new controls::RGButton(this, kAddId, controls::kNoKey, QStringLiteral("Add"), 10, 210, 60, 30)),
      removeButton_(
          new controls::RGButton(this, kRemoveId, controls::kNoKey, QStringLiteral("Remove"), 130, 210, 60, 30)) {
  connect(listBox_, &QListWidget::itemSelectionChanged, this, [this] { FillList(); });
  Responses().OnCommand(kAddId, [this] { CmAdd(); });
  Responses().OnCommand(kRemoveId, [this] { CmRemove(); });
  // No control of this page reports these; the answers only mark the configuration.
  for (unsigned message : {controls::RGM_EDITCHANGED, controls::RGM_SPINCHANGED})
    Responses().OnMessage(message, [this](controls::WPARAM, controls::LPARAM) {
      MarkPageEdited(*this);
      return controls::LRESULT{0};
    });
  AddTabStopWithTip(listBox_, QStringLiteral("List of skills that syngerize with the edited skill."));
  AddTabStopWithTip(addButton_, QStringLiteral("Add/Remove skill syngergies."));
  AddTabStopWithTip(removeButton_, QStringLiteral("Remove selected syngergy."));
  AddTreeTabStop();
}

void RGSkillSynergies::FillList() {
  std::vector<std::string> shown;
  if (synergies_)
    for (const std::string& text : *synergies_) {
      // An entry that names no skill (such as "Any") shows as it is stored.
      const int skill = gConfigData->FindSkillByDisplayName(text);
      shown.push_back(skill >= 0 ? gConfigData->Skills[static_cast<std::size_t>(skill)].GetDisplayName() : text);
    }
  RefillKeepingSelection(*listBox_, shown);
}

void RGSkillSynergies::SetItem(RGStrings* synergies) {
  if (!synergies) return;
  synergies_ = synergies;
  FillList();
  if (listBox_->count() > 0) SelectQuietly(*listBox_, 0);
  update();
}

void RGSkillSynergies::CmAdd() {
  if (!synergies_) return;
  std::vector<std::string> choices;
  for (const RGSkillClass& skill : gConfigData->Skills) choices.push_back(skill.GetDisplayName());
  const int result = platform::Ui().ListPick(choices, synergies_->Items, "Add/Remove", true);
  FillList();
  if (result == platform::IDOK) MarkPageEdited(*this);
}

void RGSkillSynergies::CmRemove() {
  if (!synergies_) return;
  const int position = SelectedPosition(*listBox_);
  if (position < 0 || position >= synergies_->Count()) return;
  synergies_->Items.erase(synergies_->Items.begin() + position);
  SelectQuietly(*listBox_, -1);
  FillList();
}

void RGSkillSynergies::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  listBox_->setGeometry(5, 5, w - 20, h - 80);
  addButton_->setGeometry(5, h - 50, 65, 30);
  removeButton_->setGeometry(105, h - 50, 65, 30);
  update();
}
