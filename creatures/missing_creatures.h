#pragma once
// The creatures that encounters and encounter tables name but the open creature
// file lacks ("Hippogrif" for "Hippogriff"): their lines cannot be rolled, so
// the import of tables, the table page and the roll name them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class EncounterData;
class RGEncounterTable;

// Appends the name of every line of the encounter whose creature the open
// creature file lacks, each name once (ignoring case, as first spelled).
// Nothing while no creature file is open: there is nothing to tell by.
void AddMissingCreatures(const EncounterData& encounter, std::vector<std::string>& names);
void AddMissingCreatures(const RGEncounterTable& table, std::vector<std::string>& names);
// The same for every entry of the tables from `first` on.
std::vector<std::string> MissingCreatures(const std::vector<RGEncounterTable>& tables, std::size_t first = 0);

// "Not in the creature file: Hippogrif, Xorn." (the first names, then how many more).
std::string MissingCreaturesText(const std::vector<std::string>& names);
// A message box of that text with `consequence` on a line of its own; nothing
// when no name is missing.
void TellMissingCreatures(const std::vector<std::string>& names, std::string_view consequence = {});
// After a roll of those encounters: the creatures whose lines it left unrolled.
void TellUnrolledCreatures(const std::vector<const EncounterData*>& encounters);
