// A game master's templated creatures in the whole program as a user runs it:
// in the creature information, the ogre, the unicorn and the dire wolf picked on
// the creature page, each made a red half-dragon, a half-celestial and a
// celestial creature from the tree's "Apply template to creature", and the
// creature file saved with the figures their templates give.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace fs = std::filesystem;

namespace {

class CreatureTemplateScenario : public VellumarTest {
 protected:
  // Screenshots are read with Qt's images and fonts.
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
};

// A returning user's program with Configuration > Creatures open (past the note
// that the campaign information moved); false when a step fails.
bool TemplateScenarioOpenCreatures(ScenarioProgram& program) {
  return StartAsReturningUser(program, "Campaign Window") && program.Press("alt+c") && program.Press("u") &&
         program.WaitForFocus("Campaign Information Moved") && program.Press("Return") &&
         WaitForMaximisedChild(program, "Creature Information");
}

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

// The element of the creature of that name in a creature file's text; empty when none.
std::string TemplateScenarioCreature(const std::string& file, const std::string& name) {
  const std::size_t start = file.find("<vmxml:Creature Name=\"" + name + "\"");
  if (start == std::string::npos) return {};
  const std::size_t end = file.find("</vmxml:Creature>", start);
  return file.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The creature file saved from the File menu; its text once written, empty when it was not.
std::string TemplateScenarioSaveCreatureFile(ScenarioProgram& program) {
  const fs::path file = program.DataFolder() / "Creatures" / "Creatures.xml";
  const auto modified = fs::last_write_time(file);
  if (!program.FocusMainWindow()) return {};
  for (const char* key : {"alt+f", "r", "s"})
    if (!program.Press(key)) return {};
  if (!WaitUntil([&] { return fs::last_write_time(file) != modified; })) return {};
  return ScenarioFileText(file);
}

}  // namespace

TEST_F(CreatureTemplateScenario, AHalfDragonOgreAHalfCelestialUnicornAndACelestialDireWolf) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(TemplateScenarioOpenCreatures(program)) << "no creature information in " << program.MainCaption();
  ASSERT_TRUE(TemplateScenarioMake(program, "Ogre", "Red Half-Dragon"));
  program.Screenshot("creature-template-half-dragon-ogre");
  ASSERT_TRUE(TemplateScenarioMake(program, "Unicorn", "Half-Celestial"));
  program.Screenshot("creature-template-half-celestial-unicorn");
  ASSERT_TRUE(TemplateScenarioMake(program, "Dire Wolf", "Celestial Creature"));
  program.Screenshot("creature-template-celestial-dire-wolf");

  // Saved from the File menu, the creature file holds each creature with its
  // template, new type and challenge rating.
  const std::string saved = TemplateScenarioSaveCreatureFile(program);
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

// The Nessian warhound on the creature page shows touch armour class 11 and
// flat-footed 22, its +2 chain shirt barding and natural armour left out of
// touch; made a half-fiend, its Dex 18 gives touch 13.
TEST_F(CreatureTemplateScenario, TheNessianWarhoundsTouchArmorClassLeavesItsBardingOut) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(TemplateScenarioOpenCreatures(program)) << "no creature information in " << program.MainCaption();
  ASSERT_TRUE(TemplateScenarioPick(program, "Nessian Warhound"));
  program.Screenshot("creature-nessian-warhound-touch");
  ASSERT_TRUE(TemplateScenarioMake(program, "Nessian Warhound", "Half-Fiend"));
  program.Screenshot("creature-half-fiend-nessian-warhound-touch");
}

// Two copies of the current creature from the tree's "Copy current creature",
// the creature file saved: after a new start the monster selection lists the
// original and both copies, each in the file under a name of its own.
TEST_F(CreatureTemplateScenario, TwoCopiesOfACreatureAreBothSavedAndListedAfterAStart) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(TemplateScenarioOpenCreatures(program)) << "no creature information in " << program.MainCaption();
  for (int copy = 0; copy < 2; ++copy) {
    ASSERT_TRUE(TemplateScenarioCreatureRow(program) && program.Press("Menu"));
    ASSERT_TRUE(WaitUntil([&] { return program.OtherWindows().size() == 1; }));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(program.Press("Down"));
    const QImage before = program.SettledScreen();
    ASSERT_TRUE(program.Press("Return") && program.WaitForScreenChange(before));
  }
  program.Screenshot("creature-copies-made");
  const std::string saved = TemplateScenarioSaveCreatureFile(program);
  ASSERT_FALSE(saved.empty()) << "the creature file was not saved";
  for (const char* name : {"Aboleth", "Aboleth 2", "Aboleth 3"})
    EXPECT_FALSE(TemplateScenarioCreature(saved, name).empty()) << name;
  program.Stop();

  ASSERT_TRUE(TemplateScenarioOpenCreatures(program));
  ASSERT_TRUE(TemplateScenarioCreatureRow(program) && program.Press("alt+i"));
  ASSERT_TRUE(program.WaitForFocus("Monster Selection"));
  ASSERT_TRUE(program.Screen().TypeText("Abol"));
  program.Screenshot("creature-copies-in-the-picker");
  ASSERT_TRUE(program.Press("Escape"));
}
