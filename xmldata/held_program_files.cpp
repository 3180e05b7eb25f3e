#include "xmldata/held_program_files.h"

#include "platform/folders.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

const void* CreatureFileHolder() { return &CreatureDatabase; }

const void* RulesHolder() { return gConfigData; }

namespace {

// The files the rules include are theirs, but no file their Save As may write
// its main file over: they are held apart from the main file.
const void* RulesIncludesHolder() {
  static const char holder = 0;
  return &holder;
}

}  // namespace

void ListProgramHeldFiles(std::vector<platform::HeldFile>& files) {
  if (!gConfigData) return;
  const TConfigData& config = *gConfigData;
  // A creature file waiting to be read is the program's all the same.
  if (!config.CreatureFilePath.empty()) files.push_back({config.CreatureFilePath, CreatureFileHolder(), "creature file"});
  if (const RGXMLCreatures* database = CreatureDatabase.Opened(); database && !database->FileName().empty())
    files.push_back({database->FileName(), CreatureFileHolder(), "creature file"});
  const std::string main =
      config.ConfigName.empty()
          ? std::string()
          : platform::ToStoredPath(platform::FromStoredPath(config.ConfigFolder) / (config.ConfigName + ".xml"));
  for (const std::string& path : {config.TextConfigPath, main})
    if (!path.empty()) files.push_back({path, RulesHolder(), "rules"});
  if (!config.EncounterTablesPath.empty())
    files.push_back({config.EncounterTablesPath, RulesIncludesHolder(), "rules"});
  // Every file the rules were read from or saved to, as the next start reads them again.
  for (std::string& path : config.Files.Paths())
    if (path != config.Files.MainFile()) files.push_back({std::move(path), RulesIncludesHolder(), "rules"});
}
