#include "rules/damage_dice.h"

#include <cstddef>

#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

constexpr DiceStep kStepUp[] = {
    {1, 1, 1, 2},  {1, 2, 1, 3},  {1, 3, 1, 4},  {1, 4, 1, 6},  {1, 6, 1, 8},  {1, 8, 2, 6},  {1, 10, 2, 8},
    {1, 12, 3, 6}, {2, 3, 2, 4},  {2, 4, 2, 6},  {2, 6, 3, 6},  {2, 8, 3, 8},  {2, 10, 4, 8}, {3, 8, 4, 8},
    {4, 8, 6, 8},  {6, 8, 8, 8},  {8, 8, 12, 8}, {3, 6, 4, 6},  {4, 6, 6, 6},  {6, 6, 8, 6},  {8, 6, 12, 6},
};

constexpr DiceStep kStepDown[] = {
    {1, 1, 0, 0},  {1, 2, 1, 1},  {1, 3, 1, 2},  {1, 4, 1, 3},  {1, 6, 1, 4},  {1, 8, 1, 6},  {1, 10, 1, 8},
    {1, 12, 1, 10}, {2, 4, 2, 3}, {2, 6, 1, 8},  {2, 8, 2, 6},  {2, 10, 2, 8}, {2, 12, 2, 10}, {12, 8, 8, 8},
    {8, 8, 6, 8},  {6, 8, 4, 8},  {4, 8, 3, 8},  {3, 8, 2, 8},  {12, 6, 8, 6}, {8, 6, 6, 6},  {6, 6, 4, 6},
    {4, 6, 3, 6},  {3, 6, 2, 6},
};

// Down from Large and above, the increase table taken back where the step-down
// rows (of weapons made below Medium) part from it: a Large 2d8 was a Medium 1d10.
constexpr DiceStep kStepDownFromLarge[] = {{2, 8, 1, 10}};

// A weapon made for a Small and for a Tiny wielder, by the damage of the Medium
// weapon. The two smaller sizes come straight from the Medium dice: a Medium 1d12
// and 2d6 both make a Small 1d10 and a Tiny 1d8, a 2d8 a Small 2d6 and a Tiny 1d10.
struct SmallerWeaponDice {
  int count, sides, smallCount, smallSides, tinyCount, tinySides;
};
constexpr SmallerWeaponDice kSmallerWeapons[] = {
    {1, 2, 1, 1, 0, 0},   {1, 3, 1, 2, 1, 1},   {1, 4, 1, 3, 1, 2},   {1, 6, 1, 4, 1, 3},
    {1, 8, 1, 6, 1, 4},   {1, 10, 1, 8, 1, 6},  {1, 12, 1, 10, 1, 8}, {2, 4, 1, 6, 1, 4},
    {2, 6, 1, 10, 1, 8},  {2, 8, 2, 6, 1, 10},  {2, 10, 2, 8, 2, 6},
};

constexpr int kTinySize = 2;

// A Medium monk's unarmed strike by monk level: 1-3, 4-7, 8-11, 12-15, 16-19, 20.
struct Dice {
  int count, sides;
};
constexpr Dice kMediumUnarmed[] = {{1, 6}, {1, 8}, {1, 10}, {2, 6}, {2, 8}, {2, 10}};
constexpr int kUnarmedBandFrom[] = {4, 8, 12, 16, 20};

// Walks the rows from `size` toward `target`; a step that matches no row
// changes nothing further, so the walk ends there and a far size costs nothing.
void WalkRows(int size, int target, int& count, int& sides) {
  for (; size < target; ++size)
    if (!ApplyDiceStep(kStepUp, count, sides)) return;
  for (; size > target; --size)
    if (!(size > kMediumSize && ApplyDiceStep(kStepDownFromLarge, count, sides)) &&
        !ApplyDiceStep(kStepDown, count, sides))
      return;
}

}  // namespace

void ResizeDice(int fromSize, int toSize, int& count, int& sides) {
  if (fromSize == toSize) return;
  if (fromSize < kMediumSize || toSize >= kMediumSize) {
    WalkRows(fromSize, toSize, count, sides);
    return;
  }
  // Down to Medium by the rows, then as a Medium weapon made smaller.
  WalkRows(fromSize, kMediumSize, count, sides);
  int size = kMediumSize;
  for (const SmallerWeaponDice& row : kSmallerWeapons) {
    if (row.count != count || row.sides != sides) continue;
    const bool small = toSize == kSmallSize;
    count = small ? row.smallCount : row.tinyCount;
    sides = small ? row.smallSides : row.tinySides;
    size = small ? kSmallSize : kTinySize;
    break;
  }
  WalkRows(size, toSize, count, sides);
}

void DamageDice::ScaleToSize(int sizeCode) { ResizeDice(kMediumSize, sizeCode, DiceCount, DiceSides); }

void DamageDice::ApplyNaturalAttackSums(int bestCount, int bestSides, int count, int sides) {
  long long best = static_cast<long long>(bestCount) * (bestSides / 2);
  long long current = static_cast<long long>(DiceCount) * (DiceSides / 2);
  if (best > current) {
    DiceCount = bestCount;
    DiceSides = bestSides;
  }
  if (count > 0 && sides > 0) {
    DiceCount = count;
    DiceSides = sides;
  }
}

void DamageDice::Format(std::string& out) const {
  if (DiceCount < 1 || DiceSides < 1)
    out = "--";
  else if (DiceBonus == 0)
    out = FormatToString("%dd%d", DiceCount, DiceSides);
  else
    out = FormatToString("%dd%d%s%d", DiceCount, DiceSides, DiceBonus > 0 ? "+" : "", DiceBonus);
}

std::string DamageDice::Format() const {
  std::string text;
  Format(text);
  return text;
}

DamageDice MonkUnarmedDamage(int monkLevel, int sizeCode) {
  int band = 0;
  for (int from : kUnarmedBandFrom) band += monkLevel >= from ? 1 : 0;
  DamageDice dice(kMediumUnarmed[band].count, kMediumUnarmed[band].sides, 0);
  // The monk table of every other size is the Medium one scaled as a weapon's dice.
  dice.ScaleToSize(sizeCode);
  return dice;
}

DamageDice UnarmedStrikeDamage(int monkLevel, int sizeCode, bool olderEdition) {
  if (!olderEdition) return MonkUnarmedDamage(monkLevel, sizeCode);
  return DamageDice(UnarmedDamageDiceCount(monkLevel, sizeCode), UnarmedDamageDieSize(monkLevel, sizeCode), 0);
}

int UnarmedDamageDiceCount(int classLevel, int sizeCode) { return sizeCode == 3 && classLevel > 15 ? 2 : 1; }

int UnarmedDamageDieSize(int classLevel, int sizeCode) {
  // Size 3 from level 16 rolls two six-sided dice (see the dice count).
  static constexpr int kSmall[] = {4, 6, 8, 10, 6};
  static constexpr int kOther[] = {6, 8, 10, 12, 20};
  int band = classLevel < 4 ? 0 : classLevel < 8 ? 1 : classLevel < 12 ? 2 : classLevel < 16 ? 3 : 4;
  return sizeCode == 3 ? kSmall[band] : kOther[band];
}
