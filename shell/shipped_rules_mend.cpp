// A start that finds files of the shipped rules damaged or missing makes those
// files again, each alone, from the shipped rules as this version makes them:
// every file that reads whole stays as it is, whoever wrote it, and what a
// damaged file held is kept aside.
#include <stdlib.h>

#include <optional>
#include <set>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "shell/vellumar_app.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/load_report.h"
#include "xmldata/main_config_mend.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_globals.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own in the system's temporary folder, removed with its
// contents when this goes; empty when it could not be made.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "vellumar-shipped-rules-XXXXXX").string();
    if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The file's path from the program folder; empty for a file outside it.
fs::path FromProgramFolder(const fs::path& file) {
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(platform::ProgramFolder(), ec);
  const fs::path relative = fs::weakly_canonical(file, ec).lexically_relative(folder);
  if (ec || relative.empty() || *relative.begin() == "..") return {};
  return relative;
}

std::string Key(const fs::path& relative) { return platform::FoldCase(relative.generic_string()); }

// What the mend did, for its message.
struct MendOutcome {
  std::vector<std::string> written, kept, lost, notMade;
  // Files whose bytes could not be read, each with why.
  std::vector<std::string> unreadable;
  // Copies kept earlier beside a file made again: holding nothing, holding only
  // the start of what the file holds, or what an emptied file may have held.
  std::vector<std::string> backupsEmpty, backupsCut, backupsEarlier;
  std::vector<LeftOutSubFile> leftOut;
};

std::string UnreadableText(platform::FileReadError error) {
  switch (error) {
    case platform::FileReadError::NotRegular: return "it is no regular file";
    case platform::FileReadError::TooLarge:
      return "it is larger than " + std::to_string(kMaxXmlFileBytes / (1024 * 1024)) + " MB";
    default: return "it could not be read: no permission to read it, or the disk reported an error";
  }
}

// Whether bytes hold nothing: none at all, or only the zeros a crash leaves
// where a file's bytes never reached the disk.
bool HoldsNoBytes(std::string_view bytes) {
  return bytes.find_first_not_of('\0') == std::string_view::npos;
}

// Notes what the copies kept earlier beside the file hold, given what the file holds now.
void LookAtEarlierBackups(const fs::path& file, const std::optional<std::string>& holds, MendOutcome& outcome) {
  for (const fs::path& backup : BackupCopiesOf(file)) {
    const std::optional<std::string> bytes = ReadRegularFile(backup);
    if (!bytes) continue;
    const std::string named = platform::ToStoredPath(backup);
    if (HoldsNoBytes(*bytes))
      outcome.backupsEmpty.push_back(named);
    else if (holds && bytes->size() < holds->size() && holds->starts_with(*bytes))
      outcome.backupsCut.push_back(named);
    else if (!holds || holds->empty())
      outcome.backupsEarlier.push_back(named);
  }
}

// Makes one file of the rules (`relative`, from the program folder) again from
// its shipped form's bytes; whether it was made. A file whose bytes cannot be
// read is never written over; the bytes of a damaged one are kept beside it,
// on disk, before the file made again takes its place.
bool MendFile(const fs::path& relative, const std::string& bytes, MendOutcome& outcome) {
  const fs::path target = platform::ProgramFolder() / relative;
  const std::string named = relative.generic_string();
  platform::FileReadError error = platform::FileReadError::None;
  const std::optional<std::string> was = platform::ReadFileBytes(target, &error, kMaxXmlFileBytes);
  if (!was && error != platform::FileReadError::NotFound) {
    outcome.unreadable.push_back("\"" + named + "\" (" + UnreadableText(error) + ")");
    return false;
  }
  LookAtEarlierBackups(target, was, outcome);
  // What is written here takes the place of a file of the user's: each file is
  // on disk, with its folder, before the next step.
  const platform::DurableSaves durable;
  if (was && !was->empty()) {
    const fs::path backup = KeepBackupBytes(target, *was);
    // A file whose bytes cannot be kept is not written over.
    if (backup.empty()) {
      outcome.lost.push_back(named);
      return false;
    }
    outcome.kept.push_back(platform::ToStoredPath(backup));
  }
  // A start cut off early made only some of the rules' folders.
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (!SaveXmlText(bytes, target)) {
    outcome.notMade.push_back(named);
    return false;
  }
  outcome.written.push_back(named);
  return true;
}

std::string MendText(const MendOutcome& outcome, bool loaded) {
  std::string text = "These files of the shipped rules were damaged or missing, as a crash or a power cut while "
                     "Vellumar was writing them can leave a file.";
  if (!outcome.written.empty())
    text += " These were made again from the shipped rules, each alone: " + QuotedList(outcome.written, 12) + ".";
  if (!outcome.kept.empty()) text += " What the damaged files held is kept as " + QuotedList(outcome.kept, 12) + ".";
  if (!outcome.lost.empty())
    text += " What " + QuotedList(outcome.lost, 12) + " held could not be kept, so they stay as they are.";
  if (!outcome.unreadable.empty())
    text += " These could not be read, so nothing of them could be kept: they were not written over and stay as "
            "they are: " + ListedUpTo(outcome.unreadable, 12) + ".";
  if (!outcome.backupsEmpty.empty()) {
    const bool one = outcome.backupsEmpty.size() == 1;
    text += std::string(one ? " The copy " : " The copies ") + QuotedList(outcome.backupsEmpty, 12) +
            (one ? ", kept earlier beside a file made again, holds" : ", kept earlier beside files made again, hold") +
            " nothing (it is empty, or only zero bytes), as a crash leaves a copy that had not reached the disk: " +
            (one ? "what it was to keep is not in it." : "what they were to keep is not in them.");
  }
  if (!outcome.backupsCut.empty()) {
    const bool one = outcome.backupsCut.size() == 1;
    text += std::string(one ? " The copy " : " The copies ") + QuotedList(outcome.backupsCut, 12) +
            (one ? ", kept earlier, holds" : ", kept earlier, hold") +
            " only the start of what the damaged file holds now, as a crash leaves a copy cut short.";
  }
  if (!outcome.backupsEarlier.empty())
    text += " What the files that were empty or missing held before may be in the copies kept beside them "
            "earlier: " + QuotedList(outcome.backupsEarlier, 12) + ".";
  if (!outcome.notMade.empty()) text += " " + QuotedList(outcome.notMade, 12) + " could not be made again.";
  text += LeftOutSubFilesText(outcome.leftOut);
  if (loaded) text += " Every other file of the rules stays as it was.";
  return text;
}

}  // namespace

bool RGVellumar::WriteShippedRulesForm(const fs::path& folder) {
  // The encounter tables the writer makes its own are the form's, which goes.
  const std::shared_ptr<RGXMLEncounterTables> tables = gEncounterTablesXml;
  bool written = ConvertShippedRules(false);
  if (written) {
    NameConfiguration(platform::ToStoredPath(folder / kShippedRulesFile));
    written = gXmlConfig.WriteMainConfig(true);
  }
  gEncounterTablesXml = tables;
  // What the rules' loads to come cannot read is not stood in for by these.
  gConfigData->ClearAll();
  return written;
}

void RGVellumar::MendShippedRules(const std::string& path, std::vector<std::string> files) {
  const fs::path mainFile = FromProgramFolder(platform::ResolvePath(path));
  std::optional<ScratchFolder> form;
  bool formWritten = false;
  std::set<std::string> tried;
  MendOutcome outcome;
  bool loaded = false;
  // Each round makes again the files the last load refused, each file once,
  // and only files the shipped form holds; a round that makes none leaves the
  // folder as the load found it. So the rounds go on as long as a start cut off
  // early left files to make, and end after at most one round per file of the form.
  for (;;) {
    if (!form) {
      form.emplace();
      formWritten = !form->Path().empty() && WriteShippedRulesForm(form->Path());
    }
    std::vector<fs::path> mend;
    for (const std::string& file : files) {
      const fs::path relative = FromProgramFolder(platform::FromStoredPath(file));
      if (relative.empty() || !tried.insert(Key(relative)).second) continue;
      mend.push_back(relative);
    }
    if (mend.empty()) break;
    bool made = false;
    for (const fs::path& relative : mend) {
      std::optional<std::string> bytes;
      std::vector<LeftOutSubFile> leftOut;
      const fs::path shipped = form->Path() / relative;
      if (formWritten && Key(relative) == Key(mainFile)) {
        if (std::optional<MainConfigMade> main =
                MainConfigNamingFolder(shipped, platform::ProgramFolder(), gConfigData->ConfigName)) {
          bytes = std::move(main->text);
          leftOut = std::move(main->leftOut);
        }
      } else if (formWritten) {
        bytes = ReadRegularFile(shipped);
      }
      if (!bytes) {
        outcome.notMade.push_back(relative.generic_string());
        continue;
      }
      if (!MendFile(relative, *bytes, outcome)) continue;
      made = true;
      // Said only of a main file that was made.
      if (!leftOut.empty()) outcome.leftOut = std::move(leftOut);
    }
    NameConfiguration(path);
    const LoadReport again;
    const int kind = gXmlConfig.LoadAndClassify(path);
    if (kind == kXmlMainConfig && LoadXmlConfig(path, true)) {
      loaded = true;
      break;
    }
    gXmlConfig.TakeDocument();
    if (!made) break;
    files = RefusedFiles(again.Problems());
  }
  form.reset();
  LoadReport::NoteOutcome(MendText(outcome, loaded), !outcome.written.empty());
  if (!loaded) {
    // A later start mends what this one could not: the start's note stays.
    shippedRulesUnmended_ = true;
    LoadReport::NoteOutcome("The configuration " + path + " was not loaded: until it is mended, Vellumar starts "
                            "with its shipped rules.");
    StandInForConfiguration(path, {});
    return;
  }
  WriteConfigFileSetting(path);
}
