/*
 * Holds one character class's rules data: spells per day and spells known, indexed by class level
 * and spell level, and progression rows, row 0 for base attack and one more for each save. Every
 * table cell starts at -1, meaning unset. Reads above the last class level use that level, while
 * writes there are dropped. Base attack and save codes 0 to 2 pick one of the built-in rows, which
 * ApplyProgressionCodes copies in after the codes are set. Spell statistic lookups go through the
 * global configuration and answer no statistic when there is none.
 */
#include "rules/class_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"

// Rows indexed by base attack code give the value at class levels 1 to 20: code 0 gains 1 each
// level, code 2 about one every second level, reaching 10 at level 20.
const std::array<LevelRow, kProgressionCodes> kBaseAttackProgressions = {{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
    {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12, 13, 14, 15},
    {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10},
}};

// Save rows use their own order: code 1 is the weakest row and code 2 the average one, unlike the
// base attack codes.
const std::array<LevelRow, kProgressionCodes> kSaveProgressions = {{
    {2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12},
    {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    {1, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6, 7, 7, 8, 8, 8, 9},
}};

const std::array<const char*, kProgressionCodes> kBaseAttackRowNames = {"Strongest", "Average", "Weakest"};
const std::array<const char*, kProgressionCodes> kSaveRowNames = {"Strongest", "Weakest", "Average"};

namespace {

bool IsProgressionCode(int code) { return code >= 0 && code < kProgressionCodes; }

// The table cell of a spell level and class level index, null outside the table
// unless the class level lies above 20 (it then reads level 20).
template <class Table>
auto* TableCell(Table& table, int spellLevel, int classLevelIndex, bool clampHighLevels) {
  using Cell = decltype(&table[0][0]);
  // A negative or too-high spell level, or a negative class level, always gives no cell.
  if (spellLevel < 0 || spellLevel >= kSpellLevels || classLevelIndex < 0) return static_cast<Cell>(nullptr);
  // Getters pass true: a class level index of 25 reads index kClassLevels - 1. Setters pass false,
  // so such a write is dropped.
  if (classLevelIndex >= kClassLevels) {
    if (!clampHighLevels) return static_cast<Cell>(nullptr);
    classLevelIndex = kClassLevels - 1;
  }
  return &table[static_cast<std::size_t>(classLevelIndex)][static_cast<std::size_t>(spellLevel)];
}

// One row for base attack plus one for each configured save; with no configuration or no save
// names, 4 rows.
int ProgressionRowsForConfiguration() {
  const int saves = gConfigData ? gConfigData->SaveNames.Count() : 0;
  return saves > 0 ? saves + 1 : 4;
}

}  // namespace

class_data::class_data(std::string name, std::string abbreviation)
    : Name(std::move(name)), Abbreviation(std::move(abbreviation)) {
  for (auto& row : SpellsPerDayTable) row.fill(-1);
  for (auto& row : SpellsKnownTable) row.fill(-1);
  LevelRow unset;
  unset.fill(-1);
  // The number of rows is fixed by the configuration present when the class is built.
  Progressions.assign(static_cast<std::size_t>(ProgressionRowsForConfiguration()), unset);
}

// Builds the -1 tables first, then takes over every value of `other`; an empty spell statistic
// becomes "None", which SpellStatIndex treats as no statistic.
class_data::class_data(const class_data& other) : class_data(other.Name, other.Abbreviation) {
  *this = other;
  if (SpellStat.empty()) SpellStat = "None";
}

const std::string* class_data::ClassSkillAt(int position) const { return ClassSkills.NameAt(position); }

const std::string* class_data::WeaponChoiceAt(int position) const { return WeaponChoices.NameAt(position); }

const std::string* class_data::ClassFeatureName(int position) const {
  const RGClassFeature* feature = Features.At(position);
  return feature ? &feature->Name : nullptr;
}

int class_data::SpellsPerDay(int spellLevel, int classLevelIndex) const {
  const int* cell = TableCell(SpellsPerDayTable, spellLevel, classLevelIndex, true);
  return cell ? *cell : -1;
}

bool class_data::CastsAtLevel(int classLevelIndex) const {
  // A class casts at a level when spell level 0 or 1 has a spells-per-day entry there.
  return SpellsPerDay(0, classLevelIndex) != -1 || SpellsPerDay(1, classLevelIndex) != -1;
}

int class_data::SpellsKnown(int spellLevel, int classLevelIndex) const {
  const int* cell = TableCell(SpellsKnownTable, spellLevel, classLevelIndex, true);
  return cell ? *cell : -1;
}

void class_data::SetSpellsPerDay(int spellLevel, int classLevelIndex, int value) {
  if (int* cell = TableCell(SpellsPerDayTable, spellLevel, classLevelIndex, false)) *cell = value;
}

void class_data::SetSpellsKnown(int spellLevel, int classLevelIndex, int value) {
  if (int* cell = TableCell(SpellsKnownTable, spellLevel, classLevelIndex, false)) *cell = value;
}

bool class_data::HasSpellsKnownTable() const {
  for (const auto& row : SpellsKnownTable)
    for (int known : row)
      if (known != -1) return true;
  return false;
}

void class_data::ApplyProgressionCodes() {
  // Code s of SaveCodes fills row s + 1. A code outside 0 to 2, or one with no such row, leaves
  // the row as it was. The codes are then reset to -1, so a repeated call changes nothing.
  if (IsProgressionCode(BaseAttackCode) && !Progressions.empty())
    Progressions[0] = kBaseAttackProgressions[static_cast<std::size_t>(BaseAttackCode)];
  for (std::size_t s = 0; s < SaveCodes.size(); ++s)
    if (IsProgressionCode(SaveCodes[s]) && s + 1 < Progressions.size())
      Progressions[s + 1] = kSaveProgressions[static_cast<std::size_t>(SaveCodes[s])];
  BaseAttackCode = -1;
  SaveCodes.fill(-1);
}

int class_data::ProgressionAt(int classLevelIndex, int row) const {
  // A bad row or negative level answers -1; levels above the table use the last level, as the
  // spell tables do.
  if (row < 0 || row >= ProgressionRowCount() || classLevelIndex < 0) return -1;
  if (classLevelIndex >= kClassLevels) classLevelIndex = kClassLevels - 1;
  return Progressions[static_cast<std::size_t>(row)][static_cast<std::size_t>(classLevelIndex)];
}

void class_data::AddFeature(std::string_view name, int abilityKind, int category) {
  RGClassFeature feature{std::string(name)};
  feature.AbilityKind = abilityKind;
  feature.Category = category;
  Features.Add(feature);
}

bool class_data::HasMonkCombatBonuses() const { return Features.FindByName("Monk Combat Bonuses") >= 0; }

bool class_data::HasAbilityBonus(ClassRulesCharacter& character, std::string_view weaponName) const {
  // The monk attack affects for this weapon must sum to at least 1.
  return character.SumAffectsFor(weaponName, kAffectMonkAttack, "Any", false) >= 1;
}

int class_data::SpellStatIndex() const {
  // With no configuration, or a spell statistic of "None" in any case, there is no statistic.
  if (!gConfigData || platform::EqualsNoCase(SpellStat, "None")) return -1;
  return gConfigData->StatNames.IndexOf(SpellStat);
}

int class_data::SpellStatScore(ClassRulesCharacter& character) const {
  const int ability = SpellStatIndex();
  // A class without a spell statistic scores 0.
  return ability < 0 ? 0 : character.GetAbilityScore(ability, true);
}

int class_data::SpellStatBonus(ClassRulesCharacter& character) const {
  const int ability = SpellStatIndex();
  const int modifier = ability < 0 ? 0 : character.GetAbilityModifier(ability, true);
  // The statistic's modifier (0 without one) plus every spellcasting statistic affect, added
  // through AddClamped.
  return AddClamped(modifier, character.TotalAffects(kAffectSpellcastingStatistic));
}
