#pragma once
// The definition of one race of the rule set: ability adjustments, size and
// speed, the dice of starting height, weight and age, languages, racial
// features, weapon proficiencies, name patterns, affects, notes and custom point
// methods. Copies are deep: a character keeps its own copy of its race.
#include <array>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "character/affects.h"
#include "chargen/point_methods.h"
#include "rules/class_features.h"
#include "rules/name_lists.h"
#include "rules/notes.h"
#include "rules/rg_strings.h"

struct RGCreatureType;

// A configuration has at most this many abilities: races keep one adjustment each.
inline constexpr int kMaxAbilities = 20;
// Age groups (a class's relative age) select the race's age dice.
inline constexpr int kAgeGroups = 3;

// A race adjustment of an ability below this means the race lacks the ability.
inline constexpr int kLacksAbility = -10;

class race_data {
 public:
  // Widths of the fixed text fields (characters, without the terminator).
  static constexpr std::size_t kNameWidth = 129;
  static constexpr std::size_t kFavoredClassWidth = 59;
  // Sample names shown or stored of each gender.
  static constexpr int kSampleNames = 10;
  static constexpr std::size_t kVisionWidth = 29;
  static constexpr std::size_t kFreeLanguageWidth = 59;

  explicit race_data(std::string name = "New Race");

  bool HasFeatures() const { return !Features.Empty(); }
  bool HasWeaponChoices() const { return !WeaponChoices.Empty(); }
  bool HasWeapons() const { return !Weapons.Empty(); }
  bool HasNames() const { return !Names.Items.empty(); }
  // Texts at a position; none past the end.
  const std::string* FeatureName(int position) const;
  const std::string* WeaponChoiceAt(int position) const;
  const std::string* WeaponAt(int position) const;
  int WeaponCount() const { return Weapons.Count(); }
  int WeaponChoiceCount() const { return WeaponChoices.Count(); }
  void AddWeapon(std::string_view text) { Weapons.Add(text); }
  void AddWeaponChoice(std::string_view text) { WeaponChoices.Add(text); }
  // Appends a racial feature unless the name (one leading blank dropped) is
  // empty or already present.
  void AddFeature(std::string_view text, int abilityKind, int category);
  // A name pattern of the gender (0 male, 1 female).
  void AddName(std::string_view pattern, int gender);
  // One of the gender's patterns at random, "!*!*" when it has none. The result
  // is a pattern: callers expand it with ExpandNamePattern.
  std::string RandomName(int gender) const;

  // A racial feature named "Undead".
  bool IsUndead() const;
  // Height in inches, -1 when the race lacks the data.
  int RollHeight(bool female) const;
  // Weight in pounds of a character of that height: the gender's base weight
  // plus the height above the gender's base height (the height modifier roll,
  // none for a height below the base) times the weight dice; -1 when the race
  // lacks the data.
  int RollWeightForHeight(bool female, int height) const;
  // Starting age of a class's age group 0 to 2; 0 for any other group.
  int RollStartingAge(int group) const;
  // Size from the size modifier (the text form stores only the modifier).
  race_data& SizeFromModifier();
  // Size modifier from the size; an unknown size leaves it unchanged. Returns it.
  int UpdateSizeModifier();
  // The configuration's creature type at CreatureType; none past its end.
  const RGCreatureType* CreatureTypeRecord() const;
  // Sum of the race's "Skill Mod" affects on the skill.
  int SkillModTotal(std::string_view skillName) const;
  // The adjustment of the ability at that position; 0 outside the table.
  int StatAdjustment(int ability) const;

  // The description body.
  void WriteRtfDescription(std::ostream& out) const;
  // The description as a whole RTF file; false when it cannot be written.
  bool ExportRtfDescription(const std::filesystem::path& path) const;

  std::string Name;
  std::string FavoredClass = "Any";
  std::string Vision = "Normal";
  std::array<int, kMaxAbilities> StatAdjustments{};  // by position in the configuration's StatNames
  std::string FreeLanguage = "Common";
  bool CommonTongue = false;  // the race also speaks "Common"
  int SizeMod = 0;            // +1 Small, -1 Large, ...
  int Size = 4;               // size code; -1 when not given
  int Speed = 30;             // base land speed in feet
  int MaleBaseHeight = 60;
  int FemaleBaseHeight = 40;
  int HeightDice = 3;
  int HeightSides = 6;
  int BonusFeats = 0;
  int BonusSkillPoints = 0;  // received four times at first level
  int MaleBaseWeight = 60;
  int FemaleBaseWeight = 40;
  int WeightDice = 3;
  int WeightSides = 6;
  int BaseAge = 15;
  std::array<int, kAgeGroups> AgeDice{2, 2, 2};
  std::array<int, kAgeGroups> AgeSides{4, 4, 4};
  int CreatureType = 8;  // position in the configuration's CreatureTypes
  std::string SubType = "None";
  int Frequency = 0;  // weight when a race is chosen at random
  RGClassFeatures Features;
  ClassSkillsData WeaponChoices;
  ClassSkillsData Weapons;
  RGStrings Languages{"Any"};  // bonus languages a member may learn
  NameData Names;
  SampleNameLists SampleNames;  // kept from the race's file, made anew when Names change
  RGAffects Affects;  // a copy's list is named "None", as a new list is
  RGDungeonNotes Notes;
  RGMethods PointMethods;
};
