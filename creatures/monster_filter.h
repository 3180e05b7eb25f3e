#pragma once
// Which creatures the monster selection shows: a part of the name, a range of
// challenge ratings, the source, the environment and, when asked, only the
// templated creatures.
#include <string>
#include <string_view>
#include <vector>

class RGClimateTerrains;
class RGCreature;
class RGCreatures;

// The source choices in the order the sorted list shows them.
enum MonsterSourceChoice { kAllSources = 0, kOtherSources = 1, kStandardSources = 2 };
inline constexpr std::string_view kStandardMonsterSource = "Standard Monster";

struct MonsterFilter {
  std::string search;  // part of the name, ignoring case; empty: every name
  int minCR = 0;       // challenge rating indices; 0: no bound on that side
  int maxCR = 0;
  int source = kAllSources;
  const RGClimateTerrains* environment = nullptr;  // none or empty: every environment
  // Only templated creatures: those whose feats name a template of the rules,
  // and the samples of one ("Wolf Skeleton", "Lich", a copy of either).
  bool templated = false;

  bool Passes(const RGCreature& creature) const;
};

// The names of the list's creatures that pass, in list order.
std::vector<std::string> FilterMonsterNames(RGCreatures& creatures, const MonsterFilter& filter);

// The name Return takes among those shown for the typed text: one equal to it
// (ignoring case), else the first; -1 for no names or nothing typed.
int ChosenMonsterName(const std::vector<std::string>& names, std::string_view typed);
