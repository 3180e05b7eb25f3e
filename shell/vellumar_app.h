#pragma once
// The application object: it owns the configuration for the whole run, loads the
// configured rules at start, builds the main window with its tool bar and status
// bar, repairs its installation and answers the application's own commands.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/document_save_as.h"
#include "platform/qt/response_table.h"
#include "platform/ui_services.h"
#include "shell/earlier_program_files.h"
#include "xmldata/held_program_files.h"

class QAction;
class QComboBox;
class QPrinter;
struct ReadProblem;
struct SeededFilesRenewal;
class RGDocManager;
class RGMDIClient;
class TDrawDocument;
class TConfigData;
class TRecentFiles;
class TBmpMenuDecoratedMDIFrame;
class VellumarUi;
namespace platform {
class FolderUseMark;
}

// The 16 custom colours every colour dialog of the program shares.
extern std::array<std::uint32_t, 16> gCustomColors;

// The program folder's file of the shipped 3.5 rules, converted at the first start.
inline constexpr const char* kShippedRulesFile = "default35.xml";
// Whether the path names that file, however it is spelled.
bool IsShippedRulesFile(const std::string& path);
// Makes the path the configuration's file: its path, its name and its folder.
void NameConfiguration(const std::string& path);
// Whether rules loaded from the path are the shipped rules: marked so, or
// (converted by an earlier version, which marked no rules) unmarked in the
// shipped rules' own file. Rules marked as the user's own never are.
bool AreShippedRules(const TConfigData& config, const std::string& path);

struct VellumarStart {
  bool hidden = false;                  // started for embedding or automation
  std::filesystem::path executable;     // the program file
  std::filesystem::path installedData;  // where the shipped data lies
  // Answers every question instead of the program's windows (tests); not owned.
  platform::UiServices* ui = nullptr;
};

class RGVellumar : public platform::qt::CommandTarget {
 public:
  // Loads the configuration named in the ini file (see LoadConfiguration).
  explicit RGVellumar(const VellumarStart& start);
  ~RGVellumar() override;
  RGVellumar(const RGVellumar&) = delete;
  RGVellumar& operator=(const RGVellumar&) = delete;

  // Builds and shows the main window, then repairs the installation.
  void InitInstance();
  void InitMainWindow();

  TBmpMenuDecoratedMDIFrame* MainWindow() const { return frame_; }
  RGMDIClient* Client() const { return client_; }
  VellumarUi& Ui() const { return *ui_; }

  // The status bar's message, printf-style, cut to 1024 characters.
  void StatusMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // "Vellumar - <text>"; an empty text keeps the caption.
  void SetMainCaption(const std::string& text);
  void RepaintMainWindow();
  // Applies the stylesheet to the document the XML layer holds (the caller has
  // classified `xmlPath`) behind the splash window; false when nothing was written.
  bool TransformXml(const std::string& xmlPath, const std::string& stylesheetPath, const std::string& outputPath);
  // The map editor's floor list in the tool bar: filled with the floor texts
  // when a map view gets the focus; nothing while there is none.
  void FillFloorList();
  void SelectFloor(int position);
  // The position picked in the floor list; -1 for none.
  int FloorListPosition() const;

  // The document manager of the map documents (null before the main window).
  RGDocManager* DocManager() const { return docManager_.get(); }
  // Asks the document manager for a map document: new without a path, else
  // read from the file; the keyboard focus goes back where it was. Null when
  // none was made. Given `refusal`, nothing is asked and the reason for a null
  // is put there.
  TDrawDocument* CreateMapDocument(const std::string* path, std::string* refusal = nullptr);

  // The configuration path of the ini file (its default when none is set).
  std::string ReadConfigFileSetting() const;
  bool WriteConfigFileSetting(const std::string& path) const;

  // ---- Configuration file commands (shell/config_commands.cpp) ----
  // How a command changes the rules in memory.
  enum class RulesChangeKind {
    Replace,  // other rules take their place: unsaved edits would go
    Merge,    // a file's records join them, and the result is saved
    Add,      // a document beside the rules adds records (encounter tables, spells, communities)
  };
  // Held around the work of every command that puts other records into the
  // rules in memory. Made, it offers unsaved rules for saving before a
  // replacement or a merge: Cancel, or a save that failed, means the work is not
  // to be done (Go false); after No a replacement drops the edits and a merge is
  // not saved, so that it waits for Save with them. Then the windows let go of
  // the records they show. Done says the rules did change; should they not,
  // edits dropped are marked unsaved again. At its end every window shows the
  // rules then in memory. Within another, it leaves all to the outer one.
  class RulesChange {
   public:
    RulesChange(RGVellumar& app, RulesChangeKind kind);
    ~RulesChange();
    RulesChange(const RulesChange&) = delete;
    RulesChange& operator=(const RulesChange&) = delete;
    bool Go() const { return go_; }
    void Done() { done_ = true; }

   private:
    RGVellumar& app_;
    RulesChangeKind kind_;
    bool outer_;
    bool go_ = true;
    bool done_ = false;
    bool dropEdits_ = false;
    bool released_ = false;  // the characters let go of the rules
    std::vector<std::string> droppedParts_;
  };

  // Loads an XML configuration behind the splash window from the document the
  // XML layer holds (the caller has classified `path`). With `reset` it replaces
  // the configuration, which then has that path; a file that cannot be read
  // leaves the previous rules whole. Without, its records are merged in and the
  // result is saved under the configuration's name. False when nothing was read.
  bool LoadXmlConfig(const std::string& path, bool reset);
  // Saves the configuration with its sub-files; false (reported, the changed
  // flag kept) when the main file could not be written. Rules standing in for a
  // configuration that was not loaded are saved only under a name the user
  // chooses (Save As), never over that configuration.
  bool CmSaveConfig();
  // What became of the question whether to save the edited configuration.
  enum class ConfigSaveOffer { Saved, Declined, Cancelled, SaveFailed };
  // Asks "Do you wish to save the configuration file?" (before the rules are
  // replaced, and at exit) and saves on Yes.
  ConfigSaveOffer OfferConfigSave();
  // Saves under a name the user chooses; false when cancelled or failed. The
  // dialog's caption is `title` when one is given (why the dialog opens).
  bool CmSaveConfigAs(const std::string& title = {});
  void CmOpenConfig();
  void CmImportConfig();
  void CmRules30();
  void CmRules35();
  void CmRulesModern();
  void CmBuildConfig();
  void CmRemoveConfig();
  void CmTransform();
  // Writes the loaded configuration, just read whole from a text file, as XML with
  // its sub-files and makes that file the configuration (path, name, folder, ini);
  // the XML path, empty on failure.
  // With `programFile`, the file is the program's own (the shipped rules made
  // at a start) and a damaged one is mended without asking.
  std::string SaveConvertedConfig(bool programFile = false);
  // Writes the configuration with its sub-files under its own name. A main file
  // that would go over a file of another kind is written only after the user
  // agrees (or, for the program's own file, mended and said at the start);
  // false (said to the user, with the cause) when nothing was written.
  bool WriteConfiguration(bool programFile = false);
  // Merges an old text configuration meant for importing ("<import config>")
  // into the loaded one, which keeps its name, and saves the result; false when
  // the file could not be read.
  bool ImportTextConfig(const std::string& path);

  // ---- Creature database commands (shell/creature_commands.cpp) ----
  // Opens a creature file as the database; a cancelled dialog or a file of
  // another kind keeps the loaded one.
  void CmOpenCreatureFile();
  // Loads a creature file, or merges it into the loaded database.
  void CmImportCreatures();
  // Saves under the configuration's creature file path; false (reported) when
  // nothing was written.
  bool CmSaveCreatures();
  // Saves under a name the user chooses; false when cancelled or failed.
  bool CmSaveCreaturesAs();
  void CmExportCreatures();
  // Builds a database from "monster.res"; it replaces the loaded one only once saved.
  void CmConvertCreatures();
  // A creature database just loaded gets its list and stands on its first
  // creature, so that its commands have something to work on.
  static void PrepareCreatureDatabase();
  static bool CeSaveCreatures();
  static bool CeCreatureFileOpen();
  void CmExit();
  // The end the system asks for (a shutdown, a logout): a question still open
  // answers Cancel, and the program ends as Quit ends it, but without asking
  // whether to save anything and without saving: no one may be there to answer.
  void EndWithoutQuestions();
  // Whether that end was asked for; the event loop is then not entered.
  bool EndAsked() const { return endAsked_; }
  void CmAbout();

  // The open dialog's data every open command shares; its file name is the file
  // last opened.
  platform::FileDialogData& OpenDialogData() { return openDialog_; }
  // Automation: the main window shown; shown on top without taking the focus,
  // or hidden. Nothing happens without a main window.
  bool IsVisible() const;
  void SetVisible(bool shown);
  // The program file's full name.
  std::string GetFullName() const;

  // The folder the file dialogs start in.
  const std::filesystem::path& DialogFolder() const { return dialogFolder_; }

  // The printer, made on first use and kept; prints go to the system's default
  // printer unless a dialog chose otherwise.
  QPrinter& Printer();
  bool HasPrinter() const { return printer_ != nullptr; }
  // Prints and previews in progress.
  int PrintCount() const { return printCount_; }
  void BeginPrinting() { ++printCount_; }
  void EndPrinting() { --printCount_; }

  // The recent-files list of the File menu; AddRecentFile also refreshes the menu.
  TRecentFiles& RecentFiles() const { return *recentFiles_; }
  void AddRecentFile(const std::string& path);
  // Opens dropped files in the order given.
  void EvDropFiles(const std::vector<std::string>& paths);
  // Opens the file of a recent-file command; 0.
  int EvMruFile(int commandId);

  // Tool bar gadgets left to right; 0 is a separator.
  static const std::vector<int>& ToolBarLayout();

 private:
  // `mendShippedRules`: an earlier start's files may not be on disk, and the
  // shipped rules' files it finds damaged are made again.
  void LoadConfiguration(bool mendShippedRules = false);
  // Makes the files of the shipped rules (main file `path`) that are damaged or
  // missing (`files`) again, each alone from the shipped rules as this version
  // makes them, what a damaged one held kept aside; every file that reads
  // whole stays as it is. Then loads the rules, mending what that load finds
  // damaged in turn, and says which files it wrote; rules that still cannot be
  // loaded are stood in for.
  void MendShippedRules(const std::string& path, std::vector<std::string> files);
  // The shipped rules as this version makes them, written whole into the
  // folder (as "default35.xml" and its sub-files); false when they were not.
  bool WriteShippedRulesForm(const std::filesystem::path& folder);
  // The start's rules when the configured configuration (`path`) cannot be
  // loaded: the shipped rules, from memory, which are never saved over it; the
  // settings keep naming it. `why` ("could not be found") is said at the start;
  // empty when the load said it already.
  void StandInForConfiguration(const std::string& path, const std::string& why);
  // The main window's caption: the configuration's file, or what the rules in
  // memory are while they stand in for a configuration that was not loaded.
  std::string ConfigurationCaption() const;
  // Opens the shipped creature database when the rules name none.
  void OpenShippedCreatures();
  void RegisterCommands();
  // Rules just loaded whole from `path` take the shipped rule updates they are
  // marked for and have not had; what these add is said, and marks them changed.
  void TakeShippedRuleUpdates(const std::string& path);
  // Start-up: a shipped "install.xml" becomes "default35.xml"; true when it did.
  bool InstallShippedConfiguration();
  void RegisterConfigCommands();
  void RegisterCreatureCommands();
  // Classifies a rule set of the program folder and loads it whole; a rule set
  // that is not there is said to be missing in the user's words (`ruleSet`).
  bool LoadRuleSet(const char* fileName, const char* ruleSet, bool remember);
  // Reads the shipped text rules ("default.vmc") and makes them the 3.5 rule
  // set's configuration file, which also the ini file names then. Without
  // `save` they only serve from memory: nothing is written, the ini file is left.
  bool ConvertShippedRules(bool save = true);
  // Saves rules merged from the file `from` under the configuration's name; they
  // stay marked changed, naming the merge, when that failed.
  void SaveMergedConfig(const std::string& from);
  // The configuration file dialogs of the program folder.
  platform::FileDialogData ConfigDialog(const char* filter, const std::string& folder,
                                        const std::string& fileName = {}) const;

  VellumarStart start_;
  // Files of an earlier version found beside the program and copied at this start.
  EarlierFilesCopy earlierFiles_;
  // What the start did to the files a first start seeded, noted as followed once told.
  std::unique_ptr<SeededFilesRenewal> seededFiles_;
  // What the start found and mended or cannot mend, said once the window shows.
  std::vector<std::string> startNotices_;
  // The data folder marked as used by this copy while it runs.
  std::unique_ptr<platform::FolderUseMark> folderUse_;
  // Says what the program found or mended: at the start, with the start's
  // message once the window shows; later, at once.
  void Notice(const std::string& text);
  // The start found files it could not read whole (and listed them).
  bool startProblems_ = false;
  bool endAsked_ = false;
  // The mend of the shipped rules could not make them whole: the note of an
  // unsettled start stays for the next start to go on.
  bool shippedRulesUnmended_ = false;
  // The configured configuration the rules in memory stand in for, since it
  // could not be loaded; empty once the rules are a file's own (loaded, or saved
  // under a name the user chose).
  std::string standInFor_;
  // Changes of the rules in progress, one inside another.
  int rulesChanges_ = 0;
  // The user declined to save the rules before a merge: the merge is not saved either.
  bool mergeWaitsForSave_ = false;
  std::unique_ptr<VellumarUi> ui_;
  TBmpMenuDecoratedMDIFrame* frame_ = nullptr;  // owned; deleted in the destructor
  RGMDIClient* client_ = nullptr;               // owned by the frame
  std::filesystem::path dialogFolder_;
  platform::FileDialogData openDialog_;
  std::unique_ptr<QPrinter> printer_;
  int printCount_ = 0;
  std::unique_ptr<TRecentFiles> recentFiles_;
  std::unique_ptr<RGDocManager> docManager_;
  QComboBox* floorList_ = nullptr;  // owned by the tool bar
  QAction* floorListAction_ = nullptr;
  // The creature file and the rules, which no other document's Save As writes
  // over; the configuration the rules stand in for is theirs too, so that their
  // own Save As says why it is not saved over.
  platform::HeldFileSource programFiles_{
      [this](std::vector<platform::HeldFile>& files) {
        ListProgramHeldFiles(files);
        if (!standInFor_.empty()) files.push_back({standInFor_, RulesHolder(), "rules"});
      },
      FindProgramHeldFile};
};

// The running application object; null when there is none.
RGVellumar* GetVellumarApp();
