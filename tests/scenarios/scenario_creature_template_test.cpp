// A game master's templated creatures in the whole program as a user runs it:
// in the creature information, the ogre, the unicorn and the dire wolf picked on
// the creature page, each made a red half-dragon, a half-celestial and a
// celestial creature from the tree's "Apply template to creature", and the
// creature file saved with the figures their templates give.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

class CreatureTemplateScenario : public VellumarTest {
 protected:
  // Screenshots are read with Qt's images and fonts.
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
};

// The creature information opens maximised: its tree's second row is the
// creature's, at a fixed place in the main window.
constexpr int kTemplateScenarioRowX = 110;
constexpr int kTemplateScenarioCreatureRowY = 82;

// Clicks the creature's row twice: the first click shows its page, the second
// gives the keyboard back to the tree.
bool TemplateScenarioCreatureRow(ScenarioProgram& program) {
  if (!program.FocusMainWindow()) return false;
  const int x = kTemplateScenarioRowX, y = kTemplateScenarioCreatureRowY;
  if (!program.Screen().ClickInWindow(program.MainCaption(), x, y)) return false;
  const QImage selected = program.SettledScreen();
  return program.Screen().ClickInWindow(program.MainCaption(), x, y) && !selected.isNull();
}

// The creature of that name picked with the page's Pick button (Alt+I), its row
// then holding the keyboard.
bool TemplateScenarioPick(ScenarioProgram& program, const std::string& creature) {
  if (!TemplateScenarioCreatureRow(program) || !program.FocusMainWindow()) return false;
  if (!program.Screen().ClickInWindow(program.MainCaption(), kTemplateScenarioRowX, kTemplateScenarioCreatureRowY))
    return false;
  if (!program.Press("alt+i") || !ChooseInSelectionBox(program, creature, "Monster Selection")) return false;
  return TemplateScenarioCreatureRow(program);
}

// The creature picked, and the named template applied to it from the fifth
// command of its tree item's menu.
bool TemplateScenarioMake(ScenarioProgram& program, const std::string& creature, const std::string& name) {
  if (!TemplateScenarioPick(program, creature) || !program.Press("Menu")) return false;
  if (!WaitUntil([&] { return program.OtherWindows().size() == 1; })) return false;
  for (int i = 0; i < 5; ++i)
    if (!program.Press("Down")) return false;
  return program.Press("Return") && ChooseInSelectionBox(program, name, "Templates");
}

// The current creature copied from the third command of its tree item's menu,
// "Copy current creature"; the copy is shown.
bool TemplateScenarioCopyCurrent(ScenarioProgram& program) {
  if (!TemplateScenarioCreatureRow(program) || !program.Press("Menu")) return false;
  if (!WaitUntil([&] { return program.OtherWindows().size() == 1; })) return false;
  for (int i = 0; i < 3; ++i)
    if (!program.Press("Down")) return false;
  const QImage before = program.SettledScreen();
  return program.Press("Return") && program.WaitForScreenChange(before);
}

// The element of the creature of that name in a creature file's text; empty when none.
std::string TemplateScenarioCreature(const std::string& file, const std::string& name) {
  const std::size_t start = file.find("<vmxml:Creature Name=\"" + name + "\"");
  if (start == std::string::npos) return {};
  const std::size_t end = file.find("</vmxml:Creature>", start);
  return file.substr(start, end == std::string::npos ? std::string::npos : end - start);
}


}  // namespace

TEST_F(CreatureTemplateScenario, AHalfDragonOgreAHalfCelestialUnicornAndACelestialDireWolf) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  ASSERT_TRUE(OpenCreatureInformation(program));
  ASSERT_TRUE(TemplateScenarioMake(program, "Ogre", "Red Half-Dragon"));
  program.Screenshot("creature-template-half-dragon-ogre");
  ASSERT_TRUE(TemplateScenarioMake(program, "Unicorn", "Half-Celestial"));
  program.Screenshot("creature-template-half-celestial-unicorn");
  ASSERT_TRUE(TemplateScenarioMake(program, "Dire Wolf", "Celestial Creature"));
  program.Screenshot("creature-template-celestial-dire-wolf");

  // Saved from the File menu, the creature file holds each creature with its
  // template, new type and challenge rating.
  const std::string saved = SaveCreatureFileFromMenu(program);
  ASSERT_FALSE(saved.empty()) << "the creature file was not saved";
  struct Made {
    const char* name;
    const char* challenge;
    const char* type;
    const char* templateName;
  };
  for (const Made& m : {Made{"Ogre", "CR String=\"5\"", "Dragon", "Red Half-Dragon"},
                        Made{"Unicorn", "CR String=\"4\"", "Outsider", "Half-Celestial"},
                        Made{"Dire Wolf", "CR String=\"4\"", "Magical Beast", "Celestial Creature"}}) {
    const std::string creature = TemplateScenarioCreature(saved, m.name);
    ASSERT_FALSE(creature.empty()) << m.name;
    EXPECT_NE(creature.find(m.challenge), std::string::npos) << m.name;
    EXPECT_NE(creature.find(std::string("<vmxml:Type>") + m.type + "</vmxml:Type>"), std::string::npos) << m.name;
    EXPECT_NE(creature.find(std::string("<vmxml:Feat>") + m.templateName + "</vmxml:Feat>"), std::string::npos)
        << m.name;
  }
}

// Two copies of the current creature from the tree's "Copy current creature",
// the creature file saved: after a new start the monster selection lists the
// original and both copies, each in the file under a name of its own.
TEST_F(CreatureTemplateScenario, TwoCopiesOfACreatureAreBothSavedAndListedAfterAStart) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  ASSERT_TRUE(OpenCreatureInformation(program));
  for (int copy = 0; copy < 2; ++copy) ASSERT_TRUE(TemplateScenarioCopyCurrent(program)) << "copy " << copy;
  program.Screenshot("creature-copies-made");
  const std::string saved = SaveCreatureFileFromMenu(program);
  ASSERT_FALSE(saved.empty()) << "the creature file was not saved";
  for (const char* name : {"Aboleth", "Aboleth 2", "Aboleth 3"})
    EXPECT_FALSE(TemplateScenarioCreature(saved, name).empty()) << name;
  program.Stop();

  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window"));
  ASSERT_TRUE(OpenCreatureInformation(program));
  ASSERT_TRUE(TemplateScenarioCreatureRow(program) && program.Press("alt+i"));
  ASSERT_TRUE(program.WaitForFocus("Monster Selection"));
  ASSERT_TRUE(program.Screen().TypeText("Abol"));
  program.Screenshot("creature-copies-in-the-picker");
  ASSERT_TRUE(program.Press("Escape"));
}

// The SRD's chimera skeleton copied from the tree's "Copy current creature"
// ("Chimera Skeleton 2") and advanced with the hit dice arrows from 9 HD to 12:
// the skeleton's table gives 12-14 HD CR 6, as the shipped record has it, and
// the creature file saved holds the copy so.
TEST_F(CreatureTemplateScenario, ACopiedChimeraSkeletonAdvancedToTwelveHitDiceIsCrSix) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  ASSERT_TRUE(OpenCreatureInformation(program));
  ASSERT_TRUE(TemplateScenarioCreatureRow(program) && program.Press("alt+i"));
  ASSERT_TRUE(ChooseInSelectionBox(program, "Chimera Skeleton", "Monster Selection"));
  ASSERT_TRUE(TemplateScenarioCopyCurrent(program));
  program.Screenshot("chimera-skeleton-copied");
  // The upper half of the hit dice count's arrows, left of "Num", three times.
  constexpr int kHitDiceUpX = 752, kHitDiceUpY = 114;
  for (int step = 0; step < 3; ++step) {
    const QImage shown = program.SettledScreen();
    ASSERT_TRUE(program.Screen().ClickInWindow(program.MainCaption(), kHitDiceUpX, kHitDiceUpY));
    ASSERT_TRUE(program.WaitForScreenChange(shown)) << "step " << step;
  }
  program.Screenshot("chimera-skeleton-copy-at-12-hit-dice");
  const std::string saved = SaveCreatureFileFromMenu(program);
  ASSERT_FALSE(saved.empty()) << "the creature file was not saved";
  const std::string copy = TemplateScenarioCreature(saved, "Chimera Skeleton 2");
  ASSERT_FALSE(copy.empty());
  EXPECT_NE(copy.find("CR String=\"6\""), std::string::npos) << copy.substr(0, 400);
  EXPECT_NE(copy.find("NumHitDice=\"12\""), std::string::npos) << copy.substr(0, 800);
  const std::string shipped = TemplateScenarioCreature(saved, "Chimera Skeleton");
  EXPECT_NE(shipped.find("NumHitDice=\"9\""), std::string::npos) << "the shipped record stays as it was";
}
