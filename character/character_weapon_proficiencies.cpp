// The weapons a character is proficient with, each remembering whether a class
// (by index) or the race (-1) gave it, so that the giver can take it back.
#include <algorithm>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"

using platform::EqualsNoCase;

namespace {

constexpr int kRaceSource = -1;
constexpr int kRaceArgument = -2;

}  // namespace

bool character::HasWeaponProficiency(std::string_view weapon) const {
  if (weapon.empty()) return false;
  return std::any_of(WeaponProficiencies.begin(), WeaponProficiencies.end(),
                     [&](const WeaponProficiencyData& p) { return EqualsNoCase(p.WeaponName, weapon); });
}

bool character::AddWeaponProficiency(std::string_view weapon, int source) {
  if (source == -1) source = CurrentClass;
  if (source == kRaceArgument) source = kRaceSource;
  // Names longer than the field are cut; the cut name is what is looked for.
  WeaponProficiencyData entry;
  entry.Set(weapon, source);
  if (HasWeaponProficiency(entry.WeaponName)) return false;
  WeaponProficiencies.push_back(entry);
  return true;
}

int character::RemoveClassWeaponProficiencies(int classIndex) {
  classIndex = ResolveClass(classIndex);
  return static_cast<int>(std::erase_if(WeaponProficiencies, [&](const WeaponProficiencyData& p) {
    return p.Source == classIndex && p.KeptSource.empty();
  }));
}

int character::AddClassWeaponProficiencies(int classIndex) {
  classIndex = ResolveClass(classIndex);
  RemoveClassWeaponProficiencies(classIndex);
  const class_data* data = gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
  if (!data || classIndex < 0) return 0;
  int added = 0;
  for (const ClassSkillInfo& weapon : data->Weapons) added += AddWeaponProficiency(weapon.Name, classIndex) ? 1 : 0;
  return added;
}

int character::RemoveRaceWeaponProficiencies() {
  return static_cast<int>(std::erase_if(WeaponProficiencies, [](const WeaponProficiencyData& p) {
    return p.Source == kRaceSource && p.KeptSource.empty();
  }));
}

int character::AddRaceWeaponProficiencies() {
  RemoveRaceWeaponProficiencies();
  int added = 0;
  for (const ClassSkillInfo& weapon : Race.Weapons) added += AddWeaponProficiency(weapon.Name, kRaceArgument) ? 1 : 0;
  return added;
}
