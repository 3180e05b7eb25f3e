#include "xmldata/held_program_files.h"

#include "platform/folders.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

const void* CreatureFileHolder() { return &CreatureDatabase; }

const void* RulesHolder() { return gConfigData; }

void ListProgramHeldFiles(std::vector<platform::HeldFile>& files) {
  if (!gConfigData) return;
  const TConfigData& config = *gConfigData;
  // A creature file waiting to be read is the program's all the same.
  if (!config.CreatureFilePath.empty()) files.push_back({config.CreatureFilePath, CreatureFileHolder(), "creature file"});
  if (const RGXMLCreatures* database = CreatureDatabase.Opened(); database && !database->FileName().empty())
    files.push_back({database->FileName(), CreatureFileHolder(), "creature file"});
  for (const std::string& path :
       {config.TextConfigPath, config.EncounterTablesPath,
        config.ConfigName.empty() ? std::string()
                                  : platform::ToStoredPath(platform::FromStoredPath(config.ConfigFolder) /
                                                           (config.ConfigName + ".xml"))})
    if (!path.empty()) files.push_back({path, RulesHolder(), "rules"});
}
