#pragma once
// The two parts of a room's XML element whose form other documents own: the
// "Encounter" element of the encounter tables document and the "Treasure"
// element of the configuration. The XML layer installs their writers and
// readers once; until it has, a room's encounter and treasure are left out of
// its element and passed over when read.
#include <libxml/tree.h>

class EncounterData;
class RGTreasure;

struct RoomElementXml {
  // Each appends its element to the parent, in the namespace given.
  void (*writeEncounter)(const EncounterData& encounter, xmlNs* ns, xmlNode* parent) = nullptr;
  void (*writeTreasure)(const RGTreasure& treasure, xmlNs* ns, xmlNode* parent) = nullptr;
  // Each reads its element into the record.
  void (*readEncounter)(xmlDoc* doc, EncounterData& encounter, xmlNs* ns, xmlNode* element) = nullptr;
  void (*readTreasure)(xmlDoc* doc, RGTreasure& treasure, xmlNs* ns, xmlNode* element) = nullptr;
};

void InstallRoomElementXml(const RoomElementXml& elements);
const RoomElementXml& InstalledRoomElementXml();
