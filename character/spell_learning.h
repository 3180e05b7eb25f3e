#pragma once
// The spells a character may still learn in its current class and the spells it
// knows there, filtered by spell level, as the character window's spells page
// lists them; and learning one of them.
#include <array>
#include <string>
#include <vector>

#include "rules/class_data.h"

class character;

// The spell levels shown, 0 to 9.
using SpellLevelFilter = std::array<bool, kSpellLevels>;

// A spell offered to learn, with its level in the list that offered it.
struct LearnableSpell {
  std::string name;
  int level = 0;
};

// The current class's spell list first, then the lists of the other classes open
// to the character, in configuration order, each tested for the current class.
// A spell on several lists is offered once per list. Empty without a current class.
std::vector<LearnableSpell> SpellsToLearn(character& who, const SpellLevelFilter& levels);
// The names of the spells known in the current class whose level is shown.
std::vector<std::string> KnownSpellsShown(const character& who, const SpellLevelFilter& levels);
// The spells of the current class's own list that a divine class casts without
// learning them, at the levels shown, in list order, leaving out those also
// among the known spells; empty for any other class.
std::vector<std::string> ClassSpellsGrantedShown(character& who, const SpellLevelFilter& levels);
// The spells the chosen domains grant through the current class at the levels
// shown, as DomainSpellLabel writes them; the character casts them without
// learning them, so they are shown beside the known spells.
std::vector<std::string> DomainSpellsShown(character& who, const SpellLevelFilter& levels);
// Learns the offered spell in the current class at the level its list gives it;
// false without a current class.
bool LearnSpell(character& who, const LearnableSpell& spell);
// After a later level of a spellbook class (the wizard) taken in the current
// class: the two spells it adds to the spellbook, each chosen by the user from
// the spells above the cantrips the class may learn. "Learn Later" leaves the
// rest to learn on the spells page, which counts them; Cancel calls off the
// change the level is part of. Returns the spells learned.
int ChooseNewSpellbookSpells(character& who);
