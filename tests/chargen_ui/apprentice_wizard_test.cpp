// The shipped rules let the character wizard build a wizard: with the apprentice
// wizard's profession an elf wizard of level 5 comes out a wizard of level 5,
// Intelligence his best ability, his spellbook's tools in his pack, ready to
// learn first-level spells.
#include <QMdiSubWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "chargen/ui/character_wizard.h"
#include "charwindow/character_window.h"
#include "controls/drop_down_box.h"
#include "platform/random.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"

namespace {

TEST_F(ChargenWindowsTest, TheApprenticeWizardsProfessionMakesAnElfWizardOfLevelFive) {
  Start(true);
  const int wizard = gConfigData->FindClass("Wizard", false);
  ASSERT_GE(wizard, 0);
  // Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma; an elf
  // has two points of Dexterity more and two of Constitution less than rolled.
  const int intelligence = 3;
  const int elfAdjustments[6] = {0, 2, -2, 0, 0, 0};
  WhenWizardShownChoose("Elf", "Wizard", "Apprentice Wizard", 4);
  for (unsigned seed = 1; seed <= 12; ++seed) {
    platform::SeedRandom(seed);
    app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    auto* window = sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
    ASSERT_NE(window, nullptr) << "seed " << seed;
    character& c = *window->GetCharacter();
    EXPECT_EQ(c.Race.Name, "Elf") << "seed " << seed;
    EXPECT_EQ(c.GetClassLevels(wizard), 5) << "seed " << seed;
    EXPECT_EQ(c.LastLevel, 4) << "seed " << seed;
    // The profession puts the best score on Intelligence, before the elf's own changes.
    std::vector<int> rolled = c.AbilityScores.Scores;
    ASSERT_EQ(rolled.size(), 6u);
    for (std::size_t i = 0; i < rolled.size(); ++i) rolled[i] -= elfAdjustments[i];
    EXPECT_EQ(rolled[intelligence], *std::max_element(rolled.begin(), rolled.end())) << "seed " << seed;
    EXPECT_TRUE(c.ItemsCarried.HasObject("Spell Component Pouch")) << "seed " << seed;
    EXPECT_GE(c.GetSpellsKnownLeft(wizard, 1), -1) << "seed " << seed;
    ui.answers = {platform::IDNO};  // not kept
    app->Client()->closeAllSubWindows();
    QCoreApplication::processEvents();
  }
}

}  // namespace
