#pragma once
// Taking feats as the character window's feats page does: the feat slots left,
// the first open slot a feat fills (general, race bonus, class bonus; free feats
// need none), the sub-choice a feat asks by its selection kind, and the choices
// of a feat just taken. Text answers are the choice, "None" for a feat without
// one, or "CANCEL".
#include <string>
#include <string_view>

class character;
class RGStrings;

// The feat slots the character has not filled yet; a count may be negative when
// more feats were taken than the levels now allow.
struct FeatSlotsLeft {
  int general = 0;
  int raceBonus = 0;
  int classBonus = 0;  // of the current class
};
FeatSlotsLeft CountFeatSlotsLeft(character& who);

// Whether a feat of that category code is taken as a free feat, needing no slot.
bool IsFreeFeatCategory(int classSpecial);

// The sub-choice the named feat asks for, by its selection kind: a weapon, a
// skill, a spell group, an object category, an object of the listed categories
// or a free text. "CANCEL" also for a feat the configuration lacks.
std::string ChooseFeatChoice(character& who, std::string_view featName);
// One of the skills in which the character has a rank (all skills when it has
// none), or "CANCEL".
std::string ChooseFeatPageSkill(character& who);
// One of the listed skills in which the character has a rank, or "CANCEL".
std::string ChooseFeatPageSkillFromList(character& who, const RGStrings& names);

// How an add from the feats page ended.
enum class FeatAddOutcome { Added, Cancelled, NoSlot };
// How a cancelled choice is told: from the page's list the lenient prefix rule,
// on a request by name exact (ignoring case).
enum class CancelRule { Lenient, Exact };
// Takes the named feat into its first open slot (a free feat of category 7 or 9
// needs none when `freeByCategory` is set) after asking its choice. Nothing is
// asked when no slot is open.
FeatAddOutcome AddFeatInFirstSlot(character& who, std::string_view featName, bool freeByCategory, CancelRule rule);
