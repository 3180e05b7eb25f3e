/*
 * Builds a generated encounter table from the creature list. Each creature that has statistics and
 * passes the table's rating band, the type mask, the environment and the level test becomes one
 * entry. The entry gets a randomly drawn encounter level, number-appearing dice, its type's
 * weight, a role and treasure. GenerateEncounterEntries calls the level draw, mask test, weight
 * lookup and treasure choice in turn, replaces the table's entries wholesale, optionally trims
 * them to the die, and then sets the die to the summed weights.
 */
#include "creatures/encounter_table_generation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "creatures/creature.h"
#include "creatures/encounter_tables.h"
#include "rules/dice.h"
#include "rules/int_range.h"

namespace {

// Indexed by the built-in creature types (Aberration ... None).
constexpr std::array<int, 18> kGeneratedTypeWeights = {1, 5, 3, 1, 1, 1, 2, 4, 5, 2, 2, 1, 1, 2, 1, 2, 5, 0};

// The encounter level of the largest group the line's dice can give.
int LevelOfLargestGroup(MonsterData line) {
  // The product is taken in 64 bits, and negative counts or sides count as 0, so damaged dice
  // cannot overflow. For example, 2d4+1 gives a largest group of 9.
  const std::int64_t most = static_cast<std::int64_t>(std::max(line.diceCount, 0)) * std::max(line.diceSides, 0) +
                            line.modifier;
  // A line whose best roll is under 1 still counts as one creature.
  line.number = ClampToInt(std::max<std::int64_t>(most, 1));
  return line.EncounterLevel();
}

}  // namespace

int RandomEncounterLevel(int low, int high, int average) {
  if (RollDice(1, 2) == 1) return average;
  // For example, low 2 and high 6 give a d4 added to 2, so 3 to 6; low itself comes up only as the
  // average.
  const long long sides = static_cast<long long>(high) - low;
  const int roll = sides >= 1 ? RollDice(1, static_cast<int>(sides)) : 1;
  const long long level = static_cast<long long>(low) + roll;
  return level < 1 ? 1 : static_cast<int>(level);
}

bool TypeInMask(int type, std::uint32_t mask) {
  if (mask == 0) return true;
  // The double modulo keeps a negative type within 0..31: type -1 tests bit 31.
  const unsigned bit = static_cast<unsigned>(((type % 32) + 32) % 32);
  return (mask >> bit) & 1u;
}

int CreatureTypeWeight(int type) {
  if (type < 0 || type >= static_cast<int>(kGeneratedTypeWeights.size())) return 1;
  return kGeneratedTypeWeights[static_cast<std::size_t>(type)];
}

GeneratedTreasure TreasureForRole(int role, int el) {
  switch (role) {
    case 1: return {20, el};
    case 2: return {80, el + 4};
    case 3:
    case 4: return {80, el + 3};
    case 5: return {-1, el};
    case 6:
    case 7:
    case 8: return {50, el};
    default: return {0, el};
  }
}

void GenerateEncounterEntries(RGEncounterTable& table, RGCreatures& creatures, std::uint32_t typeMask,
                              bool fitToDice) {
  const int minCR = table.minCR;
  const int maxCR = table.maxCR;
  // The band's rating values are truncated toward zero to serve as the level draw's bounds.
  const int lowValue = static_cast<int>(std::trunc(ChallengeRatingValue(minCR)));
  const int highValue = static_cast<int>(std::trunc(ChallengeRatingValue(maxCR)));
  const int average = table.encounterLevel;

  std::vector<EncounterData> entries;
  for (int i = 0; i < creatures.Count(); ++i) {
    const RGCreature* creature = creatures.At(i);
    const RGMonsterStats* s = creature ? creature->stats.get() : nullptr;
    if (!s) continue;
    const int cr = s->challengeRating;
    // A 0 for minCR or maxCR leaves that side of the band open.
    if (minCR != 0 && cr < minCR) continue;
    if (maxCR != 0 && cr > maxCR) continue;
    if (!TypeInMask(s->creatureType, typeMask)) continue;
    if (!table.environment.Matches(creature->climates)) continue;
    // Creatures rated more than 2 above the table's average level are left out.
    if (static_cast<double>(average) + 2 < ChallengeRatingValue(cr)) continue;

    int el = RandomEncounterLevel(lowValue, highValue, average);
    // The level is kept no more than 5 below the rating index: cr 12 with a drawn 4 becomes 7.
    if (static_cast<long long>(el) + 5 < cr) el = cr - 5;

    MonsterData line;
    line.name = creature->Name();
    line.challengeRating = cr;
    line.TakeNumberAppearingRow(NumberAppearingRow(ChallengeRatingValue(cr), el));
    // The count is left 0 so that the dice describe the line; LevelOfLargestGroup sets its own
    // count on a copy.
    line.number = 0;
    // The number-appearing table grows its groups by steps that stop far short of
    // the higher levels drawn: the entry is at the level its largest group makes.
    el = std::max(1, std::min(el, LevelOfLargestGroup(line)));

    EncounterData entry;
    entry.encounterLevel = el;
    entry.weight = CreatureTypeWeight(s->creatureType);
    entry.monsters.push_back(line);
    // The entry's role is one lower than the creature's, so role 0 is stored as -1.
    entry.role = s->role - 1;
    const GeneratedTreasure treasure = TreasureForRole(s->role, el);
    entry.treasurePercent = treasure.percent;
    entry.treasureLevel = treasure.level;
    entries.push_back(std::move(entry));
  }
  table.entries = std::move(entries);
  // The die is resized after trimming, so with fitToDice the die may end up smaller than before.
  if (fitToDice) table.FitToDice();
  table.diceSize = table.TotalWeight();
}
