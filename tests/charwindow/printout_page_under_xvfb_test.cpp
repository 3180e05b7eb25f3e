// The program started on a virtual X display with a fighter's file on its command
// line; the printout page is reached as a user reaches it (File > Print, OK to
// "Prepared to print.", Cancel in the print dialog) and its sheet pages are
// stepped with the "Next Pg" button; each is kept as a screenshot for a person to
// look at (VELLUMAR_KEEP_SCREENSHOT).
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "charsheet/character_exports.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/charwindow/program_on_display.h"
#include "tests/support_ui/xvfb_session.h"

namespace fs = std::filesystem;

namespace {

// Where the program's window opens on the 1280 x 800 screen: the character
// window's "Next Pg" button, and the troughs of the sheet's vertical scroll bar
// below and above its handle.
constexpr int kNextPageButtonX = 817;
constexpr int kNextPageButtonY = 320;
constexpr int kScrollTroughX = 775;
constexpr int kLowerTroughY = 470;
constexpr int kUpperTroughY = 75;

}  // namespace

TEST_F(CharacterWindowTest, ThePrintoutPagesOfAFighterUnderXvfb) {
  Start(true);
  const std::unique_ptr<character> hero = MakeFighterFive("Brannoc Vell");
  hero->ItemsCarried.AddObjectByName("Longsword", false, true, hero->Size, 1);
  hero->ItemsCarried.SetEquipState(hero->ItemsCarried.Count() - 1, kEquipMainHand);
  hero->ItemsCarried.AddObjectByName("Chainmail", false, true, hero->Size, 1);
  hero->ItemsCarried.SetEquipState(hero->ItemsCarried.Count() - 1, kEquipWornArmor);
  CharacterOnDisplay run(TempPath(""), *hero, "Brannoc Vell.xml", app);
  ASSERT_TRUE(run.written);
  ASSERT_FALSE(run.screen.Display().empty()) << "Xvfb could not be started";
  ASSERT_GT(run.program, 0);
  XvfbSession& screen = run.screen;
  std::vector<QImage> pages;
  if (run.shown) {
    QImage before = screen.SettledScreenshot(TempPath("printout-before.png"));
    // File > Print: OK to the notice, Cancel in the print dialog; the printout page stays.
    bool keyed = screen.PressKey("Alt_L", "f") && screen.PressKey("", "p");
    if (keyed) {
      screen.SettledScreenshot(TempPath("printout-notice.png"));
      keyed = screen.PressKey("", "Return");
    }
    if (keyed) {
      screen.SettledScreenshot(TempPath("printout-dialog.png"));
      screen.PressKey("", "Escape");
      for (int n = 1; n <= 3; ++n) {
        // The top of the sheet page, then its bottom: the view scrolls a page at a time.
        for (const char* part : {"top", "bottom"}) {
          const bool bottom = std::string(part) == "bottom";
          if (bottom)
            for (int i = 0; i < 3; ++i) screen.Click(kScrollTroughX, kLowerTroughY);
          const fs::path png = TempPath("printout-page-" + std::to_string(n) + "-" + part + ".png");
          QImage image = screen.SettledScreenshot(png);
          EXPECT_NE(image, before) << png.filename() << ": the view did not change";
          before = image;
          pages.push_back(image);
          KeepScreenshot(png);
        }
        for (int i = 0; i < 3; ++i) screen.Click(kScrollTroughX, kUpperTroughY);
        if (n < 3) screen.Click(kNextPageButtonX, kNextPageButtonY);
      }
    }
  }
  run.Stop();
  ASSERT_TRUE(run.shown);
  ASSERT_EQ(pages.size(), 6u) << "the keys could not be pressed on the display";
  for (const QImage& image : pages) EXPECT_GT(SampledColours(image), 2u);
}
