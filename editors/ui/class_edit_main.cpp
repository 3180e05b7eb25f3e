/*
 * Edits the main fields of one class in config data: name, abbreviation, kind, age group, spell
 * type and statistic, hit die, maximum level, skill points and starting gold. The page stores only
 * the class's index and fetches the record through BoundClass on each event. SetItem loads every
 * control without change notifications; the edit, spin and list-close handlers then write the
 * changed control back to the record and mark the page edited. While the kind is prestige, the
 * gold spinners and age list are greyed.
 */
#include "editors/ui/class_edit_main.h"

#include <QAbstractItemView>
#include <QPainter>
#include <string>
#include <vector>

#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "editors/class_editing.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {

// Positions are the stored values: Kind, SpellKind and AgeGroup index these lists directly, and
// kPrestigeKind is the position of Prestige Class.
constexpr const char* kClassKindNames[] = {"Player Character", "NPC Class", "Prestige Class"};
constexpr const char* kClassSpellTypeNames[] = {"No Spells",     "Arcane Spells - Memorized",
                                                "Divine Spells", "Arcane Spells - Known",
                                                "Choose from previous spellcasting class", "Other Spells"};
constexpr const char* kClassAgeNames[] = {"Youngest", "Average", "Oldest"};
constexpr int kPrestigeKind = 2;

controls::RGDropDownBox* ClassMainList(QWidget* page, int id, int x, int y) {
  return new controls::RGDropDownBox(page, id, x, y, 150, 50);
}

// Each spinner starts its range at 0; the constructor gives 70 as the maximum for levels and 20
// for the rest.
controls::RGNumericSpinner* ClassMainSpinner(QWidget* page, int id, int x, int y, int maximum) {
  auto* spinner = new controls::RGNumericSpinner(page, id, QString(), x, y, controls::RGNumericSpinner::kNormal,
                                                 controls::RGNumericSpinner::kNoDrag);
  spinner->SetRange(0, maximum);
  return spinner;
}

// Selects the list entry at the position, or none for a position outside it.
void SelectPosition(controls::RGDropDownBox& list, int position) {
  list.setCurrentIndex(position >= 0 && position < list.count() ? position : -1);
}

// The texts of all entries in order, searched for the stored statistic name.
std::vector<std::string> ListTexts(const controls::RGDropDownBox& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i) texts.push_back(list.itemText(i).toStdString());
  return texts;
}

}  // namespace

// The statistic list starts with None, so statistic i in config data sits at position i + 1, and
// without config data the list holds only None.
RGClassEditMain::RGClassEditMain(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Class Editor"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QString(), QString(), 75, 5, 120, 20, 100)),
      abbreviationEdit_(new controls::RGDataEdit(this, kAbbreviationId, QString(), QString(), 75, 30, 120, 20, 100)),
      kindList_(ClassMainList(this, kKindId, 200, 5)),
      spellTypeList_(ClassMainList(this, kSpellId, 200, 30)),
      spellStatList_(ClassMainList(this, kSpellId, 200, 55)),
      ageList_(ClassMainList(this, kAgeId, 10, 50)),
      hitDieList_(ClassMainList(this, kHitDieId, 200, 80)),
      maxLevel_(ClassMainSpinner(this, kMaxLevelId, 10, 90, 70)),
      skillPoints_(ClassMainSpinner(this, kSkillPointsId, 10, 140, 20)),
      goldDice_(ClassMainSpinner(this, kGoldDiceId, 10, 195, 20)),
      goldSides_(ClassMainSpinner(this, kGoldSidesId, 75, 195, 20)),
      goldMultiplier_(ClassMainSpinner(this, kGoldMultiplierId, 140, 195, 20)) {
  using platform::qt::LPARAM;
  using platform::qt::WPARAM;
  Responses().OnMessage(controls::RGM_EDITCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvEditChanged(static_cast<int>(w), l); });
  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](WPARAM w, LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), controls::TaggedValue(l));
  });
  for (controls::RGDropDownBox* list : {kindList_, spellTypeList_, spellStatList_, ageList_, hitDieList_})
    list->onCloseUp = [this] { EvListClosed(); };

  for (const char* name : kClassKindNames) kindList_->AddString(QString::fromUtf8(name));
  for (const char* name : kClassSpellTypeNames) spellTypeList_->AddString(QString::fromUtf8(name));
  // The open list shows its longest entry whole.
  spellTypeList_->view()->setMinimumWidth(spellTypeList_->view()->sizeHintForColumn(0) + 10);
  spellStatList_->AddString(QStringLiteral("None"));
  if (gConfigData)
    for (const std::string& stat : gConfigData->StatNames) spellStatList_->AddString(QString::fromStdString(stat));
  for (const char* name : kClassAgeNames) ageList_->AddString(QString::fromUtf8(name));
  // One entry per die in kClassHitDice, shown as d and its sides, so positions follow that table's
  // order.
  for (int die : kClassHitDice) hitDieList_->AddString(QStringLiteral("d%1").arg(die));

  AddTabStopWithTip(nameEdit_, QStringLiteral("The name of this class."));
  AddTabStopWithTip(abbreviationEdit_, QStringLiteral("The abbrevation used in statblocks."));
  AddTabStopWithTip(ageList_, QStringLiteral("Relative age of the class (PC/NPC only)."));
  AddTabStopWithTip(kindList_, QStringLiteral("Classes are PC, NPC, or Prestige Classes."));
  AddTabStopWithTip(spellTypeList_, QStringLiteral("Type of spells this class casts."));
  AddTabStopWithTip(spellStatList_, QStringLiteral("Statistic used for spells for this class."));
  AddTabStopWithTip(hitDieList_, QStringLiteral("This class gets this many hit points per level."));
  AddTreeTabStop();
}

// Null for any id that is not one of the five spinners.
controls::RGNumericSpinner* RGClassEditMain::Spinner(int id) const {
  switch (id) {
    case kMaxLevelId: return maxLevel_;
    case kSkillPointsId: return skillPoints_;
    case kGoldDiceId: return goldDice_;
    case kGoldSidesId: return goldSides_;
    case kGoldMultiplierId: return goldMultiplier_;
    default: return nullptr;
  }
}

// Null before SetItem binds, without config data, or when ClassAt gives null for the index.
class_data* RGClassEditMain::BoundClass() const {
  return bound_ && gConfigData ? gConfigData->ClassAt(index_) : nullptr;
}

// Binds by index, and unbinds again with a missing-data report when no class is there. Spinners
// are set quietly, and the name fields are loaded without notification and marked unchanged, so
// loading marks nothing edited.
void RGClassEditMain::SetItem(int index) {
  index_ = index;
  bound_ = true;
  class_data* cls = BoundClass();
  if (!cls) {
    bound_ = false;
    ReportMissingClassData("class not found");
    return;
  }
  SelectPosition(*ageList_, cls->AgeGroup);
  SelectPosition(*kindList_, cls->Kind);
  SelectPosition(*spellTypeList_, cls->SpellKind);
  SelectSpellStat(*cls);
  ApplyPrestigeRule(cls->Kind);
  goldDice_->SetValueQuiet(cls->MoneyDice);
  goldSides_->SetValueQuiet(cls->MoneySides);
  goldMultiplier_->SetValueQuiet(cls->MoneyMultiplier);
  skillPoints_->SetValueQuiet(cls->SkillPoints);
  maxLevel_->SetValueQuiet(cls->MaxLevel);
  for (controls::RGNumericSpinner* spinner : {goldDice_, goldSides_, goldMultiplier_, skillPoints_, maxLevel_})
    spinner->update();
  nameEdit_->SetText(QString::fromStdString(cls->Name), false);
  nameEdit_->Field()->SetChanged(false);
  abbreviationEdit_->SetText(QString::fromStdString(cls->Abbreviation), false);
  abbreviationEdit_->Field()->SetChanged(false);
  // A die the list does not offer leaves the list as it was.
  if (const int choice = HitDieChoice(cls->HitDie); choice >= 0) hitDieList_->setCurrentIndex(choice);
  update();
}

// The position comes from SpellStatListPosition, given the list's texts and the stored statistic
// name.
void RGClassEditMain::SelectSpellStat(const class_data& cls) {
  spellStatList_->setCurrentIndex(SpellStatListPosition(ListTexts(*spellStatList_), cls.SpellStat));
}

// Kind 2 greys the three gold spinners and the age list; any other kind enables them.
void RGClassEditMain::ApplyPrestigeRule(int kind) {
  const bool prestige = kind == kPrestigeKind;
  for (controls::RGNumericSpinner* spinner : {goldDice_, goldSides_, goldMultiplier_}) {
    if (prestige)
      spinner->Disable();
    else
      spinner->Enable();
  }
  ageList_->setEnabled(!prestige);
}

// Only edits whose lParam high word is non-zero are stored. A name refused by RefuseRecordName
// goes to RefuseNameInField with the old name and is not stored; an accepted one is stored and the
// owner's selected item renamed to it.
platform::qt::LRESULT RGClassEditMain::EvEditChanged(int id, platform::qt::LPARAM lParam) {
  class_data* cls = BoundClass();
  if (!cls || (lParam >> 16) == 0) return 0;
  if (id == kNameId) {
    const std::string name = CutToField(nameEdit_->GetText().toStdString(), class_data::kNameWidth);
    if (RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *cls, name), cls->Name)) return 0;
    MarkPageEdited(*this);
    cls->Name = name;
    if (Owner()) Owner()->RenameSelectedItem(cls->Name);
    return 0;
  }
  // Any other field marks the page edited, but only the abbreviation is stored, cut to its width.
  MarkPageEdited(*this);
  if (id == kAbbreviationId) {
    cls->Abbreviation = CutToField(abbreviationEdit_->GetText().toStdString(), class_data::kAbbreviationWidth);
  }
  return 0;
}

// Marks the page edited for every spin while a class is bound, then stores the value by spinner
// id; an id of no spinner here stores nothing.
platform::qt::LRESULT RGClassEditMain::EvSpinChanged(int id, int value) {
  class_data* cls = BoundClass();
  if (!cls) return 0;
  MarkPageEdited(*this);
  switch (id) {
    case kGoldDiceId: cls->MoneyDice = value; break;
    case kGoldSidesId: cls->MoneySides = value; break;
    case kGoldMultiplierId: cls->MoneyMultiplier = value; break;
    case kSkillPointsId: cls->SkillPoints = value; break;
    case kMaxLevelId: cls->MaxLevel = value; break;
    default: break;
  }
  return 0;
}

// One handler serves all five lists and reads every list back into the record. A new spell type
// replaces the statistic with that type's default and reselects the statistic list, so the check
// below finds them agreeing. The statistic list's position is compared with the stored statistic's
// index plus one; on a mismatch the shown text, or None when nothing is shown, becomes the
// statistic.
void RGClassEditMain::EvListClosed() {
  class_data* cls = BoundClass();
  if (!cls) return;
  // A list closed on the entry it showed changes nothing.
  const WatchedEdit edit(this, cls->AgeGroup, cls->Kind, cls->SpellKind, cls->SpellStat, cls->HitDie);
  // Stored as -1 when the age list shows no entry.
  cls->AgeGroup = ageList_->currentIndex();
  // A kind list showing no entry keeps the old kind.
  if (kindList_->currentIndex() >= 0) cls->Kind = kindList_->currentIndex();
  ApplyPrestigeRule(cls->Kind);
  const int spellType = spellTypeList_->currentIndex();
  if (spellType >= 0 && spellType != cls->SpellKind) {
    cls->SpellKind = spellType;
    cls->SpellStat = DefaultSpellStatOf(spellType);
    SelectSpellStat(*cls);
  }
  const int statShown = spellStatList_->currentIndex();
  if (statShown != cls->SpellStatIndex() + 1)
    cls->SpellStat = statShown < 0 ? std::string("None") : spellStatList_->SelectedText().toStdString();
  // HitDieOfChoice turns the list position back into a die.
  cls->HitDie = HitDieOfChoice(hitDieList_->currentIndex());
}

// The gold row reads dice, d, sides, X, multiplier, then its caption, matching the spinners at x
// 10, 75 and 140.
void RGClassEditMain::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
  DrawLabel(painter, 5, 30, QStringLiteral("Short"));
  DrawLabel(painter, 5, 80, QStringLiteral("Relative Age"));
  DrawLabel(painter, 60, 95, QStringLiteral("Max Level"));
  DrawLabel(painter, 55, 150, QStringLiteral("Skillpoints Per Level"));
  DrawLabel(painter, 60, 200, QStringLiteral("d"));
  DrawLabel(painter, 120, 200, QStringLiteral("X"));
  DrawLabel(painter, 190, 200, QStringLiteral("Gold Pieces Starting"));
}
