// A player's templated fighter in the whole program as a user runs it: a human
// fighter 8 from the character wizard made a red half-dragon with the main
// page's Template button, fighting with two claws and a bite, the template
// taken away on the feats page and its claws and bite gone with it; made a
// vampire, rolling again on d12s, slamming, and reduced a level, its rolls
// brought within a fighter's d10s with a word to the player; saved, the file
// holds no natural weapon and no roll a fighter's die cannot give.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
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
constexpr int kSkillsPageY = 140;
constexpr int kTemplateButtonX = 104, kTemplateButtonY = 177;
constexpr int kAdvanceButtonX = 835;
constexpr int kReduceButtonX = 895, kReduceButtonY = 762;
// The first row of the feats page's list of the character's feats.
constexpr int kPickedFeatX = 460, kPickedFeatY = 70;

bool TemplateScenarioTake(ScenarioProgram& program, const std::string& name) {
  return ClickInMainWindow(program, kTemplateButtonX, kTemplateButtonY) &&
         ChooseInSelectionBox(program, name, "Templates");
}

// The caption of a pick list the making of a character asks, and the choice
// typed into its search.
struct WizardPick {
  const char* caption;
  const char* choice;
};

// A character made in the character wizard by these keys, its class's choices
// answered by the picks; the name of the character window it opens maximised,
// empty when none came.
std::string MadeInTheWizard(ScenarioProgram& program, std::initializer_list<const char*> keys,
                            std::initializer_list<WizardPick> picks = {}) {
  if (!program.FocusMainWindow() || !program.Press("ctrl+w") || !program.WaitForFocus("Character Wizard")) return {};
  for (const char* key : keys)
    if (!program.Press(key)) return {};
  program.Screenshot("template-wizard");
  if (!program.Press("Return")) return {};
  for (const WizardPick& pick : picks)
    if (!ChooseInSelectionBox(program, pick.choice, pick.caption)) return {};
  if (!program.WaitUntilGone("Character Wizard")) return {};
  std::string name;
  WaitUntil([&] {
    const auto main = program.Screen().FindWindow(program.MainCaption());
    return main && !(name = MaximisedChildName(main->title)).empty();
  });
  return name;
}

// Takes a template away on the feats page: its row found by typing its name, then Delete.
bool TemplateScenarioRemove(ScenarioProgram& program, const std::string& name) {
  return ClickInMainWindow(program, kPageButtonX, kFeatsPageY) &&
         ClickInMainWindow(program, kPickedFeatX, kPickedFeatY) && program.Screen().TypeText(name) &&
         program.Press("Delete");
}

}  // namespace

TEST_F(TemplateRemovedScenario, AHalfDragonAndAVampireFighterLoseWhatTheirTemplateGave) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Chargen Window")) << "no window titled " << program.MainCaption();

  // The wizard: level 8, Human, Fighter, the soldier's profession.
  const std::string name = MadeInTheWizard(program, {"Tab", "Tab", "8", "Tab", "Home", "Tab", "F", "Tab", "F"});
  ASSERT_FALSE(name.empty()) << "no character window opened maximised";

  // A red half-dragon: its claws and bite on the gear page.
  ASSERT_TRUE(TemplateScenarioTake(program, "Red Half-Dragon"));
  ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kGearPageY));
  program.Screenshot("template-half-dragon-gear");
  ASSERT_TRUE(TemplateScenarioRemove(program, "Red Half"));
  program.Screenshot("template-half-dragon-removed-feats");
  ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kGearPageY));
  program.Screenshot("template-half-dragon-removed-gear");
  ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kMainPageY));
  program.Screenshot("template-half-dragon-removed-main");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());

  // A vampire rolling again on d12s: its slam on the gear page.
  ASSERT_TRUE(TemplateScenarioTake(program, "Vampire"));
  ASSERT_TRUE(program.WaitForFocus("Hit Points")) << "no question whether to roll again";
  ASSERT_TRUE(program.PressToClose("alt+y"));
  ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kGearPageY));
  program.Screenshot("template-vampire-gear");
  // Reduced: the 8th level goes, and the template taken with it. Its first
  // level's 12 is more than a d10 gives, so the player is told.
  ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kMainPageY));
  ASSERT_TRUE(ClickInMainWindow(program, kReduceButtonX, kReduceButtonY));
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

// A human rogue 6 from the character wizard made a skeleton, then a zombie, with
// the main page's Template button, keeping the rolls made so far: the window
// shows the template's hit points and saves, and the statblock the Character
// menu makes its hit dice, base attack and challenge rating, no skill and none
// of the rogue's features. Each taken away on the feats page, the rogue is
// back; a level taken after brings rogue 7's sneak attack +4d6. Then, in the
// same run, a human wizard 1, whose school and the schools it gave up the
// wizard chose, made a skeleton and the template taken away on the feats page:
// the school comes back as it was chosen, no question asked; the statblock's
// feats name it as before the template.
TEST_F(TemplateRemovedScenario, ARogueAndAWizardMadeSkeletonsAreThemselvesAgainOnceTheTemplateGoes) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Chargen Window")) << "no window titled " << program.MainCaption();

  // The wizard: level 6, Human, Rogue, the burglar's profession.
  const std::string name =
      MadeInTheWizard(program, {"Tab", "Tab", "6", "Tab", "Home", "Tab", "R", "Down", "Tab", "R", "Down"});
  ASSERT_FALSE(name.empty()) << "no character window opened maximised";
  program.Screenshot("template-rogue-main");

  // The SRD's figures: a skeleton keeps one of the six hit dice, a d12 whose roll
  // is the first level's 6, base attack +0, CR 1/3; a zombie two and Toughness,
  // base attack +1, CR 1/2. Neither has a skill, a feat of the rogue's or a rogue's feature.
  const struct {
    const char* name;
    const char* hitDice;
    const char* baseAttack;
    const char* challengeRating;
  } undeads[] = {{"Skeleton", "1d12 (6 hp)", "+0/", "; CR 1/3"}, {"Zombie", "2d12+3 (", "+1/", "; CR 1/2"}};
  for (const auto& undead : undeads) {
    SCOPED_TRACE(undead.name);
    const std::string shot = std::string("template-rogue-") + (undead.name[0] == 'S' ? "skeleton" : "zombie");
    ASSERT_TRUE(TemplateScenarioTake(program, undead.name));
    ASSERT_TRUE(program.WaitForFocus("Hit Points")) << "no question whether to roll again";
    ASSERT_TRUE(program.PressToClose("alt+n"));
    program.Screenshot(shot + "-main");
    const std::string statblock = ExportedStatblock(program);
    EXPECT_TRUE(StatblockLine(statblock, "Hit Dice").starts_with(undead.hitDice)) << StatblockLine(statblock, "Hit Dice");
    EXPECT_TRUE(StatblockLine(statblock, "Base Attack/Grapple").starts_with(undead.baseAttack));
    EXPECT_NE(statblock.find(undead.challengeRating), std::string::npos);
    EXPECT_EQ(StatblockLine(statblock, "Skills"), "None");
    for (const char* gone : {"Sneak Attack", "Trapfinding", "Evasion", "Uncanny Dodge"})
      EXPECT_EQ(statblock.find(gone), std::string::npos) << gone;
    ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kSkillsPageY));
    program.Screenshot(shot + "-skills");
    ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kFeatsPageY));
    program.Screenshot(shot + "-feats");
    ASSERT_TRUE(TemplateScenarioRemove(program, undead.name));
    program.Screenshot(shot + "-removed-feats");
    ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kMainPageY));
    program.Screenshot(shot + "-removed-main");
    EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  }

  // A level taken after: rogue 7, 7d6, base attack +5, sneak attack +4d6.
  ASSERT_TRUE(ClickInMainWindow(program, kAdvanceButtonX, kReduceButtonY));
  program.Screenshot("template-rogue-advanced-main");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  const std::string statblock = ExportedStatblock(program);
  EXPECT_TRUE(StatblockLine(statblock, "Hit Dice").starts_with("7d6")) << StatblockLine(statblock, "Hit Dice");
  EXPECT_TRUE(StatblockLine(statblock, "Base Attack/Grapple").starts_with("+5/"));
  EXPECT_NE(statblock.find("; CR 7"), std::string::npos);
  EXPECT_NE(StatblockLine(statblock, "Special Qualities").find("Sneak Attack +4d6"), std::string::npos);

  const std::string saved = SaveCharacterAsProposed(program, name);
  ASSERT_FALSE(saved.empty()) << "not saved as " << name;
  for (const char* undead : {"Skeleton", "Zombie"}) EXPECT_EQ(saved.find(undead), std::string::npos) << undead;
  EXPECT_NE(saved.find("Sneak Attack +4d6"), std::string::npos);
  for (const char* feature : {"Extra Feat", "Trapfinding", "Evasion", "Uncanny Dodge"})
    EXPECT_NE(saved.find(feature), std::string::npos) << feature;
  const std::regex level("<vmxml:Level Value=\"([0-9]+)\" Class=\"Rogue\"");
  EXPECT_EQ(std::distance(std::sregex_iterator(saved.begin(), saved.end(), level), std::sregex_iterator()), 7);

  // A second character from the character wizard: level 1 (the first), Human,
  // Wizard, the scholar's profession; a conjurer who gives up enchantment and illusion.
  const std::string wizard =
      MadeInTheWizard(program, {"Tab", "Tab", "Home", "Tab", "Home", "Tab", "W", "Tab", "W"},
                      {{"Bonus Feat [1] (From School Specialization)", "Conjurer"},
                       {"Choose the first school to give up", "Enchantment"},
                       {"Choose the second school to give up", "Illusion"}});
  ASSERT_FALSE(wizard.empty()) << "no character window opened maximised: " << QuotedTitles(program.OtherWindows());
  ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kFeatsPageY));
  program.Screenshot("template-wizard-feats");
  const std::string feats = StatblockLine(ExportedStatblock(program), "Feats");
  ASSERT_NE(feats.find("Conjurer"), std::string::npos) << feats;

  ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kMainPageY));
  ASSERT_TRUE(TemplateScenarioTake(program, "Skeleton"));
  // A first level's die is at its most: a d12 is larger, so the question comes.
  ASSERT_TRUE(program.WaitForFocus("Hit Points")) << "no question whether to roll again";
  ASSERT_TRUE(program.PressToClose("alt+n"));
  ASSERT_TRUE(ClickInMainWindow(program, kPageButtonX, kFeatsPageY));
  program.Screenshot("template-wizard-skeleton-feats");
  ASSERT_TRUE(TemplateScenarioRemove(program, "Skeleton"));
  program.Screenshot("template-wizard-removed-feats");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  EXPECT_EQ(StatblockLine(ExportedStatblock(program), "Feats"), feats);
}
