/*
 * Keeps an encounter table's weighted entries, rolls among them, and reads and writes the table's
 * text block. Each entry holds a pointer to an environment list, usually its owning table's own
 * list. The copy and move operations therefore call AdoptEntries to re-aim those pointers at the
 * new table. Entries read from text get the table's list. The held-name helpers at the end look
 * tables up by name in the global configuration, when there is one.
 */
#include "creatures/encounter_tables.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/text_utils.h"

namespace {
constexpr std::size_t kEncounterTableLine = 512;
}  // namespace

RGEncounterTable::RGEncounterTable(const RGEncounterTable& other)
    : entries(other.entries),
      environment(other.environment),
      name(other.name),
      encounterLevel(other.encounterLevel),
      minCR(other.minCR),
      maxCR(other.maxCR),
      diceSize(other.diceSize) {
  // The copied entries still point at the other table's list; only those are re-aimed, and entries
  // pointing elsewhere keep their pointer.
  AdoptEntries(&other.environment);
}

RGEncounterTable& RGEncounterTable::operator=(const RGEncounterTable& other) {
  if (this != &other) {
    // Copying first and then move-assigning lets the move's AdoptEntries re-aim entries from the
    // temporary's list to this one.
    RGEncounterTable copy(other);
    *this = std::move(copy);
  }
  return *this;
}

RGEncounterTable::RGEncounterTable(RGEncounterTable&& other) noexcept
    : entries(std::move(other.entries)),
      environment(std::move(other.environment)),
      name(std::move(other.name)),
      encounterLevel(other.encounterLevel),
      minCR(other.minCR),
      maxCR(other.maxCR),
      diceSize(other.diceSize) {
  // Moving the vector keeps the entries' buffer, so they still point at the other table's list
  // object until they are re-aimed here.
  AdoptEntries(&other.environment);
}

RGEncounterTable& RGEncounterTable::operator=(RGEncounterTable&& other) noexcept {
  if (this != &other) {
    entries = std::move(other.entries);
    environment = std::move(other.environment);
    name = std::move(other.name);
    encounterLevel = other.encounterLevel;
    minCR = other.minCR;
    maxCR = other.maxCR;
    diceSize = other.diceSize;
    AdoptEntries(&other.environment);
  }
  return *this;
}

void RGEncounterTable::AdoptEntries(const RGClimateTerrains* previous) {
  for (auto& entry : entries)
    if (entry.environment == previous) entry.environment = &environment;
}

EncounterData& RGEncounterTable::AddDefaultEntry() {
  EncounterData entry;
  entry.encounterLevel = encounterLevel;
  entry.environment = &environment;
  entry.rolled = true;
  entries.push_back(std::move(entry));
  return entries.back();
}

bool RGEncounterTable::RemoveEntry(int index) {
  if (index < 0 || index >= Count()) return false;
  entries.erase(entries.begin() + index);
  return true;
}

int RGEncounterTable::TotalWeight() const {
  std::int64_t total = 0;
  for (const auto& entry : entries) total += entry.weight;
  // The total is summed in 64 bits and clamped to int, so many large weights cannot overflow.
  return total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : static_cast<int>(total);
}

bool RGEncounterTable::FitToDice() {
  while (!entries.empty() && TotalWeight() > diceSize) RemoveEntry(RollDice(1, Count()) - 1);
  return true;
}

std::unique_ptr<EncounterData> RGEncounterTable::RollEncounter() const {
  // Each counted entry owns the roll range (sum, sum + weight]. With weights 3 and 5, a roll of 4
  // gives the second entry. An entry of zero or negative weight can never be chosen.
  const std::int64_t r = RollDice(1, diceSize);
  std::int64_t sum = 0;
  for (const auto& entry : entries) {
    if (entry.encounterLevel != encounterLevel && entry.encounterLevel < minCR && entry.encounterLevel > maxCR)
      continue;
    if (sum < r && r <= sum + entry.weight) return std::make_unique<EncounterData>(entry);
    sum += entry.weight;
  }
  return nullptr;
}

EncounterData* RGEncounterTable::At(int index) {
  return index >= 0 && index < Count() ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

const EncounterData* RGEncounterTable::At(int index) const {
  return index >= 0 && index < Count() ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

void RGEncounterTable::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<encounter table>");
  platform::WriteLine(out, name);
  // The third number held an older environment bit set; it is always written as 0.
  out << encounterLevel << ' ' << diceSize << " 0 " << minCR << ' ' << maxCR << '\n';
  for (const auto& entry : entries) entry.WriteText(out);
  platform::WriteLine(out, "<\\encounter table>");
}

void RGEncounterTable::ReadText(platform::TaggedReader& in) {
  // Over-long names are cut to the width of the name field.
  name = CutToField(in.ReadLine(kEncounterTableLine), kNameWidth);
  encounterLevel = in.ReadInt();
  diceSize = in.ReadInt();
  // The older mask is read as a 64-bit number and kept to its low 32 bits.
  const auto mask = static_cast<std::uint32_t>(in.ReadInt64());
  minCR = in.ReadInt();
  maxCR = in.ReadInt();
  in.SkipLine();
  environment.SelectByMask(mask);

  std::string line;
  while (true) {
    in.ReadLine(line, kEncounterTableLine);
    if (IsLenientTag(line, "<\\encounter table>")) break;  // an empty line or the end too
    EncounterData entry;
    entry.ReadText(in);
    // Read entries use this table's own list, which the copy and move operations later re-aim.
    entry.environment = &environment;
    // Moved, not copied: a copy would leave the entry's character lists behind.
    entries.push_back(std::move(entry));
  }
}

std::string HeldEncounterTableName(std::string_view text) {
  if (text.empty() || IsNone(text)) return {};
  if (const RGEncounterTable* table = gConfigData ? gConfigData->FindEncounterTable(text) : nullptr) return table->name;
  return CutToField(text, RGEncounterTable::kNameWidth);
}

std::string EncounterTableText(const std::string& held) { return held.empty() ? std::string("None") : held; }

bool IsMissingEncounterTable(const std::string& held) {
  // An empty held name means none and is never missing. Without a loaded configuration, any held
  // name counts as missing.
  return !held.empty() && (!gConfigData || !gConfigData->FindEncounterTable(held));
}
