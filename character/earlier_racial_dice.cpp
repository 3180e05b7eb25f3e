// What an earlier version stored of a creature's race beside class levels,
// brought up to date with today's rules when the character is read. That
// version kept a creature's one racial hit die under its class levels, counting
// its hit points and taking the ability increases by it, and gave the first
// class level after racial dice four times its skill points; the die also
// raised the most ranks a skill could hold. The rolls of the class levels, the
// feats and the ranks the rules still allow stay as they are.
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/race_data.h"
#include "rules/skill.h"
#include "rules/text_utils.h"

namespace {

std::string AbilityName(int ability) {
  const RGStrings* names = gConfigData ? &gConfigData->StatNames : nullptr;
  return names && ability >= 0 && ability < names->Count() ? (*names)[static_cast<std::size_t>(ability)]
                                                           : std::string("an ability");
}

// That version gave a character of a creature's race neither its ability
// adjustments nor its level adjustment.
void NoteWhatTheRaceGives(character& c, std::vector<std::string>& changes) {
  std::string given;
  for (int i = 0; i < c.AbilityCount() && i < kMaxAbilities; ++i)
    if (const int adjustment = c.Race.StatAdjustment(i); adjustment != 0 && adjustment >= kLacksAbility)
      given += FormatToString("%s%s %+d", given.empty() ? "" : ", ", AbilityName(i).c_str(), adjustment);
  if (c.GetLevelAdjustment() > 0)
    given += FormatToString("%slevel adjustment %+d", given.empty() ? "" : ", ", c.GetLevelAdjustment());
  if (!given.empty())
    changes.push_back(FormatToString("what the race %s gives a character: %s", c.Race.Name.c_str(), given.c_str()));
}

std::string SkillName(int at) {
  const bool known = gConfigData && at >= 0 && at < gConfigData->SkillCount();
  return known ? gConfigData->Skills[static_cast<std::size_t>(at)].Name : std::string("a skill");
}

}  // namespace

std::string character::TrimRanksToMostOfHitDice() {
  std::string trimmed;
  for (SkillPick& pick : SkillsPicked) {
    if (pick.Skill < 0) continue;
    const float most = GetMaxSkillRanks(pick.Skill);
    const float had = pick.TotalRanks;
    // The ranks bought last go first, their points back to their level.
    for (int level = std::min({LastLevel, ClassLevels.Count() - 1, kLevelSlots - 1});
         level >= 0 && pick.TotalRanks > most; --level) {
      float& ranks = pick.LevelRanks[static_cast<std::size_t>(level)];
      if (ranks <= 0.0f) continue;
      const int cost = pick.PointsAtLevel(*this, level);
      ranks = std::max(0.0f, ranks - (pick.TotalRanks - most));
      pick.SumRanks(kLevelSlots);
      ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(level)];
      entry.SkillPoints = ClampToInt(static_cast<long long>(entry.SkillPoints) + cost - pick.PointsAtLevel(*this, level));
    }
    if (pick.TotalRanks != had)
      trimmed += FormatToString("%s%s %g is %g", trimmed.empty() ? "" : ", ", SkillName(pick.Skill).c_str(),
                                static_cast<double>(had), static_cast<double>(pick.TotalRanks));
  }
  return trimmed;
}

std::vector<std::string> character::BringEarlierRacialDiceUpToDate() {
  std::vector<std::string> changes;
  if (RacialDieGivesWay() && RaceHitPoints > 0) {
    changes.push_back(FormatToString("the racial hit die of %s: a creature of one hit die or less takes its class "
                                     "levels in its place, so its %d hit points count no longer",
                                     Race.Name.c_str(), RaceHitPoints));
    ForgetRacialHitPoints();
    NoteWhatTheRaceGives(*this, changes);
    // Its increases came a level early: each goes to the level that takes it by
    // the hit dice now, and back while the character has not reached it.
    for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
      const int raised = ClassLevels[static_cast<std::size_t>(level)].AbilityRaised;
      if (raised < 0 || LevelRaisesAbility(level)) continue;
      const int next = level + 1;
      if (next <= LastLevel && next < ClassLevels.Count() && LevelRaisesAbility(next) &&
          ClassLevels[static_cast<std::size_t>(next)].AbilityRaised < 0) {
        ClassLevels[static_cast<std::size_t>(next)].AbilityRaised = raised;
        ClassLevels[static_cast<std::size_t>(level)].AbilityRaised = -1;
        changes.push_back(FormatToString("the ability increase of level %d (%s): by its hit dice it comes with level "
                                         "%d, which now holds it",
                                         level + 1, AbilityName(raised).c_str(), next + 1));
        continue;
      }
      const int before = GetAbilityScore(raised, false);
      TakeBackAbilityIncrease(level);
      changes.push_back(FormatToString("the ability increase of level %d: by its hit dice it comes with level %d, "
                                       "not reached yet, so %s %d is %d again",
                                       level + 1, next + 1, AbilityName(raised).c_str(), before,
                                       GetAbilityScore(raised, false)));
    }
    // Its die raised the most ranks a skill may hold by one.
    if (const std::string trimmed = TrimRanksToMostOfHitDice(); !trimmed.empty()) {
      const int hitDice = GetCharacterLevel(false);
      changes.push_back(FormatToString("the skill ranks beyond the most %d hit dice allow (%d, half that cross-class): "
                                       "%s; their points are free to spend again",
                                       hitDice, hitDice + 3, trimmed.c_str()));
    }
  }
  // Racial dice took the first level's four times skill points: the first class
  // level gives its points once, and the ranks bought there beyond them go.
  if (RaceHitDice > 0 && LastLevel >= 0 && ClassLevels[0].ClassIndex >= 0 && TotalAffects(kAffectNoSkills) <= 0) {
    const int points = SkillPointsOfLevel(0);
    const int spent = SkillsPicked.PointsAtLevel(*this, 0);
    const long long stored = static_cast<long long>(ClassLevels[0].SkillPoints) + spent;
    if (stored > points) {
      const ::SkillsPicked before = SkillsPicked;
      FitLevelSkillPoints(0, points);
      std::string taken;
      for (std::size_t i = 0; i < SkillsPicked.Items.size() && i < before.Items.size(); ++i) {
        const float had = before.Items[i].TotalRanks;
        const float has = SkillsPicked.Items[i].TotalRanks;
        if (had == has) continue;
        taken += FormatToString(", %s %g is %g", SkillName(SkillsPicked.Items[i].Skill).c_str(),
                                static_cast<double>(had), static_cast<double>(has));
      }
      if (!taken.empty()) taken = "; of the ranks bought there" + taken;
      changes.push_back(FormatToString("the skill points of level 1: the racial hit dice of %s took the first "
                                       "level's four times, so it gives %d, not %lld%s",
                                       Race.Name.c_str(), points, stored, taken.c_str()));
      NoteWhatTheRaceGives(*this, changes);
    }
  }
  return changes;
}
