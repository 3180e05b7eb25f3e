#pragma once
// Weapon damage dice: count, sides and bonus, scaled by the wielder's size and
// overridden by natural-attack affects; and unarmed damage by class level.
#include <cstddef>
#include <string>

// One row of a size-step table: dice that become other dice one size away.
struct DiceStep {
  int fromCount, fromSides, toCount, toSides;
};

// Applies the first row of the table that matches; false when none does.
template <std::size_t N>
bool ApplyDiceStep(const DiceStep (&table)[N], int& count, int& sides) {
  for (const DiceStep& row : table) {
    if (row.fromCount == count && row.fromSides == sides) {
      count = row.toCount;
      sides = row.toSides;
      return true;
    }
  }
  return false;
}

// Size codes of the size vocabulary: 3 Small, 4 Medium, 5 Large, one step each.
class DamageDice {
 public:
  DamageDice() = default;
  DamageDice(int count, int sides, int bonus) : DiceCount(count), DiceSides(sides), DiceBonus(bonus) {}

  // The dice are those of a Medium weapon; each size step up or down applies one
  // row of the step tables. The bonus is kept.
  void ScaleToSize(int sizeCode);
  // The arithmetic of the natural-attack affects, given the character's sums for
  // the object: the Best-of dice replace smaller dice (by count times half the
  // sides); the plain dice replace the dice whenever both are above 0.
  void ApplyNaturalAttackSums(int bestCount, int bestSides, int count, int sides);
  // "--" for no dice, else "1d8", "2d6+2", "2d6-1".
  void Format(std::string& out) const;
  std::string Format() const;

  int DiceCount = 1;
  int DiceSides = 6;
  int DiceBonus = 0;
};

// Unarmed damage: two dice only for size 3 from class level 16.
int UnarmedDamageDiceCount(int classLevel, int sizeCode);
int UnarmedDamageDieSize(int classLevel, int sizeCode);
