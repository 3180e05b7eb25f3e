// The program started on a virtual X display with a level-5 character file on its
// command line: the character window opens maximised on its main page, and the
// screenshot is kept for a person to look at (VELLUMAR_KEEP_SCREENSHOT).
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "charsheet/character_exports.h"
#include "platform/ini.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/charwindow/program_on_display.h"
#include "tests/support_ui/xvfb_session.h"

namespace fs = std::filesystem;

namespace {

// Where the main page's Advance button lies on the 1280 x 800 screen when a
// character window opens maximised.
constexpr int kAdvanceX = 835;
constexpr int kAdvanceY = 762;

}  // namespace

TEST_F(CharacterWindowTest, ALevelFiveCharacterOnTheMainPageUnderXvfb) {
  Start(true);
  const std::unique_ptr<character> hero = MakeFighterFive("Brannoc Vell");
  hero->Alignment = gConfigData->AlignmentNames.IndexOf("Neutral Good");
  hero->Age = 27;
  hero->Height = 70;
  hero->Weight = 180;
  // The program of this test ends before the one on the display starts in its folder.
  CharacterOnDisplay run(TempPath(""), *hero, "Brannoc Vell.xml", app);
  ASSERT_TRUE(run.written);
  ASSERT_FALSE(run.screen.Display().empty()) << "Xvfb could not be started";
  ASSERT_GT(run.program, 0);
  const fs::path shot = TempPath("character-window.png");
  QImage image;
  if (run.shown) image = run.screen.SettledScreenshot(shot);
  run.Stop();
  ASSERT_TRUE(run.shown);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1280, 800));
  EXPECT_GT(SampledColours(image), 8u) << "the screen is blank";
  // Kept beside the main window's screenshot, or in the folder named.
  KeepScreenshot(shot, "character-window.png");
}

// A paladin 4 / ranger 4 whose class box shows Paladin, opened on the display:
// Advance, clicked as a user clicks it, is refused in a box that says why; the
// screenshot of it is kept for a person to look at.
TEST_F(CharacterWindowTest, APaladinFourRangerFourIsRefusedHerFifthPaladinLevelUnderXvfb) {
  Start(true);
  auto hero = std::make_unique<character>("Aldric Vane");
  character& c = *hero;
  ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
  ui.pickAnswers.assign(40, 0);
  c.SetRace(*gConfigData->RaceByName("Human"));
  c.Alignment = gConfigData->AlignmentNames.IndexOf("Lawful Good");
  const int paladin = gConfigData->FindClass("Paladin", false);
  const int ranger = gConfigData->FindClass("Ranger", false);
  SelectClass(c, paladin);
  for (int i = 1; i < 4; ++i) c.AddLevel(paladin);
  c.CurrentClass = ranger;
  for (int i = 0; i < 4; ++i) c.AddLevel(ranger);
  c.CurrentClass = paladin;
  ui.characterWindow = nullptr;
  ui.pickAnswers.clear();
  ASSERT_EQ(c.CanAddLevel(-1), character::kLevelClassLeft);

  CharacterOnDisplay run(TempPath(""), c, "Aldric Vane.xml", app);
  ASSERT_TRUE(run.written);
  ASSERT_FALSE(run.screen.Display().empty()) << "Xvfb could not be started";
  ASSERT_GT(run.program, 0);
  XvfbSession& screen = run.screen;
  const bool shown = run.shown;
  bool refused = false;
  QImage image;
  const fs::path shot = TempPath("paladin-refused.png");
  if (shown) {
    screen.SettledScreenshot(TempPath("paladin-main-page.png"));
    KeepScreenshot(TempPath("paladin-main-page.png"));
    // The Advance button under the level grid, where the window opens on this screen.
    screen.Click(kAdvanceX, kAdvanceY);
    refused = screen.WaitForWindow("Multiclass Restriction", 30);
    if (refused) image = screen.SettledScreenshot(shot);
  }
  run.Stop();
  ASSERT_TRUE(shown);
  ASSERT_TRUE(refused) << "no box told why the level was refused";
  EXPECT_GT(SampledColours(image), 8u);
  KeepScreenshot(shot);
}
