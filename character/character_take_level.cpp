// Taking a class level as random generation does: the first level also sets the
// age, height, weight, free feats and starting money.
#include "character/character.h"
#include "character/configured_class.h"
#include "rules/experience_and_loads.h"
#include "rules/requirements.h"
#include "rules/vocabulary.h"

namespace {


}  // namespace

int character::TakeClassLevel(int classIndex, bool replace) {
  const class_data* data = ClassOf(classIndex);
  if (!data) return -1;
  if (!data->Requirements.IsMetBy(*this)) return -2;
  const int levels = LastLevel + 1;
  // A level taken again keeps the ability increase it gave.
  const int keptIncrease = levels >= 1 && replace ? ClassLevels[static_cast<std::size_t>(LastLevel)].AbilityRaised : -1;
  if (levels >= 1 && replace && !RemoveLevel(-1)) return -3;
  if (levels <= 1) {
    CurrentClass = classIndex;
    // A kept first level keeps its class; only an empty first slot takes the new one.
    if (LastLevel < 0) ClassLevels[0].ClassIndex = classIndex;
    AddLevel(classIndex);
    Age = Race.RollStartingAge(GetAgeCategory());
    if (levels == 0) RollHeightAndWeight(true);
    AddClassFreeFeats(CurrentClass);
    Money = 0;
    UpdateStartingMoney();
    if (levels == 1) CalcLanguagePoints(true);
  } else {
    CurrentClass = classIndex;
    AddLevel(classIndex);
    if (GetClassLevels(classIndex) == 1) AddClassFreeFeats(classIndex);
  }
  if (keptIncrease >= 0) RaiseAbilityAtLevel(LastLevel, keptIncrease);
  CurrentClass = classIndex;
  HitPoints = CalcHitPoints(GetAbilityModifier(kConstitution, true));
  return 1;
}

bool character::IsMulticlass() {
  for (int level = 0; level < ClassLevels.Count(); ++level) {
    const int classIndex = GetLevelClass(level);
    if (classIndex != -1 && classIndex != CurrentClass) return true;
  }
  return false;
}

int character::GetNextLevelForExperience() const {
  for (int level = 1; level <= kLevelSlots; ++level)
    if (ExperienceForLevel(level) > Experience) return level;
  return 1;
}
