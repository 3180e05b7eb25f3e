#pragma once
// A character's skill picks: for each skill it bought ranks in, the ranks bought
// at each of its 70 levels, with the points they cost and their text form; and
// the skill operations that work on configuration data alone.
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class PickCharacter;
class RGSkillClass;

inline constexpr int kLevelSlots = 70;
// The most ranks a character can hold in one skill: its highest level plus three.
// Ranks of one level read from a file are held to [0, kMostRanks]; a total read
// is held to what the levels can sum to, so that a saved total reads back as it was.
inline constexpr float kMostRanks = kLevelSlots + 3;
inline constexpr float kMostTotalRanks = kMostRanks * kLevelSlots;

class SkillPick {
 public:
  SkillPick() { LevelRanks.fill(0.0f); }

  // The configuration's skill at Skill; none when Skill is not a valid position.
  const RGSkillClass* GetSkill() const;
  // TotalRanks becomes the sum of the first n level entries, in level order.
  void SumRanks(int n);
  // Points the ranks cost over the character's levels, truncated after each level.
  int ComputePointsSpent(PickCharacter& character);
  // The cost factor of the level's class times the ranks bought at that level.
  int PointsAtLevel(PickCharacter& character, int level) const;
  // Every later level moves down one entry; the last entry becomes 0.
  void RemoveLevel(int level);
  // Ranks bought at the character's levels taken in the class (-1: current class).
  float RanksInClass(PickCharacter& character, int classIndex) const;

  // Three lines: points and total, the 70 level entries, the skill's display name.
  void Write(std::ostream& out) const;
  void Read(platform::TaggedReader& in);

  int Skill = -1;       // position in the configuration's skills, -1 none
  // The display name of a skill the loaded rules lack (Skill -1), kept to be written back as read.
  std::string KeptName;
  int PointsSpent = 0;  // as last computed
  float TotalRanks = 0.0f;
  std::array<float, kLevelSlots> LevelRanks;  // index 0 is the first level
};

class SkillsPicked {
 public:
  int TotalPointsSpent() const;
  int PointsAtLevel(PickCharacter& character, int level) const;
  // Takes ranks bought at the level off the first picks, one rank at a time,
  // until the level's points fit the budget; returns the pick count.
  int FitPointsAtLevel(PickCharacter& character, int level, int budget);
  int RemoveLevel(int level);
  // Position of the pick of that skill; -1 when none.
  int Find(int skill) const;
  float GetRanks(int skill) const;

  // "<skills picked>", the pick count, then each pick. Read starts after
  // "<skills picked>"; the count read is an upper bound.
  void Write(std::ostream& out) const;
  void Read(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(const SkillPick& pick) { Items.push_back(pick); }
  void Clear() { Items.clear(); }
  SkillPick& operator[](std::size_t i) { return Items[i]; }
  const SkillPick& operator[](std::size_t i) const { return Items[i]; }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<SkillPick> Items;
};

// The penalty when the configuration has the skill and armour applies to it; else 0.
int SkillArmorCheckPenalty(std::string_view skillName, int penalty);
// The armour check penalty of the object (first head) for the skill; 0 when the
// object or the skill is missing or armour does not apply to the skill.
int ObjectArmorCheckPenalty(std::string_view skillName, std::string_view objectName);
// "Skill name+2" or "Skill name-1": the signed bonus when the configuration has
// the skill (whose display name goes to `name`); 0 and `name` untouched otherwise.
int ParseSkillBonus(std::string& name, std::string_view text);
