#pragma once
// Dice: every chance in the program goes through RollDice, TDice or RollSingleDie.
#include <string>
#include <vector>

// The sum of `count` dice of `sides` faces; 0 for a count of 0 or less; a die of
// 0 sides is 1; negative sides behave like their absolute value. Counts come
// from files: above kMostDiceRolled, that many dice are rolled and their sum is
// scaled to the count, so the work stays bounded and the total keeps its size.
inline constexpr int kMostDiceRolled = 100000;
int RollDice(int count, int sides);

// The hit points one hit die gives: its roll with the Constitution modifier, and
// at least 1, whatever the modifier.
constexpr long long HitPointsOfDie(long long roll, long long constitutionModifier) {
  return roll + constitutionModifier < 1 ? 1 : roll + constitutionModifier;
}

// A set of dice that remembers each die and can drop the lowest one.
class TDice {
 public:
  // With dropLowest 1 one extra die is rolled and the lowest is dropped.
  TDice(int sides, int count, int dropLowest = 0);
  TDice(const TDice& other);
  TDice& operator=(const TDice& other);

  int Roll();

  int Sides = 0;
  int Count = 0;
  std::vector<int> Results;
  int Lowest = -1;
  int Total = 0;
  int DropLowest = 0;
};

// One die of the built-in name maker.
struct RGSingleDie {
  int Sides = 0;
  int Last = 0;  // the last result less one
};
int RollSingleDie(RGSingleDie& die);

// One term of a dice expression: count dice of sides faces plus a bonus.
// A term with count 0 and sides 0 is a constant worth its bonus.
class RGDie {
 public:
  RGDie() = default;
  RGDie(int count, int sides, int bonus);

  int Roll();
  // Rolls again while the result lies outside [minimum, maximum] and fewer than
  // `tries` rolls were made; a maximum of -1 is the highest possible result. A
  // negative `tries` is bounded so that an unreachable range still ends.
  int RollWithin(int minimum, int maximum, int tries);
  bool IsConstant() const { return Count == 0 && Sides == 0; }
  bool IsPositive() const { return IsConstant() ? Bonus >= 0 : Count >= 0; }
  // The term's text; returns the bonus that was left out of it.
  int Format(std::string& out, bool withBonus) const;

  int Count = 0;
  int Sides = 0;
  int Bonus = 1;
  int Last = -1;
};

// A list of dice terms such as "2d6+1d4-2".
class RGDiceExpression {
 public:
  int Roll();
  std::string Format() const;
  // Reads terms separated by '+' and '-': "NdS" (a missing count is 1) or a plain
  // number. Returns false, leaving the terms empty, on text it cannot read.
  bool Parse(const std::string& text);
  // Folds constants into one constant term at the end and merges dice of equal sides.
  void Simplify();
  // Positive dice terms first; terms of equal sign by sides, larger first unless asked.
  void Sort(bool smallerFirst = false);

  std::vector<RGDie> Terms;
  int Total = -1;
};
