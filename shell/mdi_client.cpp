/*
 * Runs the MDI area that holds every document window and answers the document, window and print
 * commands. Commands reach the active child through RouteClient, and broadcast messages go to
 * every child. OpenFile picks a window by the file itself: a map by its extension, XML by the kind
 * gXmlConfig gives it, then RTF bytes, then the number-led first line of the older text formats.
 * WindowOnFile and ListHeldFiles share one view of which file each window or map document saves.
 * CanClose asks about the configuration first, then the creature file, then each child.
 */
#include "shell/mdi_client.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <cctype>
#include <filesystem>
#include <utility>

#include "character/character.h"
#include "chargen/ui/chargen_settings_window.h"
#include "charwindow/character_window.h"
#include "campaign/campaign_editor.h"
#include "campaign/campaign_kept_files.h"
#include "campaign/ui/campaign_window.h"
#include "controls/rich_display.h"
#include "dungeons/map_document.h"
#include "dungeons/ui/map_child.h"
#include "platform/case_fold.h"
#include "platform/document_save_as.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "platform/rtf_document.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/program_folders.h"
#include "rules/text_utils.h"
#include "shell/companion_documents.h"
#include "shell/doc_manager.h"
#include "shell/main_frame.h"
#include "shell/print_window.h"
#include "shell/program_icons.h"
#include "shell/rich_text_window.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"
#include "xmldata/creature_database.h"
#include "xmldata/load_report.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

using namespace platform::qt;
using namespace resources;

// Descriptions and patterns alternate between bars. The constructor puts this filter on the shared
// open dialog, and CmOpenRtf puts it back after using its own RTF filter.
const char* const kOpenFileFilter =
    "Extensible Markup Language (*.XML)|*.XML|All Vellumar Files (*.*)|*.XML;*.CH5;*.VMC;*.CFG;*.CMP;*.MPD|"
    "Character Files (v1.03) (*.CH5)|*.CH5|Map Files (v1.00) (*.MPD)|*.MPD|Campaign Files (v1.00) (*.CMP)|*.CMP||"
    "All Files (*.*)|*.*";

namespace {

constexpr int CM_DUMPSTRINGS = 27650;
constexpr const char* kRtfFilter = "Rich Text Files (*.RTF)|*.RTF";

}  // namespace

// Reads the whole file, skips leading white space, an optional sign and digits, and keeps up to 99
// characters of the rest of that line. The results are: -1 for a null path; 2 when that rest is
// under two characters, which also covers unreadable files and lines that do not start with a
// number; 1 when it names "Terrain Map"; 3 for "Campaign File"; otherwise 0. For example, "  5
// Terrain Map" followed by CR LF keeps " Terrain Map" plus the CR, and so gives 1.
int SniffTextFileKind(const char* path) {
  if (!path) return -1;
  std::string line;
  if (auto bytes = platform::ReadFileBytes(path)) {
    std::string_view text(*bytes);
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // Without a number at its start the line is not read at all.
    if (i > digits) {
      std::size_t end = text.find('\n', i);
      // The newline itself is left out but a carriage return before it is kept; the 99-character
      // cap also applies when no newline follows.
      line = std::string(text.substr(i, std::min<std::size_t>(end == std::string_view::npos ? text.size() - i : end - i, 99)));
    }
  }
  if (line.size() < 2) return 2;
  if (line.find("Terrain Map") != std::string::npos) return 1;
  if (line.find("Campaign File") != std::string::npos) return 3;
  return 0;
}

RGMDIClient::RGMDIClient(RGVellumar& app, QWidget* parent)
    : QMdiArea(parent),
      app_(app),
      heldFiles_([this](std::vector<platform::HeldFile>& files) { ListHeldFiles(files); }) {
  setObjectName(QStringLiteral("RGMDIClient"));
  setBackground(QColor(128, 128, 128));
  auto& r = Responses();
  // These four messages fan out to every child and always answer 0.
  for (unsigned m : {RGM_REFRESHDUNGEONS, RGM_REFRESH, RGM_CHARACTERSAVED, RGM_SELECTNODE})
    r.OnMessage(m, [this, m](WPARAM w, LPARAM l) {
      Broadcast(m, w, l);
      return LRESULT{0};
    });
  // Character requests go only to the active child and return its answer.
  r.OnMessage(RGM_CHARACTERREQUEST, [this](WPARAM w, LPARAM l) { return SendToActive(RGM_CHARACTERREQUEST, w, l); });
  r.OnCommand(CM_FILECLOSE, [this] { CmFileClose(); });
  // Close enables only with an active child; the four arrangement commands below enable when there
  // is any child at all.
  r.OnEnable(CM_FILECLOSE, [this](CommandEnabler& ce) { ce.Enable(activeSubWindow() != nullptr); });
  r.OnCommand(CM_CASCADECHILDREN, [this] { cascadeSubWindows(); });
  r.OnCommand(CM_TILECHILDREN, [this] { tileSubWindows(); });
  // Calls showMinimized again on each minimized child; windows in other states are not touched.
  r.OnCommand(CM_ARRANGEICONS, [this] {
    for (QMdiSubWindow* sub : subWindowList())
      if (sub->isMinimized()) sub->showMinimized();
  });
  r.OnCommand(CM_CLOSECHILDREN, [this] { CmCloseChildren(); });
  auto anyChild = [this](CommandEnabler& ce) { ce.Enable(!subWindowList().isEmpty()); };
  for (int id : {CM_CASCADECHILDREN, CM_TILECHILDREN, CM_ARRANGEICONS, CM_CLOSECHILDREN}) r.OnEnable(id, anyChild);
  RegisterDocumentCommands();
  RegisterCampaignCommands();
  RegisterChargenCommands();
  // Dropped files go to the frame, which opens each in turn.
  setAcceptDrops(false);
  // The open dialog starts with the full filter and XML as its default extension; CmFileOpen,
  // CmOpenRtf and OpenFile read and write this shared data.
  app_.OpenDialogData().filter = kOpenFileFilter;
  app_.OpenDialogData().defaultExt = "XML";
}

void RGMDIClient::RegisterDocumentCommands() {
  auto& r = Responses();
  r.OnCommand(CM_NEWCHARACTER, [this] { CmNewCharacter(); });
  r.OnEnable(CM_NEWCHARACTER, [](CommandEnabler& ce) { ce.Enable(true); });
  r.OnCommand(CM_FILEOPEN, [this] { CmFileOpen(); });
  r.OnCommand(CM_NEWMAP, [this] {
    if (app_.DocManager()) app_.DocManager()->CreateMapDocument(nullptr);
  });
  r.OnCommand(CM_OPENRTF, [this] { CmOpenRtf(); });
  r.OnCommand(CM_NEWRTF, [this] { CmNewRtf(); });
  r.OnCommand(CM_FILEPRINT, [this] { CmFilePrint(); });
  r.OnCommand(CM_FILEPRINTSETUP, [this] { CmFilePrintSetup(); });
  r.OnCommand(CM_FILEPRINTPREVIEW, [this] { CmFilePrintPreview(); });
  // Printing, print setup and preview enable only with an active child and a valid printer.
  auto cePrint = [this](CommandEnabler& ce) {
    if (!activeSubWindow()) {
      ce.Enable(false);
      return;
    }
    ce.Enable(app_.Printer().isValid());
  };
  for (int id : {CM_FILEPRINT, CM_FILEPRINTSETUP, CM_FILEPRINTPREVIEW}) r.OnEnable(id, cePrint);
  r.OnCommand(CM_FONTCOLOR, [this] { CmFontColor(); });
  r.OnCommand(CM_INPUTCOLOR, [this] { CmInputColor(); });
  r.OnCommand(CM_SORTCAMPAIGNITEMS, [this] { CmSortCampaignItems(); });
  // Nothing happens without configuration data. Otherwise the item is checked when
  // AlphabeticalSort is 1, and WriteSysData runs each time the enabler does.
  r.OnEnable(CM_SORTCAMPAIGNITEMS, [](CommandEnabler& ce) {
    if (!gConfigData) return;
    ce.SetCheck(gConfigData->AlphabeticalSort == 1);
    gConfigData->WriteSysData();
  });
  r.OnCommand(CM_AUTOIMPORTUPDATES, [this] { CmAutoImportUpdates(); });
  r.OnEnable(CM_AUTOIMPORTUPDATES, [](CommandEnabler& ce) { ce.SetCheck(gConfigData && gConfigData->AutoImport); });
  r.OnCommand(CM_DUMPSTRINGS, [this] { CmDumpStrings(); });
}

// Sends to each sub-window's content widget in list order and ignores every answer.
void RGMDIClient::Broadcast(unsigned message, WPARAM wParam, LPARAM lParam) {
  for (QMdiSubWindow* sub : subWindowList()) SendMessage(sub->widget(), message, wParam, lParam);
}

CommandTarget* RGMDIClient::RouteClient() {
  QMdiSubWindow* active = activeSubWindow();
  // A child whose widget is not a CommandTarget, or no active child at all, ends the route here
  // with null.
  return active ? dynamic_cast<CommandTarget*>(active->widget()) : nullptr;
}

LRESULT RGMDIClient::SendToActive(unsigned message, WPARAM wParam, LPARAM lParam) {
  QMdiSubWindow* active = activeSubWindow();
  // Without an active child the message is not sent and 0 is the answer.
  return active ? SendMessage(active->widget(), message, wParam, lParam) : 0;
}

QMdiSubWindow* RGMDIClient::OpenChild(QWidget* window, int iconId) {
  // The state is read before the new sub-window is added, so a new child opens maximised exactly
  // when the one active before it was maximised.
  bool maximised = activeSubWindow() && activeSubWindow()->isMaximized();
  QMdiSubWindow* sub = addSubWindow(window);
  // Closing a child then deletes its sub-window and the window inside it.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(QIcon(QPixmap::fromImage(DrawProgramIcon(iconId, 32))));
  // The sub-window's own close key would take Ctrl+W from the character wizard.
  for (QAction* action : sub->systemMenu() ? sub->systemMenu()->actions() : QList<QAction*>{})
    action->setShortcut({});
  if (maximised) sub->showMaximized();
  else sub->show();
  // Activating and focusing the new child makes it the target of the next routed command.
  setActiveSubWindow(sub);
  window->setFocus();
  return sub;
}

// An empty argument means the file the open dialog just chose; a given path is stored in the
// dialog data first. The order matters: a file already open is only shown, maps go by extension
// before any XML parsing, XML kinds are handled through gXmlConfig, and only then are the raw
// bytes tried as RTF and as the older text formats.
void RGMDIClient::OpenFile(const std::string& pathIn) {
  auto& dialog = app_.OpenDialogData();
  if (!pathIn.empty()) dialog.fileName = pathIn;
  const std::string path = dialog.fileName;
  if (path.empty()) return;
  // Two windows on one file would overwrite each other's changes.
  if (ShowWindowOnFile(path)) return;
  // What the file (and what it includes) holds that cannot be read is listed once it is open.
  const LoadReport report;
  EditCharGenSettings(this, false);
  // A map is known by its extension: its first line is its own title.
  if (IsMapFile(path)) {
    OpenMapFile(path);
    return;
  }
  switch (gXmlConfig.LoadAndClassify(path)) {
    case kXmlDamaged: return;  // reported with its line; never opened as what could be saved of it
    case kXmlOldTextConfig: OpenTextConfiguration(path); return;
    case kXmlMainConfig: {
      // Go comes before the load, and Done runs only after both succeed; only then do the stored
      // setting and the caption name the new file.
      RGVellumar::RulesChange change(app_, RGVellumar::RulesChangeKind::Replace);
      if (!change.Go() || !app_.LoadXmlConfig(path, true)) return;
      change.Done();
      app_.WriteConfigFileSetting(path);
      app_.SetMainCaption(path);
      return;
    }
    case kXmlConfig: {
      RGVellumar::RulesChange change(app_, RGVellumar::RulesChangeKind::Merge);
      // A merged configuration changes neither the stored setting nor the caption.
      if (change.Go() && app_.LoadXmlConfig(path, false)) change.Done();
      return;
    }
    case kXmlEncounters: OpenEncounterTablesFile(app_, path, false); return;
    case kXmlSpells: OpenSpellsFile(app_, path, false); return;
    case kXmlCharacter:
      gXmlConfig.TakeDocument();
      OpenCharacterFile(path);
      return;
    case kXmlCampaign: OpenCampaignFile(path); return;
    case kXmlCommunity: OpenCommunityFile(app_, path); return;
    case kXmlCreatures: OpenCreatureFile(app_, path, true); return;
    default: break;
  }
  gXmlConfig.TakeDocument();
  platform::FileReadError readError = platform::FileReadError::None;
  // Reading the file here gives a reason when it cannot be read, and that reason is shown before
  // any other test.
  const auto bytes = platform::ReadFileBytes(path, &readError);
  if (!bytes) {
    platform::Ui().MessageBox(platform::FileReadErrorText(readError, path), "Open File",
                              platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  if (platform::LooksLikeRtf(*bytes)) {
    OpenRtfFile(path);
    return;
  }
  // 1 opens a map, 3 an older campaign and 0 a character; 2 and -1 fall through to the refusal.
  switch (SniffTextFileKind(path.c_str())) {
    case 1: OpenMapFile(path); return;
    case 3: OpenOldCampaignFile(path); return;
    case 0: OpenCharacterFile(path); return;
    default:
      // Only files that open as configurations are read as configurations: any
      // other file would empty the rules before the reader found it flawed.
      app_.StatusMessage("Not a file Vellumar can open: %s", path.c_str());
      platform::Ui().MessageBox("The file " + path + " is not a file Vellumar can open.", "Open File",
                                platform::MB_OK | platform::MB_ICONWARNING);
      return;
  }
}

// Offers to open an exported file; a No answer, or no application or client, leaves it unopened.
void OfferExportedRtfFile(const std::string& path) {
  const std::string question = "File " + path + " exported.\r\nWould you like to view/edit this file now?";
  if (platform::Ui().MessageBox(question, "Export Complete", platform::MB_YESNO) != platform::IDYES) return;
  RGVellumar* app = GetVellumarApp();
  if (app && app->Client()) app->Client()->OpenRtfFile(path);
}

QMdiSubWindow* RGMDIClient::WindowOnFile(const std::string& path) const {
  // An empty path never matches, so untitled documents are never found here.
  if (path.empty()) return nullptr;
  for (QMdiSubWindow* sub : subWindowList()) {
    // Only titled characters, and campaigns in mode 0 that are not new, count as being on a file;
    // other windows are skipped.
    if (auto* shown = dynamic_cast<RGCharacterMDIChild*>(sub->widget())) {
      if (!shown->Untitled() && platform::SameFile(shown->FileName(), path)) return sub;
    } else if (auto* campaign = dynamic_cast<TCampaignMDIChild*>(sub->widget())) {
      const RGCampaignEditor& editor = campaign->Editor();
      if (editor.Mode == 0 && !editor.NewCampaign && platform::SameFile(editor.FileName, path)) return sub;
    }
  }
  if (RGDocManager* maps = app_.DocManager())
    for (int i = 0; i < maps->DocumentCount(); ++i) {
      TDrawDocument* doc = maps->DocumentAt(i);
      // Map paths go through ToStoredPath before the comparison, the same form ListHeldFiles
      // records.
      if (!doc || !platform::SameFile(platform::ToStoredPath(doc->GetDocPath()), path)) continue;
      // A map counts only when its view's parent is a sub-window; otherwise the search goes on to
      // the next document.
      if (QWidget* view = maps->WindowOf(*doc))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) return sub;
    }
  return nullptr;
}

bool RGMDIClient::ShowWindowOnFile(const std::string& path) {
  QMdiSubWindow* sub = WindowOnFile(path);
  if (!sub) return false;
  // A minimised window is restored before it is activated; callers stop opening the file when this
  // returns true.
  if (sub->isMinimized()) sub->showNormal();
  setActiveSubWindow(sub);
  app_.StatusMessage("%s", platform::AlreadyOpenText(path).c_str());
  return true;
}

namespace {

// What an open campaign keeps beside its file is held apart from the campaign
// itself, whose Save As may not write over it either.
const void* CampaignKeptFilesHolder() {
  // Only the address matters: it is one pointer, shared by every campaign's kept files, that
  // differs from any window or document.
  static const char holder = 0;
  return &holder;
}

}  // namespace

// Appends and never clears. Each entry pairs a path with the object that saves it: the character
// window, the campaign editor, the rich edit control or the map document.
void RGMDIClient::ListHeldFiles(std::vector<platform::HeldFile>& files) const {
  // A window's file is known by the document the window saves: the same one asks
  // when that document is saved under another name.
  for (QMdiSubWindow* sub : subWindowList()) {
    if (auto* shown = dynamic_cast<RGCharacterMDIChild*>(sub->widget())) {
      if (!shown->Untitled()) files.push_back({shown->FileName(), shown});
    } else if (auto* campaign = dynamic_cast<TCampaignMDIChild*>(sub->widget())) {
      const RGCampaignEditor& editor = campaign->Editor();
      if (editor.Mode == 0 && !editor.NewCampaign) files.push_back({editor.FileName, &editor});
      // Its maps, weather report and communities are no document's to write over, its own Save As's neither.
      if (editor.Mode == 0 && !editor.NewCampaign && editor.EditedCampaign)
        ListCampaignKeptFiles(*editor.EditedCampaign, CampaignKeptFilesHolder(), files);
    } else if (auto* rich = dynamic_cast<TRichEdFrame*>(sub->widget()); rich && rich->RichEdit()) {
      if (!rich->RichEdit()->FileName().empty()) files.push_back({rich->RichEdit()->FileName(), rich->RichEdit()});
    }
  }
  if (RGDocManager* maps = app_.DocManager())
    for (int i = 0; i < maps->DocumentCount(); ++i)
      if (TDrawDocument* doc = maps->DocumentAt(i); doc && !doc->GetDocPath().empty())
        files.push_back({platform::ToStoredPath(doc->GetDocPath()), doc});
}

// True for a .mpd name, in any case, whose first 64 bytes do not start with '<' after an optional
// UTF-8 byte order mark and white space. An unreadable or blank file counts as a map and is left
// to the map reader; a .mpd file starting with "<?xml" does not count.
bool IsMapFile(const std::string& path) {
  if (!platform::EqualsNoCase(std::filesystem::path(path).extension().string(), ".mpd")) return false;
  // Older versions saved characters and campaigns as any type the dialog
  // offered: a document of the XML family named so opens as what it is.
  const std::string start = platform::ReadFilePrefix(platform::ResolvePath(path), 64).value_or(std::string());
  std::size_t i = start.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (i < start.size() && std::isspace(static_cast<unsigned char>(start[i]))) ++i;
  return i >= start.size() || start[i] != '<';
}

void RGMDIClient::OpenMapFile(const std::string& path) {
  if (!app_.DocManager()) return;
  // The status line reports only a map that CreateMapDocument opened.
  if (app_.DocManager()->CreateMapDocument(&path)) app_.StatusMessage("Loaded map %s", path.c_str());
}

void RGMDIClient::OpenTextConfiguration(const std::string& path) {
  platform::FileReadError readError = platform::FileReadError::None;
  // An unreadable file gets the read error before any import or replacement is tried.
  if (!platform::ReadFileBytes(path, &readError)) {
    platform::Ui().MessageBox(platform::FileReadErrorText(readError, path), "Open File",
                              platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  // A file meant for merging is imported into the loaded configuration.
  if (TConfigData::IsImportTextConfig(path)) {
    if (!app_.ImportTextConfig(path)) return;
    app_.StatusMessage("Opened file %s", path.c_str());
    return;
  }
  RGVellumar::RulesChange change(app_, RGVellumar::RulesChangeKind::Replace);
  // A flawed file is reported by the reader and leaves the loaded rules in place;
  // nothing is then converted or recorded.
  if (!change.Go() || !gConfigData->ReadTextConfig(path, true)) return;
  change.Done();
  // The name and folder are recorded only after Done, both from the same path.
  gConfigData->SetConfigName(path);
  gConfigData->SetConfigFolder(path);
  platform::Ui().MessageBox("Configuration File Loaded Successfully.", "Vellumar", platform::MB_OK);
  app_.SetMainCaption(path);
  app_.WriteConfigFileSetting(path);
  // From then on the XML written beside it is the configuration.
  app_.SaveConvertedConfig();
}

RGCharacterMDIChild* RGMDIClient::OpenCharacterWindow(RGCharacterMDIChild* window) {
  // Read before OpenChild activates the new child. When the previous child was maximised, the new
  // one follows it and its saved size and state are ignored.
  const bool followMaximised = activeSubWindow() && activeSubWindow()->isMaximized();
  QMdiSubWindow* sub = OpenChild(window, 1002);
  if (!followMaximised) {
    sub->resize(window->SavedFrameSize());
    // Saved state 2 reopens maximised and 0 minimised; any other value keeps the saved size, shown
    // normally.
    if (window->SavedState() == 2) sub->showMaximized();
    if (window->SavedState() == 0) sub->showMinimized();
  }
  window->TrackPlacement(*sub);
  return window;
}

RGCharacterMDIChild* RGMDIClient::OpenCharacterFile(const std::string& path) {
  // The dialog's file name is set even when the file is then refused.
  app_.OpenDialogData().fileName = path;
  auto* loaded = new RGCharacterMDIChild(nullptr, "", path, nullptr);
  // A file refused as damaged (said already) opens no window that could save over it.
  if (loaded->Refused()) {
    delete loaded;
    return nullptr;
  }
  auto* window = OpenCharacterWindow(loaded);
  // Only a file that actually opened is added to the recent files.
  app_.AddRecentFile(path);
  return window;
}

RGCharacterMDIChild* RGMDIClient::OpenCharacter(std::unique_ptr<character> who, const std::string& path) {
  // A file already shown returns that window, now active; an empty path never matches, so a new
  // character always gets a window.
  if (ShowWindowOnFile(path)) return dynamic_cast<RGCharacterMDIChild*>(activeSubWindow()->widget());
  const std::string title = who ? who->Name : std::string();
  if (!path.empty()) app_.OpenDialogData().fileName = path;
  return OpenCharacterWindow(new RGCharacterMDIChild(nullptr, title, path, std::move(who)));
}

RGCharacterMDIChild* RGMDIClient::CmNewCharacter() {
  EditCharGenSettings(this, false);
  // The count only grows, so titles run "New Character 1", "New Character 2" and so on.
  ++newCharacterCount_;
  return OpenCharacterWindow(
      new RGCharacterMDIChild(nullptr, "New Character " + std::to_string(newCharacterCount_), "", nullptr));
}

TRichEdFrame* RGMDIClient::OpenRtfFile(const std::string& path) {
  // Both the display and its frame take the path, and OpenChild shows the frame as a new child.
  auto* display = new RGRichDisplay(nullptr, 100, "", 0, 0, 0, 0, path);
  auto* frame = new TRichEdFrame(this, path, display);
  OpenChild(frame, 1001);
  return frame;
}

void RGMDIClient::CmNewRtf() {
  auto* display = new RGRichDisplay(nullptr, 100, "", 0, 0, 0, 0);
  OpenChild(new TRichEdFrame(this, "New Rich Text File", display), 1001);
}

void RGMDIClient::CmFileOpen() {
  auto& dialog = app_.OpenDialogData();
  // The file name is cleared so the dialog opens with no file preselected.
  dialog.fileName.clear();
  // The first Open starts among the characters, the files a player opens most.
  if (!std::exchange(fileOpenShown_, true)) dialog.folder = GetCharactersFolder();
  if (platform::Ui().OpenFileDialog(dialog)) OpenFile();
}

void RGMDIClient::CmOpenRtf() {
  auto& shared = app_.OpenDialogData();
  shared.fileName.clear();
  // A copy carries the RTF filter. A cancelled dialog therefore leaves the shared data as it was,
  // apart from the cleared file name. After a choice, the shared data takes the copy's folder and
  // name with the general filter back.
  platform::FileDialogData local = shared;
  local.filter = kRtfFilter;
  local.defaultExt = "rtf";
  local.fileName = "*.rtf";
  if (!platform::Ui().OpenFileDialog(local)) return;
  OpenRtfFile(local.fileName);
  local.filter = kOpenFileFilter;
  local.defaultExt = "XML";
  shared = local;
}

void RGMDIClient::CmCloseChildren() {
  // A window that stays open (Cancel in its question) stops Close All: the
  // user meant to go on working, not to be asked about every other window.
  for (QMdiSubWindow* sub : subWindowList())
    if (!sub->close()) return;
}

void RGMDIClient::CmFileClose() {
  if (QMdiSubWindow* active = activeSubWindow()) active->close();
}

void RGMDIClient::CmFilePrint() {
  QMdiSubWindow* active = activeSubWindow();
  QPrinter& printer = app_.Printer();
  if (!active || !active->widget()) return;
  std::string title = active->windowTitle().toStdString();
  // The title is cut to 260 characters before it names the printout and the dialog.
  if (title.size() > 260) title.resize(260);
  // The printout is built before the dialog; BeginPrinting and EndPrinting bracket only the
  // printing itself, after the user has agreed.
  TApxPrintout printout(printer, title, active->widget(), true);
  platform::PrintDialogData data;
  data.minPage = 0;
  data.maxPage = 1;
  if (!RunPrintDialog(printer, data, title)) return;
  app_.BeginPrinting();
  printout.Print();
  app_.EndPrinting();
}

void RGMDIClient::CmFilePrintSetup() {
  app_.Printer();
  platform::PrintDialogData data;
  platform::Ui().PrintSetupDialog(data);
}

void RGMDIClient::CmFilePrintPreview() {
  QMdiSubWindow* active = activeSubWindow();
  TBmpMenuDecoratedMDIFrame* main = app_.MainWindow();
  if (!active || !active->widget() || !main) return;
  QPrinter& printer = app_.Printer();
  app_.BeginPrinting();
  // The preview can print through CmFilePrint, which shows the print dialog again.
  PreviewInPlaceOfMain(main, printer, active->widget(), [this] { CmFilePrint(); });
  app_.EndPrinting();
}

void RGMDIClient::ChooseDisplayColor(std::uint32_t& color) {
  // The choice is made on a copy, so Cancel leaves the colour unchanged.
  std::uint32_t chosen = color;
  if (platform::Ui().ChooseColor(chosen, gCustomColors)) color = chosen;
  // Also after Cancel the windows are drawn again and the configuration counts as changed.
  viewport()->update();
  Broadcast(RGM_REFRESH, 0, 0);
  gConfigData->MarkChanged("display colours");
}

void RGMDIClient::CmFontColor() {
  if (gConfigData) ChooseDisplayColor(gConfigData->Color1);
}

void RGMDIClient::CmInputColor() {
  if (gConfigData) ChooseDisplayColor(gConfigData->Color2);
}

void RGMDIClient::CmSortCampaignItems() {
  // 1 becomes 0 and any other value becomes 1, so 2 also turns into 1.
  if (gConfigData) gConfigData->AlphabeticalSort = gConfigData->AlphabeticalSort == 1 ? 0 : 1;
}

void RGMDIClient::CmAutoImportUpdates() {
  if (gConfigData) gConfigData->AutoImport = !gConfigData->AutoImport;
}

void RGMDIClient::CmDumpStrings() {
  std::string text;
  // Joins the ordinal texts for 0 to 39 into one string and shows them in a single message.
  for (int n = 0; n <= 39; ++n) text += FormatOrdinal(n);
  ErrorMessage("%s", text.c_str());
}

bool RGMDIClient::CanClose() {
  // Reset on every call so the flag speaks only of this attempt. Cancel in either offer, or a
  // child that refuses, sets it; a failed configuration save does not.
  closeCancelled_ = false;
  if (gConfigData && gConfigData->Changed) {
    const RGVellumar::ConfigSaveOffer answer = app_.OfferConfigSave();
    if (answer == RGVellumar::ConfigSaveOffer::Cancelled) {
      closeCancelled_ = true;
      return false;
    }
    // A save that failed keeps the program open rather than losing the changes.
    if (answer == RGVellumar::ConfigSaveOffer::SaveFailed) return false;
    // Any other answer clears the changed flag, so a later close does not ask again.
    gConfigData->ClearChanged();
  }
  if (!OfferCreatureFileSave([this] { return app_.CmSaveCreatures(); })) {
    // Cancel, or a save that did not happen: either way the program stays open.
    closeCancelled_ = true;
    return false;
  }
  // Written once both offers have passed, before any child is asked.
  if (gConfigData) gConfigData->WriteSysData();
  // A window that stays open has asked its question (Cancel) or said why its
  // save failed: the exit stops there, and no other window is asked.
  for (QMdiSubWindow* sub : subWindowList()) {
    auto* target = dynamic_cast<CommandTarget*>(sub->widget());
    if (target && !target->CanClose()) {
      closeCancelled_ = true;
      return false;
    }
  }
  return true;
}
