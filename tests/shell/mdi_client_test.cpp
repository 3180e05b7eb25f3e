// The MDI client: opening files by kind, the open commands, recent files,
// dropped files, relays, colours, toggles, printing a window and its preview.
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>

#include "campaign/campaign.h"
#include "character/character.h"
#include "charwindow/character_window.h"
#include "charsheet/character_exports.h"
#include "controls/rich_display.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ini.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/print_window.h"
#include "shell/recent_files.h"
#include "shell/rich_text_window.h"
#include "shell/window_messages.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/xml_globals.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

// A document window that counts the messages it gets.
struct CountingChild : QLabel, platform::qt::CommandTarget {
  // Each of the five messages gets a handler that adds one to seen[m] and returns answer. seen is
  // captured by reference, so the map must outlive the child; m and answer are copied.
  explicit CountingChild(const QString& text, std::map<unsigned, int>& seen, platform::qt::LRESULT answer = 0)
      : QLabel(text) {
    for (unsigned m : {RGM_REFRESHDUNGEONS, RGM_REFRESH, RGM_CHARACTERSAVED, RGM_SELECTNODE, RGM_CHARACTERREQUEST})
      Responses().OnMessage(m, [&seen, m, answer](platform::qt::WPARAM, platform::qt::LPARAM) {
        ++seen[m];
        return answer;
      });
  }
};

class MdiClientTest : public ShellTest {
 protected:
  RGMDIClient& Client() { return *app->Client(); }
  // Routes an enabler query from the main window, as a menu would, and returns the enabled and
  // checked state for the command.
  platform::qt::CommandEnabler State(int id) {
    return platform::qt::RouteEnabler(platform::qt::RouteStart(app->MainWindow()), id);
  }
  // Returns the text of the most recent message box, or an empty string when none was shown.
  std::string LastBox() {
    auto boxes = ui.CallsOf("MessageBox");
    return boxes.empty() ? std::string() : boxes.back().text;
  }
};

}  // namespace

// The folder name carries the process id so that concurrent runs do not share files.
TEST(SniffTextFileKindTest, FirstLineDecides) {
  const fs::path folder = fs::temp_directory_path() / ("sniff-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  struct Case {
    const char* firstLine;
    int kind;
  };
  // Only the first line counts: "101 Campaign File" gives 3, "5 Terrain Map" gives 1 and "12
  // Character" gives 0. A bare number, "7x", other text, a tag line and an empty file all give 2.
  const Case cases[] = {{"101 Campaign File\r\nmore", 3}, {"5 Terrain Map", 1}, {"7", 2},       {"7x", 2},
                        {"abc", 2},                     {"12 Character", 0},  {"<config>", 2}, {"", 2}};
  for (const auto& c : cases) {
    const fs::path file = folder / "f.txt";
    // Binary mode writes the "\r\n" bytes exactly as given.
    std::ofstream(file, std::ios::binary) << c.firstLine;
    EXPECT_EQ(SniffTextFileKind(file.c_str()), c.kind) << c.firstLine;
  }
  // A null path gives -1, while a missing file or a folder falls back to 2 like unknown text.
  EXPECT_EQ(SniffTextFileKind(nullptr), -1);
  EXPECT_EQ(SniffTextFileKind((folder / "missing").c_str()), 2);
  EXPECT_EQ(SniffTextFileKind(folder.c_str()), 2);  // a folder is no file
  fs::remove_all(folder);
}

// Each file that is not a configuration must raise exactly one box naming its path. The class
// count, the caption and the empty window list must all stay as they were, and nothing may join
// the recent files.
TEST_F(MdiClientTest, FilesThatAreNoConfigurationNeverEmptyTheRules) {
  Start(true);
  const int classes = gConfigData->ClassCount();
  const std::string caption = app->MainWindow()->windowTitle().toStdString();
  WriteLegacyFile("notes.txt", "Just some notes\r\nabout nothing\r\n");
  WriteLegacyFile("number.txt", "7\n");  // written with CR LF
  std::ofstream(TempPath("creatures.xml"))
      << "<?xml version=\"1.0\"?>\n<Creatures xmlns=\"http://www.vellumar.org/schema\"/>\n";
  for (const char* name : {"notes.txt", "number.txt", "creatures.xml", "missing.vmc"}) {
    ui.Reset();
    Client().OpenFile(TempPath(name).string());
    EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u) << name;
    EXPECT_NE(LastBox().find(TempPath(name).string()), std::string::npos) << name << ": " << LastBox();
    EXPECT_EQ(gConfigData->ClassCount(), classes) << name;
    EXPECT_EQ(app->MainWindow()->windowTitle().toStdString(), caption) << name;
    EXPECT_TRUE(Client().subWindowList().isEmpty()) << name;
  }
  EXPECT_TRUE(app->RecentFiles().Entries().empty());
}

// A file over the size limit is said to be too large, not unreadable.
TEST_F(MdiClientTest, AFileOverTheSizeLimitIsSaidToBeTooLarge) {
  Start(true);
  for (const char* name : {"huge.rtf", "huge.vmc"}) {
    {
      // The file starts like rich text or a configuration, and resize_file then grows it to one
      // byte over platform::kMostFileBytes. The box must therefore name the size, whatever the
      // kind.
      std::ofstream sparse(TempPath(name));
      sparse << (std::string_view(name) == "huge.vmc" ? "<config>\r\n" : "{\\rtf1");
    }
    std::filesystem::resize_file(TempPath(name), platform::kMostFileBytes + 1);
    ui.Reset();
    Client().OpenFile(TempPath(name).string());
    ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u) << name;
    EXPECT_NE(LastBox().find("too large"), std::string::npos) << name << ": " << LastBox();
  }
}

// Encounter tables and a creature database open as the configuration's own
// documents; neither opens a window or joins the recent files.
TEST_F(MdiClientTest, EncounterTablesAndCreaturesOpenAsTheConfigurationsDocuments) {
  // The table is written out from gConfigData and then cleared, so finding it again proves that
  // opening the file loaded it. The lookup in lower case still finds "Marsh Crossing".
  Start(true);
  RGEncounterTable marsh;
  marsh.name = "Marsh Crossing";
  gConfigData->EncounterTables.push_back(marsh);
  const std::string tablesPath = TempPath("marsh.xml").string();
  ASSERT_TRUE(RGXMLEncounterTables(tablesPath).Write());
  gConfigData->EncounterTables.clear();

  RGXMLCreatures written;
  written.NewDocument();
  RGMonsterStats toad;
  toad.name = "Giant Toad";
  ASSERT_TRUE(written.AddMonsterStats(toad));
  const std::string creaturesPath = TempPath("bestiary.xml").string();
  ASSERT_TRUE(written.Save(creaturesPath));

  ui.Reset();
  Client().OpenFile(tablesPath);
  Client().OpenFile(creaturesPath);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  ASSERT_NE(gConfigData->FindEncounterTable("marsh crossing"), nullptr);
  EXPECT_EQ(gConfigData->EncounterTablesPath, tablesPath);
  ASSERT_NE(gEncounterTablesXml, nullptr);
  ASSERT_NE(CreatureDatabase, nullptr);
  EXPECT_NE(CreatureDatabase->FindByName("Giant Toad"), nullptr);
  EXPECT_EQ(gConfigData->CreatureFilePath, creaturesPath);
  EXPECT_TRUE(Client().subWindowList().isEmpty());
  EXPECT_TRUE(app->RecentFiles().Entries().empty());
}

// A good old configuration shows the success box and sends one RGM_REFRESH to the open child. It
// puts the path in the caption and points the configuration setting at the XML beside it.
TEST_F(MdiClientTest, AnOldTextConfigurationLoadsOnlyWhenItReadsWhole) {
  Start(true);
  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc", TempPath("other.vmc"));
  std::map<unsigned, int> seen;
  Client().OpenChild(new CountingChild("child", seen), 1001);
  Client().OpenFile(TempPath("other.vmc").string());
  EXPECT_EQ(LastBox(), "Configuration File Loaded Successfully.");
  EXPECT_EQ(seen[RGM_REFRESH], 1);
  EXPECT_EQ(app->MainWindow()->windowTitle().toStdString(), "Vellumar - " + TempPath("other.vmc").string());
  // It is converted: the XML beside it is the configuration from then on.
  EXPECT_EQ(app->ReadConfigFileSetting(), TempPath("other.xml").string());
  EXPECT_EQ(gConfigData->ConfigName, "other");
  EXPECT_EQ(gConfigData->TextConfigPath, TempPath("other.xml").string());

  // A flawed configuration is reported by its reader; nothing is converted or recorded.
  WriteLegacyFile("flawed.vmc", "<config>\r\n<class>\r\nFighter\r\nnot a number\r\n");
  const int classes = gConfigData->ClassCount();
  ui.Reset();
  // The class line here holds no number. The reader's own box appears, and the class count, the
  // setting and the refresh count are unchanged, with no XML written.
  Client().OpenFile(TempPath("flawed.vmc").string());
  EXPECT_NE(LastBox(), "Configuration File Loaded Successfully.");
  EXPECT_EQ(gConfigData->ClassCount(), classes);
  EXPECT_EQ(app->ReadConfigFileSetting(), TempPath("other.xml").string());
  EXPECT_FALSE(fs::exists(TempPath("flawed.xml")));
  EXPECT_EQ(seen[RGM_REFRESH], 1);
}

// Open RTF uses its own filter, extension and name pattern, starting in the data folder.
// Afterwards the shared open-dialog data keeps the general filter and "XML" but remembers the
// chosen file.
TEST_F(MdiClientTest, OpenCommandsUseTheirDialogsAndKeepTheSharedData) {
  Start(true);
  std::ofstream(TempPath("a.rtf")) << "{\\rtf1 {\\b Alpha} text}";
  ui.fileAnswers = {TempPath("a.rtf").string()};
  Run(CM_OPENRTF);
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].filter, "Rich Text Files (*.RTF)|*.RTF");
  EXPECT_EQ(ui.fileDialogs[0].defaultExt, "rtf");
  EXPECT_EQ(ui.fileDialogs[0].fileName, "*.rtf");
  EXPECT_EQ(ui.fileDialogs[0].folder, Folder().string());
  auto* window = dynamic_cast<TRichEdFrame*>(Client().activeSubWindow()->widget());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->RichEdit()->toPlainText(), QStringLiteral("Alpha text"));
  EXPECT_EQ(app->OpenDialogData().filter, kOpenFileFilter);
  EXPECT_EQ(app->OpenDialogData().defaultExt, "XML");
  EXPECT_EQ(app->OpenDialogData().fileName, TempPath("a.rtf").string());

  // File > Open: a cancelled dialog opens nothing; a chosen file is opened by its kind.
  Client().setFocus();
  ui.Reset();
  // With no file answer queued, the dialog counts as cancelled: it is shown, but no box follows.
  Client().CmFileOpen();
  EXPECT_EQ(ui.fileDialogs.at(0).filter, kOpenFileFilter);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 0u);
  WriteLegacyFile("notes.txt", "words\r\n");
  ui.fileAnswers = {TempPath("notes.txt").string()};
  Client().CmFileOpen();
  EXPECT_NE(LastBox().find("not a file Vellumar can open"), std::string::npos);
}

TEST_F(MdiClientTest, RecentFilesAndDroppedFilesOpenThroughTheClient) {
  Start(true);
  TRecentFiles& recent = app->RecentFiles();
  // Six adds with "/a/3.ch5" twice leave four entries, newest first. The repeat moves to the
  // front, and "/a/1.ch5", the oldest, drops off the end.
  for (const char* p : {"/a/1.ch5", "/a/2.ch5", "/a/3.ch5", "/a/4.ch5", "/a/5.ch5", "/a/3.ch5"}) app->AddRecentFile(p);
  EXPECT_EQ(recent.Entries(), (std::vector<std::string>{"/a/3.ch5", "/a/5.ch5", "/a/4.ch5", "/a/2.ch5"}));
  // A new TRecentFiles reading the same ini file sees the same list, so each add is saved at once.
  EXPECT_EQ(TRecentFiles(platform::VellumarIniFile()).Entries(), recent.Entries());
  EXPECT_EQ(ActionOf(CM_RECENTFILE + 1)->text(), QStringLiteral("&2 /a/5.ch5"));

  ui.Reset();
  // The third entry, "/a/4.ch5", does not exist, so opening it raises a box naming that path.
  Run(CM_RECENTFILE + 2);
  EXPECT_NE(LastBox().find("/a/4.ch5"), std::string::npos);

  WriteLegacyFile("one.txt", "x\r\n");
  WriteLegacyFile("two.txt", "y\r\n");
  WriteLegacyFile("three.txt", "z\r\n");
  ui.Reset();
  EXPECT_TRUE(app->MainWindow()->acceptDrops());
  // Dropped files open one by one in the order given, each raising its own box.
  app->EvDropFiles({TempPath("two.txt").string(), TempPath("one.txt").string(), TempPath("three.txt").string()});
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[0].text.find("two.txt"), std::string::npos);
  EXPECT_NE(boxes[1].text.find("one.txt"), std::string::npos);
  EXPECT_NE(boxes[2].text.find("three.txt"), std::string::npos);
}

// Recent files added during a session stand together, newest first, between
// the separator above them and the one before Exit.
TEST_F(MdiClientTest, RecentFilesStandTogetherAboveExit) {
  // The File menu is the top-level menu that holds the Exit action. tail() lists its items from
  // "&Expansions Online..." on, with "-" for each separator.
  Start(true);
  QMenu* fileMenu = nullptr;
  for (QAction* top : app->MainWindow()->menuBar()->actions())
    if (top->menu() && top->menu()->actions().contains(ActionOf(CM_EXIT))) fileMenu = top->menu();
  ASSERT_NE(fileMenu, nullptr);
  auto tail = [&] {
    QStringList items;
    for (QAction* a : fileMenu->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items.mid(items.indexOf(QStringLiteral("&Expansions Online...")));
  };
  EXPECT_EQ(tail(), (QStringList{"&Expansions Online...", "-", "E&xit"}));
  app->AddRecentFile("/a/1.ch5");
  // The first recent file brings its own separator. Later ones stack inside the same block, newest
  // numbered 1.
  EXPECT_EQ(tail(), (QStringList{"&Expansions Online...", "-", "&1 /a/1.ch5", "-", "E&xit"}));
  app->AddRecentFile("/a/2.ch5");
  app->AddRecentFile("/a/3.ch5");
  EXPECT_EQ(tail(), (QStringList{"&Expansions Online...", "-", "&1 /a/3.ch5", "&2 /a/2.ch5", "&3 /a/1.ch5", "-",
                                 "E&xit"}));
}

// A character, a campaign or a map already open is not opened a second time:
// its window comes forward, also when the path names the file another way.
TEST_F(MdiClientTest, AFileAlreadyOpenBringsItsWindowForward) {
  // Each kind is opened and then a new rich-text window is put in front. The file is then opened
  // again through "sub/..", so the path differs but names the same file.
  Start(true);
  const fs::path folder = TempPath("twice");
  fs::create_directories(folder / "sub");
  character hero("Twice Told");
  ASSERT_TRUE(WriteCharacterDocument(hero, (folder / "hero.xml").string()));
  Campaign saga(0);
  saga.Name = "Saga";
  ASSERT_TRUE(saga.WriteXmlFile(folder / "saga.xml"));
  std::ofstream(folder / "keep.mpd") << "0 Keep\r\n0\r\n<title>\r\nOld Keep\r\n<\\endmap>\r\n";
  for (const char* name : {"hero.xml", "saga.xml", "keep.mpd"}) {
    Client().OpenFile((folder / name).string());
    QMdiSubWindow* first = Client().activeSubWindow();
    ASSERT_NE(first, nullptr) << name;
    const auto windows = Client().subWindowList().size();
    Client().CmNewRtf();  // another window in front
    ASSERT_NE(Client().activeSubWindow(), first);
    ui.Reset();
    Client().OpenFile((folder / "sub" / ".." / name).string());
    EXPECT_EQ(Client().activeSubWindow(), first) << name;
    // Only the rich-text window was added, and the first window came forward without a box.
    EXPECT_EQ(Client().subWindowList().size(), windows + 1) << name;
    EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << name;
  }
  // A character handed over for a file already shown does not open twice either.
  QMdiSubWindow* heroWindow = Client().WindowOnFile((folder / "hero.xml").string());
  ASSERT_NE(heroWindow, nullptr);
  const auto windows = Client().subWindowList().size();
  // Handing over a character for a file already shown activates that window and adds none.
  Client().OpenCharacter(std::make_unique<character>("Twice Told"), (folder / "hero.xml").string());
  EXPECT_EQ(Client().activeSubWindow(), heroWindow);
  EXPECT_EQ(Client().subWindowList().size(), windows);
}

// Save As onto a file another window shows is refused as Open is: the two
// windows would otherwise overwrite each other's work in one file.
TEST_F(MdiClientTest, SaveAsRefusesAFileAnotherWindowHasOpen) {
  // Another character window tries Save As onto the hero's file with both spellings of its path.
  // Each try returns false with one box beginning "Already open: " plus that spelling; rfind(x, 0)
  // == 0 tests that prefix. The hero's file bytes stay untouched, and the other window stays
  // untitled.
  Start(true);
  const fs::path folder = TempPath("shared");
  fs::create_directories(folder / "sub");
  const std::string heroFile = (folder / "hero.xml").string();
  character hero("Hero");
  ASSERT_TRUE(WriteCharacterDocument(hero, heroFile));
  const std::string heroBytes = ReadBytes(heroFile);
  Client().OpenFile(heroFile);
  QMdiSubWindow* heroSub = Client().WindowOnFile(heroFile);
  ASSERT_NE(heroSub, nullptr);
  auto* heroWindow = dynamic_cast<RGCharacterMDIChild*>(heroSub->widget());
  ASSERT_NE(heroWindow, nullptr);

  RGCharacterMDIChild* other = Client().CmNewCharacter();
  ASSERT_NE(other, nullptr);
  for (const std::string& spelling : {heroFile, (folder / "sub" / ".." / "hero.xml").string()}) {
    ui.Reset();
    ui.fileAnswers = {spelling};
    EXPECT_FALSE(other->SaveAs()) << spelling;
    ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u) << spelling;
    EXPECT_EQ(LastBox().rfind("Already open: " + spelling, 0), 0u) << LastBox();
    EXPECT_EQ(ReadBytes(heroFile), heroBytes);
    EXPECT_TRUE(other->Untitled());
    EXPECT_EQ(Client().WindowOnFile(heroFile), heroSub);
  }
  // A file no other window shows is written, and so is a window's own file.
  ui.Reset();
  // The second save goes to villain.xml, which is by then the other window's own file. The hero
  // window then saves onto its own file. All three must pass without a box.
  ui.fileAnswers = {(folder / "villain.xml").string(), (folder / "villain.xml").string(), heroFile};
  EXPECT_TRUE(other->SaveAs());
  EXPECT_TRUE(other->SaveAs());
  EXPECT_TRUE(heroWindow->SaveAs());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << LastBox();
  EXPECT_TRUE(fs::is_regular_file(folder / "villain.xml"));
}

// File > Open first shows the Characters folder; once a file was chosen, the
// next one starts in that file's folder.
TEST_F(MdiClientTest, FileOpenStartsInTheCharactersFolder) {
  // The first two dialogs are cancelled, and the third chooses notes.txt; all three start in the
  // Characters folder. Only the fourth starts in the chosen file's folder.
  Start(true);
  ui.Reset();
  Client().CmFileOpen();
  Client().CmFileOpen();
  WriteLegacyFile("notes.txt", "words\r\n");
  ui.fileAnswers = {TempPath("notes.txt").string()};
  Client().CmFileOpen();
  Client().CmFileOpen();
  ASSERT_EQ(ui.fileDialogs.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ui.fileDialogs[i].folder, GetCharactersFolder()) << i;
  EXPECT_EQ(ui.fileDialogs[3].folder, TempPath("notes.txt").parent_path().string());
}

// File > Open takes a rich-text file by its content, as Open RTF does.
TEST_F(MdiClientTest, ARichTextFileOpensInARichTextWindow) {
  // The name ends in .txt but the content is rich text, so a rich-text window opens with the path
  // as its title.
  Start(true);
  std::ofstream(TempPath("letter.txt")) << "{\\rtf1 {\\b Dear} reader}";
  ui.fileAnswers = {TempPath("letter.txt").string()};
  Client().CmFileOpen();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << LastBox();
  ASSERT_NE(Client().activeSubWindow(), nullptr);
  auto* window = dynamic_cast<TRichEdFrame*>(Client().activeSubWindow()->widget());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->RichEdit()->toPlainText(), QStringLiteral("Dear reader"));
  EXPECT_EQ(window->windowTitle().toStdString(), TempPath("letter.txt").string());
}

TEST_F(MdiClientTest, RelaysReachTheirChildrenAndNewChildrenFollowTheActiveOne) {
  Start(true);
  std::map<unsigned, int> first, second;
  // With no child open, the request answers 0.
  EXPECT_EQ(platform::qt::SendMessage(&Client(), RGM_CHARACTERREQUEST, 1, 2), 0);
  QMdiSubWindow* a = Client().OpenChild(new CountingChild("a", first, 5), 1001);
  QMdiSubWindow* b = Client().OpenChild(new CountingChild("b", second, 9), 1002);
  EXPECT_FALSE(b->isMaximized());
  // These three messages go to every child, once each.
  for (unsigned m : {RGM_REFRESHDUNGEONS, RGM_CHARACTERSAVED, RGM_SELECTNODE})
    platform::qt::SendMessage(&Client(), m, 1, 2);
  for (unsigned m : {RGM_REFRESHDUNGEONS, RGM_CHARACTERSAVED, RGM_SELECTNODE}) {
    EXPECT_EQ(first[m], 1);
    EXPECT_EQ(second[m], 1);
  }
  Client().setActiveSubWindow(a);
  // RGM_CHARACTERREQUEST goes to the active child alone and returns its answer, 5 from "a"; "b"
  // never sees it.
  EXPECT_EQ(platform::qt::SendMessage(&Client(), RGM_CHARACTERREQUEST, 1, 2), 5);
  EXPECT_EQ(first[RGM_CHARACTERREQUEST], 1);
  EXPECT_EQ(second[RGM_CHARACTERREQUEST], 0);
  a->showMaximized();
  std::map<unsigned, int> third;
  // A new child follows the active one: it opened unmaximized while "a" was not maximized, and it
  // opens maximized now that "a" is.
  EXPECT_TRUE(Client().OpenChild(new CountingChild("c", third), 1001)->isMaximized());
}

TEST_F(MdiClientTest, ColoursTogglesAndDiagnostics) {
  Start(true);
  std::map<unsigned, int> seen;
  Client().OpenChild(new CountingChild("c", seen), 1001);
  gConfigData->Changed = false;
  const std::uint32_t input = gConfigData->Color2;
  // The first colour answer cancels the Input colour dialog, and the second picks 0x00123456 for
  // the font colour.
  ui.colorAnswers = {std::nullopt, 0x00123456u};
  Run(CM_INPUTCOLOR);  // Cancel keeps the colour but still refreshes
  // The dialog is handed the current colour as decimal text. A cancel leaves Color2 as it was, yet
  // still refreshes the child and marks the configuration changed.
  EXPECT_EQ(ui.CallsOf("ChooseColor").at(0).text, std::to_string(input));
  EXPECT_EQ(gConfigData->Color2, input);
  EXPECT_EQ(seen[RGM_REFRESH], 1);
  EXPECT_TRUE(gConfigData->Changed);
  Run(CM_FONTCOLOR);
  EXPECT_EQ(gConfigData->Color1, 0x00123456u);
  EXPECT_EQ(seen[RGM_REFRESH], 2);

  const int sort = gConfigData->AlphabeticalSort;
  // SysData.dat is removed first, so its return shows that the sort toggle writes it. The menu
  // check follows the flipped value, and a second run flips it back.
  fs::remove(Folder() / "SysData.dat");
  Run(CM_SORTCAMPAIGNITEMS);
  EXPECT_EQ(gConfigData->AlphabeticalSort, sort == 1 ? 0 : 1);
  EXPECT_EQ(State(CM_SORTCAMPAIGNITEMS).checked, gConfigData->AlphabeticalSort == 1);
  EXPECT_TRUE(fs::exists(Folder() / "SysData.dat"));
  Run(CM_SORTCAMPAIGNITEMS);
  EXPECT_EQ(gConfigData->AlphabeticalSort, sort == 1 ? 1 : 0);

  const bool autoImport = gConfigData->AutoImport;
  Run(CM_AUTOIMPORTUPDATES);
  EXPECT_EQ(gConfigData->AutoImport, !autoImport);
  EXPECT_EQ(State(CM_AUTOIMPORTUPDATES).checked, !autoImport);

  ui.Reset();
  // The command with this id shows ordinal suffixes: 1st to 5th, "th" for 11 to 13, ending with
  // "38th39th".
  Client().Responses().RunCommand(27650);
  EXPECT_NE(LastBox().find("1st2nd3rd4th5th"), std::string::npos) << LastBox();
  EXPECT_NE(LastBox().find("11th12th13th"), std::string::npos);
  EXPECT_TRUE(LastBox().ends_with("38th39th"));
}

TEST_F(MdiClientTest, PrintingAWindowLeavesItsSizeAndThePreviewComesAndGoes) {
  Start();
  // Start() opens no child here, so Print is disabled until one opens.
  EXPECT_FALSE(State(CM_FILEPRINT).enabled);  // no child
  std::map<unsigned, int> seen;
  auto* label = new CountingChild("Dungeon Roster", seen);
  QMdiSubWindow* sub = Client().OpenChild(label, 1001);
  sub->resize(300, 200);
  Client().setFocus();
  EXPECT_TRUE(State(CM_FILEPRINT).enabled);
  EXPECT_TRUE(State(CM_FILEPRINTPREVIEW).enabled);
  const QSize before = label->size();
  ui.printAnswers = {TempPath("window.pdf").string()};
  Run(CM_FILEPRINT);
  EXPECT_TRUE(fs::exists(TempPath("window.pdf")));
  EXPECT_GT(fs::file_size(TempPath("window.pdf")), 500u);
  // Printing must leave the window at the size it had before.
  EXPECT_EQ(label->size(), before);

  // The preview runs in place of the main window until Done.
  TApxPreviewWin* shown = nullptr;
  // The preview runs until Done, so its checks are queued on a zero timer that fires while
  // CmFilePrintPreview is still running. An ASSERT inside the lambda returns only from the lambda.
  QTimer::singleShot(0, [&] {
    shown = app->MainWindow()->findChild<TApxPreviewWin*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(app->MainWindow()->isVisible());
    EXPECT_EQ(shown->PageText(), QStringLiteral("Page 1"));
    EXPECT_EQ(app->PrintCount(), 1);
    platform::qt::CommandEnabler two;
    two.id = CM_PREVIEWTWO;
    shown->Responses().RunEnabler(two);
    EXPECT_TRUE(two.enabled);
    // The two-page view is enabled for portrait and disabled for landscape. The page is set back
    // to portrait before the view is tried.
    app->Printer().setPageOrientation(QPageLayout::Landscape);  // a landscape page has no two-page view
    shown->Responses().RunEnabler(two);
    EXPECT_FALSE(two.enabled);
    app->Printer().setPageOrientation(QPageLayout::Portrait);
    shown->Responses().RunCommand(CM_PREVIEWTWO);
    EXPECT_EQ(shown->PageText(), QStringLiteral("Page 1"));
    // The preview holds one page, numbered 0, so Next stays disabled.
    EXPECT_EQ(shown->LastPage(), 0);
    platform::qt::CommandEnabler next;
    next.id = CM_PREVIEWNEXT;
    shown->Responses().RunEnabler(next);
    EXPECT_FALSE(next.enabled);
    shown->Responses().RunCommand(CM_PREVIEWDONE);
  });
  Client().CmFilePrintPreview();
  // After Done, the preview was seen, the main window is shown and maximized again, and the print
  // count is back to 0.
  EXPECT_NE(shown, nullptr);
  EXPECT_TRUE(app->MainWindow()->isVisible());
  EXPECT_TRUE(app->MainWindow()->isMaximized());
  EXPECT_EQ(app->PrintCount(), 0);
  EXPECT_EQ(label->size(), before);
}

// Each window offers a PDF file named after itself, never the one printed last;
// a PDF file that exists is replaced only after Yes, and a file another window
// has open is not printed into.
TEST_F(MdiClientTest, EachWindowPrintsIntoAPdfFileOfItsOwn) {
  Start();
  std::map<unsigned, int> seen;
  Client().OpenChild(new CountingChild("Dungeon Roster", seen), 1001)->setWindowTitle("Dungeon Roster");
  const std::string roster = TempPath("roster.pdf").string();
  ui.printAnswers = {roster};
  // roster.pdf now exists, so it can later serve as a file that is already there.
  Client().CmFilePrint();
  ASSERT_GT(fs::file_size(roster), 500u);
  Client().OpenChild(new CountingChild("Treasure", seen), 1001)->setWindowTitle("Treasure");
  const std::string campaign = TempPath("Campaigns/Saga.XML").string();
  fs::create_directories(TempPath("Campaigns"));
  auto saga = std::make_unique<Campaign>(0);
  saga->FileName = campaign;
  ASSERT_TRUE(saga->WriteXmlFile(campaign));
  Client().OpenCampaign(std::move(saga));
  const std::string sagaBytes = ReadBytes(campaign);
  // QMdiArea lists windows in creation order by default, so index 1 is the Treasure window.
  Client().setActiveSubWindow(Client().subWindowList()[1]);

  struct Case {
    std::string answered;
    std::vector<int> answers;
    bool printed;
    std::string box;  // how the box the print asks begins; empty for none
  };
  // Choosing the existing roster.pdf with no answer queued prints nothing. The campaign file, open
  // in a window, is refused with "Already open" even with Yes queued. roster.pdf with Yes is
  // overwritten.
  const Case cases[] = {
      {roster, {}, false, roster + " already exists."},
      {campaign, {platform::IDYES}, false, "Already open: " + campaign},
      {roster, {platform::IDYES}, true, roster + " already exists."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answered);
    ui.Reset();
    ui.printAnswers = {c.answered};
    ui.answers = {c.answers.begin(), c.answers.end()};
    const std::string bytes = ReadBytes(c.answered);
    Client().CmFilePrint();
    ASSERT_EQ(ui.CallsOf("PrintDialog").size(), 1u);
    // Each time, the dialog offers Treasure.pdf in the exports folder, named after the active
    // window, not the file printed last.
    EXPECT_EQ(ui.CallsOf("PrintDialog")[0].caption,
              platform::ToStoredPath(fs::path(GetExportsFolder()) / "Treasure.pdf"));
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind(c.box, 0), 0u) << boxes[0].text;
    EXPECT_EQ(ReadBytes(c.answered) != bytes, c.printed);
  }
  // The refused print left the open campaign's file byte for byte unchanged.
  EXPECT_EQ(ReadBytes(campaign), sagaBytes);
}
