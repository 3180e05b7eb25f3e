#pragma once
// The figures the character window's skills page shows for one skill and the
// points it spends: the modifier breakdown, the limit of race ranks, the points
// left to buy ranks with, and the language points that ranks of "Speak
// Language" give.
#include <string>

class character;

// Ability modifier + whole ranks + other modifiers (the check penalty among
// them) = total, for a skill that can be used (untrained, or with a rank); `usable` false for a trained-only skill
// without ranks.
struct SkillBreakdown {
  bool usable = false;
  std::string abilityName;
  int ability = 0;
  int ranks = 0;
  int misc = 0;
  int total = 0;
};
SkillBreakdown BreakdownSkill(character& who, int skill);

// The most race ranks a skill takes: racial hit dice + 3.
int RaceSkillRankLimit(const character& who);

// The custom point type that buys the skill's ranks; empty for ordinary skill points.
std::string SkillPointType(int skill);
// The points left to buy the skill's ranks with: race skill points left when
// `racial`, else the skill's point type's points, or the current class's
// unspent skill points.
int SkillPointsToSpend(character& who, int skill, bool racial);

// After the ranks of a skill changed from `ranksBefore`: when it is "Speak
// Language" the language points change by the whole ranks gained or lost, and
// languages learned last are forgotten while the points are below 0. Returns
// the number of languages forgotten.
int TakeLanguageRanks(character& who, int skill, float ranksBefore);
