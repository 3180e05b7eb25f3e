/*
 * Keeps small name-keyed lists of the configuration: class skill names, spells with their levels,
 * naming patterns by gender, sample name lists cached per gender, and weapon proficiencies. The
 * text form writes one line per name and ends with a closing tag. Reading stops at that tag, at an
 * empty line or when the reader fails. Lookups ignore case and take the first match, and stored
 * names are cut to kSubListFieldWidth.
 */
#include "rules/name_lists.h"

#include <algorithm>

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

// ---- Name lists ----

int ClassSkillsData::Find(std::string_view name) const {
  // Duplicates may exist; the first of a name wins, and -1 means none.
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (platform::EqualsNoCase(Items[i].Name, name)) return static_cast<int>(i);
  return -1;
}

// A longer name is kept cut to the field width, so later lookups must use the cut form.
void ClassSkillsData::Add(std::string_view name) { Items.push_back({CutToField(name, kSubListFieldWidth)}); }

void ClassSkillsData::WriteText(std::ostream& out) const {
  for (const auto& entry : Items) {
    // The same writer serves every name list, so any entry that names a
    // configured skill is written in the skill's display form.
    int skill = gConfigData ? gConfigData->FindSkillByDisplayName(entry.Name) : -1;
    // With no configuration loaded, skill stays -1 and every name is written as stored.
    if (skill >= 0)
      platform::WriteLine(out, gConfigData->Skills[static_cast<std::size_t>(skill)].GetDisplayName());
    else
      platform::WriteLine(out, entry.Name);
  }
  platform::WriteLine(out, "<\\endlist>");
}

void ClassSkillsData::ReadText(platform::TaggedReader& in) {
  std::string_view line;
  while (in.ReadLineView(line, 256)) {
    // An empty line ends the list as well as the closing tag, so reading never adds an empty name.
    if (line.empty() || IsLenientTag(line, "<\\endlist>")) break;
    Add(line);
  }
}

// ---- Spell list ----

int SpellList::Find(std::string_view spellName) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (platform::EqualsNoCase(Items[i].SpellName, spellName)) return static_cast<int>(i);
  return -1;
}

int SpellList::LevelOf(std::string_view spellName) const {
  const int at = Find(spellName);
  return at < 0 ? -1 : Items[static_cast<std::size_t>(at)].Level;
}

void SpellList::AddSpell(std::string_view spellName, int level) {
  Items.push_back({CutToField(spellName, kSubListFieldWidth), level});
}

void SpellList::WriteText(std::ostream& out) const {
  for (const auto& entry : Items) {
    platform::WriteLine(out, entry.SpellName);
    platform::WriteNumberRow(out, {entry.Level});
  }
  platform::WriteLine(out, "<\\spell list>");
}

void SpellList::ReadText(platform::TaggedReader& in) {
  std::string_view line;
  while (true) {
    ClassSpellInfo entry;
    // Each spell is a name line followed by its level on a number line.
    if (!in.ReadLineView(line, kSubListFieldWidth + 1) || line.empty() || IsLenientTag(line, "<\\spell list>")) break;
    entry.SpellName = line;
    entry.Level = in.ReadInt();
    // A spell name without its level line is damaged data: the reader has
    // stopped for good, and the half-read entry is not kept.
    if (in.Failed()) break;
    in.EndNumberLine();
    Items.push_back(std::move(entry));
  }
}

// ---- Name patterns and proficiencies ----

void NamingConventionData::Set(std::string_view pattern, int gender) {
  Pattern = CutToField(pattern, kSubListFieldWidth);
  Gender = gender;
}

const NamingConventionData* NameData::GetNthOfKind(int n, int gender) const {
  // n counts only entries of the gender: n = 1 with gender 0 returns the second gender-0 entry,
  // skipping the others.
  if (n < 0) return nullptr;
  for (const auto& entry : Items)
    if (entry.Gender == gender && n-- == 0) return &entry;
  return nullptr;
}

bool SampleNameLists::HoldsNamesFor(int gender, const NameData& names) const {
  // Only genders 0 and 1 have lists, and a list counts only while it was made from names equal to
  // these and holds a non-empty name.
  if (gender < 0 || gender > 1 || !(MadeFrom == names)) return false;
  const auto& list = ByGender[static_cast<std::size_t>(gender)];
  return std::any_of(list.begin(), list.end(), [](const std::string& name) { return !name.empty(); });
}

void SampleNameLists::Keep(int gender, std::vector<std::string> list, const NameData& names) {
  if (gender < 0 || gender > 1) return;
  // Lists made from other names are stale: keeping gender 0 from new names clears gender 1's list
  // before MadeFrom takes the new names.
  if (!(MadeFrom == names)) ByGender[static_cast<std::size_t>(1 - gender)].clear();
  ByGender[static_cast<std::size_t>(gender)] = std::move(list);
  MadeFrom = names;
}

void WeaponProficiencyData::Set(std::string_view weaponName, int source) {
  // The weapon name is cut to the field width like the other lists' names.
  WeaponName = CutToField(weaponName, kSubListFieldWidth);
  Source = source;
}
