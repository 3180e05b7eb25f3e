/*
 * Offers pick lists over the global configuration and turns the user's choice back into an index.
 * Each picker builds a vector of display texts, either from gConfigData or from a fixed list, and
 * hands it to Choose. Choose calls the UI input box and converts its answer into a position or -1.
 * Weapon, feat and top-level skill pickers filter their lists, so they map the chosen name or
 * position back to an index in the full configuration list. Pickers that read gConfigData show an
 * empty list when it is null, and an empty list can only yield -1.
 */
#include "rules/selection_pickers.h"

#include <cstddef>
#include <functional>
#include <vector>

#include "character/character.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "rules/vocabulary.h"

namespace {

using Entries = std::vector<std::string>;

// The caption of every list shown through ChooseFrom.
constexpr const char* kSelection = "Selection";

// Runs the pick list; the chosen position in `entries`, -1 for none.
int Choose(const Entries& entries, const std::string& caption, const std::string& prompt, bool sorted) {
  // The box answers 2 for Cancel and the chosen entry offset by 10. With three entries, 12 gives
  // position 2, while 13 or 9 give -1, so the caller never sees an out-of-range position.
  const int result = platform::Ui().InputBox(1003, entries, caption, prompt, sorted);
  const int position = result - 10;
  if (result == 2 || position < 0 || position >= static_cast<int>(entries.size())) return -1;
  return position;
}

// Unsorted, with the generic caption and the shared one-entry prompt.
int ChooseFrom(const Entries& entries) { return Choose(entries, kSelection, kSelectOne, false); }

// Keeps the list's order, so a position in the result is the same as the item's index in `list`.
template <class List, class NameOf>
Entries NamesOf(const List& list, NameOf nameOf) {
  Entries out;
  for (const auto& item : list) out.push_back(nameOf(item));
  return out;
}

// A copy in list order, so positions match the RGStrings indexes.
Entries Strings(const RGStrings& list) { return Entries(list.begin(), list.end()); }

// The names of the weapons that pass the test, in object order.
Entries WeaponNames(const std::function<bool(const Obj_Data&)>& keep) {
  // Only objects of kind kObjectWeapon that pass `keep` are listed, so a position here is not an
  // object index; ChooseWeapon converts it back by name.
  Entries out;
  if (!gConfigData) return out;
  for (const Obj_Data& object : gConfigData->Objects)
    if (object.Kind == kObjectWeapon && keep(object)) out.push_back(object.Name);
  return out;
}

// The chosen name is resolved through FindObject, so the result is an index into Objects, or -1 on
// Cancel or with no configuration.
int ChooseWeapon(const Entries& names, bool sorted) {
  const int position = Choose(names, "Weapons", "Select a Weapon:", sorted);
  if (position < 0 || !gConfigData) return -1;
  return gConfigData->FindObject(names[static_cast<std::size_t>(position)], false);
}

// Feats of the kind and category asked for, with their places in the feat list.
struct FeatChoices {
  Entries names;
  std::vector<int> indexes;
};

// A feat is kept only if its template flag matches `templates`. When a category is given, a feat
// with an empty or "None" group is dropped, and any other group must equal the category, ignoring
// case. When `who` is set, the feat must pass CanBeTakenBy. The vector `indexes` runs parallel to
// `names`.
FeatChoices FeatsFor(bool templates, const std::string& category, character* who) {
  FeatChoices out;
  if (!gConfigData) return out;
  const auto& feats = gConfigData->Feats.Items;
  for (std::size_t i = 0; i < feats.size(); ++i) {
    const FeatData& feat = feats[i];
    if ((feat.ClassSpecial == kFeatTemplate) != templates) continue;
    if (!category.empty()) {
      const bool noGroup = feat.CategoryGroup.empty() || platform::EqualsNoCase(feat.CategoryGroup, "None");
      if (noGroup || !platform::EqualsNoCase(feat.CategoryGroup, category)) continue;
    }
    if (who && !feat.CanBeTakenBy(*who)) continue;
    out.names.push_back(feat.Name);
    out.indexes.push_back(static_cast<int>(i));
  }
  return out;
}

const char* FeatCaption(bool templates) { return templates ? "Templates" : "Feats"; }
const char* FeatPrompt(bool templates) { return templates ? "Select a Template:" : "Select a Feat:"; }

}  // namespace

// NamesOf keeps Objects order, so the position returned is the object index.
int PickEquipment() {
  if (!gConfigData) return ChooseFrom({});
  return ChooseFrom(NamesOf(gConfigData->Objects, [](const Obj_Data& o) { return o.Name; }));
}

int PickStat() { return Choose(gConfigData ? Strings(gConfigData->StatNames) : Entries{}, "Stat Choice", "Choose a stat", false); }

int PickSkillMode() { return ChooseFrom({"Random", "Selection", "Random Childskill"}); }

// OfferedRequirementTypes gets the same `!prerequisite` argument here and in
// RequirementTypeFromChoice, so positions in both lists match. The result is the kind's code, not
// the list position.
int PickRequirementType(bool prerequisite) {
  Entries names;
  for (int code : OfferedRequirementTypes(!prerequisite)) names.push_back(RequirementTypeName(code));
  const int position = ChooseFrom(names);
  return position < 0 ? -1 : RequirementTypeFromChoice(position, prerequisite);
}

// A negative position or one at or past the list's end gives -1 instead of indexing out of range.
int RequirementTypeFromChoice(int position, bool prerequisite) {
  const std::vector<int> codes = OfferedRequirementTypes(!prerequisite);
  if (position < 0 || position >= static_cast<int>(codes.size())) return -1;
  return codes[static_cast<std::size_t>(position)];
}

int PickRace() {
  return ChooseFrom(gConfigData ? NamesOf(gConfigData->Races, [](const race_data& r) { return r.Name; }) : Entries{});
}

int PickAbilityType() { return ChooseFrom({"None", "Extraordinary", "Supernatural", "Spell-like"}); }

int PickSize() {
  return ChooseFrom(Entries(kSizeWords.begin(), kSizeWords.end()));
}

int PickCreatureType() {
  if (!gConfigData) return ChooseFrom({});
  return ChooseFrom(NamesOf(gConfigData->CreatureTypes.Rows, [](const RGCreatureType& t) { return t.name; }));
}

int PickGender() { return ChooseFrom({"Male", "Female"}); }

int PickClass() {
  return ChooseFrom(gConfigData ? NamesOf(gConfigData->Classes, [](const class_data& c) { return c.Name; }) : Entries{});
}

int PickLanguage() {
  return Choose(gConfigData ? Strings(gConfigData->Languages) : Entries{}, "Language Selection", "Select a language:",
                true);
}

int PickDamageCategory() {
  return Choose(gConfigData ? Strings(gConfigData->DamageCategories) : Entries{}, "Damage Category Selection",
                "Select a Damage Category:", false);
}

// On Cancel `chosen` gets "Cancelled" and the -1 is returned; otherwise it gets the category text
// at that position.
int PickFeatCategory(std::string& chosen) {
  const Entries categories = gConfigData ? Strings(gConfigData->FeatCategories) : Entries{};
  const int position = Choose(categories, "Feat Categories", "Select a Feat Category:", true);
  chosen = position < 0 ? "Cancelled" : categories[static_cast<std::size_t>(position)];
  return position;
}

int PickFeat(std::string& name, bool templates, const std::string& category) {
  // No character is passed, so no qualification test is made; only kind and category filter the
  // list.
  const FeatChoices feats = FeatsFor(templates, category, nullptr);
  const int position = Choose(feats.names, FeatCaption(templates), FeatPrompt(templates), true);
  if (position < 0) return -1;
  name = feats.names[static_cast<std::size_t>(position)];
  // The first feat of that name, as the name is what the list hands back.
  const auto& all = gConfigData->Feats.Items;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (platform::EqualsNoCase(all[i].Name, name)) return static_cast<int>(i);
  return feats.indexes[static_cast<std::size_t>(position)];
}

int PickFeatForCharacter(std::string& name, bool templates, const std::string& category, character& who) {
  const FeatChoices feats = FeatsFor(templates, category, &who);
  // The -2 comes back before any list is shown, which keeps it apart from the -1 of Cancel. The
  // value returned is a position among the listed feats, not a feat-list index, because
  // `feats.indexes` is not handed back.
  if (feats.names.empty()) return kNoFeatQualifies;
  const int position = Choose(feats.names, FeatCaption(templates), FeatPrompt(templates), true);
  if (position >= 0) name = feats.names[static_cast<std::size_t>(position)];
  return position;
}

int PickSkill() {
  if (!gConfigData) return Choose({}, "Skill Selection", "Select a skill:", true);
  Entries names;
  for (const RGSkillClass& skill : gConfigData->Skills)
    names.push_back(platform::EqualsNoCase(skill.Parent, "None") ? skill.Name : skill.Parent + " (" + skill.Name + ")");
  return Choose(names, "Skill Selection", "Select a skill:", true);
}

int PickTopLevelSkill() {
  // Only skills with sub-skills are listed, so the position is resolved back to an index by the
  // displayed name.
  Entries names;
  if (gConfigData)
    for (const RGSkillClass& skill : gConfigData->Skills)
      if (skill.HasSubSkills) names.push_back(skill.Name);
  const int position = Choose(names, "Skill Selection", "Choose a top-level skill:", true);
  if (position < 0) return -1;
  return gConfigData->FindSkillByDisplayName(names[static_cast<std::size_t>(position)]);
}

int PickEntry(const std::vector<std::string>& entries, const std::string& caption, const std::string& prompt) {
  return Choose(entries, caption, prompt, false);
}

int PickNumber(int low, int high, const std::string& prompt) {
  Entries numbers;
  // The counter is a long long, so the `++n` after high == INT_MAX cannot overflow. When low >
  // high the list is empty.
  for (long long n = low; n <= high; ++n) numbers.push_back(std::to_string(n));
  const int position = Choose(numbers, "Number Selection", prompt, false);
  // This is a position counted from 1, not the number: for low 5 and high 8, choosing "7" gives
  // position 2 and returns 3.
  return position < 0 ? -1 : position + 1;
}

int PickLightWeapon() {
  return ChooseWeapon(WeaponNames([](const Obj_Data& w) {
                        // A weapon qualifies when its size value is below 3 or it is named
                        // "Rapier", ignoring case.
                        return w.Values[kWeaponSizeCode] < 3 || platform::EqualsNoCase(w.Name, "Rapier");
                      }),
                      true);
}

int PickExoticWeapon() {
  // Only weapons whose proficiency value is 2; this list is shown unsorted.
  return ChooseWeapon(WeaponNames([](const Obj_Data& w) { return w.Values[kWeaponProficiency] == 2; }), false);
}

int PickWeapon() {
  return ChooseWeapon(WeaponNames([](const Obj_Data&) { return true; }), true);
}

int PickSpellGroup() {
  return ChooseFrom(gConfigData ? NamesOf(gConfigData->SpellGroups, [](const RGSpellGroup& g) { return g.Name; })
                                : Entries{});
}

int PickSave() {
  Entries names;
  if (gConfigData)
    for (const std::string& save : gConfigData->SaveNames) names.push_back(save + " Saving Throw");
  return Choose(names, "Saving Throw", "Choose a save type:", false);
}
