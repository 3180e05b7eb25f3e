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

  // The dice are those of a Medium weapon, made for `sizeCode` (ResizeDice).
  // The bonus is kept.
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

// The one size table of damage dice: the dice of a weapon or an attack made for
// a creature of `fromSize`, made for one of `toSize`. Each size up takes one row
// of the table of increased damage; below Medium the dice of a Medium weapon go
// straight to the Small and Tiny weapon's, and every other size down takes one
// row of the step-down table. Dice outside the rows stay as they are.
void ResizeDice(int fromSize, int toSize, int& count, int& sides);

// A monk's unarmed strike by monk level and size code: the Medium dice 1d6 at
// 1st level to 2d10 at 20th, and for other sizes those dice scaled as a weapon's
// (Small 1d4 to 2d8, Large 1d8 to 4d8).
DamageDice MonkUnarmedDamage(int monkLevel, int sizeCode);
// The older edition's rules keep their own unarmed table (below).
DamageDice UnarmedStrikeDamage(int monkLevel, int sizeCode, bool olderEdition);

// The older edition's unarmed damage: two dice only for size 3 from class level 16.
int UnarmedDamageDiceCount(int classLevel, int sizeCode);
int UnarmedDamageDieSize(int classLevel, int sizeCode);
