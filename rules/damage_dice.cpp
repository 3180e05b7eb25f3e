#include "rules/damage_dice.h"

#include <cstddef>

#include "rules/text_utils.h"

namespace {

constexpr DiceStep kStepUp[] = {
    {1, 1, 1, 2},  {1, 2, 1, 3},  {1, 3, 1, 4},  {1, 4, 1, 6},   {1, 6, 1, 8},   {1, 8, 2, 6},  {1, 10, 2, 8},
    {2, 3, 2, 4},  {2, 4, 2, 6},  {2, 6, 3, 6},  {2, 8, 3, 8},   {2, 10, 4, 8},  {3, 8, 4, 8},  {4, 8, 6, 8},
    {6, 8, 8, 8},  {8, 8, 12, 8}, {3, 6, 4, 6},  {4, 6, 6, 6},   {6, 6, 8, 6},   {8, 6, 12, 6},
};

constexpr DiceStep kStepDown[] = {
    {1, 1, 0, 0},  {1, 2, 1, 1},  {1, 3, 1, 2},  {1, 4, 1, 3},  {1, 6, 1, 4},  {1, 8, 1, 6},  {1, 10, 1, 8},
    {1, 12, 1, 10}, {2, 4, 2, 3}, {2, 6, 1, 8},  {2, 8, 2, 6},  {2, 10, 2, 8}, {2, 12, 2, 10}, {12, 8, 8, 8},
    {8, 8, 6, 8},  {6, 8, 4, 8},  {4, 8, 3, 8},  {3, 8, 2, 8},  {12, 6, 8, 6}, {8, 6, 6, 6},  {6, 6, 4, 6},
    {3, 6, 2, 6},
};


}  // namespace

void DamageDice::ScaleToSize(int sizeCode) {
  // Dice that match no row stay as they are for every further step, so the walk
  // ends there; a huge size code then costs nothing.
  for (int size = 4; size < sizeCode; ++size)
    if (!ApplyDiceStep(kStepUp, DiceCount, DiceSides)) break;
  for (int size = sizeCode; size < 4; ++size)
    if (!ApplyDiceStep(kStepDown, DiceCount, DiceSides)) break;
}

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

int UnarmedDamageDiceCount(int classLevel, int sizeCode) { return sizeCode == 3 && classLevel > 15 ? 2 : 1; }

int UnarmedDamageDieSize(int classLevel, int sizeCode) {
  // Size 3 from level 16 rolls two six-sided dice (see the dice count).
  static constexpr int kSmall[] = {4, 6, 8, 10, 6};
  static constexpr int kOther[] = {6, 8, 10, 12, 20};
  int band = classLevel < 4 ? 0 : classLevel < 8 ? 1 : classLevel < 12 ? 2 : classLevel < 16 ? 3 : 4;
  return sizeCode == 3 ? kSmall[band] : kOther[band];
}
