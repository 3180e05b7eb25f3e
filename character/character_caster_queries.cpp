// The few spellcasting and feature questions that prerequisites ask of a character.
#include <algorithm>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"

using platform::EqualsNoCase;

int character::GetCasterLevel(int classIndex, bool halve) {
  classIndex = ResolveClass(classIndex);
  const class_data* data = gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
  if (!data) return 0;
  // Class levels whose dice a template dropped (a skeleton's) cast nothing.
  const int levels = ClassLevelsDropped() ? 0 : GetClassLevels(classIndex);
  // Whether the class casts at all is read at its own level; a class that casts
  // late (ranger, paladin) then casts at half that level when asked to halve.
  const bool casts = levels > 0 && data->CastsAtLevel(std::min(levels, kClassLevels) - 1);
  int n = casts ? levels : 0;
  if (halve && !data->CastsAtLevel(0)) n /= 2;
  return ClampToInt(static_cast<long long>(n) + TotalAffectsFor(data->Name, kAffectCasterLevelMod));
}

int character::GetSpellStatBonus() {
  const class_data* data = GetCurrentClassData();
  return data ? data->SpellStatScore(*this) : 0;
}

bool character::HasFeature(std::string_view name) {
  if (name.empty()) return false;
  if (Race.Features.FindByName(name) >= 0) return true;
  std::string first;
  if (GetFeatSpecialAbilityText(0, first, -1) && EqualsNoCase(first, name)) return true;
  for (int c = 0; gConfigData && !ClassLevelsDropped() && c < gConfigData->ClassCount(); ++c) {
    const int held = GetClassLevels(c);
    for (const RGClassFeature& feature : gConfigData->Classes[static_cast<std::size_t>(c)].Features)
      if (EqualsNoCase(feature.Name, name) && held >= std::max(feature.Level, 1)) return true;
  }
  return false;
}

int character::GetFeatureClassLevel(std::string_view name) {
  if (name.empty() || !gConfigData) return 0;
  long long total = 0;
  for (int c = 0; c < gConfigData->ClassCount(); ++c) {
    const RGClassFeatures& features = gConfigData->Classes[static_cast<std::size_t>(c)].Features;
    const int at = features.FindByName(name);
    if (at < 0) continue;
    const int g = std::max(features.Items[static_cast<std::size_t>(at)].Level, 1);
    const int n = GetClassLevels(c);
    if (n >= g) total += n - g + 1;
  }
  return ClampToInt(total);
}

int character::GetTurnUndeadLevel() {
  return ClampToInt(static_cast<long long>(GetFeatureClassLevel("Turn Undead")) +
                    GetFeatureClassLevel("Turn or Rebuke Undead") + GetFeatureClassLevel("Rebuke Undead"));
}
