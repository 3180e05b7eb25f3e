#pragma once
// The definition of one character class: kind, hit die, skill points, starting
// money, class skills, free feats, weapon proficiencies, languages, bonus feats,
// features, requirements, the spell list, spellcasting kind and ability, the
// tables of spells per day and spells known, and the per-level progression of
// base attack bonus and saves. Also the built-in progression tables.
#include <array>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "chargen/point_methods.h"
#include "rules/class_features.h"
#include "rules/name_lists.h"
#include "rules/notes.h"
#include "rules/requirements.h"
#include "rules/rg_strings.h"

// Class levels held by the tables (index 0 to 19 = levels 1 to 20) and spell levels 0 to 9.
inline constexpr int kClassLevels = 20;
inline constexpr int kSpellLevels = 10;
// A character holds at most this many class levels; the level chart of a class
// description never shows more rows.
inline constexpr int kMostChartLevels = 70;

// The built-in progressions by code and class level index. Save codes run
// 0 strongest, 1 weakest, 2 average; base attack codes 0 strongest, 1 average, 2 weakest.
inline constexpr int kProgressionCodes = 3;
using LevelRow = std::array<int, kClassLevels>;
extern const std::array<LevelRow, kProgressionCodes> kBaseAttackProgressions;
extern const std::array<LevelRow, kProgressionCodes> kSaveProgressions;
// The names under which the class editor offers the rows, by code.
extern const std::array<const char*, kProgressionCodes> kBaseAttackRowNames;
extern const std::array<const char*, kProgressionCodes> kSaveRowNames;

// What the class rules need of a character. The character model implements it.
class ClassRulesCharacter {
 public:
  virtual ~ClassRulesCharacter() = default;
  // The score (and modifier) in the ability at that position of the
  // configuration's stat names, with or without affects.
  virtual int GetAbilityScore(int ability, bool withAffects) = 0;
  virtual int GetAbilityModifier(int ability, bool withAffects) = 0;
  // The total of the character's affects of a type over all bonus types.
  virtual int TotalAffects(int affectType) = 0;
  // The combined value of the affects of a type on a target for a bonus type.
  virtual int SumAffectsFor(std::string_view target, int affectType, std::string_view bonusName,
                            bool excludeRace) = 0;
};

class class_data {
 public:
  // Widths of the fixed text fields (characters, without the terminator).
  static constexpr std::size_t kNameWidth = 129;
  static constexpr std::size_t kAbbreviationWidth = 63;

  // The progression rows are one more than the configuration's saves (four
  // without a save list); that count stays fixed for the class.
  explicit class_data(std::string name = "New Class", std::string abbreviation = "New");
  // A deep copy; an empty spell ability becomes "None".
  class_data(const class_data& other);
  class_data& operator=(const class_data&) = default;
  class_data(class_data&&) noexcept = default;
  class_data& operator=(class_data&&) noexcept = default;

  // Texts at a position; none past the end.
  const std::string* ClassSkillAt(int position) const;
  const std::string* WeaponChoiceAt(int position) const;
  const std::string* ClassFeatureName(int position) const;
  // Table entries by spell level 0 to 9 and class level index (0 = level 1); an
  // index above 19 reads level 20, anything else outside the table reads -1.
  int SpellsPerDay(int spellLevel, int classLevelIndex) const;
  // Whether the class casts spells at the class level index: cantrips or
  // first-level spells (a bard casts only cantrips at first level).
  bool CastsAtLevel(int classLevelIndex) const;
  int SpellsKnown(int spellLevel, int classLevelIndex) const;
  // Store one entry; positions outside the table are ignored.
  void SetSpellsPerDay(int spellLevel, int classLevelIndex, int value);
  void SetSpellsKnown(int spellLevel, int classLevelIndex, int value);
  // Whether any spells-known entry is set: the class limits the spells learned.
  bool HasSpellsKnownTable() const;

  // Fills the rows named by BaseAttackCode and SaveCodes (old text files) from
  // the built-in tables and sets the codes back to -1. A code outside 0 to 2
  // names no row and fills nothing.
  void ApplyProgressionCodes();
  // Row 0 (base attack) or row s + 1 (save s) at a class level index; an index
  // above 19 reads level 20. -1 for a missing row or a negative index.
  int BaseAttackAt(int classLevelIndex) const { return ProgressionAt(classLevelIndex, 0); }
  int ProgressionAt(int classLevelIndex, int row) const;
  int ProgressionRowCount() const { return static_cast<int>(Progressions.size()); }

  void AddClassSkill(std::string_view text) { ClassSkills.Add(text); }
  void AddFreeFeat(std::string_view text) { FreeFeats.Add(text); }
  void AddWeapon(std::string_view text) { Weapons.Add(text); }
  void AddWeaponChoice(std::string_view text) { WeaponChoices.Add(text); }
  // Appends a feature without looking for one of that name.
  void AddFeature(std::string_view name, int abilityKind, int category);
  // Position of the first class skill equal to the text (ignoring case); -1 when none.
  int FindClassSkill(std::string_view text) const { return ClassSkills.Find(text); }
  bool HasWeaponChoice() const { return !WeaponChoices.Empty(); }
  bool HasLanguages() const { return !Languages.Empty(); }
  bool HasMonkCombatBonuses() const;
  // The character's "Monk Attack" affects on the weapon add up to at least 1.
  bool HasAbilityBonus(ClassRulesCharacter& character, std::string_view weaponName) const;

  // Position of SpellStat in the configuration's stat names; -1 for "None" or none.
  int SpellStatIndex() const;
  // The character's score in the spell ability with affects; 0 without one.
  int SpellStatScore(ClassRulesCharacter& character) const;
  // The modifier in the spell ability (0 without one) plus the character's
  // "Spellcasting Statistic" affects.
  int SpellStatBonus(ClassRulesCharacter& character) const;

  // The description body: title, kind, hit die, requirements, class skills, the
  // level chart and, for a class with spells, the spells-per-day chart.
  void WriteRtfDescription(std::ostream& out) const;
  // The description as a whole RTF file; false when it cannot be written.
  bool ExportRtfDescription(const std::filesystem::path& path) const;

  std::string Name;
  std::string Abbreviation;
  RGClassFeatures Features;
  ClassSkillsData FreeFeats;
  ClassSkillsData ClassSkills;
  ClassSkillsData WeaponChoices;
  ClassSkillsData Weapons;
  SpellList Spells;
  CharacterRequirements Requirements;
  int AgeGroup = 0;  // 0 youngest, 1 average, 2 oldest: selects the race's age dice
  int HitDie = 8;
  int MoneyDice = 3;
  int MoneySides = 6;
  int MoneyMultiplier = 10;
  std::array<int, 3> SaveCodes{-1, -1, -1};  // used only while a class is read from a text file
  int BaseAttackCode = -1;
  int SkillPoints = 4;
  bool StartFeat = false;  // carried through copies and files
  int FeatLevel = 0;       // carried through copies and files
  // [class level index][spell level]; -1 = no spells of that level / no limit given.
  std::array<std::array<int, kSpellLevels>, kClassLevels> SpellsPerDayTable;
  std::array<std::array<int, kSpellLevels>, kClassLevels> SpellsKnownTable;
  // Row 0 base attack, row s + 1 save s (in the order of the configuration's SaveNames).
  std::vector<LevelRow> Progressions;
  RGStrings Languages;   // languages members may learn besides their race's
  RGStrings BonusFeats;  // feats and feat categories open as bonus feats
  int Kind = 0;          // 0 Core, 1 NPC, 2 Prestige
  int SpellKind = 0;     // 0 None, 1 Arcane, 2 Divine, 3 Arcane (Learned), 4 Previous, 5 Other
  int MaxLevel = 0;      // 0 = no limit
  RGDungeonNotes Notes;
  RGMethods PointMethods;
  std::string SpellStat = "None";
};
