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

// Rounds of mending and loading: the main file, then the files the main file
// made again names and finds damaged.
constexpr int kMostMendRounds = 3;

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
  std::vector<std::string> written, kept, lost, notMade;
  bool loaded = false;
  for (int round = 0; round < kMostMendRounds && !files.empty(); ++round) {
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
    for (const fs::path& relative : mend) {
      const fs::path target = platform::ProgramFolder() / relative;
      const std::string named = relative.generic_string();
      std::optional<std::string> bytes;
      const fs::path shipped = form->Path() / relative;
      if (formWritten)
        bytes = Key(relative) == Key(mainFile)
                    ? MainConfigNamingFolder(shipped, platform::ProgramFolder(), gConfigData->ConfigName)
                    : ReadRegularFile(shipped);
      if (!bytes) {
        notMade.push_back(named);
        continue;
      }
      if (const std::optional<std::string> was = ReadRegularFile(target); was && !was->empty()) {
        const fs::path backup = KeepBackupBytes(target, *was);
        // A file whose bytes cannot be kept is not written over.
        if (backup.empty()) {
          lost.push_back(named);
          continue;
        }
        kept.push_back(platform::ToStoredPath(backup));
      }
      if (!SaveXmlText(*bytes, target)) {
        notMade.push_back(named);
        continue;
      }
      written.push_back(named);
    }
    NameConfiguration(path);
    const LoadReport again;
    const int kind = gXmlConfig.LoadAndClassify(path);
    if (kind == kXmlMainConfig && LoadXmlConfig(path, true)) {
      loaded = true;
      break;
    }
    gXmlConfig.TakeDocument();
    files = RefusedFiles(again.Problems());
  }
  form.reset();
  std::string text = "These files of the shipped rules were damaged or missing, as a crash or a power cut while "
                     "Vellumar was writing them can leave a file.";
  if (!written.empty())
    text += " These were made again from the shipped rules, each alone: " + QuotedList(written, 12) + ".";
  if (!kept.empty()) text += " What the damaged files held is kept as " + QuotedList(kept, 12) + ".";
  if (!lost.empty()) text += " What " + QuotedList(lost, 12) + " held could not be kept, so they stay as they are.";
  if (!notMade.empty()) text += " " + QuotedList(notMade, 12) + " could not be made again.";
  if (loaded) text += " Every other file of the rules stays as it was.";
  LoadReport::NoteOutcome(text, !written.empty());
  if (!loaded) {
    LoadReport::NoteOutcome("The configuration " + path + " was not loaded: until it is mended, Vellumar starts "
                            "with its shipped rules.");
    StandInForConfiguration(path, {});
    return;
  }
  WriteConfigFileSetting(path);
}
