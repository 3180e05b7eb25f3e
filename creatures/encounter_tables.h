#pragma once
// Encounter tables: weighted lists of encounters for one environment and level
// band. A die is rolled and the entry whose cumulative weight range holds the
// roll is the encounter met. Written as the "<encounter table>" block.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/climate_terrain.h"
#include "creatures/encounters.h"
#include "platform/tagged_reader.h"

class RGEncounterTable {
 public:
  static constexpr std::size_t kNameWidth = 127;  // char[128] with its NUL

  RGEncounterTable() = default;
  // Copies and moves keep the entries that used the table's environment list
  // pointing at the new table's own list.
  RGEncounterTable(const RGEncounterTable& other);
  RGEncounterTable& operator=(const RGEncounterTable& other);
  RGEncounterTable(RGEncounterTable&& other) noexcept;
  RGEncounterTable& operator=(RGEncounterTable&& other) noexcept;
  ~RGEncounterTable() = default;

  // Appends a default encounter at the table's level, in its environment, marked rolled.
  EncounterData& AddDefaultEntry();
  // Removes the entry at the index; false when there is none.
  bool RemoveEntry(int index);
  int TotalWeight() const;
  // Removes entries at random until the total weight fits the die; true.
  bool FitToDice();
  // Rolls the die: a copy of the entry whose weight range holds the roll, or
  // nothing when the roll lies beyond the total weight. An entry is passed over
  // (its weight not counted) only when its level differs from the table's, is
  // below minCR and is above maxCR, all three.
  std::unique_ptr<EncounterData> RollEncounter() const;

  // "<encounter table>", the name, "EL dice 0 minCR maxCR", every entry,
  // "<\encounter table>"; the environment is not written in this form.
  void WriteText(std::ostream& out) const;
  // After the opening line. The third number is the older environment bit set:
  // its entries of the master climate/terrain list are added to the environment.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(entries.size()); }
  EncounterData* At(int index);
  const EncounterData* At(int index) const;

  std::vector<EncounterData> entries;  // in roll order
  RGClimateTerrains environment;
  std::string name;
  int encounterLevel = 1;  // average encounter level of the table
  int minCR = 0;           // challenge rating indexes (0: 1/10, 25: CR 20)
  int maxCR = 25;
  int diceSize = 100;

 private:
  void AdoptEntries(const RGClimateTerrains* previous);
};

// An encounter table a dungeon or an encounter group holds by name, as read
// from its "Encounter-Table": none for an empty text or "None"; the rules'
// spelling of a table they have; else the text cut to a table's name, kept
// while the rules lack it, so that the link comes back with rules that have it.
std::string HeldEncounterTableName(std::string_view text);
// The "Encounter-Table" text of a held name: "None" for none.
std::string EncounterTableText(const std::string& held);
// Whether a held name names a table the loaded rules lack.
bool IsMissingEncounterTable(const std::string& held);
