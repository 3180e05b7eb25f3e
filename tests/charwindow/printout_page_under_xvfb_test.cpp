// The program started on a virtual X display with a fighter's file on its command
// line; the printout page is reached as a user reaches it (File > Print, OK to
// "Prepared to print.", Cancel in the print dialog) and its sheet pages are
// stepped with the "Next Pg" button; each is kept as a screenshot for a person to
// look at (VELLUMAR_KEEP_SCREENSHOT).
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "charsheet/character_exports.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/charwindow/program_on_display.h"
#include "tests/support_ui/xvfb_session.h"

namespace fs = std::filesystem;

namespace {

// Where, in the program's main window, the maximised character window puts its
// "Next Pg" button (below the menu and tool bars, its button column at the right
// edge) and the troughs of the sheet's vertical scroll bar below and above its
// handle (the scroll bar at the right of the page, left of the button column).
constexpr int kNextPageButtonFromRight = 36;
constexpr int kNextPageButtonY = 320;
constexpr int kScrollTroughFromRight = 78;
constexpr int kLowerTroughFromBottom = 63;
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
  const std::optional<TopLevelWindow> frame = run.shown ? screen.FindWindow("Vellumar - ") : std::nullopt;
  if (frame) {
    const int frameWidth = frame->frame.width();
    const int frameHeight = frame->frame.height();
    const auto click = [&](int x, int y) { screen.ClickInWindow("Vellumar - ", x, y); };
    EXPECT_TRUE(run.FocusNameField()) << "the window did not take the keyboard";
    QImage before = screen.SettledScreenshot(TempPath("printout-before.png"));
    // File > Print: OK to the notice, Cancel in the print dialog; the printout page
    // stays. Each key goes once its box has the keyboard: sooner, it goes to the
    // window behind the box, which takes none while the box is open.
    bool keyed = screen.PressKey("Alt_L", "f") && screen.PressKey("", "p");
    if (keyed) {
      EXPECT_EQ(screen.FocusedWindowTitle(), "Vellumar") << "no notice";
      screen.SettledScreenshot(TempPath("printout-notice.png"));
      keyed = screen.PressKey("", "Return");
    }
    if (keyed) {
      EXPECT_EQ(screen.FocusedWindowTitle(), "Print") << "no print dialog";
      screen.SettledScreenshot(TempPath("printout-dialog.png"));
      screen.PressKey("", "Escape");
      const std::vector<TopLevelWindow> shown = screen.ShownWindows();
      EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const TopLevelWindow& w) { return w.title == "Print"; }))
          << "the print dialog stayed open";
      for (int n = 1; n <= 3; ++n) {
        // The top of the sheet page, then its bottom: the view scrolls a page at a time.
        for (const char* part : {"top", "bottom"}) {
          const bool bottom = std::string(part) == "bottom";
          if (bottom)
            for (int i = 0; i < 3; ++i) click(frameWidth - kScrollTroughFromRight, frameHeight - kLowerTroughFromBottom);
          const fs::path png = TempPath("printout-page-" + std::to_string(n) + "-" + part + ".png");
          QImage image = screen.SettledScreenshot(png);
          EXPECT_NE(image, before) << png.filename() << ": the view did not change";
          before = image;
          pages.push_back(image);
          KeepScreenshot(png);
        }
        for (int i = 0; i < 3; ++i) click(frameWidth - kScrollTroughFromRight, kUpperTroughY);
        if (n < 3) click(frameWidth - kNextPageButtonFromRight, kNextPageButtonY);
      }
    }
  }
  run.Stop();
  ASSERT_TRUE(run.shown);
  ASSERT_TRUE(frame) << "the main window was not found on the display";
  ASSERT_EQ(pages.size(), 6u) << "the keys could not be pressed on the display";
  for (const QImage& image : pages) EXPECT_GT(SampledColours(image), 2u);
}
