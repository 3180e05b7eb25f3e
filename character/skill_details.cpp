/*
 * Computes the skills-page figures for one skill from the global configuration and the character.
 * Each entry point resolves the skill through DetailedSkill, which gives null when no
 * configuration is loaded or the index is outside the skill list. In that case the function
 * returns its empty default. Float ranks go through WholeRanks before they join integer sums.
 * Those sums are widened to long long and clamped back with ClampToInt.
 */
#include "character/skill_details.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "character/character.h"
#include "rules/class_features.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"

namespace {

const RGSkillClass* DetailedSkill(int skill) {
  if (!gConfigData || skill < 0 || skill >= gConfigData->SkillCount()) return nullptr;
  return &gConfigData->Skills[static_cast<std::size_t>(skill)];
}

// Ranks can be any real number read from a file; whole ranks are clamped to what an int holds.
int WholeRanks(float ranks) {
  // NaN and infinities give 0, 3.7 ranks truncate to 3, and 1e12 clamps to 1000000000.
  if (!std::isfinite(ranks)) return 0;
  return static_cast<int>(std::clamp(static_cast<double>(ranks), -1e9, 1e9));
}

}  // namespace

SkillBreakdown BreakdownSkill(character& who, int skill) {
  SkillBreakdown breakdown;
  const RGSkillClass* definition = DetailedSkill(skill);
  if (!definition) return breakdown;
  const float ranks = who.GetSkillRanks(skill, true);
  // A trained-only skill needs at least one full rank. With 0.5 ranks it stays unusable and every
  // figure stays zero.
  if (!definition->Untrained && ranks < 1.0f) return breakdown;
  breakdown.usable = true;
  const int key = definition->KeyAbility;
  if (key >= 0 && key < gConfigData->StatNames.Count())
    breakdown.abilityName = gConfigData->StatNames[static_cast<std::size_t>(key)];
  // A negative key ability means the skill has no ability, so its modifier is 0 and no score is
  // read.
  breakdown.ability = key >= 0 ? StatModifier(who.GetAbilityScore(key, true)) : 0;
  breakdown.ranks = WholeRanks(ranks);
  // The check penalty is one of the other modifiers, as on the sheets.
  breakdown.misc = ClampToInt(static_cast<long long>(who.GetSkillMiscModifier(skill)) - who.GetSkillCheckPenalty(skill));
  breakdown.total = ClampToInt(static_cast<long long>(breakdown.ability) + breakdown.ranks + breakdown.misc);
  return breakdown;
}

int RaceSkillRankLimit(const character& who) { return ClampToInt(static_cast<long long>(who.GetRaceHitDice()) + 3); }

std::string SkillPointType(int skill) {
  const RGSkillClass* definition = DetailedSkill(skill);
  if (!definition || definition->PointType.empty() || IsNone(definition->PointType)) return {};
  return definition->PointType;
}

int SkillPointsToSpend(character& who, int skill, bool racial) {
  if (racial) return who.GetRaceSkillPointsLeft();
  const std::string pointType = SkillPointType(skill);
  if (!pointType.empty()) return who.GetCustomPointValue(pointType);
  return who.GetUnspentClassSkillPoints(who.CurrentClass);
}

int TakeLanguageRanks(character& who, int skill, float ranksBefore) {
  const RGSkillClass* definition = DetailedSkill(skill);
  if (!definition || definition->Name != "Speak Language") return 0;
  // Worked example: 5 language points, 2.0 ranks before and 3.0 now give 5 - 2 + 3 = 6.
  const long long points = static_cast<long long>(who.LanguagePoints) - WholeRanks(ranksBefore) +
                           WholeRanks(who.GetSkillRanks(skill, true));
  who.LanguagePoints = ClampToInt(points);
  // One language per rank: a rank taken away takes a learned language with it.
  return who.ForgetLanguagesBeyondPoints();
}
