#pragma once
// Point methods: how many points of a custom point a character gains at a level.
// A method is a list of rows; method tables group methods: the configuration's
// general table, and one table per class and per race.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class PointCharacter;

// One row of a method. Level indexes are 0-based (0 is the first class level).
class RGPointMethod {
 public:
  // The dice part: may normalise the row's minimum and maximum roll.
  int RollDice();
  // The row's points for the character at that level index; a null character
  // gives nothing for the ability and Other parts.
  int Roll(PointCharacter* character, int level);

  void WriteText(std::ostream& out) const;
  // Reads the number line and the lines up to "<\point method>".
  void ReadText(platform::TaggedReader& in);

  bool operator==(const RGPointMethod&) const = default;

  int MinRoll = 0;
  int MaxRoll = 0;   // 0: the number of sides
  int Dice = 0;      // -1: the score in Ability, -2: the modifier in it
  int Sides = 0;
  int Discards = 0;  // lowest dice dropped
  int Modify = 0;
  int Multiplier = 1;
  int Levels = 0;    // 0: first level only; n: every level index that is a positive multiple of n
  int Ability = -1;  // position in the configuration's stat names; -1 none
  int ModifierMult = 0;
  int BonusMult = 0;
  int ValueMult = 0;
  std::string Other = "None";  // a point type whose value is added

 private:
  int RollDiceOf(int dice);
  bool HasAbility() const;
};

// The rows that yield one custom point, named after that point.
class RGMethod {
 public:
  int Roll(PointCharacter* character, int level);

  void WriteText(std::ostream& out) const;
  // Reads the name line and the rows up to "<\method>".
  void ReadText(platform::TaggedReader& in);

  bool operator==(const RGMethod&) const = default;

  std::string Name = "New Method";
  std::vector<RGPointMethod> Rows;
};

// A method table; owner kind 0 class (and the general table), 1 race.
class RGMethods {
 public:
  static constexpr int kClassKind = 0;
  static constexpr int kRaceKind = 1;

  int FindByName(std::string_view name) const;
  // Replaces the rows and name of the method of the same name, or appends a copy.
  bool Add(const RGMethod& method);
  // The sum of every method of the point in this table; when none matches and
  // fallback is allowed, the configuration's general table is asked once.
  int Roll(PointCharacter* character, int level, std::string_view pointName, bool noFallback);

  // Nothing for a table without methods.
  void WriteText(std::ostream& out) const;
  // Reads methods up to "<\custom point methods>" into this table.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  bool operator==(const RGMethods&) const = default;

  std::vector<RGMethod> Items;
  std::string Name;
  int Kind = kClassKind;
};

// The tables a "<custom point methods>" block can be routed to.
class PointMethodTables {
 public:
  virtual ~PointMethodTables() = default;
  virtual RGMethods& General() = 0;
  // The table of the class (or race) of that name, with the owner's own name; null when none.
  virtual RGMethods* ClassTable(std::string_view name, std::string& ownerName) = 0;
  virtual RGMethods* RaceTable(std::string_view name, std::string& ownerName) = 0;
  virtual int RaceCount() = 0;
  virtual RGMethods* RaceTableAt(int position, std::string& ownerName) = 0;
};

// The configuration's general, class and race tables.
PointMethodTables& ConfigPointMethodTables();

// Reads one block after the line "<custom point methods>" and routes it by its
// "<class>"/"<race>" line and owner name.
void ReadCustomPointMethods(platform::TaggedReader& in, PointMethodTables& tables);
void ReadCustomPointMethods(platform::TaggedReader& in);
