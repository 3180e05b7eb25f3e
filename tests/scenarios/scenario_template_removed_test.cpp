// A player's templated fighter in the whole program as a user runs it: a human
// fighter 8 from the character wizard made a red half-dragon with the main
// page's Template button, fighting with two claws and a bite, the template
// taken away on the feats page and its claws and bite gone with it; made a
// vampire, rolling again on d12s, slamming, and reduced a level, its rolls
// brought within a fighter's d10s with a word to the player; saved, the file
// holds no natural weapon and no roll a fighter's die cannot give.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/vellumar_test.h"

namespace {

class TemplateRemovedScenario : public VellumarTest {};

// The character window opens maximised, so its page buttons and the main
// page's buttons lie at fixed places in the main window.
constexpr int kPageButtonX = 1244;
constexpr int kMainPageY = 110;
constexpr int kFeatsPageY = 170;
constexpr int kGearPageY = 230;
constexpr int kTemplateButtonX = 104, kTemplateButtonY = 177;
constexpr int kReduceButtonX = 895, kReduceButtonY = 762;
// The first row of the feats page's list of the character's feats.
constexpr int kPickedFeatX = 460, kPickedFeatY = 70;

bool TemplateScenarioClick(ScenarioProgram& program, int x, int y) {
  return program.FocusMainWindow() && program.Screen().ClickInWindow(program.MainCaption(), x, y);
}

bool TemplateScenarioTake(ScenarioProgram& program, const std::string& name) {
  return TemplateScenarioClick(program, kTemplateButtonX, kTemplateButtonY) &&
         ChooseInSelectionBox(program, name, "Templates");
}

}  // namespace

TEST_F(TemplateRemovedScenario, AHalfDragonAndAVampireFighterLoseWhatTheirTemplateGave) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Chargen Window")) << "no window titled " << program.MainCaption();

  // The wizard: level 8, Human, Fighter, the soldier's profession.
  ASSERT_TRUE(program.Press("ctrl+w"));
  ASSERT_TRUE(program.WaitForFocus("Character Wizard")) << "no character wizard";
  for (const char* key : {"Tab", "Tab", "8", "Tab", "Home", "Tab", "F", "Tab", "F"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(program.WaitUntilGone("Character Wizard"));
  std::string name;
  ASSERT_TRUE(WaitUntil([&] {
    const auto main = program.Screen().FindWindow(program.MainCaption());
    return main && !(name = MaximisedChildName(main->title)).empty();
  })) << "no character window opened maximised";

  // A red half-dragon: its claws and bite on the gear page.
  ASSERT_TRUE(TemplateScenarioTake(program, "Red Half-Dragon"));
  ASSERT_TRUE(TemplateScenarioClick(program, kPageButtonX, kGearPageY));
  program.Screenshot("template-half-dragon-gear");
  // Taken away on the feats page: its row found by typing its name, then Delete.
  ASSERT_TRUE(TemplateScenarioClick(program, kPageButtonX, kFeatsPageY));
  ASSERT_TRUE(TemplateScenarioClick(program, kPickedFeatX, kPickedFeatY));
  ASSERT_TRUE(program.Screen().TypeText("Red Half"));
  ASSERT_TRUE(program.Press("Delete"));
  program.Screenshot("template-half-dragon-removed-feats");
  ASSERT_TRUE(TemplateScenarioClick(program, kPageButtonX, kGearPageY));
  program.Screenshot("template-half-dragon-removed-gear");
  ASSERT_TRUE(TemplateScenarioClick(program, kPageButtonX, kMainPageY));
  program.Screenshot("template-half-dragon-removed-main");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());

  // A vampire rolling again on d12s: its slam on the gear page.
  ASSERT_TRUE(TemplateScenarioTake(program, "Vampire"));
  ASSERT_TRUE(program.WaitForFocus("Hit Points")) << "no question whether to roll again";
  ASSERT_TRUE(program.PressToClose("alt+y"));
  ASSERT_TRUE(TemplateScenarioClick(program, kPageButtonX, kGearPageY));
  program.Screenshot("template-vampire-gear");
  // Reduced: the 8th level goes, and the template taken with it. Its first
  // level's 12 is more than a d10 gives, so the player is told.
  ASSERT_TRUE(TemplateScenarioClick(program, kPageButtonX, kMainPageY));
  ASSERT_TRUE(TemplateScenarioClick(program, kReduceButtonX, kReduceButtonY));
  ASSERT_TRUE(program.WaitForFocus("Figures Brought Up To Date")) << QuotedTitles(program.OtherWindows());
  program.Screenshot("template-vampire-reduced-told");
  ASSERT_TRUE(program.PressToClose("Return"));
  program.Screenshot("template-vampire-reduced-main");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());

  // Saved under the name the save dialog proposes.
  const std::string saved = SaveCharacterAsProposed(program, name);
  ASSERT_FALSE(saved.empty()) << "not saved as " << name;
  for (const char* weapon : {"Claw", "Bite", "Slam"})
    EXPECT_EQ(saved.find("<vmxml:Item Name=\"" + std::string(weapon) + "\""), std::string::npos) << weapon;
  EXPECT_EQ(saved.find("Vampire"), std::string::npos);
  const std::regex roll("<vmxml:Level Value=\"([0-9]+)\" Class=\"Fighter\"[^>]* Hit-Points=\"([0-9]+)\"");
  int levels = 0;
  for (auto it = std::sregex_iterator(saved.begin(), saved.end(), roll); it != std::sregex_iterator(); ++it) {
    ++levels;
    EXPECT_LE(std::stoi((*it)[2]), 10) << "level " << (*it)[1];
  }
  EXPECT_EQ(levels, 7);
}
