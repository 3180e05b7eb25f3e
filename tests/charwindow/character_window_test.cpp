// The character window: its pages and buttons, saving and closing, the size it
// keeps, its keys and context help, and the rules requests it answers.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "character/affect_types.h"
#include "character/affects.h"
#include "character/character.h"
#include "charsheet/character_exports.h"
#include "charwindow/character_ids.h"
#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "shell/app_ui_services.h"
#include "shell/help_links.h"
#include "shell/recent_files.h"
#include "shell/window_messages.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/shell_services/recording_launcher.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

using namespace charwindow;
namespace fs = std::filesystem;

namespace {

// A document window that counts the character-saved messages it gets.
struct SavedCounter : QLabel, platform::qt::CommandTarget {
  explicit SavedCounter(int& count) : QLabel("counter") {
    Responses().OnMessage(RGM_CHARACTERSAVED, [&count](platform::qt::WPARAM, platform::qt::LPARAM) {
      ++count;
      return platform::qt::LRESULT{0};
    });
  }
};

std::string ChargenSetting(const char* key) {
  return platform::GetProfileString(platform::VellumarIniFile(), "Chargen Window", key, "unset");
}

}  // namespace

TEST_F(CharacterWindowTest, ANewCharacterIsSavedThroughTheDialogAndThenToItsFile) {
  StartShown();
  int saved = 0;
  Client().OpenChild(new SavedCounter(saved), 1001);
  RGCharacterMDIChild* window = NewWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Client().NewCharacterCount(), 1);
  EXPECT_TRUE(window->Untitled());
  EXPECT_TRUE(window->IsNew());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("New Character"));

  const std::string path = (fs::path(GetCharactersFolder()) / "New Character.XML").string();
  ui.fileAnswers = {path};
  Run(resources::CM_FILESAVE);
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].fileName, "New Character.XML");
  EXPECT_EQ(ui.fileDialogs[0].folder, GetCharactersFolder());
  // A character's own types, and no other kind's.
  EXPECT_EQ(ui.fileDialogs[0].filter,
            "Extensible Markup Language (*.XML)|*.XML|Character Files (v1.03) (*.CH5)|*.CH5");
  EXPECT_EQ(ui.fileDialogs[0].defaultExt, "XML");
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_FALSE(window->Untitled());
  EXPECT_FALSE(window->Changed());
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(app->RecentFiles().Entries().front(), path);

  // Once it has a file the character goes there without a dialog.
  window->SetChanged(true);
  window->GetCharacter()->Age = 77;
  Run(resources::CM_FILESAVE);
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(saved, 2);
  EXPECT_FALSE(window->Changed());
  character back("x");
  ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
  RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), back);
  EXPECT_EQ(back.Age, 77);

  // A character handed over with its file saves there at once.
  const std::string given = TempPath("given.xml").string();
  RGCharacterMDIChild* handed = Client().OpenCharacter(std::make_unique<character>("Handed"), given);
  Settle();
  EXPECT_FALSE(handed->Untitled());
  EXPECT_TRUE(handed->Save());
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(given));
}

TEST_F(CharacterWindowTest, ASaveThatCannotBeWrittenKeepsTheChangesAndSaysSo) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  // A folder where the file should be: nothing can be written there.
  const fs::path blocked = TempPath("blocked.xml");
  fs::create_directories(blocked);
  ui.fileAnswers = {blocked.string()};
  window->SetChanged(true);
  EXPECT_FALSE(window->Save());
  EXPECT_TRUE(window->Changed());
  EXPECT_TRUE(window->Untitled());
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().text.find("Unable to save"), std::string::npos);
  // Closing asks, the save fails again, the window stays.
  ui.answers = {platform::IDYES};
  ui.fileAnswers = {blocked.string()};
  QMdiSubWindow* sub = Client().activeSubWindow();
  sub->close();
  Settle();
  EXPECT_TRUE(Client().subWindowList().contains(sub));
}

// A file is saved in the form it was read in, whatever its name: a document an
// earlier version wrote into a ".CH5" file stays a document. The old text form
// has no place for all a character holds: before a save in that form loses
// anything, the user is told what and it is written only on Yes.
TEST_F(CharacterWindowTest, AFileKeepsItsFormAndTheTextFormSaysWhatItLoses) {
  StartShown();
  character hero("Brannoc");
  hero.SetRace(*gConfigData->RaceByName("Human"));
  ItemCarried shirt(gConfigData->ObjectByName("Chain Shirt"));
  shirt.Material.Name = "Mithral";
  hero.ItemsCarried.Add(shirt, false);
  const std::string old = TempPath("brannoc.ch5").string();
  ASSERT_TRUE(WriteCharacterDocument(hero, old));

  RGCharacterMDIChild* window = OpenAndChange(old);
  ASSERT_NE(window, nullptr);
  ui.Reset();
  Run(resources::CM_FILESAVE);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_FALSE(window->Changed());
  ASSERT_EQ(gXmlConfig.LoadAndClassify(old), kXmlCharacter);
  character back("x");
  RGXMLCharacter(old).Read(gXmlConfig.TakeDocument(), back);
  EXPECT_EQ(back.Age, 77);
  EXPECT_EQ(back.ItemsCarried[0].Material.Name, "Mithral");

  // Save As the text form: No writes nothing, and the window keeps its file.
  const std::string text = TempPath("brannoc-old.CH5").string();
  for (const int answer : {platform::IDNO, platform::IDYES}) {
    ui.Reset();
    ui.fileAnswers = {text};
    ui.answers = {answer};
    EXPECT_EQ(window->SaveAs(), answer == platform::IDYES);
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Save As");
    EXPECT_EQ(boxes[0].flags, platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_DEFBUTTON2);
    EXPECT_NE(boxes[0].text.find("Saved as brannoc-old.CH5, it loses:"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("the material, Mithral, of Mithral Chain Shirt"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(fs::exists(text), answer == platform::IDYES);
    EXPECT_EQ(window->FileName(), answer == platform::IDYES ? text : old);
  }
  EXPECT_EQ(ReadBytes(text).substr(0, 22), "107 <character file>\r\n");

  // Saved again in the text form it now has, it asks again; No keeps the change unsaved.
  window->SetChanged(true);
  ui.Reset();
  ui.answers = {platform::IDNO};
  EXPECT_FALSE(window->Save());
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Save");
  EXPECT_TRUE(window->Changed());
}

TEST_F(CharacterWindowTest, PageCycleAndPageButtons) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  auto shownPages = [window] {
    std::vector<int> shown;
    for (int id : {kMainPage, kSkillsPage, kFeatsPage, kSpellsPage, kGearPage, kMiscPage, kNotesPage, kPrintPage})
      if (window->Page(id)->IsShown()) shown.push_back(id);
    return shown;
  };
  EXPECT_EQ(window->CurrentPage(), kMainPage);
  EXPECT_EQ(shownPages(), std::vector<int>{kMainPage});
  std::vector<int> cycle;
  for (int i = 0; i < 7; ++i) {
    window->Button(CM_NEXTPAGE)->click();
    cycle.push_back(window->CurrentPage());
    EXPECT_EQ(shownPages(), std::vector<int>{window->CurrentPage()});
  }
  EXPECT_EQ(cycle, (std::vector<int>{kSkillsPage, kFeatsPage, kSpellsPage, kGearPage, kMiscPage, kNotesPage, kMainPage}));

  const std::pair<int, int> buttons[] = {{CM_GEARPAGE, kGearPage},   {CM_SKILLSPAGE, kSkillsPage},
                                         {CM_SPELLSPAGE, kSpellsPage}, {CM_MISCPAGE, kMiscPage},
                                         {CM_NOTESPAGE, kNotesPage},   {CM_FEATSPAGE, kFeatsPage},
                                         {CM_FEATSPAGE, kFeatsPage},   {CM_MAINPAGE, kMainPage}};
  for (const auto& [command, page] : buttons) {
    window->Button(command)->click();
    EXPECT_EQ(window->CurrentPage(), page) << command;
    EXPECT_EQ(shownPages(), std::vector<int>{page}) << command;
  }

  // The printout page is reached by its own command; "&Page" leads from it to the main page.
  controls::RGButton* print = window->Button(resources::CM_EXPORTSHEET);
  EXPECT_EQ(print->text(), QStringLiteral("Print"));
  platform::qt::RouteCommand(window, CM_PRINTOUTPAGE);
  EXPECT_EQ(window->CurrentPage(), kPrintPage);
  EXPECT_EQ(print->text(), QStringLiteral("Next Pg"));
  window->Button(CM_NEXTPAGE)->click();
  EXPECT_EQ(window->CurrentPage(), kMainPage);
  EXPECT_EQ(print->text(), QStringLiteral("Print"));
  platform::qt::RouteCommand(window, CM_PRINTOUTPAGE);
  window->Button(CM_GEARPAGE)->click();
  EXPECT_EQ(print->text(), QStringLiteral("Print"));
}

TEST_F(CharacterWindowTest, ButtonsAndPagesFollowTheWindowsSize) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  QMdiSubWindow* sub = Client().activeSubWindow();
  sub->showNormal();
  sub->resize(760, 540);
  Settle();
  const int w = window->width();
  EXPECT_EQ(window->Page(kMainPage)->geometry(), QRect(0, 0, w - 70, window->height()));
  EXPECT_EQ(window->Button(CM_NEXTPAGE)->geometry(), QRect(w - 60, 10, 50, 25));
  EXPECT_EQ(window->Button(resources::CM_EXPORTSHEET)->geometry(), QRect(w - 60, 250, 50, 25));
  EXPECT_EQ(window->Button(CM_MISCPAGE)->geometry(), QRect(w - 60, 190, 50, 25));
}

TEST_F(CharacterWindowTest, ClosingKeepsTheWindowsSizeUnlessASaveIsCancelled) {
  StartShown();
  NewWindow();
  QMdiSubWindow* sub = Client().activeSubWindow();
  sub->showNormal();
  sub->resize(700, 520);
  ui.Reset();
  sub->close();
  Settle();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(ChargenSetting("Width"), "700");
  EXPECT_EQ(ChargenSetting("Height"), "520");
  EXPECT_EQ(ChargenSetting("State"), "1");

  // Yes to the question, then Cancel in the save dialog: the window stays and nothing is written.
  RGCharacterMDIChild* changed = NewWindow();
  EXPECT_EQ(Client().activeSubWindow()->size(), QSize(700, 520));
  changed->SetChanged(true);
  sub = Client().activeSubWindow();
  sub->resize(640, 480);
  ui.answers = {platform::IDYES};
  sub->close();
  Settle();
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "The character " + changed->GetCharacter()->Name +
                " (not saved yet) has changed.\n\nDo you want to save this character?");
  EXPECT_EQ(boxes[0].caption, "Character has changed");
  EXPECT_EQ(boxes[0].flags, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  EXPECT_TRUE(Client().subWindowList().contains(sub));
  EXPECT_EQ(ChargenSetting("Width"), "700");
  // Cancel keeps it open too; No closes it and writes the size.
  ui.answers = {platform::IDCANCEL};
  sub->close();
  Settle();
  EXPECT_TRUE(Client().subWindowList().contains(sub));
  ui.answers = {platform::IDNO};
  sub->close();
  Settle();
  EXPECT_FALSE(Client().subWindowList().contains(sub));
  EXPECT_EQ(ChargenSetting("Width"), "640");

  // The state kept opens the next window maximised or minimised.
  platform::WriteProfileString(platform::VellumarIniFile(), "Chargen Window", "State", "2");
  NewWindow();
  EXPECT_TRUE(Client().activeSubWindow()->isMaximized());
  Client().activeSubWindow()->close();
  Settle();
  EXPECT_EQ(ChargenSetting("State"), "2");
  platform::WriteProfileString(platform::VellumarIniFile(), "Chargen Window", "State", "0");
  RGCharacterMDIChild* minimised = NewWindow();
  ASSERT_NE(minimised, nullptr);
  EXPECT_TRUE(Client().activeSubWindow()->isMinimized());
}

// Window > Close All asks each changed window in turn, naming its character in
// the question, where a title bar cannot cut it; Cancel stops there, and that
// window and those after it stay open.
TEST_F(CharacterWindowTest, CloseAllStopsAtCancelAndNamesEachCharacter) {
  StartShown();
  std::vector<QMdiSubWindow*> subs;
  for (const char* name : {"Ann", "Brom", "Cara"}) {
    RGCharacterMDIChild* window = NewWindow();
    window->GetCharacter()->Name = name;
    window->SetChanged(true);
    subs.push_back(Client().activeSubWindow());
  }
  ui.Reset();
  ui.answers = {platform::IDNO, platform::IDCANCEL, platform::IDNO};
  Run(resources::CM_CLOSECHILDREN);
  Settle();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "The character Ann (not saved yet) has changed.\n\nDo you want to save this character?");
  EXPECT_EQ(boxes[1].text, "The character Brom (not saved yet) has changed.\n\nDo you want to save this character?");
  for (const auto& box : boxes) EXPECT_EQ(box.caption, "Character has changed");
  EXPECT_FALSE(Client().subWindowList().contains(subs[0]));
  EXPECT_TRUE(Client().subWindowList().contains(subs[1]));
  EXPECT_TRUE(Client().subWindowList().contains(subs[2]));
}

// Exit asks each changed window in turn; two windows of one character name are
// told apart by their files, and two that still read alike by their numbers in
// the Window menu.
TEST_F(CharacterWindowTest, ExitQuestionTellsWindowsOfOneCharacterNameApart) {
  StartShown();
  for (int i = 0; i < 3; ++i) {
    RGCharacterMDIChild* window = NewWindow();
    window->MainPage()->NameEdit->SetText(QStringLiteral("Ann"), false);
    window->MainPage()->TakeName();
    window->SetChanged(true);
  }
  // The third is kept in a file, then changed again.
  ui.fileAnswers = {TempPath("Ann.xml").string()};
  ASSERT_TRUE(ActiveWindow()->SaveAs());
  ActiveWindow()->SetChanged(true);
  ui.Reset();
  ui.answers = {platform::IDNO, platform::IDNO, platform::IDNO};
  Run(resources::CM_EXIT);
  Settle();
  std::vector<std::string> asked;
  for (const auto& box : ui.CallsOf("MessageBox")) asked.push_back(box.text);
  const std::string question = " has changed.\n\nDo you want to save this character?";
  EXPECT_EQ(asked, (std::vector<std::string>{"The character Ann (not saved yet, window 1)" + question,
                                             "The character Ann (not saved yet, window 2)" + question,
                                             "The character Ann (Ann.xml)" + question}));
  EXPECT_FALSE(app->MainWindow()->isVisible());
}

TEST_F(CharacterWindowTest, DamagedWindowSettingsOpenAtTheDefaultSize) {
  StartShown();
  for (const char* width : {"-40", "99999999999", "wide", "0"}) {
    platform::WriteProfileString(platform::VellumarIniFile(), "Chargen Window", "Width", width);
    platform::WriteProfileString(platform::VellumarIniFile(), "Chargen Window", "State", "7");
    RGCharacterMDIChild* window = NewWindow();
    EXPECT_EQ(window->SavedFrameSize().width(), 820) << width;
    EXPECT_EQ(window->SavedState(), 1) << width;
    EXPECT_FALSE(Client().activeSubWindow()->isMinimized()) << width;
    Client().activeSubWindow()->close();
    Settle();
  }
}

TEST_F(CharacterWindowTest, AltLetterPressesTheShownPagesButtonsOnly) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  RGCharMain* main = window->MainPage();
  main->NameEdit->Field()->setFocus();
  // Alt+T: "Fea&ts" of the button column.
  QTest::keyClick(main->NameEdit->Field(), Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(window->CurrentPage(), kFeatsPage);
  // Alt+D is the main page's "Ran&dom": nothing while that page is hidden.
  const QString name = main->NameEdit->GetText();
  window->Button(CM_NEXTPAGE)->setFocus();
  QTest::keyClick(window->Button(CM_NEXTPAGE), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(main->NameEdit->GetText(), name);
  QKeyEvent altD(QEvent::KeyPress, Qt::Key_D, Qt::AltModifier);
  EXPECT_FALSE(main->PreProcessKey(altD, false));
  // Shown again, its button answers.
  QTest::keyClick(window->Button(CM_NEXTPAGE), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(window->CurrentPage(), kMainPage);
  main->NameEdit->Field()->setFocus();
  QTest::keyClick(main->NameEdit->Field(), Qt::Key_D, Qt::AltModifier);
  EXPECT_NE(main->NameEdit->GetText(), name);
  EXPECT_EQ(window->GetCharacter()->Name, main->NameEdit->GetText().toStdString());
}

// Alt+A, the menu bar's "Ch&aracter", opens that menu from the main page (whose
// random name button once took it) as from any other, and renames no one.
TEST_F(CharacterWindowTest, AltAOpensTheCharacterMenuFromEveryPage) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  RGCharMain* main = window->MainPage();
  const QString name = main->NameEdit->GetText();
  for (int command : {CM_FEATSPAGE, CM_MAINPAGE}) {
    window->Button(command)->Click();
    QWidget* focus = command == CM_MAINPAGE ? static_cast<QWidget*>(main->NameEdit->Field()) : window->Button(command);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(main->NameEdit->GetText(), name) << command;
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr) << command;
    EXPECT_EQ(opened->title(), QStringLiteral("Ch&aracter")) << command;
    // Escape closes it and a second Escape leaves the menu bar, as a person would.
    QTest::keyClick(opened, Qt::Key_Escape);
    if (QWidget* bar = opened->parentWidget(); bar && QApplication::focusWidget() == bar)
      QTest::keyClick(bar, Qt::Key_Escape);
  }
}

// No button of the window, on any page, claims a letter of the menu bar, where
// it would take the key from the menu; nor one of the button column's, where a
// page's button would take it from the column (Alt+O rerolling in place of
// turning to the notes), but for the button of the page itself, which does nothing there.
TEST_F(CharacterWindowTest, NoButtonSharesItsMnemonicWithTheMenuBarOrTheButtonColumn) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  std::map<char, QString> menus;
  for (QAction* action : app->MainWindow()->menuBar()->actions())
    if (const char m = controls::MnemonicOfCaption(action->text())) menus[m] = action->text();
  ASSERT_EQ(menus.size(), 11u);
  std::map<char, QString> column;
  for (int command : std::initializer_list<int>{CM_NEXTPAGE, CM_MAINPAGE, CM_SKILLSPAGE, CM_FEATSPAGE, CM_SPELLSPAGE,
                                                CM_GEARPAGE, CM_MISCPAGE, CM_NOTESPAGE, resources::CM_EXPORTSHEET}) {
    const controls::RGButton* button = window->Button(command);
    ASSERT_NE(button, nullptr) << command;
    if (!button->Mnemonic()) continue;
    EXPECT_FALSE(menus.count(button->Mnemonic())) << button->text().toStdString() << " shadows "
                                                   << menus[button->Mnemonic()].toStdString();
    EXPECT_TRUE(column.emplace(button->Mnemonic(), button->text()).second) << button->text().toStdString();
  }
  const std::pair<int, int> pages[] = {{kMainPage, CM_MAINPAGE},   {kSkillsPage, CM_SKILLSPAGE}, {kFeatsPage, CM_FEATSPAGE},
                                       {kSpellsPage, CM_SPELLSPAGE}, {kGearPage, CM_GEARPAGE},   {kMiscPage, CM_MISCPAGE},
                                       {kNotesPage, CM_NOTESPAGE},   {kPrintPage, 0}};
  int buttons = 0;
  for (const auto& [page, command] : pages) {
    RGPage* shown = window->Page(page);
    ASSERT_NE(shown, nullptr) << page;
    const char itself = command ? window->Button(command)->Mnemonic() : 0;
    std::map<char, QString> own;
    for (const controls::RGButton* button : shown->findChildren<controls::RGButton*>()) {
      const char m = button->Mnemonic();
      if (!m) continue;
      ++buttons;
      const std::string what = std::to_string(page) + ": " + button->text().toStdString();
      EXPECT_FALSE(menus.count(m)) << what << " shadows " << menus[m].toStdString();
      EXPECT_TRUE(m == itself || !column.count(m)) << what << " shadows " << column[m].toStdString();
      EXPECT_TRUE(own.emplace(m, button->text()).second) << what << " and " << own[m].toStdString();
    }
  }
  EXPECT_GT(buttons, 5);
}

TEST_F(CharacterWindowTest, ContextHelpOpensTheTopicOfTheClickedControl) {
  StartShown();
  fs::create_directories(TempPath("Help"));
  std::ofstream(TempPath("Help/VMHelp.html")) << "<html></html>";
  RecordingLauncher launcher(ui);
  RGCharacterMDIChild* window = NewWindow();
  RGCharMain* main = window->MainPage();
  auto checked = [this] {
    return platform::qt::RouteEnabler(platform::qt::RouteStart(app->MainWindow()), resources::CM_CONTEXTHELP).checked;
  };

  struct Case {
    QWidget* clicked;
    int topic;
  };
  // A spinner's field and a grid's list stand for their parent control.
  const Case cases[] = {{main->AgeSpinner->Field(), RGCharMain::kAgeSpinner},
                        {main->StatsGrid->List()->viewport(), RGCharMain::kStatsGrid},
                        {main->RerollButton, RGCharMain::kRerollButton},
                        {window->Button(CM_GEARPAGE), CM_GEARPAGE}};
  for (const Case& c : cases) {
    Run(resources::CM_CONTEXTHELP);
    ASSERT_TRUE(window->HelpMode());
    EXPECT_TRUE(checked());
    const std::size_t before = launcher.opened.size();
    QTest::mouseClick(c.clicked, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(launcher.opened.size(), before + 1) << c.topic;
    EXPECT_EQ(launcher.opened.back().target, HelpTopicAddress(c.topic));
    EXPECT_FALSE(window->HelpMode());
    EXPECT_FALSE(checked());
  }
  EXPECT_EQ(window->CurrentPage(), kMainPage) << "the click was the help's, not the button's";

  // A right click ends the mode without a topic; the command again ends it too.
  Run(resources::CM_CONTEXTHELP);
  QTest::mouseClick(main->RerollButton, Qt::RightButton);
  EXPECT_FALSE(window->HelpMode());
  Run(resources::CM_CONTEXTHELP);
  Run(resources::CM_CONTEXTHELP);
  EXPECT_FALSE(window->HelpMode());
  EXPECT_EQ(launcher.opened.size(), std::size(cases));
}

TEST_F(CharacterWindowTest, RepaintsWaitForTheWindowsSetUp) {
  StartShown();
  RGCharacterMDIChild window(nullptr, "Unshown", "", nullptr);
  EXPECT_FALSE(window.Ready());
  // Asked for before the set-up, the repaints do nothing and break nothing.
  window.RepaintStrengthAreas();
  window.RepaintSkillPointsLine();
  window.InvalidateButtons();
  window.SetCaption("Ignored");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Unshown"));
  window.show();
  Settle();
  EXPECT_TRUE(window.Ready());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("New Character"));
  EXPECT_EQ(ui.CallsOf("TipOfTheDay").size(), 1u);
  EXPECT_EQ(ui.CallsOf("TipOfTheDay")[0].text, "Software\\Dunmarrow\\CharTips");
}

TEST_F(CharacterWindowTest, RulesRequestsAreAnsweredForTheActiveWindowsCharacter) {
  StartShown();
  FeatData* alertness = gConfigData->Feats.Find("Alertness");
  ASSERT_NE(alertness, nullptr);
  RGCharacterMDIChild* first = NewWindow();
  RGCharacterMDIChild* second = NewWindow();
  ASSERT_NE(first, second);
  character& hero = *second->GetCharacter();
  hero.CurrentClass = gConfigData->FindClass("Fighter", false);
  ASSERT_TRUE(hero.AddLevel(hero.CurrentClass));
  platform::UiServices& program = app->Ui();
  EXPECT_TRUE(program.SendCharacterRequest(kRequestFeatChoice, alertness));
  EXPECT_TRUE(hero.HasFeat("Alertness", true));
  EXPECT_FALSE(first->GetCharacter()->HasFeat("Alertness", true));

  // A list of affects whose pick list has one entry takes it without asking.
  RGAffects list;
  RGAffect affect;
  affect.Name = "None";
  affect.Type = kAffectSkillMod;
  affect.Value = 2;
  affect.PickList.Add("Climb");
  list.Add(affect);
  EXPECT_TRUE(program.SendCharacterRequest(kRequestAffectPicks, &list));
  EXPECT_EQ(list[0].Name, "Climb");
  // A taken feat's choices are the feats page's: answered, here with nothing to ask
  // for a pick the configuration has no feat of.
  FeatPickedData pick;
  EXPECT_EQ(platform::qt::SendMessage(second, RGM_CHARACTERREQUEST, kRequestFeatPicks,
                                      reinterpret_cast<platform::qt::LPARAM>(&pick)),
            1);
  EXPECT_TRUE(ui.CallsOf("InputBox").empty());
  EXPECT_EQ(platform::qt::SendMessage(second, RGM_CHARACTERREQUEST, 9, 0), 0);

  // The other window, made active, answers for its own character.
  Client().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
  Settle();
  EXPECT_EQ(ActiveRequestCharacter(), first->GetCharacter());
}

TEST_F(CharacterWindowTest, AConfigurationChangeRefillsTheMainPagesLists) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  RGCharMain* main = window->MainPage();
  const int races = main->RaceBox->count();
  race_data added("Tiefling");
  gConfigData->Races.push_back(added);
  gConfigData->AlignmentNames.Add("Unaligned");
  const int alignments = main->AlignmentBox->count();
  Client().Broadcast(RGM_REFRESH, 0, 0);
  EXPECT_EQ(main->RaceBox->count(), races + 1);
  EXPECT_EQ(main->RaceBox->itemText(races), QStringLiteral("Tiefling"));
  EXPECT_EQ(main->AlignmentBox->count(), alignments + 1);
  // Twice gives the same lists, one entry each.
  Client().Broadcast(RGM_REFRESH, 0, 0);
  EXPECT_EQ(main->RaceBox->count(), races + 1);
  EXPECT_EQ(main->GenderBox->count(), 2);
}

// Every export reads the character as it stands in the window: the player's file
// is not written, unsaved edits included, and the window still has them to save.
TEST_F(CharacterWindowTest, ExportsReadTheCharacterInTheWindowAndNeverSaveIt) {
  StartShown();
  RecordingLauncher launcher(ui);
  const std::string path = (fs::path(GetCharactersFolder()) / "Urgash.XML").string();
  ASSERT_TRUE(WriteCharacterDocument(*MakeFighterFive("Urgash"), path));
  const std::string kept = ReadBytes(path);
  Client().OpenFile(path);
  Settle();
  RGCharacterMDIChild* window = ActiveWindow();
  ASSERT_NE(window, nullptr);
  // Renamed, not saved.
  window->MainPage()->NameEdit->SetText(QStringLiteral("Grushnak"), true);
  ASSERT_TRUE(window->Changed());

  const fs::path program = platform::ProgramFolder();
  struct Case {
    const char* how;
    std::function<void()> run;
    fs::path output;
  };
  const Case cases[] = {
      {"Create Statblock", [&] { Run(resources::CM_EXPORTSTATBLOCK); }, program / "Exports" / "Grushnak.HTML"},
      {"Create Sheet", [&] { Run(resources::CM_EXPORTSHEET); }, program / "Character Sheets" / "Grushnak.HTML"},
      {"Create Spell Sheet", [&] { Run(resources::CM_EXPORTSPELLSHEET); },
       program / "Exports" / "Grushnak Spellsheet.HTML"},
      {"the side Print button", [&] { window->Button(resources::CM_EXPORTSHEET)->click(); },
       program / "Character Sheets" / "Grushnak.HTML"},
  };
  for (const Case& c : cases) {
    fs::remove(c.output);
    const std::size_t opened = launcher.opened.size();
    c.run();
    Settle();
    EXPECT_EQ(ReadBytes(path), kept) << c.how;
    EXPECT_TRUE(window->Changed()) << c.how;
    EXPECT_EQ(window->FileName(), path) << c.how;
    ASSERT_EQ(launcher.opened.size(), opened + 1) << c.how;
    EXPECT_EQ(fs::path(launcher.opened.back().target), c.output) << c.how;
    EXPECT_NE(ReadBytes(c.output).find("Grushnak"), std::string::npos) << c.how << ": the name as typed";
  }
  EXPECT_TRUE(ui.fileDialogs.empty());
  // The file still reads as the player left it.
  character back("x");
  ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
  RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), back);
  EXPECT_EQ(back.Name, "Urgash");

  // A character never saved is exported without a file of its own.
  RGCharacterMDIChild* fresh = NewWindow();
  fresh->MainPage()->NameEdit->SetText(QStringLiteral("Nameless"), true);
  Run(resources::CM_EXPORTSTATBLOCK);
  Settle();
  EXPECT_TRUE(ui.fileDialogs.empty());
  EXPECT_TRUE(fresh->Untitled());
  EXPECT_EQ(fs::path(launcher.opened.back().target), program / "Exports" / "Nameless.HTML");
  // The documents the stylesheets read are gone again.
  for (const auto& entry : fs::directory_iterator(GetTempFolder()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("export-")) << entry.path();
}

// A Save As that fails leaves the window on its own file: the message says it
// failed, a later Save goes to that file, and opening it shows the same window.
TEST_F(CharacterWindowTest, AFailedSaveAsKeepsTheFileTheWindowHad) {
  StartShown();
  const fs::path characters = GetCharactersFolder();
  const std::string path = (characters / "Urgash.XML").string();
  ASSERT_TRUE(WriteCharacterDocument(*MakeFighterFive("Urgash"), path));
  RGCharacterMDIChild* window = OpenAndChange(path);
  ASSERT_NE(window, nullptr);

  const std::string failing[] = {
      (characters / "No Such Folder" / "Urgash.XML").string(),
      // "Ur/gash" typed as the name: the part before "/" is no folder either.
      (characters / "Ur" / "gash.XML").string(),
  };
  for (const std::string& bad : failing) {
    ui.Reset();
    ui.fileAnswers = {bad};
    EXPECT_FALSE(window->SaveAs()) << bad;
    EXPECT_FALSE(fs::exists(bad));
    EXPECT_EQ(window->FileName(), path) << bad;
    EXPECT_FALSE(window->Untitled());
    EXPECT_TRUE(window->Changed());
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u) << bad;
    EXPECT_NE(boxes[0].text.find("Unable to save " + bad), std::string::npos) << boxes[0].text;
  }

  ui.Reset();
  Run(resources::CM_FILESAVE);
  EXPECT_TRUE(ui.fileDialogs.empty());
  EXPECT_FALSE(window->Changed());
  character back("x");
  ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
  RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), back);
  EXPECT_EQ(back.Age, 77);
  Client().OpenFile(path);
  Settle();
  EXPECT_EQ(Client().subWindowList().size(), 1);
  EXPECT_EQ(ActiveWindow(), window);
}

// A second window of this copy cannot Save As onto a file a window has open;
// when another copy of the program saves over it, the window asks before it
// writes, naming the file; No keeps the other save and the changes.
TEST_F(CharacterWindowTest, AWindowAsksBeforeWritingOverAnotherWindowsSaveOfItsFile) {
  StartShown();
  const std::string path = (fs::path(GetCharactersFolder()) / "Urgash.XML").string();
  ASSERT_TRUE(WriteCharacterDocument(*MakeFighterFive("Urgash"), path));
  Client().OpenFile(path);
  Settle();
  RGCharacterMDIChild* opened = ActiveWindow();
  ASSERT_NE(opened, nullptr);
  RGCharacterMDIChild* other = NewWindow();
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other, opened);
  const std::string read = ReadBytes(path);
  ui.Reset();
  ui.fileAnswers = {path};
  EXPECT_FALSE(other->SaveAs());
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text.rfind("Already open: " + path, 0), 0u);
  EXPECT_EQ(ReadBytes(path), read);
  // Another copy of the program saves its own character as that file.
  ASSERT_TRUE(WriteCharacterDocument(*MakeFighterFive("Grimjaw"), path));
  const std::string others = ReadBytes(path);

  opened->GetCharacter()->Age = 77;
  opened->SetChanged(true);
  ui.Reset();
  ui.answers = {platform::IDNO};
  EXPECT_FALSE(opened->Save());
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].caption, "Save");
  EXPECT_NE(boxes[0].text.find(path), std::string::npos) << boxes[0].text;
  EXPECT_EQ(ReadBytes(path), others);
  EXPECT_TRUE(opened->Changed());
}
