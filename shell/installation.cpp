#include "shell/installation.h"

#include <algorithm>
#include <optional>

#include "chargen/kestrix_client.h"
#include "platform/case_fold.h"
#include "platform/com_runtime.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/program_folders.h"
#include "rules/text_utils.h"
#include "shell/seeded_files.h"
#include "xmldata/rule_updates.h"
#include "xmldata/xml_config.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCurrentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsRuleFile(const fs::directory_entry& entry) {
  std::error_code ec;
  return entry.is_regular_file(ec) && platform::EqualsNoCase(entry.path().extension().string(), ".rul");
}

// The rule files of a folder, by name, listed once so each is handled once.
std::vector<fs::path> RuleFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (IsRuleFile(*it)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

// Moves one rule file into NameRules; false when it stays where it is.
bool MoveRuleFile(const fs::path& file, const fs::path& nameRules) {
  fs::path target = nameRules / file.filename();
  std::error_code ec;
  // The copy is on disk before the file goes: a start does not wait for its
  // own copies, but this file may be the user's only one.
  bool copied = fs::exists(target, ec) ? platform::FilesHoldSameBytes(file, target)
                                       : platform::CopyFileVerified(file, target) && platform::FlushFile(target);
  return copied && fs::remove(file, ec);
}

}  // namespace

void WriteShellIconKeys(const fs::path& executable) {
  const std::string exe = platform::ToStoredPath(executable);
  platform::RegSetValue(platform::RegRoot::ClassesRoot, "Vellumar.Application\\DefaultIcon", "", exe);
  platform::RegSetValue(platform::RegRoot::ClassesRoot, "Vellumar.Document.1\\DefaultIcon", "", exe + ",1");
}

fs::path ShippedKestrixLibrary() { return platform::ExecutableFolder() / kKestrixLibraryName; }

std::string GetCommonFilesFolder(std::string fallback) {
  if (!platform::RegKeyExists(platform::RegRoot::LocalMachine, kCurrentVersionKey)) return fallback;
  auto value = platform::RegQueryValue(platform::RegRoot::LocalMachine, kCurrentVersionKey, "CommonFilesDir");
  if (!value || value->empty()) {
    ErrorMessage("Failed to open Reg Key \"CommonFilesDir\".");
    return fallback;
  }
  return platform::FromStoredPath(*value).string();
}

KestrixInstall InstallKestrix(const fs::path& shippedLibrary) {
  KestrixInstall result;
  std::error_code ec;

  // The component loader only takes libraries from the program's own places, so
  // a common files folder elsewhere would register a library that never loads.
  const fs::path ownCommonFiles = platform::ProgramFolder() / "Common Files";
  fs::path commonFiles = GetCommonFilesFolder(ownCommonFiles.string());
  if (!platform::IsComponentLocation(commonFiles / "Kestrix" / kKestrixLibraryName)) commonFiles = ownCommonFiles;
  const fs::path folder = commonFiles / "Kestrix";
  fs::create_directories(folder, ec);
  result.library = folder / kKestrixLibraryName;
  if (IsRegularFile(shippedLibrary) && !platform::FilesHoldSameBytes(shippedLibrary, result.library))
    result.libraryCopied = platform::CopyFileVerified(shippedLibrary, result.library);

  const fs::path nameRules = GetNameRulesFolder();
  fs::create_directories(nameRules, ec);
  for (const auto& file : RuleFilesIn(platform::ProgramFolder())) {
    std::string name = file.filename().string();
    (MoveRuleFile(file, nameRules) ? result.rulesMoved : result.rulesKept).push_back(name);
  }
  if (!result.rulesKept.empty())
    ErrorMessage(
        "These name rule files could not be moved into the NameRules folder and stay in the program folder: %s",
        QuotedList(result.rulesKept).c_str());

  platform::CLSID clsid;
  result.registered = platform::GuidFromString(kKestrixClassId, clsid) &&
                      platform::RegisterInprocServer(clsid, RGKestrix::kProgId, result.library);
  return result;
}

void PrepareInstallation(const fs::path& executable) {
  {
    // The keys and the registration go to the store in one save.
    platform::RegistryBatch registrations;
    WriteShellIconKeys(executable);
    InstallKestrix();
  }
  std::error_code ec;
  fs::create_directory(GetCharactersFolder(), ec);
  fs::create_directory(GetTempFolder(), ec);
}

fs::path ShippedCreatureFile() { return platform::ProgramFolder() / "Creatures" / "Creatures.xml"; }

fs::path OpenGameLicenseFile() { return platform::ProgramFolder() / kOpenGameLicenseFile; }

std::vector<SeededFile> ProgramFolderCopies(const fs::path& installedData) {
  const fs::path program = platform::ProgramFolder();
  std::vector<SeededFile> files;
  auto add = [&](const std::string& name, const fs::path& copy, bool programs) {
    files.push_back({name, installedData / name, copy, programs});
  };
  for (const char* name : {"default.vmc", "tipfile.tip", kShippedEncounterTablesFile, kShippedGeneratorTablesFile})
    add(name, program / name, false);
  // The updates of a newer version reach rules an older one converted only when its file replaces the older's.
  add(kShippedRuleUpdatesFile, program / kShippedRuleUpdatesFile, true);
  add(kOpenGameLicenseFile, OpenGameLicenseFile(), true);
  // The shipped creatures lie in the folder where the creature file dialogs
  // open; the exports read their stylesheets from the program folder's.
  for (SeededFile& file : UserSeededFiles(installedData)) files.push_back(std::move(file));
  // The help commands open the pages of the program folder's "Help". The pages
  // belong to the program, not the user: a page that differs from the shipped
  // one is an older version.
  std::error_code ec;
  std::vector<fs::path> pages;
  for (fs::directory_iterator it(installedData / "help", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".html" || it->path().extension() == ".css") pages.push_back(it->path());
  std::sort(pages.begin(), pages.end());
  for (const fs::path& page : pages) add("help/" + page.filename().string(), program / "Help" / page.filename(), true);
  // Straight into NameRules: copied into the program folder, each would be
  // copied once more and removed by the name generator's installation.
  for (const fs::path& file : RuleFilesIn(installedData / "NameRules"))
    add("NameRules/" + file.filename().string(), GetNameRulesFolder() / file.filename(), false);
  return files;
}

int SeedProgramFolder(const fs::path& installedData) {
  std::error_code ec;
  if (fs::equivalent(installedData, platform::ProgramFolder(), ec)) return 0;
  int copied = 0;
  for (const SeededFile& file : ProgramFolderCopies(installedData)) {
    if (!IsRegularFile(file.installed)) continue;
    if (file.programs && fs::exists(file.copy, ec) && !platform::FilesHoldSameBytes(file.copy, file.installed))
      fs::remove(file.copy, ec);
    if (fs::exists(file.copy, ec)) continue;
    fs::create_directories(file.copy.parent_path(), ec);
    if (platform::CopyFileVerified(file.installed, file.copy)) ++copied;
  }
  return copied;
}

bool MergeShippedGeneratorTables() {
  const fs::path file = platform::ProgramFolder() / kShippedGeneratorTablesFile;
  if (!IsRegularFile(file)) return false;
  return gXmlConfig.ReadMainConfig(platform::ToStoredPath(file)) == 1;
}

bool MergeShippedEncounterTables() {
  const fs::path file = platform::ProgramFolder() / kShippedEncounterTablesFile;
  if (!IsRegularFile(file)) return false;
  return gConfigData->MergeTextConfig(platform::ToStoredPath(file));
}

RuleUpdatesOutcome ApplyShippedRuleUpdates() {
  return FillFromRuleUpdates(platform::ProgramFolder() / kShippedRuleUpdatesFile);
}

std::string RuleUpdatesMessage(const std::vector<std::string>& changes) {
  constexpr std::size_t kListed = 20;
  std::string text = "Vellumar's updates to its shipped rules were added to the configuration:";
  for (std::size_t i = 0; i < changes.size() && i < kListed; ++i) text += "\n- " + changes[i];
  if (changes.size() > kListed) text += "\n... and " + std::to_string(changes.size() - kListed) + " more";
  text += "\n\nThe configuration is marked as changed: save it to keep them. Once saved, they never come again, "
          "so what you remove or rename afterwards stays so; unsaved, they are added again at the next start.";
  return text;
}
