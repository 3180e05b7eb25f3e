// Feeds arbitrary bytes as a creature database document: the creature list,
// the cursor over every creature read in full, and each creature written back
// over its element, so that damaged elements and values must neither crash nor
// hang the reader and writer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/folders.h"
#include "fuzz/disk_file.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TConfigData* config = [] {
    gConfigData = new TConfigData;
    gConfigData->StatModDivisor = 2;
    gConfigData->StatModOffset = -5;
    gConfigData->StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    gConfigData->StatAbbrevs = RGStrings{"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    gConfigData->AlignmentNames = RGStrings{"Lawful Good", "Neutral", "Chaotic Evil"};
    gConfigData->AlignmentAbbrevs = RGStrings{"LG", "N", "CE"};
    gConfigData->CreatureTypes.AddDefaults();
    gConfigData->ClimateTerrains.AddDefaults();
    platform::SetProgramFolder(FuzzScratchFolder());
    platform::SetCurrentFolder(FuzzScratchFolder());
    return gConfigData;
  }();
  (void)config;
  XmlParseResult parsed = ParseXmlMemory(std::string(reinterpret_cast<const char*>(data), size));
  if (!parsed.doc) return 0;
  auto* database = new RGXMLCreatures;
  database->Adopt(std::move(parsed.doc));
  InstallCreatureDatabase(database);
  database->BuildList();
  // Every creature once: names may repeat, so the walk is bounded by the list.
  const int count = database->List() ? database->List()->Count() : 0;
  bool more = database->SelectFirst(false);
  for (int i = 0; more && i <= count; ++i) {
    std::string text;
    RGCreature* creature = database->CurrentCreature();
    creature->AdvancementText(1, text);
    creature->changed = 1;
    database->CommitCurrent();
    more = database->SelectNext(false);
  }
  InstallCreatureDatabase(nullptr);
  return 0;
}
