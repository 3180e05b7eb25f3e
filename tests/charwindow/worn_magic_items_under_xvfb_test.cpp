// The program started on a virtual X display with the file of a fighter 5 who
// wears a ring of protection +2, a cloak of resistance +1 and gloves of
// Dexterity +2; the main and gear pages are kept as screenshots for a person to
// look at (VELLUMAR_KEEP_SCREENSHOT): Dexterity 15 (+2), Fortitude 6, Reflex 4
// and Will 3, and the items worn.
#include <QImage>
#include <filesystem>
#include <string>

#include "character/gear_trade.h"
#include "rules/vocabulary.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/charwindow/program_on_display.h"
#include "tests/support/shipped_rules.h"
#include "tests/support_ui/xvfb_session.h"

namespace fs = std::filesystem;

TEST_F(CharacterWindowTest, AFighterWearingMagicItemsUnderXvfb) {
  Start(true);
  auto hero = std::make_unique<character>("Dalla Venn");
  character& c = *hero;
  ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
  ui.pickAnswers.assign(40, 0);
  c.SetRace(*gConfigData->RaceByName("Human"));
  const int fighter = gConfigData->FindClass("Fighter", false);
  SelectClass(c, fighter);
  for (int i = 1; i < 5; ++i) c.AddLevel(fighter);
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, 13);
  gear::BuyObject(c, gConfigData->FindObject("Longsword", false), true, 1);
  c.ItemsCarried.SetEquipState(0, kEquipMainHand);
  for (const char* item : {"Ring of Protection +2", "Cloak of Resistance +1", "Gloves of Dexterity +2"})
    ASSERT_GE(GiveShippedMagicItem(c, item, EquipStateIndex("Magical Item")), 0) << item;
  ui.characterWindow = nullptr;
  ui.pickAnswers.clear();
  c.CalcArmorClass();
  ASSERT_EQ(c.ArmorClass, 14);

  CharacterOnDisplay run(TempPath(""), c, "Dalla Venn.xml", app);
  ASSERT_TRUE(run.written);
  ASSERT_FALSE(run.screen.Display().empty()) << "Xvfb could not be started";
  ASSERT_GT(run.program, 0);
  XvfbSession& screen = run.screen;
  QImage main, gear;
  if (run.shown) {
    EXPECT_TRUE(run.FocusNameField()) << "the window did not take the keyboard";
    main = screen.SettledScreenshot(TempPath("worn-items-main.png"));
    KeepScreenshot(TempPath("worn-items-main.png"));
    if (screen.PressKey("Alt_L", "g")) {
      gear = screen.SettledScreenshot(TempPath("worn-items-gear.png"));
      KeepScreenshot(TempPath("worn-items-gear.png"));
    }
  }
  run.Stop();
  ASSERT_TRUE(run.shown);
  EXPECT_GT(SampledColours(main), 8u);
  EXPECT_NE(gear, main) << "the gear page did not open";
}
