// Start-up, the main window as a user first sees it, and the way out.
#include <QAction>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "platform/folder_use_mark.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/launcher.h"
#include "platform/qt/image_file.h"
#include "platform/text_file.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/another_program.h"
#include "tests/support/file_faults.h"
#include "tests/support/saved_files_digest.h"
#include "tests/support_ui/shell_fixture.h"
#include "tests/shell_services/recording_launcher.h"
#include "xmldata/xml_config.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

std::vector<int> ToolBarIds(QToolBar& bar) {
  std::vector<int> ids;
  // The floor list of the map windows is hidden until a map is edited.
  for (QAction* a : bar.actions())
    if (a->isVisible()) ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
  return ids;
}

QStringList MenuTitles(QMenuBar& bar) {
  QStringList titles;
  for (QAction* a : bar.actions()) titles << a->text();
  return titles;
}

}  // namespace

TEST_F(ShellTest, FirstStartLoadsTheShippedRulesAndShowsTheMainWindow) {
  auto& vellumar = StartFirstTime();
  auto* frame = vellumar.MainWindow();
  ASSERT_NE(frame, nullptr);
  // The shipped text rules are converted at the first start; the XML is the configuration.
  const std::string config = (Folder() / "default35.xml").string();
  EXPECT_TRUE(fs::exists(config));
  EXPECT_EQ(frame->windowTitle().toStdString(), "Vellumar - " + config);
  EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Vellumar successfully loaded"));
  EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
  EXPECT_GT(gConfigData->ClassCount(), 10);
  EXPECT_FALSE(gConfigData->Changed);
  // The file dialogs start in the program folder; the folders the program keeps exist.
  EXPECT_EQ(vellumar.DialogFolder(), Folder());
  EXPECT_TRUE(fs::is_directory(Folder() / "Characters"));
  EXPECT_TRUE(fs::is_directory(Folder() / "Temp"));
}

// A power loss soon after a first start left the shipped rules' main file, the
// settings and the pictures empty, and no note. The next start mends the
// program's own files without a question and says once what it mended.
TEST_F(ShellTest, AStartMendsTheProgramsOwnFilesWithoutAskingAndSaysWhatItMended) {
  Start(true);
  const int classes = gConfigData->ClassCount();
  app.reset();
  for (const char* name : {"default35.xml", "splash.bmp", "DungeonFeatures.bmp", "DungeonDrawBW.bmp"})
    std::ofstream(Folder() / name, std::ios::trunc);
  std::ofstream(platform::VellumarIniFile(), std::ios::trunc);
  ui.Reset();
  Start();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("default35.xml"), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("made again"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(gConfigData->ClassCount(), classes);
  EXPECT_EQ(RGXMLConfig::ClassifyXmlFile((Folder() / "default35.xml").string()), kXmlMainConfig);
  for (const char* name : {"splash.bmp", "DungeonFeatures.bmp", "DungeonDrawBW.bmp"})
    EXPECT_TRUE(platform::qt::ImageFileDecodes(Folder() / name)) << name;
  app.reset();
  ui.Reset();
  Start();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// A data folder of the previous version holds the character sheet it seeded,
// whose misc column added misc, race and resistance: the start puts this
// version's in its place and says so once.
TEST_F(ShellTest, AStartRenewsTheSheetThePreviousVersionSeededAndSaysSoOnce) {
  Start(true);
  app.reset();
  const fs::path sheet = Folder() / "Character Sheets" / "Character Sheet.XSL";
  const std::string installed = ReadBytes(sheet);
  const std::string earlier = EarlierShippedCharacterSheet(installed);
  ASSERT_FALSE(earlier.empty());
  std::ofstream(sheet, std::ios::binary | std::ios::trunc) << earlier;
  ui.Reset();
  Start();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("\"Character Sheets/Character Sheet.XSL\""), std::string::npos) << boxes[0].text;
  EXPECT_EQ(ReadBytes(sheet), installed);
  app.reset();
  ui.Reset();
  Start();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// A configuration save cut off is said at the start, until a save ends whole;
// temporary files of saves cut off are cleared.
TEST_F(ShellTest, AStartSaysTheLastConfigurationSaveWasCutOffAndClearsItsTemporaryFiles) {
  Start(true);
  app.reset();
  const fs::path config = Folder() / "default35.xml";
  std::ofstream(platform::FileSetSave::NoteOf(config)) << "cut off";
  const fs::path left = Folder() / "Classes" / ".Classdefault35Fighter.xml.vellumar-Ab12Cd";
  std::ofstream(left) << "half";
  ui.Reset();
  Start();
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("was cut off"), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find(config.string()), std::string::npos) << boxes[0].text;
  EXPECT_FALSE(fs::exists(left));
  gConfigData->Changed = true;
  app->MainWindow()->Actions().RefreshAll();
  Run(CM_SAVECONFIG);
  EXPECT_FALSE(fs::exists(platform::FileSetSave::NoteOf(config)));
  app.reset();
  ui.Reset();
  Start();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// A Save As of the rules under a new name, the program killed as its main file
// was about to take its place: the next start takes away the hundreds of
// sub-files nothing names, and its note, and says so; the rules' own stay. So
// it does where the files are no longer the same files on the disk (the
// folder restored from a backup, another boot that numbers the disk anew),
// by what they hold; a file changed since stays, and is named.
TEST_F(ShellTest, AStartTakesAwayTheFilesOfARulesSaveAsCutOffBeforeItsMainFile) {
  Start(true);
  const auto files = [this](const std::string& part) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(Folder()))
      if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  };
  const std::size_t shipped = files("default35").size();
  const fs::path mine = Folder() / "Bogmoor.xml";
  for (const bool restored : {false, true}) {
    SCOPED_TRACE(restored ? "restored from a backup" : "as the save left them");
    if (!app) Start(true);
    {
      const StoppedAt killed(platform::FileStep::Rename, mine);
      ui.fileAnswers = {mine.string()};
      app->CmSaveConfigAs();
      ASSERT_TRUE(killed.Stopped());
    }
    app.reset();
    ASSERT_FALSE(fs::exists(mine));
    // Beside the files it made, its note and the main file's temporary file are hidden ones.
    std::vector<fs::path> made = files("Bogmoor");
    std::erase_if(made, [](const fs::path& file) { return file.filename().string().starts_with("."); });
    ASSERT_GT(made.size(), 100u);
    fs::path changed;
    if (restored) {
      // Each file copied back as a restore does: another file on the disk, written now.
      for (const fs::path& file : files("Bogmoor")) {
        const fs::path copy = file.string() + ".restoring";
        fs::copy_file(file, copy);
        fs::rename(copy, file);
      }
      changed = made.front();
      std::ofstream(changed, std::ios::app) << "<!-- mine -->";
    }
    ui.Reset();
    Start();
    EXPECT_EQ(files("Bogmoor"), restored ? std::vector<fs::path>{changed} : std::vector<fs::path>{});
    EXPECT_EQ(files("default35").size(), shipped);
    std::vector<std::string> said;
    for (const auto& box : ui.CallsOf("MessageBox")) said.push_back(box.text);
    ASSERT_EQ(said.size(), 1u);
    const std::size_t removed = made.size() - (restored ? 1 : 0);
    std::string expected = "A save of " + platform::ToStoredPath(mine) + " was cut off before that file was written: the " +
                           std::to_string(removed) + " files it had made, which no file names, were removed.";
    if (restored)
      expected += " These files it had made were changed since, and stay: \"" + platform::ToStoredPath(changed) + "\".";
    EXPECT_EQ(said[0], expected);
    if (restored) fs::remove(changed);
  }
}

TEST_F(ShellTest, ToolBarHoldsItsButtonsAndSeparatorsInOrder) {
  Start();
  const std::vector<int> expected{24335, 611, 298, 24332, 24333, 0,     27270, 617,   27271, 27275, 27273, 0,    24322,
                                  24323, 24324, 0,   24321, 0,     24351, 24353, 0,     24337, 24340, 0,     2009, 332};
  EXPECT_EQ(ToolBarIds(*app->MainWindow()->ToolBar()), expected);
  EXPECT_EQ(app->MainWindow()->ToolBar()->windowTitle(), QStringLiteral("Toolbar"));
  EXPECT_TRUE(ActionOf(CM_CONTEXTHELP)->isCheckable());
}

TEST_F(ShellTest, EveryMenuIsThereAndCommandsWithoutAWindowAreDisabled) {
  Start();
  auto* frame = app->MainWindow();
  EXPECT_EQ(MenuTitles(*frame->menuBar()),
            (QStringList{"&File", "&Edit", "&Search", "&View", "&Configuration", "Ch&aracter", "Ca&mpaign",
                         "&Rich Text Docs", "Web &Links", "&Window", "&Help"}));
  frame->Actions().RefreshAll();
  // Commands the application answers are enabled; those whose windows come later are shown disabled.
  for (int id : {CM_ABOUT, CM_EXIT, CM_HELPCONTENTS, CM_UPDATES, CM_HOMEPAGE})
    EXPECT_TRUE(ActionOf(id)->isEnabled()) << id;
  for (int id : {CM_EXPORTSTATBLOCK, CM_CREATEEXPORT, CM_RICHBOLD, CM_EDITFIND, CM_FILECLOSE, CM_SAVECONFIG})
    EXPECT_FALSE(ActionOf(id)->isEnabled()) << id;
  gConfigData->Changed = true;
  frame->Actions().RefreshAll();
  EXPECT_TRUE(ActionOf(CM_SAVECONFIG)->isEnabled());
}

// Alt and a menu's letter open that menu and no other.
TEST_F(ShellTest, EveryMenuOfTheBarHasALetterOfItsOwn) {
  Start(true);
  std::map<QChar, QString> letters;
  QMenu* opened = nullptr;
  for (QAction* top : app->MainWindow()->menuBar()->actions()) {
    const QString title = top->text();
    const qsizetype amp = title.indexOf('&');
    ASSERT_GE(amp, 0) << title.toStdString();
    const QChar letter = title.at(amp + 1).toLower();
    EXPECT_TRUE(letters.emplace(letter, title).second)
        << title.toStdString() << " shares its letter with " << letters[letter].toStdString();
    if (letter == 'h') opened = top->menu();
  }
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->actions().contains(ActionOf(CM_ABOUT)));
}

// Like every MDI program's, the Window menu lists the open windows, the active one
// checked, and choosing one brings it forward.
TEST_F(ShellTest, TheWindowMenuListsTheOpenWindows) {
  Start(true);
  auto* frame = app->MainWindow();
  QMenu* windowMenu = nullptr;
  for (QAction* top : frame->menuBar()->actions())
    if (top->menu() && top->menu()->actions().contains(ActionOf(CM_CASCADECHILDREN))) windowMenu = top->menu();
  ASSERT_NE(windowMenu, nullptr);
  const int own = static_cast<int>(windowMenu->actions().size());
  auto listed = [&] {
    emit windowMenu->aboutToShow();
    QStringList entries;
    for (QAction* a : windowMenu->actions().mid(own))
      if (!a->isSeparator()) entries << a->text() + (a->isChecked() ? "*" : "");
    return entries;
  };
  EXPECT_TRUE(listed().isEmpty());
  EXPECT_EQ(static_cast<int>(windowMenu->actions().size()), own);

  app->Client()->CmNewRtf();
  app->Client()->CmNewRtf();
  QMdiSubWindow* first = app->Client()->subWindowList().at(0);
  first->widget()->setWindowTitle(QStringLiteral("Notes & Lore"));
  EXPECT_EQ(listed(), (QStringList{"&1 Notes && Lore", "&2 New Rich Text File*"}));
  // Opening the menu again lists them once.
  ASSERT_EQ(listed().size(), 2);
  windowMenu->actions().at(own + 1)->trigger();
  EXPECT_EQ(app->Client()->activeSubWindow(), first);
  EXPECT_EQ(listed(), (QStringList{"&1 Notes && Lore*", "&2 New Rich Text File"}));
}

TEST_F(ShellTest, ToolTipsComeFromTheMenuTexts) {
  Start();
  EXPECT_EQ(ActionOf(CM_NEWCHARACTER)->toolTip(), QStringLiteral("New Character (Ctrl+N)"));
  EXPECT_EQ(ActionOf(CM_EDITTREASURE)->toolTip(), QStringLiteral("Coins & Magic Items"));
  EXPECT_EQ(ActionOf(CM_FILEPRINTPREVIEW)->toolTip(), QStringLiteral("Print Preview"));
  EXPECT_EQ(ActionOf(CM_EDITFINDNEXT)->toolTip(), QStringLiteral("Next (F3)"));
}

TEST_F(ShellTest, ConfiguredTextConfigurationIsLoadedAndAMissingOneStaysConfigured) {
  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc", TempPath("mine.vmc"));
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Config Information", "File",
                                           TempPath("mine.vmc").string()));
  Start(true);
  EXPECT_EQ(app->MainWindow()->windowTitle().toStdString(), "Vellumar - " + TempPath("mine.xml").string());
  app.reset();

  // A missing one: the shipped rules serve from memory, and the settings keep naming it.
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Config Information", "File",
                                           TempPath("gone.vmc").string()));
  Start(true);
  EXPECT_EQ(app->MainWindow()->windowTitle().toStdString(),
            "Vellumar - Shipped rules in memory (" + TempPath("gone.vmc").string() + " was not loaded)");
  EXPECT_GT(gConfigData->ClassCount(), 10);
  EXPECT_EQ(platform::GetProfileString(platform::VellumarIniFile(), "Config Information", "File", ""),
            TempPath("gone.vmc").string());
}

// An earlier version kept its settings and data beside the program: the first
// start takes them over, says so once, and works in the user's folders from then on.
TEST_F(ShellTest, SettingsAndDataLeftBesideTheProgramAreTakenOverAtStart) {
  const fs::path earlier = TempPath("program");
  CopyConvertedProgramFolder(earlier);
  const auto kept = fs::last_write_time(earlier / "default35.xml");
  platform::SetProgramFolder(TempPath("data"));
  platform::SetSettingsFolder(TempPath("config"));
  platform::SetCurrentFolder(TempPath("data"));
  auto start = [&] {
    app = std::make_unique<RGVellumar>(VellumarStart{false, earlier / "vellumar", VELLUMAR_SOURCE_DATA, &ui});
    app->InitInstance();
  };
  // A start that ended before its window showed took the files over without a
  // word: the next start tells of it.
  app = std::make_unique<RGVellumar>(VellumarStart{false, earlier / "vellumar", VELLUMAR_SOURCE_DATA, &ui});
  app.reset();
  ASSERT_TRUE(fs::is_regular_file(TempPath("config/Vellumar.ini")));
  ui.Reset();
  start();
  const std::string config = TempPath("data/default35.xml").string();
  EXPECT_EQ(app->MainWindow()->windowTitle().toStdString(), "Vellumar - " + config);
  EXPECT_GT(gConfigData->ClassCount(), 10);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(TempPath("config").generic_string()), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find(earlier.generic_string()), std::string::npos) << boxes[0].text;
  // The rules are saved in the data folder; the files beside the program stay as they were.
  Run(CM_SAVECONFIG);
  EXPECT_EQ(fs::last_write_time(earlier / "default35.xml"), kept);
  EXPECT_EQ(platform::GetProfileString(TempPath("config/Vellumar.ini"), "Config Information", "File", ""), config);
  app.reset();
  ui.Reset();
  start();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// A start clears the files cut-off saves left; while another copy runs, such
// files may be that copy's, written and waiting to take their places: they stay.
TEST_F(ShellTest, AStartLeavesTheWaitingFilesOfACopyRunning) {
  Start();
  app.reset();
  const fs::path waiting = Folder() / ".default35.xml.vellumar-AbC123";
  for (const bool another : {true, false}) {
    SCOPED_TRACE(another);
    std::ofstream(waiting) << "the other copy's rules\n";
    std::optional<platform::FolderUseMark> running;
    if (another) running.emplace(Folder());
    ui.Reset();
    Start();
    EXPECT_EQ(fs::exists(waiting), another);
    app.reset();
  }
}

// A copy started on the data folder of a copy already running says so at its
// start; the mark goes with the copy that made it, however it ends. When the
// other copy saved the rules, this copy's Save asks before it writes over
// them, and No keeps them.
TEST_F(ShellTest, ASecondCopyOnTheSameDataFolderIsToldAtItsStart) {
  Start();
  ASSERT_TRUE(ui.CallsOf("MessageBox").empty());
  app.reset();
  {
    // The copy already running, as its mark holds the folder.
    const platform::FolderUseMark running(Folder());
    ui.Reset();
    Start();
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Another copy of Vellumar is running"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(Folder().string()), std::string::npos) << boxes[0].text;

    const fs::path rules = Folder() / "default35.xml";
    SaveAsAnotherProgram(rules, saved_files::FileBytes(rules) + "\n");
    const std::string theirs = saved_files::FileBytes(rules);
    ui.Reset();
    ui.answers.push_back(platform::IDNO);
    gConfigData->Changed = true;
    app->MainWindow()->Actions().RefreshAll();
    Run(CM_SAVECONFIG);
    const auto asked = ui.CallsOf("MessageBox");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].caption, "Save");
    EXPECT_NE(asked[0].text.find(rules.string()), std::string::npos) << asked[0].text;
    EXPECT_NE(asked[1].text.find("changed on disk"), std::string::npos) << asked[1].text;
    EXPECT_EQ(saved_files::FileBytes(rules), theirs);
    EXPECT_TRUE(gConfigData->Changed);
    gConfigData->Changed = false;
    app.reset();
  }
  ui.Reset();
  Start();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// The start marks its data folder before it writes a file there: a copy started
// at that moment is told, before either copy has changed a file.
TEST_F(ShellTest, TheStartMarksItsDataFolderBeforeItWritesAFile) {
  struct FirstWrite : platform::FileStepHook {
    explicit FirstWrite(const fs::path& folder) : folder(folder) { platform::SetFileStepHook(this); }
    ~FirstWrite() override { platform::SetFileStepHook(nullptr); }
    platform::StepOutcome Before(platform::FileStep, const fs::path& file, int&) override {
      if (!seen && file.native().starts_with(folder.native())) {
        seen = file;
        markedThen = platform::FolderUseMark(folder).SharedWithAnother();
      }
      return platform::StepOutcome::Go;
    }
    fs::path folder;
    std::optional<fs::path> seen;
    bool markedThen = false;
  };
  // A shipped file gone from the data folder is copied there again at the start.
  CopyConvertedProgramFolder(Folder());
  fs::remove(Folder() / "tipfile.tip");
  FirstWrite firstWrite(Folder());
  StartFirstTime(true);
  ASSERT_TRUE(firstWrite.seen.has_value());
  EXPECT_TRUE(firstWrite.markedThen) << "unmarked when " << firstWrite.seen->string() << " was written";
  EXPECT_TRUE(fs::is_regular_file(Folder() / "tipfile.tip"));
}

TEST_F(ShellTest, AFlawedConfigurationIsReportedAndNeverWrittenOver) {
  const std::string flawed = "<config>\r\n<class>\r\nFighter\r\nnot a number\r\n";
  WriteLegacyFile("flawed.vmc", flawed);
  const std::string before = ReadBytes(TempPath("flawed.vmc"));
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Config Information", "File",
                                           TempPath("flawed.vmc").string()));
  Start(true);
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].text.find("Flawed config file"), std::string::npos);
  EXPECT_EQ(ReadBytes(TempPath("flawed.vmc")), before);
  EXPECT_GT(gConfigData->ClassCount(), 10);
}

TEST_F(ShellTest, ExitWithAChangedConfigurationAsksAndCancelKeepsTheProgramRunning) {
  Start();
  auto* frame = app->MainWindow();
  gConfigData->Changed = true;
  fs::remove(Folder() / "SysData.dat");
  ui.answers = {platform::IDCANCEL};
  frame->Actions().Run(CM_EXIT);
  // The user who cancelled is told nothing more.
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Do you wish to save the configuration file?");
  EXPECT_EQ(boxes[0].caption, "Config Save");
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(gConfigData->Changed);

  ui.Reset();
  ui.answers = {platform::IDNO};
  frame->Actions().Run(CM_EXIT);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_TRUE(fs::exists(Folder() / "SysData.dat"));
}

TEST_F(ShellTest, ClosingTheWindowWithAnUnchangedConfigurationAsksNothingAndWritesTheSettings) {
  Start();
  fs::remove(Folder() / "SysData.dat");
  EXPECT_TRUE(app->MainWindow()->close());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_TRUE(fs::exists(Folder() / "SysData.dat"));
}

TEST_F(ShellTest, ARefusedCloseLeavesTheFrameOpenAndNotClosing) {
  Start();
  gConfigData->Changed = true;
  ui.answers = {platform::IDCANCEL};
  EXPECT_FALSE(app->MainWindow()->close());
  EXPECT_FALSE(app->MainWindow()->Closing());
}

// Web links, the transformed file and an opener that gave up all say when
// nothing on the computer could open what was asked for.
TEST_F(ShellTest, NothingToOpenAFileOrAddressWithIsSaid) {
  Start(true);
  RecordingLauncher launcher(ui);
  launcher.result = platform::kOpenNoAssociation;
  auto lastBox = [&] { return ui.CallsOf("MessageBox").empty() ? std::string() : ui.CallsOf("MessageBox").back().text; };

  for (int link : {int{CM_HOMEPAGE}, int{CM_TUTORIALS}, int{CM_EXPANSIONS}, 38003}) {
    ui.Reset();
    app->MainWindow()->Actions().Run(link);
    ASSERT_EQ(launcher.opened.size(), 1u) << link;
    EXPECT_EQ(lastBox(), "Nothing on this computer could open\n" + launcher.opened[0].target +
                             "\n\nVellumar opens web pages and files with the desktop's opener (xdg-open, of the "
                             "xdg-utils package) and the programs it finds for them, such as a web browser. Install "
                             "them to open this.")
        << link;
    launcher.opened.clear();
  }

  const std::string xml = TempPath("export.xml").string();
  const std::string xsl = TempPath("sheet.xsl").string();
  const std::string out = TempPath("out.html").string();
  std::ofstream(xml) << "<vmxml:Export-File xmlns:vmxml=\"urn:vellumar:vmxml:1\" Name=\"Borin\"/>";
  std::ofstream(xsl) << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                        "<xsl:template match=\"/\"><html/></xsl:template></xsl:stylesheet>";
  ui.Reset();
  ui.fileAnswers = {xml, xsl, out};
  ui.answers = {platform::IDYES};
  app->MainWindow()->Actions().Run(CM_TRANSFORM);
  ASSERT_EQ(launcher.opened.size(), 1u);
  EXPECT_EQ(launcher.opened[0].target, out);
  EXPECT_EQ(lastBox().rfind("Nothing on this computer could open\n" + out, 0), 0u) << lastBox();

  // An opener that was started and then found no program reports from its own
  // thread, maybe long after the command: in the status bar, never in a box
  // over whatever the user does by then.
  ui.Reset();
  std::thread([] { platform::ReportOpenFailure("https://vellumar.example/late"); }).join();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  const auto status = ui.CallsOf("StatusText");
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].text.rfind("Nothing on this computer could open https://vellumar.example/late", 0), 0u)
      << status[0].text;
}

TEST_F(ShellTest, TransformWritesTheStylesheetsOutputAndNamesWhatIsMissing) {
  Start(true);
  const std::string xml = TempPath("export.xml").string();
  const std::string xsl = TempPath("sheet.xsl").string();
  const std::string out = TempPath("out.html").string();
  std::ofstream(xml) << "<vmxml:Export-File xmlns:vmxml=\"urn:vellumar:vmxml:1\" Name=\"Borin\"/>";
  std::ofstream(xsl) << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                        "xmlns:vmxml=\"urn:vellumar:vmxml:1\"><xsl:template match=\"/\"><html><body>"
                        "<xsl:value-of select=\"vmxml:Export-File/@Name\"/></body></html></xsl:template>"
                        "</xsl:stylesheet>";
  EXPECT_FALSE(app->TransformXml(xml, TempPath("none.xsl").string(), out));
  EXPECT_FALSE(app->TransformXml(TempPath("none.xml").string(), xsl, out));
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Stylesheet File " + TempPath("none.xsl").string() + " does not exist.");
  EXPECT_EQ(boxes[1].text, "XML File " + TempPath("none.xml").string() + " does not exist.");

  ASSERT_EQ(gXmlConfig.LoadAndClassify(xml), 9);
  EXPECT_TRUE(app->TransformXml(xml, xsl, out));
  EXPECT_NE(ReadBytes(out).find("Borin"), std::string::npos);
  EXPECT_FALSE(ui.splashOpen);
}
