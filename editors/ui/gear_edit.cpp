/*
 * Edits one object record. The name, cost, weight, item type and icon are always shown; armour
 * numbers and lists appear for armour and shields, and weapon numbers, lists and flag boxes for
 * weapons. SetObject binds the record and loads the common controls. ShowKindControls then hides
 * every kind control and shows the set for the object's Kind, loading its values. After that, each
 * spinner, list and box writes straight into the bound Obj_Data through WatchedEdit, so only a
 * real change marks the configuration. Changing the type in a list refits the record's values
 * before the new kind's controls are shown.
 */
#include "editors/ui/gear_edit.h"

#include <QCheckBox>
#include <QPainter>
#include <cstddef>
#include <string>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "editors/gear_editing.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "campaign/ui/selected_item_label.h"
#include "editors/ui/editor_page_support.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"

namespace {

// Width of every drop-down that MakeList makes.
constexpr int kGearListWidth = 150;

// Where one flag check box goes, with its caption and tooltip; entry i becomes flagBoxes_[i].
struct GearBoxPlace {
  int id;
  const char* caption;
  int x;
  int y;
  const char* tip;
};

// In the order of kGearFlagBoxes.
constexpr GearBoxPlace kGearBoxPlaces[14] = {
    {38120, "Bludgeoning", 170, 120, "Weapon is Bludgeoning Type"},
    {38121, "Piercing", 170, 140, "Weapon is Piercing Type"},
    {38122, "Slashing", 170, 160, "Weapon is Slashing Type"},
    {38123, "Subdual", 170, 180, "The weapon deals subdual damage rather than normal damage."},
    {38124, "Reach", 170, 200, "Reach weapon."},
    {38125, "Double", 170, 220, "Double Weapon."},
    {38145, "Ammo", 170, 240, "If selected, this weapon is ammunition."},
    {38126, "Set for Charge", 300, 120,
     "If you use a ready action to set this weapon against a charge, you deal double damage if you score a hit "
     "against a charging character."},
    {38127, "Ranged Only", 300, 140, "Weapon requires two hands to load properly, and cannot be used in melee"},
    {38139, "Can be Mighty", 300, 160,
     "If selected, this weapon can be 'mighty' and strength bonuses will apply - Missile weapons only."},
    {38139, "Monk", 300, 180, "If selected, this weapon can use certain Monk bonuses."},
    {38141, "Alt. Head", 300, 200, "If selected, this weapon is the secondary attack of a double weapon."},
    {38139, "Touch Attack", 300, 220, "If selected, this weapon is a touch attack and may be handled differently."},
    {38139, "Natural Attack", 300, 240, "If selected, this weapon is a natural weapon (not unarmed strike)."},
};

// Position 0, "None", shows a stored Icon of -1: SetObject selects Icon + 1, and EvListClosed
// stores the position minus one.
constexpr const char* kGearIconNames[] = {
    "None",   "Simple Melee", "Simple Ranged", "Martial Melee", "Martial Ranged", "Exotic Melee", "Exotic Ranged",
    "Light Armor", "Medium Armor", "Heavy Armor", "Shield", "Clothing", "Gear", "Firearms", "Explosives", "Natural",
    "Briefcase", "Calculator", "Binoculars", "Hammer", "Footprints", "Plus Sign", "Chain", "Book", "Lock",
    "Musical note"};

// Length of the prefix that Utf8Prefix keeps of a typed name before the name is checked and
// stored.
constexpr std::size_t kGearNameCharacters = 127;

// One painted label; large picks DrawLabel, otherwise DrawSmallLabel.
struct GearLabel {
  int x;
  int y;
  const char* text;
  bool large;
};
// Drawn for every object, and also when none is bound.
constexpr GearLabel kGearCommonLabels[] = {
    {5, 10, "Name", true}, {5, 54, "Cost (CP)", false}, {95, 54, "Wt.(1/10 lb.)", false},
    {165, 54, "Type", false}, {10, 155, "Icon", false}};
// Drawn only for armour and shields.
constexpr GearLabel kGearArmorLabels[] = {
    {10, 104, "AC Bonus", false}, {80, 104, "Max Dex", false}, {150, 104, "Penalty", false},
    {220, 104, "Spell Fail %", false}, {10, 195, "Class", false}, {10, 238, "Speed", false}};
// Drawn only for weapons; the d, + and = labels sit between the dice count, die size and modifier
// fields.
constexpr GearLabel kGearWeaponLabels[] = {
    {50, 80, "d", true},           {115, 80, "+", true},          {175, 80, "= Damage Dice", false},
    {10, 120, "Threat Range", false}, {90, 120, "Crit Multiplier", false}, {10, 195, "Range", false},
    {10, 238, "Size", false},        {10, 275, "Class", false}};

// The stored value a slot shows in a list; no selection for a value the list lacks.
void SelectGearPosition(controls::RGDropDownBox& list, int position) {
  // For example, a five-entry list given 7 or -1 shows no selection.
  list.setCurrentIndex(position >= 0 && position < list.count() ? position : -1);
}

}  // namespace

RGGearEdit::RGGearEdit(QWidget* parent, int id, const QString& title, int x, int y, int w, int h)
    : controls::RGCampaignControl(parent, id, title, x, y, w, h),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 75, 5, 180, 20, 50)),
      // The cost field is wide enough for its eight digits in the desktop's font;
      // weight and type move right by as much.
      cost_(new controls::RGSpinner(this, nullptr, kCostId, QStringLiteral("Cost"), 5, 30, 85, 24, 0)),
      weight_(new controls::RGSpinner(this, nullptr, kWeightId, QStringLiteral("Weight"), 95, 30, 60, 24, 0)) {
  // Ranges of the two wide spinners; the small number boxes get theirs in MakeNumber.
  cost_->SetRange(0, 99999999);
  weight_->SetRange(0, 9999);
  // SetObject switches this off around its loads of these two fields and back on afterwards.
  cost_->notifying = true;
  weight_->notifying = true;
  AddTooltip(cost_, QStringLiteral("Cost, given in Copper Pieces (the smallest denomination)"));
  AddTooltip(weight_, QStringLiteral("Weight, given in 1/10th of a pound"));
  // The selected position is the object's Kind: SetObject selects Kind, and EvListClosed stores
  // the position.
  itemType_ = MakeList(kItemTypeId, 165, 30, {"Equipment", "Weapon", "Armor", "Shield", "Clothing"}, nullptr);
  icon_ = MakeList(kIconId, 10, 130, {}, nullptr);
  for (const char* name : kGearIconNames) icon_->AddString(QString::fromUtf8(name));

  // Entry i holds Values slot i: ShowArmorControls loads slot i into it, and EvSpinChanged stores
  // these ids into slots 0 to 3.
  armorNumbers_ = {MakeNumber(kArmorBonusId, 10, 80, 0, 10, "The bonus to Armor Class"),
                   MakeNumber(kMaxDexId, 80, 80, -10, 10, "The maximum Dexterity Bonus while the armor is worn"),
                   MakeNumber(kCheckPenaltyId, 150, 80, -10, 10, "The penalty to certain skills"),
                   MakeNumber(kSpellFailureId, 220, 80, 0, 100,
                              "Chance in one hundred that an Arcane Spell will fail")};
  armorType_ = MakeList(kArmorTypeId, 10, 170, {"Light Armor", "Medium Armor", "Heavy Armor", "Shield"},
                        "What sort of armor or shield is this item");
  speed_ = MakeList(kSpeedId, 10, 210, {"No Change", "30 Feet", "25 Feet", "20 Feet", "15 Feet", "10 Feet"},
                    "Normal Movement Rate");

  // Entry order matches the shown array in ShowWeaponControls, which loads entry i from shown[i].
  weaponNumbers_ = {MakeNumber(kDiceNumberId, 5, 69, 0, 20, "Number of dice for damage rolled"),
                    MakeNumber(kDiceSizeId, 70, 69, 0, 20, "Size of each damage dice"),
                    MakeNumber(kDamageModifierId, 135, 68, -20, 20, "Modify Each Dice By this number"),
                    MakeNumber(kThreatId, 5, 97, 0, 20, "Number needed for a threat"),
                    MakeNumber(kCritMultiplierId, 85, 97, 2, 10, "Damage multiplier for a critical")};
  // Starting values for dice count, die size, threat and multiplier, set without a report while no
  // weapon is loaded.
  weaponNumbers_[0]->SetValueQuiet(1);
  weaponNumbers_[1]->SetValueQuiet(1);
  weaponNumbers_[3]->SetValueQuiet(20);
  weaponNumbers_[4]->SetValueQuiet(2);
  range_ = MakeList(kRangeId, 10, 170, {"Melee"}, "The Range Increment for the weapon");
  // Position k after Melee is k * kGearRangeStep feet, so the list holds kGearRangeEntries entries
  // in all. EvListClosed stores position * kGearRangeStep, with Melee giving 0.
  for (int feet = kGearRangeStep; feet < kGearRangeEntries * kGearRangeStep; feet += kGearRangeStep)
    range_->AddString(QStringLiteral("%1 Feet").arg(feet));
  weaponSize_ = MakeList(kWeaponSizeId, 10, 210,
                         {"Unarmed", "Tiny", "Light", "One-Handed", "Two-Handed", "Huge", "Gargantuan", "Colossal"},
                         "The size of the weapon");
  proficiency_ = MakeList(kProficiencyId, 10, 250, {"Simple", "Martial", "Exotic", "Other"},
                          "What proficiencies are needed to use this weapon?");
  // Each box goes to EvFlagClicked, which rereads every box, so one click stores all the flags.
  for (std::size_t i = 0; i < flagBoxes_.size(); ++i) {
    const GearBoxPlace& place = kGearBoxPlaces[i];
    auto* box = new controls::RGCheckBox(this, place.id, QString::fromUtf8(place.caption), place.x, place.y, 120, 15);
    AddTooltip(box, QString::fromUtf8(place.tip));
    connect(box, &QCheckBox::clicked, this, [this] { EvFlagClicked(); });
    flagBoxes_[i] = box;
  }

  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), l);
  });
  AddTabStopWithTip(nameEdit_, QStringLiteral("Item Name"));
  AddTabStopWithTip(itemType_, QStringLiteral("Item Type"));
  AddTabStopWithTip(icon_, QStringLiteral("Icon image shown during character generation"));
  AddTreeTabStop();
  // The page starts with only the common controls on show.
  HideKindControls();
}

// A small number box with its range and tooltip; EvSpinChanged stores what it reports, selected by
// its id.
controls::RGNumericSpinner* RGGearEdit::MakeNumber(int id, int x, int y, int low, int high, const char* tip) {
  auto* spinner = new controls::RGNumericSpinner(this, id, QString(), x, y, controls::RGNumericSpinner::kNormal, 0);
  spinner->SetRange(low, high);
  AddTooltip(spinner, QString::fromUtf8(tip));
  return spinner;
}

// Closing any list made here calls EvListClosed, which reads every list of the page; a null tip
// adds no tooltip.
controls::RGDropDownBox* RGGearEdit::MakeList(int id, int x, int y, std::initializer_list<const char*> entries,
                                              const char* tip) {
  auto* list = new controls::RGDropDownBox(this, id, x, y, kGearListWidth, 50);
  for (const char* entry : entries) list->AddString(QString::fromUtf8(entry));
  if (tip) AddTooltip(list, QString::fromUtf8(tip));
  list->onCloseUp = [this] { EvListClosed(); };
  return list;
}

// Searches the armour boxes, then the weapon boxes, by control id; returns nullptr when neither
// holds it.
controls::RGNumericSpinner* RGGearEdit::NumberField(int controlId) const {
  for (controls::RGNumericSpinner* field : armorNumbers_)
    if (controls::ControlIdOf(field) == controlId) return field;
  for (controls::RGNumericSpinner* field : weaponNumbers_)
    if (controls::ControlIdOf(field) == controlId) return field;
  return nullptr;
}

void RGGearEdit::Edited() { MarkConfigurationEdited(this); }

// object_ takes the pointer even when it is null, so later notifications do nothing while the
// controls keep what they showed.
void RGGearEdit::SetObject(Obj_Data* object) {
  object_ = object;
  if (!object) return;
  nameEdit_->SetText(QString::fromStdString(object->Name), false);
  // The bound name is the one a refused name field comes back to.
  typedName_.Bind(object->Name);
  // Turned off so the loaded cost does not report as a change; weight below is handled the same
  // way.
  cost_->notifying = false;
  cost_->SetValue(object->Cost, false);
  cost_->notifying = true;
  SelectGearPosition(*icon_, object->Icon + 1);
  weight_->notifying = false;
  weight_->SetValue(object->ScaledWeight(kMediumSize, 4), false);
  weight_->notifying = true;
  // A Kind outside the type list shows no type selected, but ShowKindControls still picks the
  // control set by Kind.
  SelectGearPosition(*itemType_, object->Kind);
  ShowKindControls();
}

void RGGearEdit::ShowKindControls() {
  if (!object_) return;
  // Armour and shields share one set of controls; any other kind shows only the common ones.
  switch (object_->Kind) {
    case kObjectArmor:
    case kObjectShield:
      ShowArmorControls();
      break;
    case kObjectWeapon:
      ShowWeaponControls();
      break;
    default:
      HideKindControls();
      break;
  }
  update();
}

void RGGearEdit::HideKindControls() {
  for (QWidget* control : armorNumbers_) control->hide();
  for (QWidget* control : weaponNumbers_) control->hide();
  for (QWidget* control : flagBoxes_) control->hide();
  for (QWidget* control : std::initializer_list<QWidget*>{armorType_, speed_, range_, weaponSize_, proficiency_})
    control->hide();
}

void RGGearEdit::ShowArmorControls() {
  // Everything is hidden first, so switching from a weapon leaves none of its controls visible.
  HideKindControls();
  // Showing stores each value again through the fields' reports.
  for (std::size_t slot = 0; slot < armorNumbers_.size(); ++slot) {
    armorNumbers_[slot]->show();
    armorNumbers_[slot]->SetValue(object_->Values[slot], true);
    armorNumbers_[slot]->update();
  }
  armorType_->show();
  speed_->show();
  // 3 is the Shield position of the armour class list, so a shield always shows and holds that
  // class. This write happens outside any WatchedEdit.
  if (object_->Kind == kObjectShield) object_->Values[kArmorClass] = 3;
  // GearSpeedPosition turns the stored speed into a list position; EvListClosed turns it back with
  // GearSpeedOfPosition.
  SelectGearPosition(*speed_, GearSpeedPosition(object_->Values[kArmorSpeed]));
  SelectGearPosition(*armorType_, object_->Values[kArmorClass]);
  update();
}

void RGGearEdit::ShowWeaponControls() {
  HideKindControls();
  const auto& values = object_->Values;
  // The critical range is shown as the threat number, and EvSpinChanged converts a typed threat
  // back with GearCritRangeOfThreat.
  const int shown[5] = {values[kWeaponDiceCount], values[kWeaponDieSides], values[kWeaponDamageBonus],
                        GearThreatNumber(values[kWeaponCritRange]), values[kWeaponCritMultiplier]};
  for (std::size_t i = 0; i < weaponNumbers_.size(); ++i) {
    weaponNumbers_[i]->show();
    // Reporting true sends each value back through EvSpinChanged, where the unchanged record marks
    // nothing.
    weaponNumbers_[i]->SetValue(shown[i], true);
    weaponNumbers_[i]->update();
  }
  SelectGearPosition(*range_, GearRangePosition(values[kWeaponRange]));
  SelectGearPosition(*weaponSize_, values[kWeaponSizeCode]);
  SelectGearPosition(*proficiency_, values[kWeaponProficiency]);
  range_->show();
  weaponSize_->show();
  proficiency_->show();
  for (std::size_t i = 0; i < flagBoxes_.size(); ++i) {
    const GearFlagBox& box = kGearFlagBoxes[i];
    // Each box is checked when its bit in its kGearFlagBoxes slot is set.
    flagBoxes_[i]->setChecked((values[static_cast<std::size_t>(box.slot)] & box.bit) != 0);
    flagBoxes_[i]->show();
  }
  update();
}

platform::qt::LRESULT RGGearEdit::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // The name is stored at every keystroke.
  Edited();
  if (controlId != kNameId || !object_) return 0;
  const std::string typed(platform::Utf8Prefix(nameEdit_->GetText().toStdString(), kGearNameCharacters));
  // left is true only for the kEditLeftAfterChange notification, and the refusal is judged on the
  // cut text.
  const std::optional<std::string> name = typedName_.NameToStore(
      *nameEdit_, typed, lParam == controls::kEditLeftAfterChange, RefuseRecordName(*gConfigData, *object_, typed));
  // No name comes back while a refused text is typed, so the record keeps what it last stored.
  if (!name) return 0;
  // This runs before the assignment, so the references to the old name can still be found and
  // moved.
  FollowRename(ReferredRecordOf(*gConfigData, *object_), object_->Name, *name);
  object_->Name = *name;
  RenameSelectedTreeItem(this, object_->Name);
  return 0;
}

platform::qt::LRESULT RGGearEdit::EvSpinChanged(int controlId, platform::qt::LPARAM lParam) {
  if (!object_) return 0;
  // Showing an armour or a weapon stores its numbers again: only a new number counts.
  const WatchedEdit edit(this, object_->Cost, object_->Weight, object_->Values);
  // The cost and weight fields report the whole number; the small number
  // boxes a signed 16-bit value under their tag.
  const int wide = static_cast<int>(lParam);
  // value is what the small boxes' cases store; wide is used only for cost and weight.
  const int value = controls::TaggedValue(lParam);
  auto& values = object_->Values;
  switch (controlId) {
    case kCostId:
      object_->Cost = wide;
      break;
    case kWeightId:
      object_->Weight = wide;
      break;
    case kArmorBonusId:
    case kDiceNumberId:
      // Armour and weapon ids share slots 0 to 2, and ShowKindControls shows only the fields of
      // the object's kind.
      values[0] = value;
      break;
    case kMaxDexId:
    case kDiceSizeId:
      values[1] = value;
      break;
    case kCheckPenaltyId:
    case kCritMultiplierId:
      values[2] = value;
      break;
    case kSpellFailureId:
      values[3] = value;
      break;
    case kDamageModifierId:
      values[kWeaponDamageBonus] = value;
      break;
    case kThreatId:
      // The typed threat number is stored as a critical range; ShowWeaponControls converts it back
      // with GearThreatNumber.
      values[kWeaponCritRange] = GearCritRangeOfThreat(value);
      break;
    default:
      break;
  }
  return 0;
}

void RGGearEdit::EvFlagClicked() {
  if (!object_) return;
  // The states are collected in flagBoxes_ order, which ShowWeaponControls pairs with
  // kGearFlagBoxes.
  std::array<bool, 14> ticked{};
  for (std::size_t i = 0; i < flagBoxes_.size(); ++i) ticked[i] = flagBoxes_[i]->isChecked();
  // The watch starts after the boxes are read, and compares Values once StoreGearFlags has written
  // them.
  const WatchedEdit edit(this, object_->Values);
  StoreGearFlags(*object_, ticked);
}

void RGGearEdit::EvListClosed() {
  if (!object_) return;
  const WatchedEdit edit(this, object_->Icon, object_->Kind, object_->Values);
  // No selection leaves Icon as it was. For example, position 3, Martial Melee, stores 2.
  if (icon_->currentIndex() >= 0) object_->Icon = icon_->currentIndex() - 1;
  const int kind = itemType_->currentIndex();
  // On a new kind the armour and weapon lists are not read this time; ShowKindControls loads them
  // from the record instead.
  if (kind >= 0 && kind != object_->Kind) {
    object_->Kind = kind;
    // The new kind's values are settled before its controls show them.
    FitGearValueCount(*object_);
    ShowKindControls();
  } else if (object_->Kind == kObjectArmor || object_->Kind == kObjectShield) {
    // Speed is stored even with no selection, through GearSpeedOfPosition of -1.
    object_->Values[kArmorSpeed] = GearSpeedOfPosition(speed_->currentIndex());
    object_->Values[5] = 0;
    if (armorType_->currentIndex() >= 0) object_->Values[kArmorClass] = armorType_->currentIndex();
  } else if (object_->Kind == kObjectWeapon) {
    // For example, position 0, Melee, stores 0, and position 2 stores 2 * kGearRangeStep feet.
    if (range_->currentIndex() >= 0) object_->Values[kWeaponRange] = range_->currentIndex() * kGearRangeStep;
    if (weaponSize_->currentIndex() >= 0) object_->Values[kWeaponSizeCode] = weaponSize_->currentIndex();
    if (proficiency_->currentIndex() >= 0) object_->Values[kWeaponProficiency] = proficiency_->currentIndex();
  }
  // This runs on every close, so the value count fits the kind whichever branch ran.
  FitGearValueCount(*object_);
}

void RGGearEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  auto draw = [&](const GearLabel& label) {
    const QString text = QString::fromUtf8(label.text);
    if (label.large)
      DrawLabel(painter, label.x, label.y, text);
    else
      DrawSmallLabel(painter, label.x, label.y, text);
  };
  for (const GearLabel& label : kGearCommonLabels) draw(label);
  // With no object, only the common labels are drawn.
  if (!object_) return;
  // Labels follow the same kind split as ShowKindControls.
  if (object_->Kind == kObjectArmor || object_->Kind == kObjectShield)
    for (const GearLabel& label : kGearArmorLabels) draw(label);
  else if (object_->Kind == kObjectWeapon)
    for (const GearLabel& label : kGearWeaponLabels) draw(label);
}
