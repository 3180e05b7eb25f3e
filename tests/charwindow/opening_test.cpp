// Character files reach the character window from File > Open, the recent files,
// the command line (files handed to the program as if dropped) and the tool bar's
// new-character button.
#include <filesystem>
#include <fstream>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "controls/spinners.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"
#include "shell/recent_files.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/support/shipped_rules.h"

namespace fs = std::filesystem;

TEST_F(CharacterWindowTest, NewCharacterWindowsAreNumberedInTheOrderMade) {
  StartShown();
  ASSERT_TRUE(platform::qt::RouteEnabler(platform::qt::RouteStart(app->MainWindow()), resources::CM_NEWCHARACTER).enabled);
  std::vector<QString> titles;
  for (int i = 0; i < 3; ++i) {
    NewWindow();
    titles.push_back(Client().activeSubWindow()->windowTitle());
    // Closing a window does not give its number back.
    if (i == 0) Client().activeSubWindow()->close();
    Settle();
  }
  EXPECT_EQ(Client().NewCharacterCount(), 3);
  EXPECT_EQ(Client().subWindowList().size(), 2);
  for (const QString& title : titles) EXPECT_EQ(title, QStringLiteral("New Character"));
}

TEST_F(CharacterWindowTest, CharacterFilesOpenFromEveryRoadAndJoinTheRecentFiles) {
  StartShown();
  character hero("Ysolde");
  hero.SetRace(*gConfigData->RaceByName("Elf"));
  hero.Age = 140;
  const std::string xml = TempPath("ysolde.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(hero, xml));
  const fs::path ch5 = TempPath("ysolde.ch5");
  ASSERT_TRUE(hero.SaveCharacterFile(ch5));

  // File > Open.
  ui.fileAnswers = {xml};
  Run(resources::CM_FILEOPEN);
  Settle();
  RGCharacterMDIChild* opened = ActiveWindow();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetCharacter()->Name, "Ysolde");
  EXPECT_EQ(opened->windowTitle(), QStringLiteral("Ysolde"));
  EXPECT_EQ(opened->MainPage()->RaceBox->currentText(), QStringLiteral("Elf"));
  EXPECT_EQ(opened->MainPage()->AgeSpinner->GetValue(), 140);
  EXPECT_FALSE(opened->Changed());
  EXPECT_FALSE(opened->IsNew());
  EXPECT_EQ(app->RecentFiles().Entries().front(), xml);

  // The command line hands its files over as if dropped on the window.
  app->EvDropFiles({ch5.string()});
  Settle();
  RGCharacterMDIChild* fromCommandLine = ActiveWindow();
  ASSERT_NE(fromCommandLine, nullptr);
  ASSERT_NE(fromCommandLine, opened);
  EXPECT_EQ(fromCommandLine->GetCharacter()->Name, "Ysolde");
  EXPECT_EQ(fromCommandLine->GetCharacter()->Age, 140);
  EXPECT_EQ(app->RecentFiles().Entries(), (std::vector<std::string>{ch5.string(), xml}));

  // The second recent file is the XML one, open already: its window comes forward.
  Run(resources::CM_RECENTFILE + 1);
  Settle();
  EXPECT_EQ(Client().subWindowList().size(), 2);
  EXPECT_EQ(ActiveWindow(), opened);
  EXPECT_EQ(ActiveWindow()->FileName(), xml);
}

// A character file cut short is refused in either form: what it lacks would be
// saved over the whole file. It is said, opens no window and stays as it was.
TEST_F(CharacterWindowTest, ACharacterFileCutShortIsRefusedInEitherForm) {
  StartShown();
  character fighter("Brannoc");
  fighter.SetRace(*gConfigData->RaceByName("Human"));
  const int fighterClass = gConfigData->FindClass("Fighter", false);
  fighter.CurrentClass = fighterClass;
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(fighter.AddLevel(fighterClass));
  fighter.AddItem(gConfigData->FindObject("Longsword", false), 0, 1, true);
  ASSERT_EQ(fighter.ItemsCarried.Count(), 1);
  ASSERT_TRUE(fighter.SaveCharacterFile(TempPath("whole.ch5")));
  const std::string whole = ReadBytes(TempPath("whole.ch5"));
  for (const std::string& cut : {whole.substr(0, whole.size() * 4 / 10), std::string("12 Character\r\n<race>\r\n"),
                                 whole.substr(0, whole.find('\n') + 1)}) {
    const fs::path path = TempPath("short.ch5");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << cut;
    ui.Reset();
    Client().OpenFile(path.string());
    Settle();
    EXPECT_TRUE(Client().subWindowList().empty());
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(path.string() + ", line "), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("(it ends before a whole character) and was not opened."), std::string::npos)
        << boxes[0].text;
    EXPECT_EQ(ReadBytes(path), cut);
    EXPECT_TRUE(app->RecentFiles().Entries().empty());
  }
  // The whole file opens.
  Client().OpenFile(TempPath("whole.ch5").string());
  Settle();
  ASSERT_NE(ActiveWindow(), nullptr);
  EXPECT_EQ(ActiveWindow()->GetCharacter()->ItemsCarried.Count(), 1);

  // An XML file cut short cannot be told from any other file: it is refused with
  // a message, opens no window and leaves the rules alone.
  const std::size_t races = gConfigData->Races.size();
  std::ofstream(TempPath("broken.xml")) << "<?xml version=\"1.0\"?>\n<Character-File xmlns=\"http://www.vellumar.org/schema\">"
                                            "<Character><Name>Half";
  ui.Reset();
  Client().OpenFile(TempPath("broken.xml").string());
  Settle();
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(Client().subWindowList().size(), 1);
  EXPECT_EQ(gConfigData->Races.size(), races);
}

// A character an earlier version stored with figures the rules now give
// otherwise opens brought up to date: a half-dragon fighter's 12 rolled at 2nd
// level on the d12 of that version is a d10's 10 now. The user is told, and the
// window, which no longer shows what its file holds, asks to be saved.
TEST_F(CharacterWindowTest, ACharacterStoredWithFiguresOfAnEarlierVersionOpensBroughtUpToDate) {
  StartShown();
  character hero = ShippedHuman("Fighter", 2, 12);
  hero.Name = "Vorhax";
  ASSERT_TRUE(hero.TakeTemplate("Red Half-Dragon"));
  hero.ClassLevels.SetHitPoints(1, 12);
  const std::string path = TempPath("vorhax.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(hero, path));

  ui.Reset();
  Client().OpenFile(path);
  Settle();
  RGCharacterMDIChild* opened = ActiveWindow();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetCharacter()->ClassLevels[1].HitPoints, 10);
  const auto told = ui.CallsOf("MessageBox");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].caption, "Figures Brought Up To Date");
  EXPECT_EQ(told[0].text,
            "Reading Vorhax brought these figures up to date with the loaded rules:\n"
            "- the hit points rolled at level 2: 12 is more than a d10 gives, now 10\n\n"
            "The character is marked as changed: save it to keep them.");
  EXPECT_TRUE(opened->Changed());
}
