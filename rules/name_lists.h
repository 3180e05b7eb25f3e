#pragma once
// The small lists that races and classes own: lists of names (class skills,
// free feats, weapons, weapon choices) with their "<\endlist>" body, the class
// spell list with its "<\spell list>" body, a race's name patterns and name-rule
// files, and a character's weapon proficiency entry.
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

// Names and patterns of these lists are fields of 127 characters.
inline constexpr std::size_t kSubListFieldWidth = 127;

struct ClassSkillInfo {
  std::string Name;
  bool operator==(const ClassSkillInfo&) const = default;
};

// A list of names; entries may repeat.
class ClassSkillsData {
 public:
  // Position of the first entry equal to the text (ignoring case), -1 when none.
  int Find(std::string_view name) const;
  // The body: one line per entry (a configured skill in its display form), then "<\endlist>".
  void WriteText(std::ostream& out) const;
  // Reads a body; a line that is a leading part of "<\endlist>" (an empty one too) ends it.
  void ReadText(platform::TaggedReader& in);

  void Add(std::string_view name);
  int Count() const { return static_cast<int>(Items.size()); }
  // The name at a position; null outside the list.
  const std::string* NameAt(int position) const {
    return position >= 0 && position < Count() ? &Items[static_cast<std::size_t>(position)].Name : nullptr;
  }
  bool Empty() const { return Items.empty(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  bool operator==(const ClassSkillsData&) const = default;

  std::vector<ClassSkillInfo> Items;
};

struct ClassSpellInfo {
  std::string SpellName = "No Skill";
  int Level = 0;  // the spell's level in the class, 0 to 9
  bool operator==(const ClassSpellInfo&) const = default;
};

class SpellList {
 public:
  int Find(std::string_view spellName) const;
  // The level of the first entry of that name; -1 when the list lacks it.
  int LevelOf(std::string_view spellName) const;
  // Appends without looking for an entry of that name.
  void AddSpell(std::string_view spellName, int level);
  // The body: the spell name and its level per entry, then "<\spell list>".
  void WriteText(std::ostream& out) const;
  // Reads a body, keeping duplicate names.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  bool operator==(const SpellList&) const = default;

  std::vector<ClassSpellInfo> Items;
};

// A name pattern of a race and the gender it serves (0 male, 1 female).
struct NamingConventionData {
  std::string Pattern = "!*!*";
  int Gender = 0;
  void Set(std::string_view pattern, int gender);
  bool operator==(const NamingConventionData&) const = default;
};

// A race's name patterns and its name-rule files.
class NameData {
 public:
  // The n-th (from 0) pattern of the gender, in list order; none when there are fewer.
  const NamingConventionData* GetNthOfKind(int n, int gender) const;

  int Count() const { return static_cast<int>(Items.size()); }
  bool operator==(const NameData&) const = default;

  std::vector<NamingConventionData> Items;
  std::string MaleNameFile = "None";
  std::string FemaleNameFile = "None";
};

// The sample names a race's file holds for each gender (0 male, 1 female), as
// the name generator made them ("" for a name it could not make), and the
// naming data they were made from: a save writes them again for as long as the
// race's naming data is what it was.
struct SampleNameLists {
  // Whether the gender's list holds a name made from `names`.
  bool HoldsNamesFor(int gender, const NameData& names) const;
  // The gender's list, made from `names`; the other gender's list goes when it
  // was made from other naming data.
  void Keep(int gender, std::vector<std::string> list, const NameData& names);

  std::array<std::vector<std::string>, 2> ByGender;
  NameData MadeFrom;
};

// One weapon proficiency of a character; `Source` is the granting class, -1 the race or none.
struct WeaponProficiencyData {
  std::string WeaponName = "None";
  int Source = -1;
  // The granting class by its name while the loaded rules lack it (Source -1).
  std::string KeptSource;
  void Set(std::string_view weaponName, int source);
  bool operator==(const WeaponProficiencyData&) const = default;
};
