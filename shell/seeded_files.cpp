#include "shell/seeded_files.h"

#include <algorithm>
#include <system_error>

#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/stable_digest.h"
#include "platform/text_file.h"
#include "rules/text_utils.h"
#include "shell/installation.h"
#include "xmldata/xml_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarkSection = "Followed";

// Up to `most` names, and how many more there are.
std::string NameList(const std::vector<std::string>& names, std::size_t most = 12) {
  std::vector<std::string> shown(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(most, names.size())));
  std::string text = QuotedList(shown);
  if (names.size() > most) text += " and " + std::to_string(names.size() - most) + " more";
  return text;
}

std::string Stored(const fs::path& path) { return platform::ToStoredPath(path); }

}  // namespace

std::vector<SeededFile> UserSeededFiles(const fs::path& installedData) {
  std::vector<SeededFile> files;
  std::error_code ec;
  if (fs::is_regular_file(installedData / "Creatures.xml", ec))
    files.push_back({"Creatures.xml", installedData / "Creatures.xml", ShippedCreatureFile()});
  // The exports read their stylesheets from these folders of the program folder.
  for (const char* folder : {"Stylesheets", "Character Sheets"}) {
    std::vector<fs::path> sheets;
    for (fs::directory_iterator it(installedData / folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".XSL" && it->is_regular_file(ec)) sheets.push_back(it->path());
    ec.clear();
    std::sort(sheets.begin(), sheets.end());
    for (const fs::path& sheet : sheets)
      files.push_back({std::string(folder) + "/" + sheet.filename().string(), sheet,
                       platform::ProgramFolder() / folder / sheet.filename()});
  }
  return files;
}

fs::path SeededFilesMark() { return platform::ProgramFolder() / "SeededFiles.ini"; }

SeededFilesRenewal RenewSeededFiles(const fs::path& installedData) {
  SeededFilesRenewal renewal;
  std::error_code ec;
  if (fs::equivalent(installedData, platform::ProgramFolder(), ec)) return renewal;
  const fs::path mark = SeededFilesMark();
  std::optional<ShippedForms> forms;
  for (const SeededFile& file : UserSeededFiles(installedData)) {
    if (!fs::is_regular_file(file.copy, ec)) continue;
    const std::optional<std::string> installed = ReadRegularFile(file.installed);
    const std::optional<std::string> copy = ReadRegularFile(file.copy);
    if (!installed || !copy || *installed == *copy) continue;
    // Each installed version is followed once: what the user keeps is not asked about again.
    const std::string version = platform::DigestText(platform::StableDigestOf(*installed));
    if (platform::GetProfileString(mark, kMarkSection, file.name, "") == version) continue;
    if (!forms) forms = ShippedForms::Read(installedData / kShippedFormsFile);
    if (forms->IsShippedFile(file.name, *copy)) {
      if (!platform::SaveFileAtomically(file.copy, *installed)) continue;
      renewal.replaced.push_back(file.name);
    } else if (file.copy == ShippedCreatureFile()) {
      CreatureFileRenewal creatures = RenewCreatureFile(file.copy, *copy, *installed, *forms, file.name);
      if (creatures.saveFailed) continue;  // tried again at the next start
      if (creatures.readable) renewal.creatures = std::move(creatures);
      else renewal.kept.push_back(file.name);
    } else {
      renewal.kept.push_back(file.name);
    }
    platform::WriteProfileString(mark, kMarkSection, file.name, version);
  }
  return renewal;
}

std::string SeededFilesMessage(const SeededFilesRenewal& renewal, const fs::path& installedData) {
  std::vector<std::string> parts;
  if (!renewal.replaced.empty())
    parts.push_back("These files of your data folder were as an earlier version of Vellumar shipped them and now "
                    "follow this version's: " + NameList(renewal.replaced) + ".");
  if (const auto& c = renewal.creatures; c && (!c->updated.empty() || !c->changed.empty())) {
    std::string text = "Your creature file " + Stored(ShippedCreatureFile()) + " holds changes of your own.";
    if (!c->updated.empty())
      text += " The creatures you had not changed take this version's fixes: " + NameList(c->updated) + ".";
    if (!c->changed.empty()) text += " The creatures you changed stay as you made them: " + NameList(c->changed) + ".";
    if (!c->own.empty()) text += " Your own creatures stay: " + NameList(c->own) + ".";
    if (!c->backup.empty()) text += " The file as it was is kept as " + Stored(c->backup) + ".";
    parts.push_back(text);
  }
  if (!renewal.kept.empty())
    parts.push_back("These files you changed stay as you made them; this version's are in " +
                    Stored(installedData) + ": " + NameList(renewal.kept) + ".");
  std::string message;
  for (const std::string& part : parts) message += (message.empty() ? "" : "\n\n") + part;
  return message;
}
