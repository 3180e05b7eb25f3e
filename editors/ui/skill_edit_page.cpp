/*
 * Edits one configuration skill, picked by its position in the skill list: its name, key ability,
 * point type, three flags and parent. SetItem loads the controls from the skill. CmUpdate, also
 * run when the name field reports a change, checks the name, passes the old and new names to
 * FollowRename and writes every control back. Closing a drop-down stores only the two lists, and
 * CmParent sets the parent from a pick. The check boxes have no captions: paintEvent draws their
 * captions, the parent's name and a hint.
 */
#include "editors/ui/skill_edit_page.h"

#include <QGroupBox>
#include <QPainter>

#include "campaign/ui/selected_item_label.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/input_box.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "editors/ui/editor_page_support.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {
constexpr int kSkillNameEditLimit = 100;
constexpr std::size_t kSkillPointTypeWidth = 127;
// Listed in key-ability order: a skill's KeyAbility is the index here, from 0 for Strength to 5
// for Charisma.
constexpr const char* kSkillAbilityTexts[] = {"Strength", "Dexterity", "Constitution",
                                              "Intelligence", "Wisdom", "Charisma"};

// The check boxes show no caption of their own: the page draws their texts.
controls::RGCheckBox* SkillFlagBox(QWidget* page, int id, int y) {
  auto* box = new controls::RGCheckBox(page, id, QString(), 10, y, 15, 15);
  return box;
}
}  // namespace

RGSkillEditPage::RGSkillEditPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Encounters"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 10, 10, 150, 20,
                                         kSkillNameEditLimit)),
      abilityList_(new controls::RGDropDownBox(this, kListsId, 10, 65, 150, 50)),
      pointTypeList_(new controls::RGDropDownBox(this, kListsId, 170, 65, 150, 50)) {
  auto* group = new QGroupBox(this);
  group->setGeometry(3, 87, 150, 75);
  // Each box sits 20 pixels below the previous one, inside the group box that starts at y 87.
  trainedBox_ = SkillFlagBox(this, kTrainedOnlyId, 100);
  armorBox_ = SkillFlagBox(this, kArmorId, 120);
  exclusiveBox_ = SkillFlagBox(this, kExclusiveId, 140);
  updateButton_ = new controls::RGButton(this, kUpdateId, controls::kNoKey, QStringLiteral("&Update"), 5, 200, 50, 20);
  parentButton_ = new controls::RGButton(this, kParentId, controls::kNoKey, QStringLiteral("&Parent"), 75, 200, 50, 20);
  for (const char* text : kSkillAbilityTexts) abilityList_->AddString(QString::fromLatin1(text));
  abilityList_->onCloseUp = [this] { EvListClosed(); };
  pointTypeList_->onCloseUp = [this] { EvListClosed(); };
  Responses().OnCommand(kUpdateId, [this] { CmUpdate(); });
  Responses().OnCommand(kParentId, [this] { CmParent(); });
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  // No control of this page reports it.
  MarkOnUnusedNotifications(*this, {controls::RGM_SPINCHANGED});

  AddTabStop(nameEdit_);
  AddTabStopWithTip(abilityList_, QStringLiteral("Ability used to modify the skill."));
  AddTabStopWithTip(pointTypeList_, QStringLiteral("Type of points used (regular or a custom point.)"));
  AddTabStopWithTip(trainedBox_, QStringLiteral("Skill can be used only if trained."));
  AddTabStopWithTip(armorBox_, QStringLiteral("Armor penalty affects this skill."));
  AddTabStopWithTip(exclusiveBox_, QStringLiteral("Only with a class skill can this skill be taken."));
  AddTabStopWithTip(parentButton_, QStringLiteral("Choose a parent skill, such as Craft."));
  AddTabStopWithTip(updateButton_, QStringLiteral("Update this skill with your changes."));
  AddTreeTabStop();
}

void RGSkillEditPage::SetItem(int position) {
  // A position outside the skill list leaves no skill bound and position_ at -1, and the controls
  // keep what they showed.
  skill_ = position >= 0 && position < gConfigData->SkillCount() ? &gConfigData->Skills[static_cast<std::size_t>(position)]
                                                                 : nullptr;
  position_ = skill_ ? position : -1;
  if (!skill_) return;
  // The point types are rebuilt from the current custom points on each load, with "Skill Points"
  // fixed at index 0.
  pointTypeList_->clear();
  pointTypeList_->AddString(QStringLiteral("Skill Points"));
  for (const RGCustomPoint& point : gConfigData->CustomPoints.Items)
    pointTypeList_->AddString(QString::fromStdString(point.Name));
  LoadEditQuietly(*nameEdit_, skill_->Name);
  // An ability index outside the six entries shows no selection.
  abilityList_->setCurrentIndex(skill_->KeyAbility >= 0 && skill_->KeyAbility < abilityList_->count()
                                    ? skill_->KeyAbility
                                    : -1);
  int pointPosition = 0;
  // An empty or None point type stays on index 0. Otherwise the first custom entry whose text
  // starts with the stored name, ignoring case, is chosen, which also finds a name stored cut to
  // 127 characters.
  if (!skill_->PointType.empty() && !IsNone(skill_->PointType)) {
    for (int i = 1; i < pointTypeList_->count(); ++i)
      if (platform::StartsWithNoCase(pointTypeList_->itemText(i).toStdString(), skill_->PointType)) {
        pointPosition = i;
        break;
      }
  }
  pointTypeList_->setCurrentIndex(pointPosition);
  // The box means "Trained Only", the inverse of Untrained; CmUpdate inverts it back.
  trainedBox_->setChecked(!skill_->Untrained);
  armorBox_->setChecked(skill_->ArmorCheck);
  exclusiveBox_->setChecked(skill_->Exclusive);
  update();
}

platform::qt::LRESULT RGSkillEditPage::EvEditChanged(int id, platform::qt::LPARAM lParam) {
  // The method acts only when the high 16 bits of lParam are nonzero. A name change then runs
  // CmUpdate at once, storing the whole skill as the user types.
  if ((lParam >> 16) == 0 || !skill_) return 0;
  MarkPageEdited(*this);
  if (id == kNameId) CmUpdate();
  return 0;
}

void RGSkillEditPage::StoreLists() {
  skill_->KeyAbility = abilityList_->currentIndex();
  const QString pointType = pointTypeList_->SelectedText().left(static_cast<int>(kSkillPointTypeWidth));
  skill_->PointType =
      pointTypeList_->currentIndex() > 0 && !pointType.isEmpty() ? pointType.toStdString() : std::string("None");
}

void RGSkillEditPage::CmUpdate() {
  if (!skill_) return;
  const std::string name = CutToField(nameEdit_->GetText().toStdString(), RGSkillClass::kNameWidth);
  // A refused name returns before the watcher exists, so nothing of the skill changes.
  if (RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *skill_, name), skill_->Name)) return;
  const WatchedEdit edit(this, skill_->Name, skill_->KeyAbility, skill_->PointType, skill_->Untrained,
                         skill_->ArmorCheck, skill_->Exclusive);
  // This runs before the new name is stored, while skill_->Name still holds the old one.
  FollowRename(ReferredRecordOf(*gConfigData, *skill_), skill_->Name, name);
  skill_->Name = name;
  RenameSelectedTreeItem(this, skill_->GetDisplayName());
  StoreLists();
  skill_->Untrained = !trainedBox_->isChecked();
  skill_->ArmorCheck = armorBox_->isChecked();
  skill_->Exclusive = exclusiveBox_->isChecked();
}

void RGSkillEditPage::EvListClosed() {
  if (!skill_) return;
  const WatchedEdit edit(this, skill_->KeyAbility, skill_->PointType);
  StoreLists();
}

void RGSkillEditPage::CmParent() {
  if (!skill_) return;
  std::vector<std::string> names;
  for (const RGSkillClass& skill : gConfigData->Skills)
    if (str_cmp(skill.Parent, "None") == 0) names.push_back(skill.Name);
  const int position = platform::Ui().InputBox(controls::kInputBoxTemplate, names, "Selection",
                                               "Select one of the following:", false) -
                       10;
  if (position < 0 || position >= static_cast<int>(names.size())) return;
  const int found = gConfigData->FindSkill(names[static_cast<std::size_t>(position)]);
  if (found < 0) return;
  const WatchedEdit edit(this, skill_->Parent);
  skill_->Parent = gConfigData->Skills[static_cast<std::size_t>(found)].Name;
  update();
}

void RGSkillEditPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  if (skill_) {
    if (!skill_->Parent.empty() && !IsNone(skill_->Parent))
      DrawLabel(painter, 10, 45, QString::fromStdString(skill_->Parent));
    // Each caption sits 20 pixels right of its box and 5 pixels below its top, matching the boxes
    // at y 100, 120 and 140.
    DrawLabel(painter, 30, 105, QStringLiteral("Trained Only"));
    DrawLabel(painter, 30, 125, QStringLiteral("Armor Applies"));
    DrawLabel(painter, 30, 145, QStringLiteral("Exclusive"));
  }
  // The hint is drawn even when no skill is bound.
  DrawLabel(painter, 5, 185, QStringLiteral("Click 'Update' to save changes"));
}
