/*
 * Builds the spell lists of the current class for the spells page and drives learning from them.
 * SpellsToLearn gathers candidates. KnownSpellsShown, ClassSpellsGrantedShown and
 * DomainSpellsShown gather what is already castable. Every list is filtered through LevelShown, so
 * a level outside the filter's range is hidden, not read out of bounds. ChooseNewSpellbookSpells
 * calls SpellsToLearn again after each pick, so the spell just learned is no longer offered
 * because known() now finds it.
 */
#include "character/spell_learning.h"

#include "character/character.h"
#include "character/choice_prompts.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {

bool LevelShown(const SpellLevelFilter& levels, int level) {
  // The bounds test comes first, so a negative or too-large level from data counts as hidden.
  return level >= 0 && level < static_cast<int>(levels.size()) && levels[static_cast<std::size_t>(level)];
}

}  // namespace

std::vector<LearnableSpell> SpellsToLearn(character& who, const SpellLevelFilter& levels) {
  std::vector<LearnableSpell> offered;
  const int current = who.CurrentClass;
  if (!gConfigData || !gConfigData->ClassAt(current)) return offered;
  // A spell known in the class is never offered again, even while it cannot be
  // cast; a divine class's castable spells are its own without learning.
  auto known = [&](const std::string& name) {
    return who.Spells.Find(name, current) >= 0 || who.CanLearnSpellNamed(name, current, -1);
  };
  auto offerFrom = [&](const class_data& list) {
    for (const ClassSpellInfo& entry : list.Spells.Items)
      if (LevelShown(levels, entry.Level) && who.CanLearnSpell(&entry, current) && !known(entry.SpellName))
        offered.push_back({entry.SpellName, entry.Level});
  };
  offerFrom(*gConfigData->ClassAt(current));
  // Only classes the character has are walked, but each entry is still tested with the current
  // class, so the current class decides what may be learned from those lists.
  for (int c = 0; c < gConfigData->ClassCount(); ++c)
    if (c != current && who.HasClass(c)) offerFrom(*gConfigData->ClassAt(c));
  return offered;
}

std::vector<std::string> KnownSpellsShown(const character& who, const SpellLevelFilter& levels) {
  std::vector<std::string> names;
  if (who.CurrentClass < 0) return names;
  for (const SpellData& spell : who.Spells)
    if (spell.ClassIndex == who.CurrentClass && LevelShown(levels, spell.SpellLevel)) names.push_back(spell.SpellName);
  return names;
}

std::vector<std::string> ClassSpellsGrantedShown(character& who, const SpellLevelFilter& levels) {
  std::vector<std::string> names;
  const class_data* data = gConfigData ? gConfigData->ClassAt(who.CurrentClass) : nullptr;
  // A class that is not a divine caster gets an empty list, as does a missing configuration or
  // class.
  if (!data || !data->IsDivineCaster()) return names;
  for (const ClassSpellInfo& entry : data->Spells.Items)
    if (LevelShown(levels, entry.Level) && who.Spells.Find(entry.SpellName, who.CurrentClass) < 0 &&
        who.CanLearnSpellNamed(entry.SpellName, who.CurrentClass, -1))
      names.push_back(entry.SpellName);
  return names;
}

std::vector<std::string> DomainSpellsShown(character& who, const SpellLevelFilter& levels) {
  std::vector<std::string> labels;
  if (who.CurrentClass < 0) return labels;
  for (const DomainSpell& spell : who.GetDomainSpells())
    if (spell.classIndex == who.CurrentClass && LevelShown(levels, spell.level))
      labels.push_back(DomainSpellLabel(spell.name, spell.domain));
  return labels;
}

bool LearnSpell(character& who, const LearnableSpell& spell) {
  if (!gConfigData || !gConfigData->ClassAt(who.CurrentClass)) return false;
  // The level stored is the offering list's, so a spell taken from another class's list keeps that
  // list's level.
  who.AddSpell(spell.name, spell.level, who.CurrentClass);
  return true;
}

int ChooseNewSpellbookSpells(character& who) {
  const int current = who.CurrentClass;
  const int levels = who.GetClassLevels(current);
  // The first level's spells are chosen on the spells page, which counts them.
  if (!who.KeepsSpellbook(current) || levels < 2) return 0;
  constexpr int kNewSpells = 2;
  SpellLevelFilter aboveCantrips{};
  aboveCantrips.fill(true);
  aboveCantrips[0] = false;  // the spellbook holds every cantrip from the start
  int learned = 0;
  // The loop stops early when the spellbook has no room left: with one free slot the user is asked
  // only "Spell 1 of 2".
  for (int n = 1; n <= kNewSpells && who.GetSpellbookSpellsLeft(current) > 0; ++n) {
    const std::vector<LearnableSpell> offered = SpellsToLearn(who, aboveCantrips);
    if (offered.empty()) break;
    std::vector<std::string> items;
    for (const LearnableSpell& spell : offered)
      items.push_back(FormatToString("%s (level %d)", spell.name.c_str(), spell.level));
    const std::string message = FormatToString("%s level %d adds two spells to the spellbook. Spell %d of 2:",
                                               gConfigData->ClassAt(current)->Name.c_str(), levels, n);
    const int position = AskPickListOrLater(items, "Spellbook", message, true);
    // Cancel calls the level off, as in every other choice it asks; outside a
    // change that may be called off it leaves the spells to learn later.
    if (position == kPickCancelled) CallOffChoices();
    // Any position outside the offered list ends the loop, so no further spell is asked for.
    if (position < 0 || position >= static_cast<int>(offered.size())) break;
    // learned counts only picks that LearnSpell accepted.
    if (LearnSpell(who, offered[static_cast<std::size_t>(position)])) ++learned;
  }
  return learned;
}
