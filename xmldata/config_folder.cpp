#include "xmldata/config_folder.h"

#include <filesystem>
#include <string>

#include "platform/folders.h"
#include "rules/config_data.h"

void EnterConfigFolder() {
  if (gConfigData && !gConfigData->ConfigFolder.empty()) {
    // Entered for each of hundreds of files a load reads: the folder's path is
    // made again only when the configuration's folder changes.
    static std::string madeFrom;
    static std::filesystem::path made;
    if (made.empty() || madeFrom != gConfigData->ConfigFolder) {
      madeFrom = gConfigData->ConfigFolder;
      made = platform::FromStoredPath(madeFrom);
    }
    platform::SetCurrentFolder(made);
  } else
    platform::SetCurrentFolder(platform::ProgramFolder());
}

std::filesystem::path ResolveXmlPath(std::string_view name) { return platform::ResolvePath(name); }
