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
