/*
 * Asks the user to pick weapons, weapon proficiencies, skills or free text for feats, through pick
 * lists, radio buttons and a text field. WeaponNames walks the configured objects, keeping weapons
 * that are not a double weapon's second head and that pass the caller's test; PassesKind holds the
 * proficiency and size tests for each choice kind. A cancelled pick comes back as kCancelledChoice
 * text, false or no value. AddFeatWithSelection joins these: ChooseFeatSelection routes by the
 * feat's sub-feat kind, and the answer goes to TakeFeat.
 */
#include "character/weapon_choices.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "character/caster_choices.h"
#include "character/character.h"
#include "character/choice_prompts.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {

// Room for a free-text sub-choice.
constexpr int kFreeTextWidth = 60;
// AskWeaponProficiency offers at most this many choices; any further ones are never shown.
constexpr int kMaxWeaponButtons = 10;
constexpr int kLightWeaponSize = 2;  // size codes 0 Unarmed, 1 Tiny, 2 Light

int Stat(const Obj_Data& object, int position) { return object.Values[static_cast<std::size_t>(position)]; }

// Weapons the choice lists never offer: the second head of a double weapon.
bool IsOffered(const Obj_Data& object) { return object.Kind == kObjectWeapon && !object.IsSecondHead(); }

// Names of the offered weapons passing the test, which gets the object and its position.
template <class Keep>
std::vector<std::string> WeaponNames(Keep keep) {
  std::vector<std::string> names;
  // Without loaded configuration data the list is empty, so any pick list built on it has nothing
  // to offer.
  if (!gConfigData) return names;
  for (int i = 0; i < gConfigData->ObjectCount(); ++i) {
    const Obj_Data& object = gConfigData->Objects[static_cast<std::size_t>(i)];
    // `i` is the object's index in the configuration, which the proficiency test takes as its
    // position.
    if (IsOffered(object) && keep(object, i)) names.push_back(object.Name);
  }
  return names;
}

// The weapon tests the kinds share; `isRapier` tells the name test each caller uses.
template <class IsRapier>
bool PassesKind(character& who, int kind, const Obj_Data& weapon, int position, IsRapier isRapier) {
  switch (kind) {
    case kChooseExoticWeapon:
      // Exotic passes a proficiency stat of 2 or a weapon the character has familiarity with;
      // martial passes only a stat of 1.
      return Stat(weapon, kWeaponProficiency) == 2 || who.HasWeaponFamiliarity(weapon.Name);
    case kChooseMartialWeapon:
      return Stat(weapon, kWeaponProficiency) == 1;
    case kChooseSmallWeapon:
      // The size test passes size codes 0 to 2; a Rapier passes by name, using the name test each
      // caller supplies.
      return who.IsProficientWith(position) && (Stat(weapon, kWeaponSizeCode) <= kLightWeaponSize || isRapier(weapon.Name));
    case kChooseProficientWeapon:
      return who.IsProficientWith(position);
    case kChooseNaturalWeapon:
      return Stat(weapon, kWeaponSizeCode) == 0;
    // Any other kind passes no weapon, so its list is empty.
    default:
      return false;
  }
}

// Up to ten weapon choices as radio buttons, asked until one is picked; the picked
// name, none when there is nothing to pick.
template <class ChoiceAt>
std::optional<std::string> AskWeaponProficiency(int count, ChoiceAt choiceAt) {
  std::vector<std::optional<std::string>> buttons;
  for (int i = 0; i < count && i < kMaxWeaponButtons; ++i)
    if (const std::string* choice = choiceAt(i)) buttons.emplace_back(*choice);
  if (buttons.empty()) return std::nullopt;
  const int picked = AskUntilAnswered(
      [&] {
        // A result of 11 plus a slot picks that button; any other result outside the buttons is
        // treated as not listed.
        const int result = platform::Ui().RadioChoice("Select a Weapon Proficiency", buttons);
        // Cancel and OK without a button ask again.
        if (result == 2 || result == 10) return kPickCancelled;
        const int slot = result - 11;
        return slot >= 0 && slot < static_cast<int>(buttons.size()) ? slot : kPickNotListed;
      },
      false);
  // A negative pick means the question was cancelled.
  if (picked < 0) return std::nullopt;
  return buttons[static_cast<std::size_t>(picked)];
}

}  // namespace

bool ChooseWeaponOfKind(character& who, int kind, std::string& text, const FeatData* feat) {
  const std::vector<std::string> names = WeaponNames([&](const Obj_Data& weapon, int position) {
    // Without a feat, every weapon passing the kind test is offered.
    return (!feat || feat->OffersWeapon(weapon.Name)) &&
           PassesKind(who, kind, weapon, position,
                      [](const std::string& name) { return str_cmp(name, "Rapier") == 0; });
  });
  const int position = AskPickList(names, "Selection", "Select one of the following:", false);
  if (position < 0) {
    text = kCancelledChoice;
    return false;
  }
  text = names[static_cast<std::size_t>(position)];
  return true;
}

bool ChooseWeaponProficiency(character* who) {
  if (!who) return false;
  const race_data& race = who->Race;
  const std::optional<std::string> weapon =
      AskWeaponProficiency(race.WeaponChoiceCount(), [&](int i) { return race.WeaponChoiceAt(i); });
  if (!weapon) return false;
  // Race choices are added with -2, class choices below with -1.
  who->AddWeaponProficiency(*weapon, -2);
  return true;
}

void CmWeaponProficiency(character& who) {
  const class_data* data = gConfigData ? gConfigData->ClassAt(who.CurrentClass) : nullptr;
  // With no configuration or no class at the current index, nothing is asked.
  if (!data) return;
  const std::optional<std::string> weapon =
      AskWeaponProficiency(data->WeaponChoices.Count(), [&](int i) { return data->WeaponChoiceAt(i); });
  if (weapon) who.AddWeaponProficiency(*weapon, -1);
}

// kChooseNaturalWeapon is not among these kinds, so a feat of that kind never goes to
// ChooseFeatWeapon.
bool IsWeaponSelectionKind(int kind) {
  return kind == kChooseExoticWeapon || kind == kChooseSmallWeapon || kind == kChooseProficientWeapon ||
         kind == kChooseMartialWeapon;
}

std::string ChooseFeatWeapon(const FeatData& feat, character& who) {
  const int kind = feat.SubFeatKind;
  // For any other kind, every weapon the feat offers is listed, with no proficiency or size test.
  const bool filtered = IsWeaponSelectionKind(kind);
  const std::vector<std::string> names = WeaponNames([&](const Obj_Data& weapon, int position) {
    return feat.OffersWeapon(weapon.Name) &&
           (!filtered ||
            PassesKind(who, kind, weapon, position, [](const std::string& name) {
              return platform::EqualsNoCase(name, "Rapier");
            }));
  });
  const int position =
      AskPickList(names, "Weapon Selection", FormatToString("Select a weapon for %s:", feat.Name.c_str()), true);
  return position < 0 ? std::string(kCancelledChoice) : names[static_cast<std::size_t>(position)];
}

std::string ChooseFeatSkill(character& who, const std::string& prompt) {
  std::vector<std::string> entries;
  if (gConfigData)
    for (int i = 0; i < gConfigData->SkillCount(); ++i) {
      // Only skills in which the character has at least one rank are offered.
      if (who.GetSkillRanks(i, true) < 1.0f) continue;
      const RGSkillClass& skill = gConfigData->Skills[static_cast<std::size_t>(i)];
      // A skill with a parent is shown as "Parent (Name)", the same text that is returned when it
      // is picked.
      entries.push_back(IsNone(skill.Parent) ? skill.Name : skill.Parent + " (" + skill.Name + ")");
    }
  const int position = AskPickList(entries, "Skill Selection", prompt, true);
  return position < 0 ? std::string(kCancelledChoice) : entries[static_cast<std::size_t>(position)];
}

std::string ChooseFeatSelection(std::string_view featName, character& who) {
  const FeatData* feat = gConfigData ? gConfigData->Feats.Find(featName, false) : nullptr;
  if (!feat) return kCancelledChoice;
  if (IsWeaponSelectionKind(feat->SubFeatKind)) return ChooseFeatWeapon(*feat, who);
  switch (feat->SubFeatKind) {
    case kSubFeatNone:
      return "None";
    case kSubFeatSpellSchool:
      return ChooseSpellGroup();
    case kSubFeatSkillSelection:
      return ChooseFeatSkill(who, FormatToString("Select a skill for %s:", feat->Name.c_str()));
    default: {
      std::string text;
      // Cancelling or entering nothing counts as a cancelled choice; otherwise the text is cut to
      // the field's width of 60.
      if (!platform::Ui().InputText("Sub-Feat Selection", "Enter Text:", text, kFreeTextWidth) || text.empty())
        return kCancelledChoice;
      return CutToField(text, kFreeTextWidth);
    }
  }
}

bool AddFeatWithSelection(character* who, std::string_view featName) {
  if (!who || featName.empty()) return false;
  const std::string choice = ChooseFeatSelection(featName, *who);
  // A cancelled choice takes no feat and returns false; otherwise the feat is taken with the
  // chosen text.
  if (IsCancelledChoice(choice)) return false;
  return who->TakeFeat(featName, choice, {});
}
