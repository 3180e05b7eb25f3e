#include "shell/earlier_program_files.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text_file.h"
#include "rules/program_folders.h"
#include "rules/sysdata.h"
#include "rules/text_utils.h"
#include "shell/help_links.h"
#include "shell/installation.h"
#include "xmldata/config_sub_files.h"

namespace fs = std::filesystem;

namespace {

// Files of the folder's top level that the program wrote or the user saved from
// its dialogs: configurations, characters, campaigns, maps, documents, pictures.
constexpr std::array<const char*, 12> kDataExtensions{".xml", ".vmc", ".tip", ".bmp", ".ch5", ".cmp",
                                                      ".mpd", ".rul", ".rtf", ".htm", ".html", ".res"};

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

bool IsRegular(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsDataFile(const fs::path& file) {
  const std::string extension = file.extension().string();
  return std::any_of(kDataExtensions.begin(), kDataExtensions.end(),
                     [&](const char* known) { return platform::EqualsNoCase(extension, known); });
}

// The folders below the data folder the program keeps files in, by name.
std::vector<std::string> DataFolderNames() {
  std::vector<std::string> names = ConfigSubFileFolders();
  for (const std::string& folder : {GetCharactersFolder(), GetCampaignsFolder(), GetExportsFolder(),
                                    GetStylesheetsFolder(), GetNameRulesFolder()})
    names.push_back(fs::path(folder).filename().string());
  names.push_back(HelpFolder().filename().string());
  names.push_back(ShippedCreatureFile().parent_path().filename().string());
  names.emplace_back("Character Sheets");
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// The earlier folder's path, as the stored paths wrote it, becomes the data folder's.
std::string RenameFolder(std::string text, const std::string& from, const std::string& to) {
  ReplaceAll(text, from, to);
  return text;
}

class Copier {
 public:
  Copier(EarlierFilesCopy& result, std::string fromFolder, std::string toFolder)
      : result_(result), fromFolder_(std::move(fromFolder)), toFolder_(std::move(toFolder)) {}

  // Copies unless the target exists; true when the target holds the file afterwards.
  bool File(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::exists(to, ec)) {
      // A takeover cut off and taken up again copied it before: it counts as copied.
      if (CopiedBefore(from, to)) ++result_.files;
      return false;
    }
    if (platform::CopyFileVerified(from, to)) {
      ++result_.files;
      return true;
    }
    ++result_.failed;
    return false;
  }

  void Folder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path target = to / fs::relative(it->path(), from, ec);
      if (it->is_directory(ec))
        fs::create_directories(target, ec);
      else if (it->is_regular_file(ec))
        File(it->path(), target);
    }
  }

 private:
  // Whether the target holds the file as a takeover copies it: its bytes, or
  // those of a configuration with its paths renamed.
  bool CopiedBefore(const fs::path& from, const fs::path& to) const {
    if (platform::FilesHoldSameBytes(from, to)) return true;
    const auto bytes = platform::ReadFileBytes(from);
    return bytes && platform::FileHoldsBytes(to, RenameFolder(*bytes, fromFolder_, toFolder_));
  }

  EarlierFilesCopy& result_;
  std::string fromFolder_, toFolder_;
};

// Left in the settings folder from the end of a takeover until the user was
// told of it: a takeover whose program was killed before it could say so is
// told at the next start.
fs::path UntoldNote() { return platform::SettingsFolder() / ".earlier-files-not-yet-told"; }

// The takeover the note tells of; nothing copied when there is none.
EarlierFilesCopy UntoldTakeover() {
  EarlierFilesCopy untold;
  const auto note = platform::ReadFileBytes(UntoldNote(), nullptr, 4096);
  if (!note) return untold;
  untold.copied = true;
  std::istringstream in(*note);
  std::string word;
  while (in >> word) {
    if (word == "files") in >> untold.files;
    if (word == "failed") in >> untold.failed;
  }
  untold.files = std::max(untold.files, 0);
  untold.failed = std::max(untold.failed, 0);
  return untold;
}

void RenameFolderInFile(const fs::path& file, const std::string& from, const std::string& to) {
  auto bytes = platform::ReadFileBytes(file);
  if (!bytes) return;
  std::string text = RenameFolder(*bytes, from, to);
  if (text != *bytes) platform::SaveFileAtomically(file, text);
}

}  // namespace

EarlierFilesCopy TakeOverEarlierProgramFiles(const fs::path& executableFolder) {
  EarlierFilesCopy result;
  const fs::path settings = platform::SettingsFolder();
  const fs::path data = platform::ProgramFolder();
  if (executableFolder.empty() || SameFolder(executableFolder, settings) || SameFolder(executableFolder, data))
    return result;
  const fs::path earlierIni = executableFolder / platform::VellumarIniFile().filename();
  const fs::path earlierSysData = executableFolder / SysDataPath().filename();
  const bool withIni = IsRegular(earlierIni);
  if (!withIni && !IsRegular(earlierSysData)) return result;
  // The settings file is written last: while it is not there, the takeover is
  // not done, and a start after one cut off takes it up again. Settings of the
  // user's own (a SysData.dat other than the one copied) are left alone.
  const bool ownSysData = IsRegular(SysDataPath()) &&
                          !(IsRegular(earlierSysData) && platform::FilesHoldSameBytes(earlierSysData, SysDataPath()));
  if (withIni ? IsRegular(platform::VellumarIniFile()) || ownSysData : IsRegular(SysDataPath()))
    return UntoldTakeover();

  result.copied = true;
  // The settings and the configurations' main files name files by their full paths.
  const std::string from = platform::ToStoredPath(executableFolder) + "/";
  const std::string to = platform::ToStoredPath(data) + "/";
  Copier copy(result, from, to);
  std::error_code ec;
  fs::create_directories(settings, ec);
  fs::create_directories(data, ec);

  std::vector<fs::path> configurations;
  for (fs::directory_iterator it(executableFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    if (!it->is_regular_file(ec) || !IsDataFile(file)) continue;
    // Taken up again, a configuration copied before still has its paths renamed.
    const fs::path target = data / file.filename();
    if ((copy.File(file, target) || IsRegular(target)) && platform::EqualsNoCase(file.extension().string(), ".xml"))
      configurations.push_back(target);
  }
  for (const std::string& name : DataFolderNames())
    if (fs::is_directory(executableFolder / name, ec)) copy.Folder(executableFolder / name, data / name);

  for (const fs::path& file : configurations) RenameFolderInFile(file, from, to);
  if (withIni && IsRegular(earlierSysData)) copy.File(earlierSysData, SysDataPath());
  {
    // Told of at the next start unless this one gets to say it; it counts the last file, written next.
    const platform::UnguardedSaves own;
    platform::SaveFileAtomically(UntoldNote(), "files " + std::to_string(result.files + 1) + "\nfailed " +
                                                   std::to_string(result.failed) + "\n");
  }
  // The file that ends the takeover is written last, in one save: the settings
  // with their paths renamed, or without them SysData.dat.
  if (withIni) {
    const auto ini = platform::ReadFileBytes(earlierIni);
    if (ini && platform::SaveFileAtomically(platform::VellumarIniFile(), RenameFolder(*ini, from, to)))
      ++result.files;
    else
      ++result.failed;
  } else {
    copy.File(earlierSysData, SysDataPath());
  }
  return result;
}

void EarlierFilesTold() {
  std::error_code ec;
  fs::remove(UntoldNote(), ec);
}

std::string EarlierFilesMessage(const fs::path& executableFolder, const EarlierFilesCopy& copy) {
  // Appended piece by piece: a chain of string sums draws a false -Wrestrict from GCC 12 at -O2.
  std::string text = "Vellumar now keeps its settings in ";
  text += platform::ToStoredPath(platform::SettingsFolder());
  text += " and its data in ";
  text += platform::ToStoredPath(platform::ProgramFolder());
  text += ". ";
  text += std::to_string(copy.files);
  text += " files found beside the program in ";
  text += platform::ToStoredPath(executableFolder);
  text += " were copied there; they are left where they were and are no longer used.";
  if (copy.failed > 0) {
    text += " ";
    text += std::to_string(copy.failed);
    text += " files could not be copied and are only beside the program.";
  }
  return text;
}
