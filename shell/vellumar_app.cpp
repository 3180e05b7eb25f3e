#include "shell/vellumar_app.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <cstdarg>
#include <cstdio>

#include "creatures/ui/monster_pick.h"
#include "dungeons/map_document.h"
#include "dungeons/ui/map_pictures.h"
#include "platform/file_set_save.h"
#include "platform/folder_use_mark.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/launcher.h"
#include "platform/qt/command_router.h"
#include "platform/qt/modal_run.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/text_file.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/sysdata.h"
#include "rules/text_utils.h"
#include "xmldata/creature_database.h"
#include "xmldata/load_report.h"
#include "xmldata/transform_xml_file.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"
#include "shell/about_dialog.h"
#include "shell/companion_documents.h"
#include "shell/doc_manager.h"
#include "shell/app_ui_services.h"
#include "shell/help_links.h"
#include "shell/installation.h"
#include "shell/intercom_relay.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/program_icons.h"
#include "shell/recent_files.h"
#include "shell/seeded_files.h"
#include "shell/splash_picture.h"
#include "shell/start_files.h"
#include "shell/version_info.h"

using namespace resources;
namespace fs = std::filesystem;

std::array<std::uint32_t, 16> gCustomColors{};

namespace {

RGVellumar* gApplication = nullptr;

constexpr const char* kConfigSection = "Config Information";
constexpr const char* kConfigKey = "File";

// What the start says of a save under a new name it found cut off before its main file.
std::string LeftBehindText(const platform::FileSetSave::LeftBehind& left) {
  if (left.removed == 0 && left.changed.empty()) return {};
  std::string text = "A save of " + platform::ToStoredPath(left.mainFile) + " was cut off before that file was written:";
  if (left.removed == 1) text += " the file it had made, which no file names, was removed.";
  if (left.removed > 1)
    text += " the " + std::to_string(left.removed) + " files it had made, which no file names, were removed.";
  if (!left.changed.empty()) {
    std::vector<std::string> names;
    for (const fs::path& file : left.changed) names.push_back(platform::ToStoredPath(file));
    text += " These files it had made were changed since, and stay: " + QuotedList(names, 12) + ".";
  }
  return text;
}

}  // namespace

RGVellumar* GetVellumarApp() { return gApplication; }

const std::vector<int>& RGVellumar::ToolBarLayout() {
  static const std::vector<int> layout{
      CM_NEWCHARACTER, CM_CHARACTERWIZARD, CM_NEWCAMPAIGN, CM_FILEOPEN, CM_FILESAVE, 0,
      CM_EDITCHARACTERCONFIG, CM_CHARACTERGENERATION, CM_EDITSPELLS, CM_EDITTREASURE, CM_EDITCREATURES, 0,
      CM_EDITCUT, CM_EDITCOPY, CM_EDITPASTE, 0,
      CM_EDITUNDO, 0,
      CM_EDITFIND, CM_EDITFINDNEXT, 0,
      CM_FILEPRINT, CM_FILEPRINTPREVIEW, 0,
      CM_ABOUT, CM_CONTEXTHELP};
  return layout;
}

RGVellumar::RGVellumar(const VellumarStart& start) : start_(start), ui_(std::make_unique<VellumarUi>(*this)) {
  gApplication = this;
  platform::InstallUi(start.ui ? start.ui : ui_.get());
  // An opener that finds nothing to open its target with says so on its own
  // thread, often long after the command: a box then would come over whatever
  // the user does by then, so the status bar tells it on the window's thread.
  platform::SetOpenFailureSink([](const std::string& target) {
    if (QCoreApplication* events = QCoreApplication::instance())
      QMetaObject::invokeMethod(events, [target] { TellOpenerFailed(target); }, Qt::QueuedConnection);
  });
  platform::qt::SetApplicationTarget(this);
  RegisterCommands();
  delete gConfigData;
  gConfigData = new TConfigData;
  // Two copies on one data folder may save the same files: the user hears of it
  // at the start. The folder is marked before this start writes anything there,
  // so that of two copies started together at least one is told.
  folderUse_ = std::make_unique<platform::FolderUseMark>(platform::ProgramFolder());
  if (folderUse_->SharedWithAnother())
    Notice("Another copy of Vellumar is running with the data folder " +
           platform::ToStoredPath(platform::ProgramFolder()) +
           ". Both can open and save the same configuration, characters, campaigns and maps: before a save writes "
           "over a file the other copy saved since this one read it, you are asked.");
  // Before the settings are read: they may still lie where an earlier version kept them.
  earlierFiles_ = TakeOverEarlierProgramFiles(start_.executable.parent_path());
  // Saves cut off (the program killed, the machine stopped) left their temporary
  // files. While another copy runs, those may be its saves' files waiting to take
  // their places: they are left to it.
  if (!folderUse_->SharedWithAnother()) {
    platform::RemoveLeftTemporaryFiles({platform::ProgramFolder()}, 2);
    platform::RemoveLeftTemporaryFiles({platform::SettingsFolder(), platform::RegistryFile().parent_path()});
    // A Save As cut off before its main file left files nothing names: a
    // campaign's map and report copies, the rules' sub-files.
    for (const platform::FileSetSave::LeftBehind& left :
         platform::FileSetSave::RemoveLeftBehind({platform::ProgramFolder()}, 2))
      if (std::string text = LeftBehindText(left); !text.empty()) Notice(text);
  }
  bool charGenRead = false;
  gConfigData->ReadSysData(&charGenRead);
  // A start that did not end as it should have (killed, the machine stopped)
  // may have left files it wrote without waiting for the disk damaged: this
  // start mends those it finds so, and no other.
  const bool earlierStartLost = StartFilesMayBeLost(platform::ProgramFolder());
  // A later version's fixes reach the creature file and the stylesheets a first
  // start seeded. What this writes into the user's files is written as a save
  // is, each file on disk before it takes its place.
  seededFiles_ = std::make_unique<SeededFilesRenewal>(RenewSeededFiles(start_.installedData, earlierStartLost));
  // A first start copies the shipped files and converts the shipped rules, some
  // six hundred files of the program's own: they are not waited for on the way
  // to the disk (see StartFileWrites).
  StartFileWrites startFiles(platform::ProgramFolder());
  SeedProgramFolder(start_.installedData);
  if (std::string text = SeededFilesMessage(*seededFiles_, start_.installedData); !text.empty()) Notice(text);
  // Settings without their character-generation block (a first start cut off
  // before it wrote them) take the shipped rules' own.
  if (!charGenRead) ReadCharGenOfTextConfig(platform::ProgramFolder() / "default.vmc", gConfigData->CharGen);
  dungeons::WriteMissingMapPictures(platform::ProgramFolder());
  WriteMissingSplashPicture(platform::ProgramFolder());
  platform::SetCurrentFolder(platform::ProgramFolder());
  recentFiles_ = std::make_unique<TRecentFiles>(platform::VellumarIniFile());
  // Every map saved goes on the recent-files list.
  TDrawDocument::RecentFileSink = [this](const fs::path& path) { AddRecentFile(path.string()); };
  // Saving races asks the name generator for sample names, so it is installed
  // before a configuration can be converted or installed.
  PrepareInstallation(start_.executable);
  {
    // Whatever the start's files hold that cannot be read is listed once, when the load ends.
    LoadReport report;
    LoadConfiguration(earlierStartLost);
    startProblems_ = !report.Empty();
    // Said with the start's other news, in its one message.
    if (std::string text = report.TakeText(); !text.empty()) Notice(text);
  }
  // A first start's settings file goes with its other files.
  gConfigData->WriteSysData();
  OpenShippedCreatures();
  InstallMonsterPicker();
}

void RGVellumar::OpenShippedCreatures() {
  // The creatures shipped beside the rules are there from the start, so that
  // encounters and dungeons work without first asking for a creature file;
  // the file is read when the database is first asked for.
  if (CreatureDatabase.Opened() || CreatureDatabase.Waiting() || !gConfigData->CreatureFilePath.empty()) return;
  const fs::path shipped = ShippedCreatureFile();
  std::error_code ec;
  if (!fs::is_regular_file(shipped, ec)) return;
  const std::string path = platform::ToStoredPath(shipped);
  gConfigData->CreatureFilePath = path;
  // Parsed on its own, so that opening it in the middle of another read
  // leaves the configuration reader's document alone.
  CreatureDatabase.OpenWhenNeeded([shipped, path] {
    // Read as a file opened by hand is: the version read is the database's, so
    // that its save asks before it writes over what another copy saved since.
    platform::KnownFiles read;
    XmlParseResult parsed;
    {
      const platform::DocumentFiles reading(&read);
      parsed = ParseXmlFile(shipped);
    }
    if (!parsed.doc || RGXMLConfig::ClassifyDocument(parsed.doc.get()) != kXmlCreatures) {
      if (gConfigData && gConfigData->CreatureFilePath == path) gConfigData->CreatureFilePath.clear();
      return;
    }
    OpenCreatureDatabase(path, std::move(parsed.doc))->Files() = std::move(read);
    PrepareCreatureDatabase();
  });
}

void RGVellumar::PrepareCreatureDatabase() {
  if (CreatureDatabase && !CreatureDatabase->List()) CreatureDatabase->BuildList();
}

RGVellumar::~RGVellumar() {
  RGXMLCreatures::SetMonsterPicker(nullptr);
  platform::SetOpenFailureSink(nullptr);
  TDrawDocument::RecentFileSink = nullptr;
  delete frame_;
  frame_ = nullptr;
  client_ = nullptr;
  delete gConfigData;
  gConfigData = nullptr;
  // A creature file still waiting to be read belonged to this start.
  if (CreatureDatabase.Waiting()) CreatureDatabase = nullptr;
  // The files a start wrote without waiting for the disk are on it once the program ends.
  SettleStartFiles(platform::ProgramFolder(),
                   {platform::ProgramFolder(), platform::SettingsFolder(), platform::RegistryFile().parent_path()},
                   shippedRulesUnmended_);
  platform::qt::SetApplicationTarget(nullptr);
  platform::InstallUi(nullptr);
  if (gApplication == this) gApplication = nullptr;
}

std::string RGVellumar::ReadConfigFileSetting() const {
  std::string fallback = (platform::ProgramFolder() / "default.vmc").string();
  return platform::GetProfileString(platform::VellumarIniFile(), kConfigSection, kConfigKey, fallback);
}

bool RGVellumar::WriteConfigFileSetting(const std::string& path) const {
  return platform::WriteProfileString(platform::VellumarIniFile(), kConfigSection, kConfigKey, path);
}

bool RGVellumar::InstallShippedConfiguration() {
  const fs::path shipped = platform::ProgramFolder() / "install.xml";
  std::error_code ec;
  if (!fs::is_regular_file(shipped, ec)) return false;
  const std::string installPath = platform::ToStoredPath(shipped);
  // A damaged file is reported and left where it is; the configured rules load instead.
  if (const int kind = gXmlConfig.LoadAndClassify(installPath); kind != kXmlMainConfig) {
    gXmlConfig.TakeDocument();
    if (kind != kXmlDamaged)
      ErrorMessage("The shipped configuration %s is not a Vellumar configuration.", installPath.c_str());
    return false;
  }
  if (!LoadXmlConfig(installPath, true)) return false;
  gConfigData->NameShippedRuleSet();
  ApplyShippedRuleUpdates();
  const std::string target = platform::ToStoredPath(platform::ProgramFolder() / kShippedRulesFile);
  gXmlConfig.SetFileName(target);
  gConfigData->TextConfigPath = target;
  gConfigData->SetConfigName(target);
  gConfigData->SetConfigFolder(target);
  // "install.xml" goes only once its rules are safely in the shipped rules file.
  if (!gXmlConfig.WriteMainConfig(true)) {
    ErrorMessage("The configuration could not be saved to %s. %s", target.c_str(),
                 platform::LastSaveFailureText().c_str());
    return true;
  }
  // Its rules are on disk before it goes: a start does not wait for the files it writes.
  if (platform::FlushFileSystemsOf({platform::ProgramFolder()})) fs::remove(shipped, ec);
  WriteConfigFileSetting(target);
  openDialog_.fileName = target;
  return true;
}

void RGVellumar::LoadConfiguration(bool mendShippedRules) {
  if (InstallShippedConfiguration()) return;
  const LoadReport configured;
  std::string path = ReadConfigFileSetting();
  // Settings that name the shipped text rules (as before the first start
  // converted them, or once a crash took the settings file) load the rules
  // converted from them when there are: those may hold the user's edits.
  const std::string shipped = platform::ToStoredPath(platform::ProgramFolder() / "default.vmc");
  const fs::path converted = platform::ProgramFolder() / kShippedRulesFile;
  std::error_code ec;
  if (platform::SameFile(path, shipped) && fs::is_regular_file(converted, ec)) {
    path = platform::ToStoredPath(converted);
    WriteConfigFileSetting(path);
  }
  gConfigData->TextConfigPath = path;
  gConfigData->SetConfigName(path);
  gConfigData->SetConfigFolder(path);
  gConfigData->ClearChanged();
  gConfigData->FirstRun = false;
  platform::SeedRandomFromClock();
  const int kind = gXmlConfig.LoadAndClassify(path);
  if (kind == kXmlMainConfig && LoadXmlConfig(path, true)) {
    if (platform::FileSetSave::WasCutOff(platform::ResolvePath(path)))
      Notice("The last save of the configuration " + path +
                              " was cut off before it ended: some of its files may be from that save and the rest "
                              "from the one before. Check the rules and save the configuration again.");
    return;
  }
  gXmlConfig.TakeDocument();
  const fs::path mainFile = platform::ResolvePath(path);
  // The shipped text rules (the settings' default) are converted to the 3.5
  // rule set's XML at a first start. A first start cut off before it wrote
  // the rules' main file may have left their other files, which stay.
  if (platform::SameFile(path, shipped)) {
    if (mendShippedRules) {
      LoadReport::NoteUnread(converted.string(), "the file is missing");
      MendShippedRules(platform::ToStoredPath(converted), {converted.string()});
      return;
    }
    ConvertShippedRules();
    gConfigData->ClearChanged();
    return;
  }
  // The shipped rules' own main file, left without a document by a power loss
  // (or missing after a start that did not end as it should), is made again;
  // the files it names stay as they are.
  const bool mainThere = fs::exists(mainFile, ec);
  if (IsShippedRulesFile(path) && (mainThere ? kind == kXmlNotOfFamily : mendShippedRules)) {
    const std::optional<std::string> bytes = ReadRegularFile(mainFile);
    LoadReport::NoteUnread(mainFile.string(), !mainThere                ? "the file is missing"
                                              : !bytes                  ? "the file could not be read"
                                              : bytes->empty()          ? "the file is empty (0 bytes)"
                                                                        : "it is not a Vellumar configuration");
    MendShippedRules(path, {mainFile.string()});
    return;
  }
  // No save of the user's came after the start that left them damaged: a save
  // of the rules would have put that start's files on disk whole.
  if (mendShippedRules && configured.Damaged() && IsShippedRulesFile(path)) {
    MendShippedRules(path, RefusedFiles(configured.Problems()));
    return;
  }
  // The user's configuration, when it cannot be loaded, stays as it is and stays
  // the configured one: this start works on the shipped rules from memory.
  if (configured.Damaged()) {
    LoadReport::NoteOutcome("The configuration " + path + " was not loaded: until it is mended, Vellumar starts "
                            "with its shipped rules.");
    StandInForConfiguration(path, {});
    return;
  }
  if (kind == kXmlMainConfig) {
    StandInForConfiguration(path, "holds no classes, races or skills");
    return;
  }
  if (!mainThere) {
    StandInForConfiguration(path, "could not be found");
    return;
  }
  // An old text configuration is converted to XML, which is the configuration
  // from then on. A file that fails to load (the reader says why) is never written over.
  if (kind == kXmlOldTextConfig && gConfigData->ReadTextConfig(path, true)) {
    MergeShippedGeneratorTables();
    const std::string xmlPath = SaveConvertedConfig();
    if (!xmlPath.empty()) openDialog_.fileName = xmlPath;
    gConfigData->ClearChanged();
    return;
  }
  StandInForConfiguration(path, kind == kXmlOldTextConfig ? "could not be read"
                                                           : "is not a Vellumar configuration");
}

void RGVellumar::StandInForConfiguration(const std::string& path, const std::string& why) {
  if (!why.empty())
    Notice("The configuration " + path + " " + why +
           ". Vellumar starts with its shipped rules, which it keeps in memory only: nothing is saved over your "
           "configuration, and the settings keep naming it, so that the next start loads it again. To work on "
           "other rules, open them with File > Config > Open.");
  ConvertShippedRules(false);
  standInFor_ = path;
  gConfigData->ClearChanged();
}

std::string RGVellumar::ConfigurationCaption() const {
  if (!standInFor_.empty()) return "Shipped rules in memory (" + standInFor_ + " was not loaded)";
  return gConfigData ? gConfigData->TextConfigPath : std::string();
}

void RGVellumar::RegisterCommands() {
  auto& r = Responses();
  r.OnCommand(CM_ABOUT, [this] { CmAbout(); });
  r.OnCommand(CM_EXIT, [this] { CmExit(); });
  r.OnCommand(CM_FILECLOSE, [this] {
    if (client_) client_->CmFileClose();
  });
  r.OnCommand(CM_HELPCONTENTS, [] { ShowHelpTopic(600); });
  r.OnCommand(CM_HELPINDEX, [] { ShowHelpTopic(601); });
  r.OnCommand(CM_HELPUSING, [] { ShowHelpTopic(4); });
  r.OnCommand(CM_UPDATES, [] { CmUpdates(); });
  for (int id : std::initializer_list<int>{CM_HOMEPAGE, 38002, 38003, 38004, 38005, 38006, 38007, 38008, CM_EXPANSIONS, CM_TUTORIALS})
    r.OnCommand(id, [id] { OpenWebLink(id); });
  RegisterConfigCommands();
  RegisterCreatureCommands();
  for (int i = 0; i < TRecentFiles::kMaxEntries; ++i)
    r.OnCommand(CM_RECENTFILE + i, [this, i] { EvMruFile(CM_RECENTFILE + i); });
}

void RGVellumar::InitMainWindow() {
  client_ = new RGMDIClient(*this);
  InstallIntercomRelay(*client_);
  frame_ = new TBmpMenuDecoratedMDIFrame(QStringLiteral("Vellumar"), client_);
  frame_->setWindowIcon(ProgramIcon(IDI_PROGRAM, {16, 32, 48, 64, 128}));
  frame_->SetMenu();
  frame_->SetupToolBar(ToolBarLayout(), CM_CONTEXTHELP);
  docManager_ = std::make_unique<RGDocManager>(*this);
  // The floor of rooms drawn in background-draw mode, shown once a map is edited.
  floorList_ = new QComboBox(frame_->ToolBar());
  floorList_->setObjectName(QStringLiteral("FloorList"));
  floorList_->setToolTip(QStringLiteral("Dungeon Floor"));
  floorList_->setFocusPolicy(Qt::NoFocus);
  floorListAction_ = frame_->ToolBar()->addWidget(floorList_);
  floorListAction_->setVisible(false);
  frame_->SetRecentFiles(recentFiles_->Entries());
  gCustomColors.fill(0x00FFFFFF);
  SetMainCaption(ConfigurationCaption());
  dialogFolder_ = platform::ProgramFolder();
  openDialog_.folder = dialogFolder_.string();
  if (startProblems_)
    StatusMessage("Vellumar loaded, but some files could not be read whole");
  else if (!standInFor_.empty())
    StatusMessage("Vellumar loaded its shipped rules: the configuration %s was not loaded", standInFor_.c_str());
  else
    StatusMessage("Vellumar successfully loaded");
}

void RGVellumar::Notice(const std::string& text) {
  if (frame_)
    platform::Ui().MessageBox(text, "Vellumar", platform::MB_OK | platform::MB_ICONINFORMATION);
  else
    startNotices_.push_back(text);
}

void RGVellumar::InitInstance() {
  InitMainWindow();
  // What the start has to say goes in one message.
  std::string earlier =
      earlierFiles_.copied ? EarlierFilesMessage(start_.executable.parent_path(), earlierFiles_) : std::string();
  for (const std::string& notice : startNotices_) earlier += (earlier.empty() ? "" : "\n\n") + notice;
  startNotices_.clear();
  if (start_.hidden) {
    // A program started for automation asks nothing: the caller would wait for a click.
    if (!earlier.empty()) std::fprintf(stderr, "%s\n", earlier.c_str());
    if (earlierFiles_.copied) EarlierFilesTold();
    SeededFilesTold(*seededFiles_);
    return;
  }
  // Without a window manager nothing makes a maximised window as large as the
  // screen: the frame is given the screen's free area before it is shown.
  if (QScreen* screen = frame_->screen() ? frame_->screen() : QGuiApplication::primaryScreen())
    frame_->setGeometry(screen->availableGeometry());
  frame_->showMaximized();
  if (!earlier.empty()) platform::Ui().MessageBox(earlier, "Vellumar", platform::MB_OK | platform::MB_ICONINFORMATION);
  if (earlierFiles_.copied) EarlierFilesTold();
  SeededFilesTold(*seededFiles_);
}

void RGVellumar::StatusMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatToStringV(format, args);
  va_end(args);
  if (text.size() > 1024) text.resize(1024);
  if (frame_) frame_->statusBar()->showMessage(QString::fromStdString(text));
}

void RGVellumar::SetMainCaption(const std::string& text) {
  if (text.empty() || !frame_) return;
  frame_->setWindowTitle(QString::fromStdString("Vellumar - " + text));
}

void RGVellumar::RepaintMainWindow() {
  if (!frame_) return;
  frame_->update();
  if (client_) client_->viewport()->update();
}

void RGVellumar::FillFloorList() {
  if (!floorList_) return;
  const QSignalBlocker quiet(floorList_);
  // Set on first filling: the list stays hidden, and costs nothing, until a map is edited.
  floorList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  floorList_->clear();
  for (const std::string& text : FloorTexts()) floorList_->addItem(QString::fromStdString(text));
  if (floorListAction_) floorListAction_->setVisible(true);
}

void RGVellumar::SelectFloor(int position) {
  if (floorList_ && position >= 0 && position < floorList_->count()) floorList_->setCurrentIndex(position);
}

int RGVellumar::FloorListPosition() const { return floorList_ ? floorList_->currentIndex() : -1; }

TDrawDocument* RGVellumar::CreateMapDocument(const std::string* path, std::string* refusal) {
  if (!docManager_) {
    if (refusal) *refusal = "No map can be made now.";
    return nullptr;
  }
  QPointer<QWidget> focus = QApplication::focusWidget();
  TDrawDocument* doc = docManager_->CreateMapDocument(path, refusal);
  if (focus) focus->setFocus();
  return doc;
}

bool RGVellumar::TransformXml(const std::string& xmlPath, const std::string& stylesheetPath,
                              const std::string& outputPath) {
  return TransformXmlFile(xmlPath, stylesheetPath, outputPath);
}

QPrinter& RGVellumar::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void RGVellumar::AddRecentFile(const std::string& path) {
  recentFiles_->SaveMenuChoice(path);
  if (frame_) frame_->SetRecentFiles(recentFiles_->Entries());
}

void RGVellumar::EvDropFiles(const std::vector<std::string>& paths) {
  if (!client_) return;
  for (const std::string& path : paths) client_->OpenFile(path);
}

int RGVellumar::EvMruFile(int commandId) {
  std::string path = recentFiles_->GetMenuText(commandId);
  if (client_ && !path.empty()) client_->OpenFile(path);
  return 0;
}

void RGVellumar::CmExit() {
  if (!frame_) return;
  // A question still open answers Cancel first: its window is asked about once
  // the change it was part of has been called off.
  if (platform::qt::PutOffWhileModal(*frame_, [this] { CmExit(); })) return;
  if (!frame_->Client().CanClose()) {
    // The user who cancelled knows why the program stays open.
    if (!frame_->Client().CloseCancelled())
      platform::Ui().MessageBox("You can't close this now!", "Vellumar", platform::MB_OK);
    return;
  }
  frame_->SetCloseApproved(true);
  frame_->close();
}

void RGVellumar::EndWithoutQuestions() {
  endAsked_ = true;
  if (platform::qt::PutOffWhileModal(*QCoreApplication::instance(), [this] { EndWithoutQuestions(); })) return;
  // The settings go as at Quit; the program's end then settles the start's files.
  if (gConfigData) gConfigData->WriteSysData();
  QCoreApplication::exit(0);
}

void RGVellumar::CmAbout() {
  TPracticeAboutDlg about(frame_, &ProgramVersionResource());
  platform::qt::RunModal(about);
}
