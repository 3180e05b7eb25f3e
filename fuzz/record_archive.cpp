// Feeds arbitrary bytes as "monster.res": the archive's header and directory
// checks, every record read, a save of what was read, and the conversion of
// the archive into a creature database. Damaged archives must be refused, never
// read past their end.
#include <cstddef>
#include <cstdint>

#include "fuzz/disk_file.h"
#include "creatures/monster_stats.h"
#include "platform/folders.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/record_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TConfigData* config = [] {
    gConfigData = new TConfigData;
    gConfigData->StatModDivisor = 2;
    gConfigData->StatModOffset = -5;
    gConfigData->StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    gConfigData->CreatureTypes.AddDefaults();
    gConfigData->ClimateTerrains.AddDefaults();
    platform::SetProgramFolder(FuzzScratchFolder());
    platform::SetCurrentFolder(FuzzScratchFolder());
    return gConfigData;
  }();
  (void)config;
  const auto path = WriteFuzzFile("monster.res", data, size);
  {
    CResFile archive;
    if (archive.Open(path, "r+")) {
      for (const CResFile::Entry& entry : std::vector<CResFile::Entry>(archive.Directory())) {
        void* body = nullptr;
        if (!archive.ReadRecord(entry.name, &body)) continue;
        RGMonsterStats stats;
        stats.Unpack(*static_cast<const ResBlob*>(body));
        stats.ArmorClass();
        stats.AverageHitPoints();
        // The archive remembers `body` as the record's owner slot: let go before it ends.
        archive.UnloadRecord(entry.name);
      }
      archive.Save(FuzzScratchFolder() / "copy.res");
    }
  }
  RGXMLCreatures database;
  database.ConvertMonsterRes({}, false);
  return 0;
}
