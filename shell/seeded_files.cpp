#include "shell/seeded_files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/case_fold.h"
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

// Up to a dozen names, and how many more there are.
std::string NameList(const std::vector<std::string>& names) { return QuotedList(names, 12); }

std::string Stored(const fs::path& path) { return platform::ToStoredPath(path); }

// A copy's entry in the mark: the installed version followed, or, while its
// renewal writes, the version with the step under way ("replacing", or
// "merging" and the backup of the file as it was).
struct Begun {
  std::string step;
  fs::path backup;
};

std::optional<Begun> BegunIn(const std::string& mark, const std::string& version) {
  if (mark.size() <= version.size() + 1 || mark.compare(0, version.size() + 1, version + " ") != 0) return std::nullopt;
  const std::string rest = mark.substr(version.size() + 1);
  if (rest == "replacing") return Begun{rest, {}};
  constexpr std::string_view kMerging = "merging ";
  if (rest.size() > kMerging.size() && rest.compare(0, kMerging.size(), kMerging) == 0)
    return Begun{"merging", platform::FromStoredPath(rest.substr(kMerging.size()))};
  return std::nullopt;
}

class Renewer {
 public:
  Renewer(const fs::path& installedData, SeededFilesRenewal& renewal)
      : installedData_(installedData), renewal_(renewal) {}

  // A damaged copy takes the installed file, what it held kept beside it
  // first. True when it was damaged, mended or not.
  bool MendIfDamaged(const SeededFile& file, const std::string& copy, const std::string& installed) {
    const std::string damage = CopyDamage(copy, file.copy);
    if (damage.empty()) return false;
    MendedCopy mended{file.name, damage, {}};
    if (!copy.empty()) {
      mended.backup = KeepBackupBytes(file.copy, copy);
      if (mended.backup.empty()) {
        Unwritten(file, damage + ", and what it holds could not be kept aside");
        return true;
      }
    }
    if (!platform::SaveFileAtomically(file.copy, installed)) {
      Unwritten(file, damage + ", and it could not take this version's file");
      return true;
    }
    renewal_.mended.push_back(std::move(mended));
    return true;
  }

  void Renew(const SeededFile& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file.copy, ec)) return;
    const std::optional<std::string> installed = ReadRegularFile(file.installed);
    const std::optional<std::string> copy = ReadRegularFile(file.copy);
    if (!installed || !copy) return;
    const std::string mark = platform::GetProfileString(SeededFilesMark(), kMarkSection, file.name, "");
    // A copy as installed has nothing to follow, unless its renewal was cut off.
    if (*installed == *copy && mark.find(' ') == std::string::npos) return;
    // Each installed version is followed once: what the user keeps is not asked about again.
    const std::string version = platform::DigestText(platform::StableDigestOf(*installed));
    if (const std::optional<Begun> begun = BegunIn(mark, version); begun && FinishBegun(file, *begun, *installed, *copy)) {
      Followed(file, version);
      return;
    }
    if (*installed == *copy || mark == version) return;
    if (MendIfDamaged(file, *copy, *installed)) {
      Followed(file, version);
      return;
    }
    if (Forms().IsShippedFile(file.name, *copy)) {
      Note(file, version + " replacing");
      if (platform::SaveFileAtomically(file.copy, *installed)) renewal_.replaced.push_back(file.name);
      else Unwritten(file, "it could not take this version's file");
    } else if (file.copy == ShippedCreatureFile()) {
      CreatureFileRenewal creatures = RenewCreatureFile(file.copy, *copy, *installed, Forms(), file.name);
      if (!creatures.readable) {
        renewal_.kept.push_back(file.name);
      } else if (!creatures.renewed.empty()) {
        // Another copy of the program renewed it since it was read: that copy says so.
        if (!platform::FileHoldsBytes(file.copy, *copy)) return;
        WriteRenewed(file, version, *copy, std::move(creatures));
      } else if (creatures.saveFailed) {
        renewal_.unwritten.push_back({file.name, "Its renewed form could not be made."});
      } else {
        renewal_.creatures = std::move(creatures);
      }
    } else {
      renewal_.kept.push_back(file.name);
    }
    Followed(file, version);
  }

 private:
  // Read when first needed: most starts renew nothing.
  const ShippedForms& Forms() {
    if (!forms_) forms_ = ShippedForms::Read(installedData_ / kShippedFormsFile);
    return *forms_;
  }
  void Note(const SeededFile& file, const std::string& value) {
    platform::WriteProfileString(SeededFilesMark(), kMarkSection, file.name, value);
  }
  void Followed(const SeededFile& file, const std::string& version) { renewal_.followed.emplace_back(file.name, version); }
  void Unwritten(const SeededFile& file, const std::string& what) {
    std::string why = what + ".";
    why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    if (const std::string cause = platform::LastSaveFailureText(); !cause.empty()) why += " " + cause;
    renewal_.unwritten.push_back({file.name, why});
  }

  // The file as it was is kept first, and the step noted; the renewed file then takes its place.
  void WriteRenewed(const SeededFile& file, const std::string& version, const std::string& mine,
                    CreatureFileRenewal creatures) {
    creatures.backup = KeepBackupBytes(file.copy, mine);
    if (creatures.backup.empty()) {
      Unwritten(file, "the fixes to the creatures you had not changed were not added: the copy of the file as it "
                      "was could not be saved");
      return;
    }
    Note(file, version + " merging " + Stored(creatures.backup));
    if (!platform::SaveFileAtomically(file.copy, creatures.renewed)) {
      Unwritten(file, "the fixes to the creatures you had not changed could not be written into it");
      return;
    }
    renewal_.creatures = std::move(creatures);
  }

  // Finishes a renewal a start began and was cut off in: the file takes what
  // it was to take, unless it has already, and the user hears of it. False
  // when nothing of it can be told: the copy is renewed as if never begun.
  bool FinishBegun(const SeededFile& file, const Begun& begun, const std::string& installed, const std::string& copy) {
    if (begun.step == "replacing") {
      if (copy != installed) return false;
      renewal_.replaced.push_back(file.name);
      return true;
    }
    const std::optional<std::string> mine = ReadRegularFile(begun.backup);
    if (!mine) return false;
    CreatureFileRenewal creatures = RenewCreatureFile(file.copy, *mine, installed, Forms(), file.name);
    if (!creatures.readable) return false;
    creatures.backup = begun.backup;
    // Cut off before the renewed file took its place.
    if (copy == *mine && !creatures.renewed.empty() && !platform::SaveFileAtomically(file.copy, creatures.renewed)) {
      Unwritten(file, "the fixes to the creatures you had not changed could not be written into it");
      return true;
    }
    renewal_.creatures = std::move(creatures);
    return true;
  }

  const fs::path& installedData_;
  SeededFilesRenewal& renewal_;
  std::optional<ShippedForms> forms_;
};

// Each part of the text is one paragraph.
std::string Paragraphs(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "\n\n") + part;
  return text;
}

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

std::string CopyDamage(std::string_view bytes, const fs::path& file) {
  if (bytes.empty()) return "it was empty";
  // A file the disk had not written out when the machine stopped can read as zeros.
  if (bytes.find('\0') != std::string_view::npos) return "part of it was blank";
  const std::string extension = platform::FoldCase(file.extension().string());
  // The program refuses an XML file that is not well formed, as it would this copy.
  if (extension == ".xml" || extension == ".xsl") {
    const XmlParseResult parsed = ParseXmlMemory(bytes, file.string());
    if (!parsed.doc || parsed.recovered) return "it was not XML";
  }
  return {};
}

SeededFilesRenewal RenewSeededFiles(const fs::path& installedData, bool mendEveryCopy) {
  SeededFilesRenewal renewal;
  std::error_code ec;
  if (fs::equivalent(installedData, platform::ProgramFolder(), ec)) return renewal;
  Renewer renewer(installedData, renewal);
  // The program's own files that differ are replaced by the seeding anyway.
  if (mendEveryCopy)
    for (const SeededFile& file : ProgramFolderCopies(installedData)) {
      if (file.programs || !fs::is_regular_file(file.copy, ec)) continue;
      const std::optional<std::string> installed = ReadRegularFile(file.installed);
      const std::optional<std::string> copy = ReadRegularFile(file.copy);
      if (installed && copy && *installed != *copy) renewer.MendIfDamaged(file, *copy, *installed);
    }
  for (const SeededFile& file : UserSeededFiles(installedData)) renewer.Renew(file);
  return renewal;
}

std::string SeededFilesMessage(const SeededFilesRenewal& renewal, const fs::path& installedData) {
  std::vector<std::string> parts;
  if (!renewal.mended.empty()) {
    std::string text = "These files of your data folder were damaged, as a crash or a power cut while Vellumar was "
                       "writing them can leave a file, and now hold this version's:";
    for (const MendedCopy& m : renewal.mended) {
      text += "\n- \"" + m.name + "\": " + m.damage;
      text += m.backup.empty() ? std::string(".") : "; what it held is kept as " + Stored(m.backup) + ".";
    }
    parts.push_back(text);
  }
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
  if (!renewal.unwritten.empty()) {
    std::string text = "These files of your data folder stay as they were; this version's are in " +
                       Stored(installedData) + ":";
    for (const UnwrittenCopy& u : renewal.unwritten) text += "\n- \"" + u.name + "\": " + u.why;
    parts.push_back(text);
  }
  return Paragraphs(parts);
}

void SeededFilesTold(const SeededFilesRenewal& renewal) {
  for (const auto& [name, version] : renewal.followed)
    platform::WriteProfileString(SeededFilesMark(), kMarkSection, name, version);
}
