/*
 * Edits a race's two weapon lists through a single list control, with a drop-down choosing which
 * list is shown. SetItem binds the race and resets the view to the free list. EvModeClosed
 * switches shownList_, and ShownWeapons maps that flag to the race's Weapons or WeaponChoices.
 * FillList, CmAdd and CmRemove all read the list through that mapping. Add offers the
 * configuration's weapon objects by name, Remove erases the selected row, and both do nothing,
 * like the mode switch, until a race is bound.
 */
#include "editors/ui/race_edit_weapons.h"

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "controls/input_box.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

RGRaceEditWeapons::RGRaceEditWeapons(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Encounters"), 160, 0, 550, 300),
      modeList_(new controls::RGDropDownBox(this, kModeListId, 5, 10, 150, 50)),
      weaponList_(new controls::RGListClassFeatures(this, kWeaponListId, 5, 40, 250, 150)),
      addButton_(new controls::RGButton(this, kAddId, controls::kNoKey, QStringLiteral("&Add"), 10, 210, 60, 30)),
      removeButton_(
          new controls::RGButton(this, kRemoveId, controls::kNoKey, QStringLiteral("&Remove"), 130, 210, 60, 30)) {
  // These entries must stay in this order: index 0 is the free weapons and index 1 is the choices,
  // matching shownList_.
  modeList_->AddString(QStringLiteral("Free Weapon"));
  modeList_->AddString(QStringLiteral("Weapon Selection"));
  modeList_->onCloseUp = [this] { EvModeClosed(); };
  Responses().OnCommand(kAddId, [this] { CmAdd(); });
  Responses().OnCommand(kRemoveId, [this] { CmRemove(); });
  // No control of this page reports these.
  MarkOnUnusedNotifications(*this, {controls::RGM_EDITCHANGED, controls::RGM_SPINCHANGED});

  AddTabStopWithTip(modeList_, QStringLiteral("Is it a free weapon list, or a selection?"));
  AddTabStopWithTip(weaponList_, QStringLiteral("List of weapons."));
  AddTabStopWithTip(addButton_, QStringLiteral("Add a new weapon to the list."));
  AddTabStopWithTip(removeButton_, QStringLiteral("Remove selected weapon."));
  AddTreeTabStop();
}

ClassSkillsData& RGRaceEditWeapons::ShownWeapons() const {
  // Any value other than 0 selects WeaponChoices.
  return shownList_ == 0 ? race_->Weapons : race_->WeaponChoices;
}

void RGRaceEditWeapons::FillList() {
  std::vector<std::string> names;
  // With no race bound, the list is refilled empty.
  if (race_)
    for (const ClassSkillInfo& entry : ShownWeapons()) names.push_back(entry.Name);
  RefillKeepingSelection(*weaponList_, names);
}

void RGRaceEditWeapons::SetItem(race_data* race) {
  race_ = race;
  if (!race_) return;
  // Each newly bound race starts on the free list, whatever list the previous race showed.
  shownList_ = 0;
  modeList_->setCurrentIndex(0);
  FillList();
  if (weaponList_->count() > 0) SelectQuietly(*weaponList_, 0);
  update();
}

void RGRaceEditWeapons::EvModeClosed() {
  if (!race_) return;
  shownList_ = modeList_->currentIndex() != 0 ? 1 : 0;
  FillList();
}

void RGRaceEditWeapons::CmAdd() {
  if (!race_) return;
  std::vector<std::string> weapons;
  // Only objects of the weapon kind are offered, in configuration order.
  for (const Obj_Data& object : gConfigData->Objects)
    if (object.Kind == kObjectWeapon) weapons.push_back(object.Name);
  const int result = platform::Ui().InputBox(controls::kInputBoxTemplate, weapons, "Selection",
                                             "Select one of the following:", false);
  // The box's result is offset by 10, so a result of 12 picks weapons[2]. Any result outside the
  // names' range refills the list and changes nothing.
  const int position = result - 10;
  if (position < 0 || position >= static_cast<int>(weapons.size())) {
    FillList();
    return;
  }
  const std::string& name = weapons[static_cast<std::size_t>(position)];
  // The watcher lives until the method returns, so it spans the addition to whichever list is
  // shown.
  const WatchedEdit edit(this, race_->Weapons, race_->WeaponChoices);
  if (shownList_ == 0)
    race_->AddWeapon(name);
  else
    race_->AddWeaponChoice(name);
  FillList();
  SelectQuietly(*weaponList_, weaponList_->count() - 1);
}

void RGRaceEditWeapons::CmRemove() {
  if (!race_) return;
  int position = SelectedPosition(*weaponList_);
  ClassSkillsData& weapons = ShownWeapons();
  if (position < 0 || position >= weapons.Count()) return;
  weapons.Items.erase(weapons.Items.begin() + position);
  MarkPageEdited(*this);
  // Removing the last row moves the selection back one. Erasing position 2 of 3 leaves 2 rows and
  // selects 1; emptying the list gives -1.
  if (position >= weapons.Count()) position = weapons.Count() - 1;
  SelectQuietly(*weaponList_, position);
  FillList();
}

void RGRaceEditWeapons::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  weaponList_->setGeometry(5, 50, w - 60, h - 120);
  addButton_->setGeometry(5, h - 50, 65, 30);
  removeButton_->setGeometry(90, h - 50, 65, 30);
}
