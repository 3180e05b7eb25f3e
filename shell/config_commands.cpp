// The File > Config commands of the application: open, import, save and "save
// as" a configuration, load a shipped rule set, build the expanded single file,
// remove a configuration and transform an expanded file, and the XML load behind
// the splash window that they share with the start-up.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "character/open_characters.h"
#include "editors/record_names.h"
#include "platform/document_save_as.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text_file.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"
#include "shell/companion_documents.h"
#include "shell/help_links.h"
#include "shell/installation.h"
#include "shell/mdi_client.h"
#include "shell/splash_scope.h"
#include "shell/tip_file.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"
#include "xmldata/held_program_files.h"
#include "xmldata/load_report.h"
#include "xmldata/main_config_paths.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_namespace.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

constexpr const char* kConfigFilter =
    "Extensible Markup Language (*.XML)|*.XML|Configuration Files (Old) (*.VMC)|*.VMC|All Files (*.*)|*.*";
constexpr const char* kXmlFilter = "Extensible Markup Language (*.XML)|*.XML|All Files (*.*)|*.*";
constexpr const char* kStylesheetFilter = "Extensible Stylesheet Language (*.XSL)|*.XSL|All Files (*.*)|*.*";
// What a stylesheet's output may be: a web page, an XML document or any file.
const std::vector<platform::DocumentFileType>& TransformOutputTypes() {
  static const std::vector<platform::DocumentFileType> types{
      {"Web File (*.HTML)", "HTML", {"HTM", "PHP"}}, platform::XmlDocumentType(), {"All Files (*.*)", ""}};
  return types;
}

constexpr const char* kImportQuestion =
    "Do you wish to over-write existing configuration?\r\n\r\n(Choosing 'NO' is recommended if you are using the "
    "default configuration.)\r\n\r\nYou should not Import a MODERN configuration file into a default (fantasy) one.";

// The caption of the Save As that No to the import question opens.
constexpr const char* kImportCopyTitle = "Save a copy to import into (the present configuration stays as it is)";

// "<configuration folder>/<name>.xml": the main file the XML writer produces.
std::string MainXmlPath() {
  return platform::ToStoredPath(platform::FromStoredPath(gConfigData->ConfigFolder) /
                                (gConfigData->ConfigName + ".xml"));
}

// "<folder>/<name>.xml" of a configuration file of any extension.
std::string XmlPathOf(const std::string& path) {
  return platform::ToStoredPath(platform::FromStoredPath(path).replace_extension(".xml"));
}

// The open configuration's main file (or its old text file) is never removed.
bool IsOpenConfiguration(const std::string& path) {
  return platform::SameFile(path, gConfigData->TextConfigPath) || platform::SameFile(path, MainXmlPath());
}

// The removal question, naming the sub-files that Yes deletes (a long list is cut short).
std::string RemovalQuestion(const std::vector<fs::path>& subFiles) {
  constexpr std::size_t kListed = 25;
  std::string text = "Do you wish to remove all included files?";
  if (subFiles.empty()) return text;
  std::vector<std::string> named;
  named.reserve(subFiles.size());
  for (const fs::path& file : subFiles) named.push_back(platform::ToStoredPath(file));
  return text + "\r\n\r\nYes also deletes:" + LinesUpTo(named, kListed);
}

// A file cut short still parses, as an almost empty configuration: one without
// classes, races or skills never replaces the rules.
bool HoldsRules(const TConfigData& config) {
  return config.ClassCount() > 0 && config.RaceCount() > 0 && config.SkillCount() > 0;
}

// The shipped rule sets of the program folder and how the user calls them.
struct RuleSet {
  const char* fileName;
  const char* name;
};
constexpr RuleSet kRules30{"default.xml", "3.0"};
constexpr RuleSet kRules35{kShippedRulesFile, "3.5"};
constexpr RuleSet kRulesModern{"modern.xml", "Modern"};

}  // namespace

void NameConfiguration(const std::string& path) {
  gConfigData->TextConfigPath = path;
  gConfigData->SetConfigName(path);
  gConfigData->SetConfigFolder(path);
}

platform::FileDialogData RGVellumar::ConfigDialog(const char* filter, const std::string& folder,
                                                  const std::string& fileName) const {
  platform::FileDialogData data;
  data.filter = filter;
  data.defaultExt = "XML";
  data.folder = folder.empty() ? platform::ToStoredPath(platform::ProgramFolder()) : folder;
  data.fileName = fileName;
  return data;
}

void RGVellumar::RegisterConfigCommands() {
  auto& r = Responses();
  r.OnCommand(CM_SAVECONFIG, [this] { CmSaveConfig(); });
  r.OnEnable(CM_SAVECONFIG, [](platform::qt::CommandEnabler& ce) { ce.Enable(gConfigData && gConfigData->Changed); });
  r.OnCommand(CM_SAVECONFIGAS, [this] { CmSaveConfigAs(); });
  r.OnCommand(CM_OPENCONFIG, [this] { CmOpenConfig(); });
  r.OnCommand(CM_IMPORTCONFIG, [this] { CmImportConfig(); });
  r.OnCommand(CM_RULES30, [this] { CmRules30(); });
  r.OnCommand(CM_RULES35, [this] { CmRules35(); });
  r.OnCommand(CM_RULESMODERN, [this] { CmRulesModern(); });
  r.OnCommand(CM_BUILDCONFIG, [this] { CmBuildConfig(); });
  r.OnCommand(CM_REMOVECONFIG, [this] { CmRemoveConfig(); });
  r.OnCommand(CM_TRANSFORM, [this] { CmTransform(); });
}

RGVellumar::ConfigSaveOffer RGVellumar::OfferConfigSave() {
  const int answer = platform::Ui().MessageBox("Do you wish to save the configuration file?", "Config Save",
                                               platform::MB_YESNOCANCEL | platform::MB_ICONERROR);
  if (answer == platform::IDCANCEL) return ConfigSaveOffer::Cancelled;
  if (answer != platform::IDYES) return ConfigSaveOffer::Declined;
  return CmSaveConfig() ? ConfigSaveOffer::Saved : ConfigSaveOffer::SaveFailed;
}

RGVellumar::RulesChange::RulesChange(RGVellumar& app, RulesChangeKind kind)
    : app_(app), kind_(kind), outer_(app.rulesChanges_++ == 0) {
  if (!outer_ || !gConfigData) return;
  TConfigData& config = *gConfigData;
  if (kind_ != RulesChangeKind::Add && config.Changed) {
    const ConfigSaveOffer answer = app_.OfferConfigSave();
    // A save that failed changes nothing rather than losing the edits.
    if (answer == ConfigSaveOffer::Cancelled || answer == ConfigSaveOffer::SaveFailed) {
      go_ = false;
      // The file classified for the change is not read.
      gXmlConfig.TakeDocument();
      return;
    }
    if (answer == ConfigSaveOffer::Declined && kind_ == RulesChangeKind::Merge) app_.mergeWaitsForSave_ = true;
    if (answer == ConfigSaveOffer::Declined && kind_ == RulesChangeKind::Replace) {
      // The rules that come in their place are unedited.
      dropEdits_ = true;
      droppedParts_ = config.ChangedParts;
      config.ClearChanged();
    }
  }
  // The windows let go of the records they show while those are still there.
  if (app_.client_) app_.client_->Broadcast(RGM_RULESRELEASE, 0, 0);
  ReleaseRulesOfCharacters();
  released_ = true;
}

RGVellumar::RulesChange::~RulesChange() {
  --app_.rulesChanges_;
  if (!outer_ || !gConfigData) return;
  app_.mergeWaitsForSave_ = false;
  // Edits dropped for rules that did not come stay unsaved.
  if (dropEdits_ && !done_) {
    gConfigData->Changed = true;
    gConfigData->ChangedParts = droppedParts_;
  }
  // The note copied for pasting belonged to the rules that went.
  if (done_ && kind_ != RulesChangeKind::Add) gConfigData->CopiedNote = nullptr;
  // Every character takes the records of its names before a window shows it
  // again; what the rules lack is said once the windows show the new rules.
  std::vector<CharacterMissingRules> missing;
  if (released_) missing = RebindCharacters();
  if (app_.client_) {
    app_.client_->Broadcast(RGM_RULESREPLACED, 0, reinterpret_cast<platform::qt::LPARAM>(&missing));
    if (done_) app_.client_->Broadcast(RGM_REFRESH, 0, 0);
  }
  TellMissingRules(missing);
}

bool RGVellumar::LoadXmlConfig(const std::string& path, bool reset) {
  if (!gConfigData) return false;
  TConfigData& config = *gConfigData;
  // What the files hold that cannot be read is listed once, after the load.
  const LoadReport report;
  // A whole load reads into an emptied configuration while the previous rules
  // wait aside, so that a file that cannot be read takes nothing away; a merge
  // that meets a damaged file takes nothing in either.
  auto previous = std::make_unique<TConfigData>();
  if (reset) {
    previous->SwapRules(config);
    config.CopyRulesFrom(*previous);
    config.ClearAll();
  } else {
    previous->CopyRulesFrom(config);
  }
  // The files a merge or a load that fails named from its folder are not the
  // kept rules' own: a later save of those must not tidy them away.
  const std::vector<std::filesystem::path> flatBefore = FlatIncludedFiles();
  {
    SplashScope splash("Loading XML...", PROGRESS_LOADING);
    if (reset) RGXMLConfig::SetConfigPath(path);
    const int read = gXmlConfig.ReadMainConfig(path, gXmlConfig.TakeDocument());
    if (!reset || read != 1 || !HoldsRules(config)) FlatIncludedFiles() = flatBefore;
    if (read == 1 && reset && !HoldsRules(config)) {
      config.SwapRules(*previous);
      // At the start there are none to keep: the start says what it does instead.
      if (HoldsRules(config))
        ErrorMessage("The configuration %s holds no classes, races or skills. The loaded rules are kept.",
                     path.c_str());
      return false;
    }
    if (read != 1) {
      if (report.Damaged() && HoldsRules(*previous))
        LoadReport::NoteOutcome("The configuration " + path +
                                (reset ? " was not loaded; the rules loaded before stay." : " was not merged."));
      config.SwapRules(*previous);
      return false;
    }
    config.ShowProgress("Building and Sorting...", PROGRESS_LOADING);
    config.RefreshAfterLoad();
    config.ShowProgress("Saving history...", PROGRESS_LOADING);
    if (reset) {
      openDialog_.fileName = path;
      config.TextConfigPath = path;
      standInFor_.clear();
    } else if (!report.Empty()) {
      // Values that could not be read go to no file before the user has seen
      // them: the merge waits for Save.
      config.MarkChanged("rules merged from " + path);
    } else {
      config.ShowProgress("Saving modified file...", PROGRESS_LOADING);
      SaveMergedConfig(path);
    }
    config.ShowProgress("Window cleanup...", PROGRESS_LOADING);
  }
  if (reset) TakeShippedRuleUpdates(path);
  PrepareCreatureDatabase();
  return true;
}

bool RGVellumar::WriteConfiguration(bool programFile) {
  const std::string path = MainXmlPath();
  // Of two records of one name the next load would keep only the first.
  if (const std::optional<std::string> shared = FindSharedRecordName(*gConfigData)) {
    ErrorMessage("The configuration was not saved: %s Give one of them another name and save again.",
                 shared->c_str());
    return false;
  }
  // The main file goes over a file of another kind (encounter tables, a
  // character, any other file) only when the user says so.
  std::error_code ec;
  const bool foreign =
      fs::exists(platform::ResolvePath(path), ec) && RGXMLConfig::ClassifyXmlFile(path) != kXmlMainConfig;
  // The program's own file, left damaged by a start cut off, is mended without a question.
  if (foreign && !programFile &&
      platform::Ui().MessageBox("The file " + path +
                                    " is not a Vellumar configuration.\n\nDo you want to replace it with the "
                                    "configuration?",
                                "Config Save", platform::MB_YESNO | platform::MB_ICONWARNING) != platform::IDYES) {
    StatusMessage("The configuration was not saved to %s", path.c_str());
    return false;
  }
  if (!gXmlConfig.WriteMainConfig(true)) {
    ErrorMessage("The configuration could not be saved to %s. %s", path.c_str(),
                 platform::LastSaveFailureText().c_str());
    return false;
  }
  if (foreign && programFile) Notice("The damaged file " + path + " of the shipped rules was made again.");
  return true;
}

void RGVellumar::SaveMergedConfig(const std::string& from) {
  // Unsaved merged rules stay in memory, marked for saving; rules standing in
  // for a configuration wait for the name Save asks for, and rules the user
  // declined to save wait for Save.
  if (standInFor_.empty() && !mergeWaitsForSave_ && WriteConfiguration())
    gConfigData->ClearChanged();
  else
    gConfigData->MarkChanged("rules merged from " + from);
}

bool RGVellumar::CmSaveConfig() {
  if (!gConfigData) return false;
  if (!standInFor_.empty()) {
    const std::string standIn = standInFor_;
    if (CmSaveConfigAs("Save the shipped rules under a new name (" + standIn + " was not loaded and is not saved over)"))
      return true;
    StatusMessage("Not saved: the rules in memory are the shipped rules, not those of %s", standIn.c_str());
    return false;
  }
  const std::string path = MainXmlPath();
  if (!WriteConfiguration()) return false;
  gConfigData->ClearChanged();
  StatusMessage("Saved file %s", path.c_str());
  return true;
}

bool RGVellumar::CmSaveConfigAs(const std::string& title) {
  if (!gConfigData) return false;
  const std::string current = gConfigData->TextConfigPath;
  const std::string standIn = standInFor_;
  platform::SaveAsRequest request;
  request.types = platform::XmlDocumentTypes();
  request.holder = RulesHolder();
  // Rules standing in for a configuration propose no name of their own.
  request.current = standIn.empty() ? current : std::string();
  request.dialog = standIn.empty() && !current.empty()
                       ? ConfigDialog(kXmlFilter, platform::StoredFolderOf(current), XmlPathOf(current))
                       : ConfigDialog(kXmlFilter, {});
  request.dialog.title = title;
  // The main file is written under the configuration's name: a chosen name
  // with another extension still gets ".xml", and that is the file recorded.
  request.refuse = [&standIn](const std::string& path) {
    const std::string written = XmlPathOf(path);
    if (standIn.empty() || !(platform::SameFile(written, standIn) || platform::SameFile(written, XmlPathOf(standIn))))
      return false;
    platform::Ui().MessageBox("The rules in memory are Vellumar's shipped rules, not those of " + standIn +
                                  ", which was not loaded: they are not saved over it.\n\nSave them under another "
                                  "name.",
                              "Config Save", platform::MB_OK | platform::MB_ICONWARNING);
    return true;
  };
  const std::optional<platform::SaveAsChoice> choice = platform::ChooseSaveAsFile(request);
  if (!choice) return false;
  NameConfiguration(choice->path);
  const std::string written = MainXmlPath();
  if (!WriteConfiguration()) {
    NameConfiguration(current);
    return false;
  }
  // Saved under a name of their own, the rules are that configuration's.
  standInFor_.clear();
  gConfigData->TextConfigPath = written;
  // Unless the settings name it, the next start loads the configuration before.
  if (!WriteConfigFileSetting(written)) {
    ErrorMessage("The configuration was saved to %s, but the settings file %s, which names the configuration "
                 "the next start loads, could not be written. %s",
                 written.c_str(), platform::VellumarIniFile().string().c_str(),
                 platform::LastSaveFailureText().c_str());
    SetMainCaption(written);
    AddRecentFile(written);
    gConfigData->ClearChanged();
    return false;
  }
  StatusMessage("Saved file %s", written.c_str());
  SetMainCaption(written);
  AddRecentFile(written);
  gConfigData->ClearChanged();
  return true;
}

std::string RGVellumar::SaveConvertedConfig(bool programFile) {
  // The rules were just read whole from a text file: they are its own.
  standInFor_.clear();
  if (!WriteConfiguration(programFile)) return {};
  const std::string xmlPath = MainXmlPath();
  NameConfiguration(xmlPath);
  WriteConfigFileSetting(xmlPath);
  return xmlPath;
}

void RGVellumar::CmOpenConfig() {
  platform::FileDialogData dialog = ConfigDialog(kConfigFilter, {});
  if (!platform::Ui().OpenFileDialog(dialog)) return;
  const std::string path = dialog.fileName;
  switch (gXmlConfig.LoadAndClassify(path)) {
    case kXmlMainConfig: {
      RulesChange change(*this, RulesChangeKind::Replace);
      if (!change.Go() || !LoadXmlConfig(path, true)) return;
      change.Done();
      WriteConfigFileSetting(path);
      SetMainCaption(path);
      StatusMessage("Loaded file %s", path.c_str());
      return;
    }
    case kXmlConfig: {
      RulesChange change(*this, RulesChangeKind::Merge);
      if (!change.Go()) return;
      if (LoadXmlConfig(path, false)) change.Done();
      StatusMessage("Loaded file %s", path.c_str());
      return;
    }
    case kXmlEncounters: OpenEncounterTablesFile(*this, path, true); return;
    case kXmlCreatures: OpenCreatureFile(*this, path, true); return;
    case kXmlSpells: OpenSpellsFile(*this, path, true); return;
    case kXmlCommunity: OpenCommunityFile(*this, path); return;
    case kXmlOldTextConfig: {
      if (TConfigData::IsImportTextConfig(path)) {
        if (ImportTextConfig(path)) StatusMessage("Opened file %s", path.c_str());
        return;
      }
      RulesChange change(*this, RulesChangeKind::Replace);
      // A flawed file is reported by the reader and keeps the loaded rules;
      // nothing is then converted or recorded.
      if (!change.Go() || !gConfigData->ReadTextConfig(path, true)) return;
      change.Done();
      NameConfiguration(path);
      StatusMessage("Loaded VMC file %s for conversion", path.c_str());
      SetMainCaption(path);
      WriteConfigFileSetting(path);
      SaveConvertedConfig();
      return;
    }
    default: gXmlConfig.TakeDocument(); return;
  }
}

void RGVellumar::CmImportConfig() {
  const std::string key = "Config Warning";
  if (LoadTipShowFlag(key)) {
    // No is the answer the question recommends, so it is the one Enter gives.
    int answer = platform::Ui().TipQuestion(key, kImportQuestion, "Overwrite Configuration?", platform::MB_DEFBUTTON2);
    if (answer == platform::IDCANCEL) return;
    // No keeps the present configuration under another name first; when that
    // copy is not made, the merge would be saved over the files No meant to keep.
    if (answer == platform::IDNO && !CmSaveConfigAs(kImportCopyTitle)) return;
  }
  platform::FileDialogData dialog = ConfigDialog(kConfigFilter, {});
  if (!platform::Ui().OpenFileDialog(dialog)) return;
  const std::string path = dialog.fileName;
  switch (gXmlConfig.LoadAndClassify(path)) {
    case kXmlMainConfig: {
      RulesChange change(*this, RulesChangeKind::Merge);
      if (!change.Go()) return;
      if (LoadXmlConfig(path, false)) change.Done();
      StatusMessage("Loaded file %s", path.c_str());
      platform::Ui().MessageBox(platform::ToStoredPath(platform::ProgramFolder()), "Vellumar", platform::MB_OK);
      return;
    }
    case kXmlConfig: {
      RulesChange change(*this, RulesChangeKind::Merge);
      if (change.Go() && LoadXmlConfig(path, false)) change.Done();
      return;
    }
    case kXmlEncounters: OpenEncounterTablesFile(*this, path, false); return;
    case kXmlCreatures: OpenCreatureFile(*this, path, false); return;
    case kXmlSpells: OpenSpellsFile(*this, path, false); return;
    case kXmlCommunity: OpenCommunityFile(*this, path); return;
    case kXmlOldTextConfig: {
      if (TConfigData::IsImportTextConfig(path)) {
        if (ImportTextConfig(path)) StatusMessage("Opened file %s", path.c_str());
        return;
      }
      RulesChange change(*this, RulesChangeKind::Merge);
      if (!change.Go()) return;
      const std::string previous = gConfigData->TextConfigPath;
      // The merged rules are saved beside the imported file under its name
      // (unless the user declined to save the rules); the configuration then
      // goes back to its own name and folder.
      const bool read = gConfigData->ReadTextConfig(path, false);
      NameConfiguration(path);
      if (read) {
        change.Done();
        StatusMessage("Opened file %s", path.c_str());
        SetMainCaption(previous);
        if (!mergeWaitsForSave_) WriteConfiguration();
      }
      NameConfiguration(previous);
      SetMainCaption(previous);
      WriteConfigFileSetting(previous);
      // The merge went only into the copy named after the imported file; the
      // configuration itself still has to be saved, or the merge is lost.
      if (read) gConfigData->MarkChanged("rules merged from " + path);
      return;
    }
    default: gXmlConfig.TakeDocument(); return;
  }
}

bool RGVellumar::ImportTextConfig(const std::string& path) {
  TConfigData& config = *gConfigData;
  // A file meant for merging leaves the configuration its own name, folder and files.
  const std::size_t tablesBefore = config.EncounterTables.size();
  {
    RulesChange change(*this, RulesChangeKind::Merge);
    if (!change.Go() || !config.MergeTextConfig(path)) return false;
    change.Done();
    SaveMergedConfig(path);
  }
  TellTablesMissingCreatures(tablesBefore);
  return true;
}

bool RGVellumar::ConvertShippedRules(bool save) {
  const fs::path shipped = platform::ProgramFolder() / "default.vmc";
  if (!gConfigData->ReadTextConfig(platform::ToStoredPath(shipped), true)) return false;
  // Rules read from the text form are none of the files of the rules read before.
  gConfigData->Files.Clear();
  MergeShippedGeneratorTables();
  MergeShippedEncounterTables();
  // The shipped text rules are the 3.5 rule set, kept where Load 3.5 Rules finds it.
  gConfigData->NameShippedRuleSet();
  ApplyShippedRuleUpdates();
  NameConfiguration(platform::ToStoredPath(platform::ProgramFolder() / kRules35.fileName));
  if (!save) return true;
  const std::string xmlPath = SaveConvertedConfig(true);
  if (xmlPath.empty()) return false;
  openDialog_.fileName = xmlPath;
  return true;
}

bool RGVellumar::LoadRuleSet(const char* fileName, const char* ruleSet, bool remember) {
  const std::string path = platform::ToStoredPath(platform::ProgramFolder() / fileName);
  std::error_code ec;
  if (!fs::exists(platform::ProgramFolder() / fileName, ec)) {
    // The shipped rules are converted at the first start; should that file have
    // gone, they are converted again.
    if (fileName == std::string_view(kRules35.fileName) &&
        fs::is_regular_file(platform::ProgramFolder() / "default.vmc", ec)) {
      RulesChange change(*this, RulesChangeKind::Replace);
      if (!change.Go() || !ConvertShippedRules()) return false;
      change.Done();
      StatusMessage("Loaded file %s", path.c_str());
      SetMainCaption(path);
      return true;
    }
    platform::Ui().MessageBox(std::string("Vellumar does not come with the ") + ruleSet +
                                  " rules, so there are none to load.\n\nA " + ruleSet +
                                  " configuration of your own, saved as " + path + ", is loaded by this command.",
                              "Load Rules", platform::MB_OK | platform::MB_ICONINFORMATION);
    return false;
  }
  // Only a configuration is loaded: a foreign file keeps the rules.
  if (const int kind = gXmlConfig.LoadAndClassify(path); kind != kXmlMainConfig) {
    gXmlConfig.TakeDocument();
    if (kind != kXmlDamaged) ErrorMessage("The rules file %s is not a Vellumar configuration.", path.c_str());
    return false;
  }
  RulesChange change(*this, RulesChangeKind::Replace);
  if (!change.Go() || !LoadXmlConfig(path, true)) return false;
  change.Done();
  StatusMessage("Loaded file %s", path.c_str());
  SetMainCaption(path);
  if (remember) WriteConfigFileSetting(path);
  return true;
}

void RGVellumar::CmRules30() { LoadRuleSet(kRules30.fileName, kRules30.name, false); }
void RGVellumar::CmRules35() { LoadRuleSet(kRules35.fileName, kRules35.name, true); }
void RGVellumar::CmRulesModern() { LoadRuleSet(kRulesModern.fileName, kRulesModern.name, true); }

void RGVellumar::CmRemoveConfig() {
  // The file is chosen first, so that the question can list what Yes deletes.
  platform::FileDialogData dialog = ConfigDialog(kConfigFilter, {});
  if (!platform::Ui().OpenFileDialog(dialog)) return;
  const std::string path = dialog.fileName;
  const int kind = gXmlConfig.LoadAndClassify(path);
  gXmlConfig.TakeDocument();
  if (kind != kXmlMainConfig && kind != kXmlEncounters && kind != kXmlSpells && kind != kXmlConfig &&
      kind != kXmlOldTextConfig)
    return;
  if (IsOpenConfiguration(path)) {
    ErrorMessage("This configuration file is currently open.");
    return;
  }
  // Only configurations include sub-files; the other kinds are single files.
  std::vector<fs::path> subFiles;
  if ((kind == kXmlMainConfig || kind == kXmlConfig) && gXmlConfig.RemovableFiles(path, subFiles) != 1) return;
  const int answer = platform::Ui().MessageBox(RemovalQuestion(subFiles), "Remove Files", platform::MB_YESNOCANCEL);
  if (answer == platform::IDCANCEL) return;
  std::error_code ec;
  if (answer == platform::IDYES)
    for (const fs::path& file : subFiles) fs::remove(file, ec);
  const fs::path file = platform::ResolvePath(path);
  if (fs::is_regular_file(file, ec)) fs::remove(file, ec);
  if (kind == kXmlMainConfig) StatusMessage("Deleted file %s", path.c_str());
}

void RGVellumar::CmBuildConfig() {
  if (platform::Ui().MessageBox("Select the file you wish to build from.", "Build", platform::MB_OKCANCEL) ==
      platform::IDCANCEL)
    return;
  platform::FileDialogData source = ConfigDialog(kXmlFilter, {});
  if (!platform::Ui().OpenFileDialog(source)) return;
  const std::string sourcePath = source.fileName;
  const int kind = gXmlConfig.LoadAndClassify(sourcePath);
  gXmlConfig.TakeDocument();
  if (kind != kXmlMainConfig) {
    if (kind != kXmlDamaged) platform::Ui().MessageBox("Not a correct file-type.", "Incorrect File.", platform::MB_OK);
    return;
  }
  if (platform::Ui().MessageBox("Select the file you wish to save.", "Build", platform::MB_OKCANCEL) == platform::IDCANCEL)
    return;
  const std::string current = gConfigData->TextConfigPath;
  // The built file is a file of its own: never one the program or a window has open.
  platform::SaveAsRequest request;
  request.types = platform::XmlDocumentTypes();
  request.dialog = ConfigDialog(kXmlFilter, platform::StoredFolderOf(current), current);
  const std::optional<platform::SaveAsChoice> target = platform::ChooseSaveAsFile(request);
  if (!target) return;
  const std::string targetPath = target->path;
  int built = 0;
  {
    SplashScope splash("Building complete XML database...", PROGRESS_BUILDING);
    // The source's includes are relative to its own folder.
    const std::string configFolder = gConfigData->ConfigFolder;
    gConfigData->ConfigFolder = platform::StoredFolderOf(platform::ToStoredPath(platform::ResolvePath(sourcePath)));
    built = gXmlConfig.BuildExpanded(sourcePath, targetPath);
    gConfigData->ConfigFolder = configFolder;
  }
  if (built != 1) {
    ErrorMessage("The file %s could not be built.", targetPath.c_str());
    return;
  }
  AddRecentFile(targetPath);
  StatusMessage("File build complete for %s", targetPath.c_str());
}

void RGVellumar::CmTransform() {
  platform::FileDialogData xml = ConfigDialog(kXmlFilter, {});
  if (!platform::Ui().OpenFileDialog(xml)) return;
  const std::string xmlPath = xml.fileName;
  // Only a document of the program's family is transformed; any other file
  // would leave an unrelated document behind for the stylesheet.
  if (const int kind = gXmlConfig.LoadAndClassify(xmlPath); kind < 0) {
    gXmlConfig.TakeDocument();
    if (kind != kXmlDamaged) ErrorMessage("%s is not a Vellumar Expanded XML file.", xmlPath.c_str());
    return;
  }
  platform::FileDialogData stylesheet = ConfigDialog(kStylesheetFilter, {});
  if (!platform::Ui().OpenFileDialog(stylesheet)) return;
  // The output is a file of its own: never one the program or a window has open.
  platform::SaveAsRequest request;
  request.types = TransformOutputTypes();
  request.dialog = ConfigDialog("", {});
  const std::optional<platform::SaveAsChoice> output = platform::ChooseSaveAsFile(request);
  if (!output) return;
  if (!TransformXml(xmlPath, stylesheet.fileName, output->path)) return;
  if (platform::Ui().MessageBox("Do you wish to view this file now?", "View File", platform::MB_YESNO) != platform::IDNO)
    ShellOpenOrTell(output->path);
}
