#include "chargen/stat_roller.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "chargen/chargen_settings.h"
#include "rules/config_data.h"
#include "rules/dice.h"

RGStatRoller::RGStatRoller() : settings_(gConfigData ? &gConfigData->CharGen : nullptr) {}

RGStatRoller::RGStatRoller(RGCharGen& settings) : settings_(&settings) {}

int RGStatRoller::Roll() {
  if (!settings_) return 1;
  RGCharGen& s = *settings_;
  if (s.NumDice <= 0 || s.DieSize <= 0) return 1;
  s.NumDice = std::min(s.NumDice, RGCharGen::kMaxDiceSetting);
  s.DieSize = std::min(s.DieSize, RGCharGen::kMaxDiceSetting);

  // Normalise in this order; afterwards MinRoll < MaxRoll, MinRoll < DieSize and
  // MaxRoll >= 2, so every die below can reach its range.
  if (s.MaxRoll > s.DieSize) s.MaxRoll = s.DieSize;
  if (s.MaxRoll == 0) s.MaxRoll = s.DieSize;
  if (s.MinRoll >= s.DieSize) s.MinRoll = s.DieSize - 1;
  if (s.MaxRoll <= s.MinRoll) s.MaxRoll = s.MinRoll + 1;
  if (s.MaxRoll <= 1) s.MaxRoll = 2;

  dice_.assign(static_cast<std::size_t>(s.NumDice), 0);
  for (int& die : dice_) {
    // A minimum of -1 or lower lets the starting -1 stand without a roll.
    int value = -1;
    while (value > s.MaxRoll || value < s.MinRoll) value = RollDice(1, s.DieSize);
    die = value;
  }

  int discarded = 0;
  for (int n = 0; n < s.Discards; ++n) {
    int* lowest = nullptr;
    for (int& die : dice_)
      if (die > 0 && (!lowest || die <= *lowest)) lowest = &die;
    if (!lowest) break;  // nothing left to set aside; further passes find nothing either
    *lowest = 0;
    ++discarded;
  }

  std::int64_t sum = 0;
  for (int die : dice_) sum += die;
  if (discarded != s.Discards) sum += 1;
  sum += s.Modifier;
  dice_.clear();
  if (sum < 1) return 1;
  return static_cast<int>(std::min<std::int64_t>(sum, INT_MAX));
}
