// The campaign file: the "Campaign-File" document and its elements.
#include "campaign/campaign.h"

void AdventureEncounter::WriteXml(xmlNs*, xmlNode*) const {}
void AdventureEncounter::ReadXml(xmlDoc*, xmlNs*, xmlNode*) {}
void RGAdventureEncounters::WriteXml(xmlNs*, xmlNode*) const {}
void RGAdventureEncounters::ReadXml(xmlDoc*, xmlNs*, xmlNode*) {}
void RGEncounterGroups::WriteXml(xmlNs*, xmlNode*) const {}
void Campaign::WriteXml(xmlNs*, xmlNode*) const {}
void Campaign::ReadXml(xmlDoc*, xmlNs*, xmlNode*) {}
std::string Campaign::DocumentText() const { return {}; }
bool Campaign::WriteXmlFile(const std::filesystem::path&) { return false; }
