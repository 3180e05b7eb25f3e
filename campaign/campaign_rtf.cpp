// Encounter groups as RTF documents.
#include "campaign/campaign.h"

void AdventureEncounter::WriteRtf(std::string&) {}
std::string RGAdventureEncounters::RtfText() { return {}; }
bool RGAdventureEncounters::WriteRtfFile(const std::filesystem::path&) { return false; }
