/*
 * Finds the configuration's main file in its folder and, while a read of that very file is going
 * on, notes each file the read takes in. Keep then makes those notes the configuration's files.
 */
#include "xmldata/configuration_files.h"

#include <string>

#include "platform/folders.h"
#include "rules/config_data.h"
#include "xmldata/config_folder.h"
#include "xmldata/xml_config.h"

std::filesystem::path ConfigurationMainFile() {
  EnterConfigFolder();
  return platform::CurrentFolder() / ((gConfigData ? gConfigData->ConfigName : std::string()) + ".xml");
}

ConfigurationFilesRead::ConfigurationFilesRead(std::string_view path, bool classifiedDocument) {
  if (!gConfigData || path.empty()) return;
  const std::filesystem::path main = ConfigurationMainFile();
  const std::filesystem::path read = ResolveXmlPath(path);
  // Compared by file key, so another spelling of the same main file still counts; any other file
  // is a merge and notes nothing.
  if (platform::FileKey(read) != platform::FileKey(main)) return;
  if (classifiedDocument)
    if (const platform::FileVersion* version = gXmlConfig.HeldFile().Find(read)) files_.Note(read, *version);
  files_.SetMainFile(main);
  reading_.emplace(&files_);
}

// Ends the reading before files_ is moved out, so nothing is noted into it afterwards.
void ConfigurationFilesRead::Keep() {
  if (!reading_ || !gConfigData) return;
  reading_.reset();
  gConfigData->Files = std::move(files_);
}
