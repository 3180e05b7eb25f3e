#pragma once
// The sizes a community can be generated at, from thorp to metropolis, with the
// level modifier of its highest-level locals, the wealth limit in gold pieces
// and a typical population.
#include <array>
#include <string_view>

struct CommunitySize {
  std::string_view name;
  int levelModifier;
  int wealthLimit;
  int population;
};

inline constexpr std::array<CommunitySize, 8> kCommunitySizes = {{
    {"Thorp", -3, 40, 40},
    {"Hamlet", -2, 100, 250},
    {"Village", -1, 200, 650},
    {"Small Town", 0, 800, 1350},
    {"Large Town", 3, 3000, 3500},
    {"Small City", 6, 15000, 8000},
    {"Large City", 9, 40000, 18000},
    {"Metropolis", 12, 100000, 30000},
}};

// The size at a position of the list; null outside it.
inline const CommunitySize* CommunitySizeAt(int position) {
  return position >= 0 && position < static_cast<int>(kCommunitySizes.size())
             ? &kCommunitySizes[static_cast<std::size_t>(position)]
             : nullptr;
}
