#include "xmldata/config_folder.h"

#include "platform/folders.h"
#include "rules/config_data.h"

void EnterConfigFolder() {
  if (gConfigData && !gConfigData->ConfigFolder.empty())
    platform::SetCurrentFolder(platform::FromStoredPath(gConfigData->ConfigFolder));
  else
    platform::SetCurrentFolder(platform::ProgramFolder());
}

std::filesystem::path ResolveXmlPath(std::string_view name) { return platform::ResolvePath(name); }
