// Languages on a character: the points that "Speak Language" ranks, a high
// Intelligence and affects give, learning and forgetting with them, and which
// languages may be learned.
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/vocabulary.h"

using platform::EqualsNoCase;

namespace {

// The skill's name as the loaded rules list it; a rules set without it gives no ranks toward
// languages.
constexpr std::string_view kSpeakLanguage = "Speak Language";

}  // namespace

// Ranks in the skill (the race's own included, cut to whole numbers) plus a positive Intelligence
// modifier plus language-point affects: 2.5 ranks, +3 Intelligence and one affect give 6, or 4
// left once 2 languages are taken. With `recount` every learned language is dropped and all points
// are free again.
int character::CalcLanguagePoints(bool recount) {
  const int skill = gConfigData ? gConfigData->FindSkill(kSpeakLanguage) : -1;
  const float ranks = skill >= 0 ? GetSkillRanks(skill, true) + static_cast<float>(GetRaceSkillRanksAt(skill)) : 0.0f;
  long long points = static_cast<long long>(ranks);
  const int modifier = GetAbilityModifier(kIntelligence, true);
  if (modifier > 0) points += modifier;
  points += TotalAffects(kAffectLanguagePoint);
  if (recount) {
    Languages.Clear();
    LanguagesTaken = 0;
  } else {
    points -= LanguagesTaken;
  }
  LanguagePoints = ClampToInt(points);
  return LanguagePoints;
}

int character::CountLanguageSkillPoints() {
  const int skill = gConfigData ? gConfigData->FindSkill(kSpeakLanguage) : -1;
  long long points = skill >= 0 ? static_cast<long long>(GetSkillRanks(skill, true)) : 0;
  const int modifier = GetAbilityModifier(kIntelligence, false);
  if (modifier > 0) points += modifier;
  return ClampToInt(points + TotalAffects(kAffectLanguagePoint));
}

bool character::HasIntelligenceLanguagesLeft() {
  const int modifier = GetAbilityModifier(kIntelligence, false);
  if (modifier < 1) return false;
  // Points granted less points still free is about the languages taken; while that stays under the
  // modifier (5 − 4 = 1 < 2), Intelligence languages remain. The call also refreshes
  // LanguagePoints.
  return static_cast<long long>(CountLanguageSkillPoints()) - CalcLanguagePoints(false) < modifier;
}

bool character::KnowsLanguage(std::string_view name) {
  // A language that an affect grants counts as known without being in the learned list.
  return Languages.Find(name) != nullptr || SumAffectsFor(name, kAffectBonusLanguage, "Any", false) > 0;
}

bool character::IsRaceLanguage(std::string_view name) {
  return EqualsNoCase(Race.FreeLanguage, name) || (Race.CommonTongue && EqualsNoCase(name, "Common")) ||
         TotalAffectsFor(name, kAffectBonusLanguage) > 0;
}

bool character::LearnLanguage(std::string_view name) {
  if (LanguagePoints < 1 || KnowsLanguage(name)) return false;
  Languages.Add(std::string(name));
  --LanguagePoints;
  ++LanguagesTaken;
  return true;
}

// Only learned languages can be forgotten; one that a race or an affect gives stays, and no point
// comes back for it.
bool character::ForgetLanguage(std::string_view name) {
  if (!Languages.Find(name)) return false;
  Languages.Remove(name);
  ++LanguagePoints;
  --LanguagesTaken;
  return true;
}

int character::ForgetLanguagesBeyondPoints() {
  int forgotten = 0;
  // Each step gives one point back, so the loop ends when the points reach 0 or
  // no learned language is left to give.
  while (LanguagePoints < 0 && Languages.Count() > 0) {
    // The name is copied because ForgetLanguage removes that entry from the list; the last one
    // learned goes first.
    const std::string last = Languages[static_cast<std::size_t>(Languages.Count() - 1)];
    // A failed removal would leave the points unchanged, so the loop stops instead of spinning.
    if (!ForgetLanguage(last)) break;
    ++forgotten;
  }
  return forgotten;
}

bool character::LanguagesTakenAway() { return LacksAbility(kIntelligence); }

std::vector<std::string> character::GetSpokenLanguages() {
  std::vector<std::string> spoken;
  // Without Intelligence no language is spoken, the race's own included.
  if (!gConfigData || LanguagesTakenAway()) return spoken;
  for (const std::string& language : gConfigData->Languages)
    if (KnowsLanguage(language) || IsRaceLanguage(language)) spoken.push_back(language);
  return spoken;
}

int character::LearnBonusLanguages() {
  int learned = 0;
  while (LanguagePoints > 0 && gConfigData) {
    RGStrings open;
    // The open list is rebuilt on each pass, so a language just learned is not picked again.
    for (const std::string& language : gConfigData->Languages)
      if (!KnowsLanguage(language) && !IsRaceLanguage(language) && CanLearnLanguage(language)) open.Add(language);
    const std::string* chosen = open.PickRandom();
    if (!chosen || !LearnLanguage(*chosen)) break;
    ++learned;
  }
  return learned;
}

bool character::CanLearnLanguage(std::string_view name) {
  if (Race.Languages.Find(name)) return true;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    const class_data* data = gConfigData ? gConfigData->ClassAt(ClassLevels[static_cast<std::size_t>(level)].ClassIndex)
                                         : nullptr;
    if (data && data->Languages.Find(name)) return true;
  }
  // While Intelligence languages remain, only those on the race's or a taken class's list may be
  // learned; after that, any language the rules do not mark exclusive.
  return !HasIntelligenceLanguagesLeft() && !(gConfigData && gConfigData->IsExclusiveLanguage(name));
}
