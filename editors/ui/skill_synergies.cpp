/*
 * Shows a skill's synergy list by display name and lets the user edit it. Add opens the pick
 * dialog over every configured skill's display name and writes the picks into the bound list.
 * Remove erases the selected entry. SetItem binds the list, and each edit and each selection
 * change in the list box rebuilds the shown names through FillList.
 */
#include "editors/ui/skill_synergies.h"

#include <QListWidget>

#include "controls/drag_lists.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

RGSkillSynergies::RGSkillSynergies(QWidget* parent, int id)
    : RGPickListPage(parent, id,
                     {QStringLiteral("Add"), QStringLiteral("Remove"),
                      QStringLiteral("List of skills that syngerize with the edited skill."),
                      QStringLiteral("Add/Remove skill syngergies."), QStringLiteral("Remove selected syngergy.")}) {
  connect(ListBox(), &QListWidget::itemSelectionChanged, this, [this] { FillList(); });
}

void RGSkillSynergies::FillList() {
  std::vector<std::string> shown;
  if (synergies_)
    for (const std::string& text : *synergies_) {
      // An entry that names no skill (such as "Any") shows as it is stored.
      const int skill = gConfigData->FindSkillByDisplayName(text);
      shown.push_back(skill >= 0 ? gConfigData->Skills[static_cast<std::size_t>(skill)].GetDisplayName() : text);
    }
  RefillKeepingSelection(*ListBox(), shown);
}

void RGSkillSynergies::SetItem(RGStrings* synergies) {
  if (!synergies) return;
  synergies_ = synergies;
  FillList();
  // Only a non-empty list gets its first row selected, and it is selected quietly.
  if (ListBox()->count() > 0) SelectQuietly(*ListBox(), 0);
  update();
}

void RGSkillSynergies::CmAdd() {
  if (!synergies_) return;
  std::vector<std::string> choices;
  for (const RGSkillClass& skill : gConfigData->Skills) choices.push_back(skill.GetDisplayName());
  // Declared before the pick, so the watch spans the dialog that changes Items directly.
  const WatchedEdit edit(this, *synergies_);
  platform::Ui().ListPick(choices, synergies_->Items, "Add/Remove", true);
  FillList();
}

void RGSkillSynergies::CmRemove() {
  if (!synergies_) return;
  const int position = SelectedPosition(*ListBox());
  if (position < 0 || position >= synergies_->Count()) return;
  synergies_->Items.erase(synergies_->Items.begin() + position);
  MarkPageEdited(*this);
  // The selection is cleared before the refill, so no row stays selected after a removal.
  SelectQuietly(*ListBox(), -1);
  FillList();
}
