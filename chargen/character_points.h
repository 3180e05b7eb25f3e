#pragma once
// A character's custom points: per level, the roll the point methods produced
// and a hand-made adjustment; the total adds affects, the point-buy cost and
// skills bought with the point, held within the definition's bounds.
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class PointCharacter;
class RGCustomPoint;

// Whether a custom point is in force for a character (which may be null): an
// activated point unless an affect switches it off, any other only while an
// affect switches it on.
bool IsCustomPointInForce(const RGCustomPoint& definition, PointCharacter* character);

class RGCharacterPoint {
 public:
  static constexpr int kLevels = 70;
  // Levels the text block carries.
  static constexpr int kStoredLevels = 20;
  static constexpr int kNotRolled = -1;

  explicit RGCharacterPoint(PointCharacter* owner = nullptr);

  // The value of one level, or for any index below 0 the bounded total.
  int GetValue(int level) const;
  // The part of the total that does not come from levels.
  int GetBonusAdjustment() const;
  // Makes the level's value equal to `value` through its adjustment; false for a level out of range.
  bool SetLevelValue(int level, int value);
  // Adds an amount at the last rolled level, carrying a shortfall back over the
  // earlier levels: -1 when the total would fall below 0, 0 when no level is rolled, 1 done.
  int Adjust(int amount);
  const RGCustomPoint* GetDefinition() const;
  // Whether the point is in force for that character (which may be null).
  bool IsActive(PointCharacter* character) const;

  int Roll(int level) const;
  int Adjustment(int level) const;
  // Out-of-range levels are ignored.
  void SetRoll(int level, int roll);
  void SetAdjustment(int level, int adjustment);
  // Marks the levels from `first` on as not rolled.
  void ClearRolls(int first);

  void WriteText(std::ostream& out) const;
  // Reads the name, the level rows and the closing line after "<character point>".
  void ReadText(platform::TaggedReader& in);

  std::string Name = "None";
  std::array<int, kLevels> Rolls;
  std::array<int, kLevels> Adjustments;
  PointCharacter* Owner = nullptr;  // not owned
};

class RGCharacterPoints {
 public:
  explicit RGCharacterPoints(PointCharacter* owner = nullptr) : Owner(owner) {}

  // The first point whose name, or whose definition's abbreviation, is the text (ignoring case); -1 when none.
  int FindByName(std::string_view text) const;
  // Gives the list and every point a new owner (after the owning character was copied).
  void SetOwner(PointCharacter* owner);

  // Nothing for an empty list.
  void WriteText(std::ostream& out) const;
  // Reads the points after "<character points>"; each is appended, duplicates included.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  RGCharacterPoint* At(int i);
  const RGCharacterPoint* At(int i) const;
  void Add(RGCharacterPoint point);
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }

  std::vector<RGCharacterPoint> Items;
  PointCharacter* Owner = nullptr;  // not owned
};
