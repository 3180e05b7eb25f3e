// Feeds arbitrary bytes as a creature database document: the creature list,
// the cursor over every creature read in full, advanced and resized from the
// figures read, and each creature written back over its element, so that
// damaged elements and values must neither crash nor hang the reader and writer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "creatures/creature_editing.h"
#include "platform/folders.h"
#include "fuzz/disk_file.h"
#include "fuzz/fuzz_session.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Messages of damaged creatures go to a recording ui that forgets them at each input.
  BeginFuzzInput([](TConfigData& c) {
    c.StatModDivisor = 2;
    c.StatModOffset = -5;
    c.StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    c.StatAbbrevs = RGStrings{"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    c.AlignmentNames = RGStrings{"Lawful Good", "Neutral", "Chaotic Evil"};
    c.AlignmentAbbrevs = RGStrings{"LG", "N", "CE"};
    c.CreatureTypes.AddDefaults();
    c.ClimateTerrains.AddDefaults();
    platform::SetProgramFolder(FuzzScratchFolder());
    platform::SetCurrentFolder(FuzzScratchFolder());
  });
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
    SetCreatureHitDice(*creature, 30);
    SetCreatureSize(*creature, i % 10);
    creature->changed = 1;
    database->CommitCurrent();
    more = database->SelectNext(false);
  }
  InstallCreatureDatabase(nullptr);
  return 0;
}
