/*
 * Builds the paths of fixed subfolders of the program folder and of stored file names inside them,
 * and switches the current folder to the program folder and back. Each Get call asks the platform
 * for the program folder afresh, and each Make call joins a name onto one of those folders.
 */
#include "rules/program_folders.h"

#include "platform/folders.h"

namespace {
std::string Sub(std::string_view name) { return (platform::ProgramFolder() / std::string(name)).string(); }
std::string Join(const std::string& folder, std::string_view name) {
  // Stored names pass through platform::FromStoredPath before the join, so they reach the path in
  // the platform's form.
  return (std::filesystem::path(folder) / platform::FromStoredPath(name)).string();
}
std::filesystem::path& SavedFolder() {
  // There is one slot for the whole program: a second EnterProgramFolder before
  // RestoreCurrentFolder overwrites the folder saved first.
  static std::filesystem::path saved;
  return saved;
}
}  // namespace

std::string GetProgramFolder() { return platform::ProgramFolder().string(); }
std::string GetNameRulesFolder() { return Sub("NameRules"); }
std::string GetCharactersFolder() { return Sub("Characters"); }
std::string GetExportsFolder() { return Sub("Exports"); }
std::string GetTempFolder() { return Sub("Temp"); }
std::string GetStylesheetsFolder() { return Sub("Stylesheets"); }
std::string GetCampaignsFolder() { return Sub("Campaigns"); }

std::string MakeCharactersPath(std::string_view name) { return Join(GetCharactersFolder(), name); }
std::string MakeTempPath(std::string_view name) { return Join(GetTempFolder(), name); }
std::string MakeExportsPath(std::string_view name) { return Join(GetExportsFolder(), name); }
std::string MakeStylesheetsPath(std::string_view name) { return Join(GetStylesheetsFolder(), name); }
std::string MakeCampaignsPath(std::string_view name) { return Join(GetCampaignsFolder(), name); }

void GetParentFolder(std::string& out, std::string_view path) {
  auto pos = path.find_last_of("/\\");
  if (pos == std::string_view::npos) return;
  // For "a/b\c.txt" the last separator is the backslash, giving "a/b". A path ending in a
  // separator loses only that separator.
  out.assign(path.substr(0, pos));
}

void EnterProgramFolder() {
  SavedFolder() = platform::CurrentFolder();
  platform::SetCurrentFolder(platform::ProgramFolder());
}

void RestoreCurrentFolder() { platform::SetCurrentFolder(SavedFolder()); }
