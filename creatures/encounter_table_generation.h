#pragma once
// Building an encounter table from the creature database: every creature of
// the table's environment, challenge-rating band and level becomes one
// weighted entry with its number-appearing dice, role and treasure.
#include <cstdint>

class RGCreatures;
class RGEncounterTable;

// The level of a generated entry: half the time the table's average, otherwise
// low plus a die of (high - low) sides (a die without sides gives 1), at least 1.
int RandomEncounterLevel(int low, int high, int average);
// True for an empty mask; otherwise when bit (type modulo 32) is set.
bool TypeInMask(int type, std::uint32_t mask);
// How often creatures of a built-in type come up; types past the built-in rows
// (or none) weigh 1, like the rarest built-in types.
int CreatureTypeWeight(int type);

// The treasure a generated entry of a creature role gets at encounter level el.
struct GeneratedTreasure {
  int percent = 0;  // -1 gear
  int level = 0;
};
GeneratedTreasure TreasureForRole(int role, int el);

// Replaces the table's entries with one per creature of the list that passes
// the table's band, the type mask, the environment and the level; with
// fitToDice random entries go until the weights fit the die. The die then
// becomes the total weight. An entry's level is the level drawn for it, or
// the level its largest group makes when that is lower; its treasure follows. The list's entries need their statistics (the
// creature database's light list has them).
void GenerateEncounterEntries(RGEncounterTable& table, RGCreatures& creatures, std::uint32_t typeMask,
                              bool fitToDice);
