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
  const fs::path file = TempPath("Brannoc Vell.xml");
  ASSERT_TRUE(WriteCharacterDocument(*hero, file.string()));
  // The program of this test ends before the one on the display starts in its folder.
  app.reset();
  XvfbSession screen;
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb could not be started";
  pid_t program = StartCharacterFileOnDisplay(screen, TempPath(""), file);
  ASSERT_GT(program, 0);
  const bool shown = screen.WaitForWindow("Vellumar - ", 60);
  const fs::path shot = TempPath("character-window.png");
  QImage image;
  if (shown) image = screen.SettledScreenshot(shot);
  StopProgram(program);
  ASSERT_TRUE(shown);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1280, 800));
  EXPECT_GT(SampledColours(image), 8u) << "the screen is blank";
  // Kept beside the main window's screenshot, or in the folder named.
  KeepScreenshot(shot);
}
