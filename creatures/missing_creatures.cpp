/*
 * Gathers the names that encounter lines use but the loaded creature source does not hold, and
 * turns them into a warning box. The AddMissingCreatures overloads append to a caller's list, so
 * repeated calls over encounters, tables or a slice of tables build one list without duplicates.
 * MissingCreaturesText words that list, and TellMissingCreatures and TellUnrolledCreatures show
 * it.
 */
#include "creatures/missing_creatures.h"

#include <algorithm>

#include "creatures/creature_source.h"
#include "creatures/encounter_tables.h"
#include "creatures/encounters.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"

namespace {

constexpr std::size_t kMostNamesShown = 10;

}  // namespace

void AddMissingCreatures(const EncounterData& encounter, std::vector<std::string>& names) {
  ICreatureSource* source = LoadedCreatureSource();
  if (!source) return;
  for (const MonsterData& line : encounter.monsters) {
    // The duplicate check runs first and covers names the caller put in before, so a listed name
    // is never asked of the source again and its first spelling stays.
    const bool named = std::any_of(names.begin(), names.end(),
                                   [&](const std::string& name) { return platform::EqualsNoCase(name, line.name); });
    if (!named && !source->Holds(line.name)) names.push_back(line.name);
  }
}

void AddMissingCreatures(const RGEncounterTable& table, std::vector<std::string>& names) {
  for (const EncounterData& entry : table.entries) AddMissingCreatures(entry, names);
}

std::vector<std::string> MissingCreatures(const std::vector<RGEncounterTable>& tables, std::size_t first) {
  std::vector<std::string> names;
  for (std::size_t i = first; i < tables.size(); ++i) AddMissingCreatures(tables[i], names);
  return names;
}

std::string MissingCreaturesText(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string text = "Not in the creature file: ";
  // Twelve names show the first ten, then " and 2 more".
  for (std::size_t i = 0; i < names.size() && i < kMostNamesShown; ++i) text += (i > 0 ? ", " : "") + names[i];
  if (names.size() > kMostNamesShown) text += " and " + std::to_string(names.size() - kMostNamesShown) + " more";
  return text + ".";
}

void TellUnrolledCreatures(const std::vector<const EncounterData*>& encounters) {
  std::vector<std::string> missing;
  for (const EncounterData* encounter : encounters)
    if (encounter) AddMissingCreatures(*encounter, missing);
  TellMissingCreatures(missing, "Their lines were not rolled.");
}

void TellMissingCreatures(const std::vector<std::string>& names, std::string_view consequence) {
  if (names.empty()) return;
  std::string text = MissingCreaturesText(names);
  // An empty consequence adds no line break.
  if (!consequence.empty()) text += "\r\n" + std::string(consequence);
  platform::Ui().MessageBox(text, "Missing Creatures", platform::MB_OK | platform::MB_ICONWARNING);
}
