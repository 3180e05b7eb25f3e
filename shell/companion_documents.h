#pragma once
// The documents a configuration uses beside its rules, opened by File > Open and
// by the configuration's open and import commands: encounter tables, a creature
// database, a spells file and communities. Each reads the document gXmlConfig
// holds after classifying `path`; `status` false leaves the status bar alone.
#include <cstddef>
#include <string>

class RGVellumar;

void OpenEncounterTablesFile(RGVellumar& app, const std::string& path, bool status);
void OpenCreatureFile(RGVellumar& app, const std::string& path, bool status);
void OpenSpellsFile(RGVellumar& app, const std::string& path, bool status);
void OpenCommunityFile(RGVellumar& app, const std::string& path);

// After encounter tables were read in (the configuration's tables from `first`
// on): names the creatures they name that the creature file lacks.
void TellTablesMissingCreatures(std::size_t first);

// Says in a box and on the status bar that this version cannot open such a file yet.
void CannotOpenYet(RGVellumar& app, const std::string& path, const char* what);
