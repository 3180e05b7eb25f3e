#pragma once
// The SRD's table of changes to statistics by size, as the creature tests work
// figures from it.
#include <algorithm>
#include <array>
#include <cstddef>

// Natural armor from each size to the next (Fine to Diminutive ... Gargantuan
// to Colossal), by the table of changes to statistics by size.
inline constexpr std::array<int, 8> kNaturalArmorStep = {0, 0, 0, 0, 2, 3, 4, 5};

// The natural armor a creature gains (or loses) made size `to` from size `from`.
inline int NaturalArmorChange(int from, int to) {
  int change = 0;
  for (int size = std::min(from, to); size < std::max(from, to); ++size)
    change += kNaturalArmorStep[static_cast<std::size_t>(size)];
  return to > from ? change : -change;
}
