// A player's monster in the whole program as a user runs it: New Character,
// the main page's Creature button and a creature of the creature file, the base
// scores, then fighter levels, as the SRD has a monster take class levels; the
// main page and the statblock the Character menu makes show the SRD's figures.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/vellumar_test.h"

namespace {

class CreatureRaceScenario : public VellumarTest {};

// The character window opens maximised, so the main page's controls lie at
// fixed places in the main window.
constexpr int kRaceCreatureButtonX = 34, kRaceCreatureButtonY = 177;
constexpr int kRaceClassBoxX = 240, kRaceClassBoxY = 98;
constexpr int kRaceBaseButtonX = 139, kRaceBaseButtonY = 487;
constexpr int kRaceAdvanceButtonX = 835, kRaceAdvanceButtonY = 762;

// A new character of the creature's race with every base score 11 and a level
// of fighter; the step that found no window to take it, empty when none.
std::string NewFighterOf(ScenarioProgram& program, const std::string& creature) {
  // The window is named after its character; no other character window is open.
  if (!program.FocusMainWindow() || !program.Press("ctrl+n") || !WaitForMaximisedChild(program, "New Character"))
    return "new character";
  if (!ClickInMainWindow(program, kRaceCreatureButtonX, kRaceCreatureButtonY) ||
      !ChooseInSelectionBox(program, creature, "Monster Selection"))
    return "creature";
  if (!ClickInMainWindow(program, kRaceBaseButtonX, kRaceBaseButtonY) || !program.WaitForFocus("Base Scores") ||
      !program.PressToClose("alt+y"))
    return "base scores";
  if (!ClickInMainWindow(program, kRaceClassBoxX, kRaceClassBoxY) || !program.Screen().TypeText("Fighter") ||
      !program.Press("Return"))
    return "class";
  return {};
}

}  // namespace

// A hobgoblin (+2 Dex +2 Con, level adjustment +1) with base scores of 11 has
// Dex 13 and Con 13: at fighter 3 its hit die gives way to 3d10+3 (at most
// 10 + 2 x 10 + 3), base attack +3, Fort 3 + 1, Ref 1 + 1, Will 1, ECL 4, CR 3.
// A gnoll (2d8, +4 Str +2 Con -2 Int -2 Cha, level adjustment +1) at fighter 1
// keeps its racial dice: 1d10+1 plus 2d8+2, base attack +2, Fort 3 + 2 + 1,
// Ref 0, Will 0, ECL 4, CR 2.
TEST_F(CreatureRaceScenario, AHobgoblinAndAGnollTakeFighterLevelsAsTheSrdHasIt) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Chargen Window")) << "no window titled " << program.MainCaption();

  ASSERT_EQ(NewFighterOf(program, "Hobgoblin"), "") << QuotedTitles(program.OtherWindows());
  for (int advance = 0; advance < 2; ++advance)
    ASSERT_TRUE(ClickInMainWindow(program, kRaceAdvanceButtonX, kRaceAdvanceButtonY));
  program.Screenshot("creature-race-hobgoblin-fighter-3");
  EXPECT_TRUE(program.OtherWindows().empty()) << "no ability increase at fighter 3: "
                                              << QuotedTitles(program.OtherWindows());
  std::string statblock = ExportedStatblock(program);
  EXPECT_NE(statblock.find("Hobgoblin Fighter 3; CR 3"), std::string::npos) << statblock;
  const std::string hitDice = StatblockLine(statblock, "Hit Dice");
  EXPECT_TRUE(hitDice.starts_with("3d10+3 (")) << hitDice;
  EXPECT_TRUE(StatblockLine(statblock, "Base Attack/Grapple").starts_with("+3/")) << statblock;
  EXPECT_EQ(StatblockLine(statblock, "Saves"), "Fort +4, Refl +2, Will +1");
  EXPECT_EQ(StatblockLine(statblock, "Abilities"),
            "Strength 11, Dexterity 13, Constitution 13, Intelligence 11, Wisdom 11, Charisma 11");

  // Closed without saving, for the next new character.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("c"));
  ASSERT_TRUE(program.WaitForFocus("Character has changed")) << QuotedTitles(program.OtherWindows());
  ASSERT_TRUE(program.PressToClose("alt+n"));

  ASSERT_EQ(NewFighterOf(program, "Gnoll"), "") << QuotedTitles(program.OtherWindows());
  program.Screenshot("creature-race-gnoll-fighter-1");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  statblock = ExportedStatblock(program);
  EXPECT_NE(statblock.find("Gnoll Fighter 1; CR 2"), std::string::npos) << statblock;
  EXPECT_TRUE(StatblockLine(statblock, "Hit Dice").starts_with("1d10+1 plus 2d8+2 (")) << statblock;
  EXPECT_TRUE(StatblockLine(statblock, "Base Attack/Grapple").starts_with("+2/")) << statblock;
  EXPECT_EQ(StatblockLine(statblock, "Saves"), "Fort +6, Refl +0, Will +0");
  EXPECT_EQ(StatblockLine(statblock, "Abilities"),
            "Strength 15, Dexterity 11, Constitution 13, Intelligence 9, Wisdom 11, Charisma 9");
}
