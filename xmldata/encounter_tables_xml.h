#pragma once
// The encounter tables document: root "Encounters" holding one
// "Encounter-Table" per table of the configuration. Its "Encounter" element is
// also how campaigns and dungeon rooms keep their encounters.
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "creatures/encounter_tables.h"
#include "creatures/encounters.h"
#include "xmldata/xml_document.h"

struct CreatureNamesSaved;

class RGXMLEncounterTables : public RGXMLClass {
 public:
  using RGXMLClass::RGXMLClass;

  // Builds a new document from gConfigData's encounter tables in place of the
  // held one and saves it under the file name; false when nothing was written.
  bool Write();
  // Reads every "Encounter-Table" of the held document into gConfigData. A
  // document without root or schema namespace is reported and dropped.
  void Read();
  // The same for the "Encounter-Table" children of `element`.
  void ReadTablesFrom(xmlNs* ns, xmlNode* element);

  // These use no state of the object, so the configuration reader, campaigns
  // and dungeons call them while no tables document is open.
  // Given `onDisk`, the open creature file, the monster lines name creatures as
  // its file on disk does until it is saved (a renamed creature by its saved
  // name, an added one left out, a deleted one's lines back at their places);
  // all else of each encounter is written as it is in memory.
  static void WriteTable(const RGEncounterTable& table, xmlNs* ns, xmlNode* parent,
                         ICreatureSource* onDisk = nullptr);
  static void ReadTable(xmlDoc* doc, RGEncounterTable& table, xmlNs* ns, xmlNode* element);
  // "Encounter" with its notes (paragraph marks and LF line ends), characters,
  // monster lines and, when present, treasure.
  static void WriteEncounter(const EncounterData& encounter, xmlNs* ns, xmlNode* parent,
                             ICreatureSource* onDisk = nullptr);
  // Notes are taken as stored; treasure read is marked present.
  static void ReadEncounter(xmlDoc* doc, EncounterData& encounter, xmlNs* ns, xmlNode* element);
  static int CountEncounters(xmlNs* ns, xmlNode* element);
};

// The configuration's encounter tables document; null until one is made. Whoever
// keeps using a replaced document holds its own reference to it.
extern std::shared_ptr<RGXMLEncounterTables> gEncounterTablesXml;

// Reads one "Encounter-Table" element into a new table and appends it to
// gConfigData's tables unless one of that name is there; shows its name as progress.
void ReadEncounterTableIntoConfig(xmlDoc* doc, xmlNs* ns, xmlNode* element);

// After a save of the creature file: the encounter tables the configuration
// saved last (its tables file, and the copy beside its main file) name
// creatures as the creature file on disk now does, each file written as a save
// is: renamed lines take the new names, the lines of creatures it holds no more
// go, and the lines in memory of creatures it holds now come in at their places
// (while the tables in memory are as saved). The lines the tables in memory kept
// of creatures deleted go too. False when a tables file another program saved
// since was left as it is, or could not take the changes: the configuration's
// next save writes them.
bool TakeCreatureFileSaveToTables(const CreatureNamesSaved& saved);
