/*
 * Maps demographic type names to indices, resolves a table entry's name to its class or race
 * record in the loaded configuration, and rolls weighted tables. A roll picks an entry with odds
 * in proportion to its weight. Tables are found by name, ignoring case.
 */
#include "generators/demographics.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/messages.h"

int TypeFromName(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kDemographicTypeCount; ++i)
    if (platform::EqualsNoCase(name, kDemographicTypeNames[i])) return i;
  return -1;
}

// A type outside the range falls back to the first name, so callers always get a string.
const char* DemographicTypeName(int type) {
  return type >= 0 && type < kDemographicTypeCount ? kDemographicTypeNames[type] : kDemographicTypeNames[0];
}

// ---- RGDemographic ----

int RGDemographic::DiceRoll() const { return RollDice(NumDice, SizeDice); }

class_data* RGDemographic::ClassRecord() const {
  return gConfigData ? gConfigData->ClassByName(Name, false) : nullptr;
}

race_data* RGDemographic::RaceRecord() const { return gConfigData ? gConfigData->RaceByName(Name) : nullptr; }

// ---- RGDemographics ----

int RGDemographics::TotalWeight() const {
  // Summed in 64 bits and clamped, so many large weights cannot overflow int.
  std::int64_t total = 0;
  for (const RGDemographic& e : Entries) total += e.Weight;
  return static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
}

int RGDemographics::Roll(bool report) const {
  const int total = TotalWeight();
  const int roll = RollDice(1, total);
  std::int64_t before = 0;  // the weights of the entries before the one looked at
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    // With weights 3 and 5 the total is 8. A roll of 4 fails entry 0 (0+3 < 4) and picks entry 1
    // (3+5 >= 4). Rolls 1 to 3 pick entry 0.
    if (before + Entries[i].Weight >= roll) return static_cast<int>(i);
    before += Entries[i].Weight;
  }
  // Reached only when the running sum never reaches the roll. `report` decides whether this is
  // shown, and -1 is returned either way.
  if (report) ErrorMessage("Roll: %d, Returning Error.\r\nTotal: %d", roll, total);
  return -1;
}

int RGDemographics::FindEntry(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Entries.size(); ++i)
    if (!Entries[i].Name.empty() && platform::EqualsNoCase(Entries[i].Name, name)) return static_cast<int>(i);
  return -1;
}

void RGDemographics::RemoveMarked() {
  // A weight of -1 marks an entry for removal.
  std::erase_if(Entries, [](const RGDemographic& e) { return e.Weight == -1; });
}

int RGDemographics::AppendEntries(const RGDemographics& other) {
  // A copy first, so that a table can take the entries of itself.
  const std::vector<RGDemographic> copies = other.Entries;
  Entries.insert(Entries.end(), copies.begin(), copies.end());
  // Returns how many entries were appended.
  return static_cast<int>(copies.size());
}

// ---- RGDemographicCollection ----

int RGDemographicCollection::FindByName(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Tables.size(); ++i)
    if (platform::EqualsNoCase(Tables[i].Name, name)) return static_cast<int>(i);
  return -1;
}

const RGDemographics* RGDemographicCollection::Find(std::string_view name) const {
  int i = FindByName(name);
  return i < 0 ? nullptr : &Tables[static_cast<std::size_t>(i)];
}
