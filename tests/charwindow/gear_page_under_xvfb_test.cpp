// The program started on a virtual X display with a fighter's file on its command
// line; the gear page is reached with its Alt letter as a user reaches it and kept
// as a screenshot for a person to look at (VELLUMAR_KEEP_SCREENSHOT).
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "character/gear_trade.h"
#include "charsheet/character_exports.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/charwindow/program_on_display.h"
#include "tests/support_ui/xvfb_session.h"

namespace {

// A human fighter 1 with his kit bought and worn, a +1 longsword, sacks and a gem.
std::unique_ptr<character> MakeGearFighter(platform::RecordingUi& ui) {
  auto made = std::make_unique<character>("Brannoc Hale");
  character& c = *made;
  ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
  ui.pickAnswers.assign(40, 0);
  c.SetRace(*gConfigData->RaceByName("Human"));
  SelectClass(c, gConfigData->FindClass("Fighter", false));
  const int scores[] = {16, 13, 14, 10, 12, 8};
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[i]);
  c.Money = c.StartingMoney = 300000;
  c.Coins.SetValue(c.Money);
  for (const char* name : {"Longsword", "Chainmail", "Heavy Steel Shield", "Longsword", "Sack", "Composite Longbow"})
    gear::BuyObject(c, gConfigData->FindObject(name, false), false, 1);
  c.ItemsCarried.SetEquipState(0, kEquipMainHand);
  c.ItemsCarried.SetEquipState(1, kEquipWornArmor);
  c.ItemsCarried.SetEquipState(2, kEquipShield);
  gear::SetEnhancementPaid(c, 3, 1);
  gear::ChangeQuantity(c, 4, 2);
  gear::SetMightyPaid(c, 5, 2);
  gear::AddGoods(c, gear::GoodsKind::Gem, 50, false);
  ui.characterWindow = nullptr;
  ui.pickAnswers.clear();
  return made;
}

}  // namespace

TEST_F(CharacterWindowTest, TheGearPageOfAFighterUnderXvfb) {
  namespace fs = std::filesystem;
  Start(true);
  const std::unique_ptr<character> hero = MakeGearFighter(ui);
  CharacterOnDisplay run(TempPath(""), *hero, "Brannoc Hale.xml", app);
  ASSERT_TRUE(run.written);
  ASSERT_FALSE(run.screen.Display().empty()) << "Xvfb could not be started";
  ASSERT_GT(run.program, 0);
  XvfbSession& screen = run.screen;
  QImage image;
  bool pressed = false;
  if (run.shown) {
    EXPECT_TRUE(run.FocusNameField()) << "the window did not take the keyboard";
    const QImage before = screen.SettledScreenshot(TempPath("main-page.png"));
    pressed = screen.PressKey("Alt_L", "g");
    const fs::path png = TempPath("gear-page.png");
    image = screen.SettledScreenshot(png);
    EXPECT_NE(image, before) << "the page did not change";
    KeepScreenshot(png);
  }
  run.Stop();
  ASSERT_TRUE(run.shown);
  ASSERT_TRUE(pressed) << "the key could not be pressed on the display";
  EXPECT_GT(SampledColours(image), 8u);
}
