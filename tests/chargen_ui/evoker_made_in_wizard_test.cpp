// The character wizard asks a wizard's school specialization as the character
// window does: an evoker made there gives up the two schools the user picks, each
// once, and knows and is offered no spell of them.
#include <QMdiSubWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/spell_learning.h"
#include "chargen/ui/character_wizard.h"
#include "charwindow/character_window.h"
#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"

namespace {

using Names = std::vector<std::string>;

TEST_F(ChargenWindowsTest, AWizardMadeAnEvokerGivesUpTheSchoolsThePlayerPicks) {
  Start(true);
  WhenWizardShownChoose("Human", "Wizard", "Wizard (scholar)", 4);
  ui.pickAnswers = {5, 2, 2};  // Evoker; Enchantment; Illusion of the five schools left
  app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  auto* window = sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();

  const auto lists = ui.CallsOf("InputBox");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].caption, "Bonus Feat [1] (From School Specialization)");
  EXPECT_EQ(lists[0].items[5], "Evoker");
  EXPECT_EQ(lists[1].caption, "Choose the first school to give up");
  EXPECT_EQ(lists[2].caption, "Choose the second school to give up");
  // Divination is never offered to give up.
  EXPECT_EQ(lists[1].items,
            (Names{"Abjuration", "Conjuration", "Enchantment", "Illusion", "Necromancy", "Transmutation"}));
  EXPECT_EQ(lists[2].items, (Names{"Abjuration", "Conjuration", "Illusion", "Necromancy", "Transmutation"}));
  EXPECT_TRUE(c.HasFeat("Evoker", false));
  struct Case {
    const char* school;
    bool barred;
  };
  const Case cases[] = {{"Enchantment", true}, {"Illusion", true}, {"Evocation", false}, {"Divination", false}};
  for (const Case& k : cases) EXPECT_EQ(c.TotalAffectsFor(k.school, kAffectSchoolBarred) > 0, k.barred) << k.school;

  // The spellbook the build wrote, and what the spells page offers, hold no spell of them.
  EXPECT_FALSE(c.Spells.Empty());
  for (const SpellData& spell : c.Spells) EXPECT_TRUE(c.IsSpellSchoolAllowed(spell.SpellName)) << spell.SpellName;
  SpellLevelFilter all{};
  all.fill(true);
  Names offered;
  for (const LearnableSpell& spell : SpellsToLearn(c, all)) offered.push_back(spell.name);
  for (const char* spell : {"Sleep", "Charm Person", "Silent Image", "Daze"})
    EXPECT_EQ(std::find(offered.begin(), offered.end(), spell), offered.end()) << spell;
  // His own school stays open: an evocation is offered unless the build wrote it in already.
  const bool known = c.Spells.Find("Fireball", -1) >= 0;
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Fireball") != offered.end(), known);
}

}  // namespace
