// A character's custom points (rolled level by level from the point methods of
// its classes) and the point-type names that affects, requirements and
// keywords turn into numbers.
#include <algorithm>
#include <optional>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"

using platform::EqualsNoCase;

namespace {

// "<stat> <suffix>" for a stat name of the configuration: the stat's position, -1 when none.
int StatWithSuffix(std::string_view name, std::string_view suffix) {
  // The name must be longer than the suffix plus its blank, so some stat name is left. For
  // example, "Strength Modifier" with suffix "Modifier" gives cut 9, a blank at index 8, and looks
  // up "Strength".
  if (!gConfigData || name.size() <= suffix.size() + 1) return -1;
  const std::size_t cut = name.size() - suffix.size();
  if (!EqualsNoCase(name.substr(cut), suffix) || name[cut - 1] != ' ') return -1;
  return gConfigData->StatNames.IndexOf(name.substr(0, cut - 1));
}

}  // namespace

// Adds one empty point entry for each configured custom point the character holds under neither
// its name nor its abbreviation. Returns the number of definitions, not the number added.
int character::UpdateCustomPoints() {
  if (!gConfigData) return 0;
  for (const auto& definition : gConfigData->CustomPoints) {
    if (CharacterPoints.FindByName(definition.Name) >= 0 || CharacterPoints.FindByName(definition.Abbreviation) >= 0)
      continue;
    RGCharacterPoint point(this);
    point.Name = definition.Name;
    if (CharacterPoints.FindByName(point.Name) < 0) CharacterPoints.Add(point);
  }
  return gConfigData->CustomPoints.Count();
}

int character::RollCustomPoint(std::string_view name, int first) {
  if (!gConfigData) return 0;
  // With no level taken yet, level 0 is rolled through the configuration's own point methods and
  // nothing is stored.
  if (LastLevel < 0) return gConfigData->PointMethods.Roll(this, 0, name, true);
  const int at = CharacterPoints.FindByName(name);
  if (CurrentClass == -1 || at < 0) return 0;
  const std::string pointName = CharacterPoints.At(at)->Name;
  long long sum = 0;
  // Each level from first on is rolled by the point methods of the class taken at that level, and
  // every roll is stored. A negative first counts as 0, and the walk stops at the taken levels or
  // at kLevels.
  for (int level = std::max(first, 0); level < ClassLevels.Count() && level < RGCharacterPoint::kLevels; ++level) {
    class_data* data = gConfigData->ClassAt(ClassLevels[static_cast<std::size_t>(level)].ClassIndex);
    if (!data) continue;
    const int value = data->PointMethods.Roll(this, level, pointName, false);
    CharacterPoints.At(at)->SetRoll(level, value);
    sum += value;
  }
  return ClampToInt(sum);
}

// Clears each held point's rolls from first on, then asks for its value, which rolls the cleared
// levels again.
int character::ResetCustomPoints(int first) {
  if (!gConfigData) return 0;
  for (const auto& definition : gConfigData->CustomPoints) {
    const int at = CharacterPoints.FindByName(definition.Name);
    if (at < 0) continue;
    CharacterPoints.At(at)->ClearRolls(first);
    GetCustomPointValue(definition.Name);
  }
  return gConfigData->CustomPoints.Count();
}

int character::GetCustomPointValue(std::string_view name) {
  if (name.empty()) return 0;
  const int at = CharacterPoints.FindByName(name);
  if (at < 0) return 0;
  // Only the first unrolled level needs finding: RollCustomPoint rolls and stores every level
  // after it, so one call fills the rest.
  for (int level = 0; level <= LastLevel && level < RGCharacterPoint::kLevels; ++level) {
    if (CharacterPoints.At(at)->Roll(level) != RGCharacterPoint::kNotRolled) continue;
    RollCustomPoint(name, level);
    break;
  }
  return CharacterPoints.At(at)->GetValue(-1);
}

// Pairs each point in force that has a negative value with that value.
std::vector<std::pair<std::string, int>> character::OverspentCustomPoints() {
  std::vector<std::pair<std::string, int>> overspent;
  for (const std::string& name : CustomPointsInForce())
    if (const int value = GetCustomPointValue(name); value < 0) overspent.emplace_back(name, value);
  return overspent;
}

int character::AdjustCustomPoint(std::string_view name, int amount) {
  const int at = CharacterPoints.FindByName(name);
  // An unknown name adjusts nothing and gives 0.
  return at < 0 ? 0 : CharacterPoints.At(at)->Adjust(amount);
}

int character::GetCustomPointForClass(std::string_view name, int classIndex) {
  const int at = CharacterPoints.FindByName(name);
  if (at < 0) return 0;
  // An unrolled level 0 means no rolls yet, and rolling from 0 fills every level before they are
  // summed.
  if (CharacterPoints.At(at)->Roll(0) == RGCharacterPoint::kNotRolled) RollCustomPoint(name, 0);
  classIndex = ResolveClass(classIndex);
  if (classIndex < 0) return 0;
  long long sum = 0;
  // Sums only the levels taken in that class. For example, with the class at levels 0 and 2 of
  // three, it adds the values of levels 0 and 2.
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (ClassLevels[static_cast<std::size_t>(level)].ClassIndex == classIndex) sum += CharacterPoints.At(at)->GetValue(level);
  return ClampToInt(sum);
}

// Tried in order: a bare stat name or abbreviation gives the score, then "<stat> Modifier",
// "<stat> Bonus", and the two "Modifier x … Class Levels" forms.
bool character::PointTypeForStat(std::string_view name, std::string_view className, int& value) {
  if (!gConfigData) return false;
  int stat = gConfigData->StatNames.IndexOf(name);
  if (stat < 0) stat = gConfigData->StatAbbrevs.IndexOf(name);
  if (stat >= 0) {
    value = GetAbilityScore(stat, true);
    return true;
  }
  if ((stat = StatWithSuffix(name, "Modifier")) >= 0) {
    value = GetAbilityModifier(stat, true);
    return true;
  }
  // "<stat> Bonus": the modifier when it is a bonus, else nothing (a paladin's
  // Divine Grace adds a Charisma bonus but no penalty).
  if ((stat = StatWithSuffix(name, "Bonus")) >= 0) {
    value = std::max(GetAbilityModifier(stat, true), 0);
    return true;
  }
  const bool half = (stat = StatWithSuffix(name, "Modifier x Half Class Levels")) >= 0;
  if (!half && (stat = StatWithSuffix(name, "Modifier x Class Levels")) < 0) return false;
  const int classIndex = className.empty() ? -1 : gConfigData->FindClass(className, false);
  // An empty or unknown class name counts every class level, LastLevel + 1. For example, a +3
  // modifier with 5 levels gives 15, or 7 for the half form (-15 halves to -7).
  const long long levels = classIndex >= 0 ? GetClassLevels(classIndex) : LastLevel + 1;
  const long long product = GetAbilityModifier(stat, true) * levels;
  value = ClampToInt(half ? product / 2 : product);
  return true;
}

int character::GetPointTypeValue(std::string_view name, std::string_view className) {
  if (name.empty() || EqualsNoCase(name, "None") || !gConfigData) return 0;
  {
    // Data can make a value depend on itself (a save whose affect counts that
    // save); the inner request then counts 0.
    PointGuard guard(*this, PointWork::Evaluating, name);
    // Fails only while the same name is already being evaluated further up.
    if (!guard.Entered()) return 0;
    if (EqualsNoCase(name, "Size Modifier")) return GetSizeModifier();
    int save = gConfigData->SaveNames.IndexOf(name);
    if (save < 0) save = gConfigData->SaveAbbrevs.IndexOf(name);
    if (save >= 0) return GetSave(save);
    if (EqualsNoCase(name, "Hit Points")) return HitPoints;
    if (EqualsNoCase(name, "Class Levels")) {
      const int classIndex = className.empty() ? -1 : gConfigData->FindClass(className, false);
      return classIndex >= 0 ? GetClassLevels(classIndex) : LastLevel + 1;
    }
    // A fraction of a hit die is not a full character level. For example, 5 levels with a fraction
    // give 4, and half of that is 2.
    const int levels = GetCharacterLevel(false) - (FractionOfAHitDie ? 1 : 0);
    if (EqualsNoCase(name, "Character Levels")) return levels;
    if (EqualsNoCase(name, "Half Character Levels")) return levels / 2;
    int value = 0;
    // Leaving this scope releases the guard before custom points, which take their own.
    if (PointTypeForStat(name, className, value)) return value;
  }
  // Custom points keep their own guard while they are rolled and totalled.
  return GetCustomPointValue(name);
}
