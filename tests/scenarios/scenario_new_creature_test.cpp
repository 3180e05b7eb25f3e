// A game master's creature made from scratch in the whole program: "Add new
// creature" from the tree's menu, named on its page, given an attack from the
// menu, and made an outsider of 8 hit dice with the type list and the hit dice
// arrows, once type first and once hit dice first. An outsider's base attack is
// its hit dice: +8 both times, in the attack line and in the saved file.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

class NewCreatureScenario : public VellumarTest {
 protected:
  // Screenshots are read with Qt's images and fonts.
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
};

// Places in the maximised creature information: the tree's creature row, and
// on the creature page the name field, the type list and the hit dice's up arrow.
constexpr int kCreatureRowX = 110, kCreatureRowY = 82;
constexpr int kNameX = 475, kNameY = 72;
constexpr int kTypeListX = 819, kTypeListY = 248;
constexpr int kHitDiceUpX = 752, kHitDiceUpY = 113;

bool NewCreatureClick(ScenarioProgram& program, int x, int y) {
  return program.FocusMainWindow() && program.Screen().ClickInWindow(program.MainCaption(), x, y);
}

// The command of the creature row's menu at that place (2 "Add new creature", 4 "Add attack to creature").
bool NewCreatureMenuCommand(ScenarioProgram& program, int downs) {
  if (!NewCreatureClick(program, kCreatureRowX, kCreatureRowY) || !program.Press("Menu")) return false;
  if (!WaitUntil([&] { return program.OtherWindows().size() == 1; })) return false;
  for (int i = 0; i < downs; ++i)
    if (!program.Press("Down")) return false;
  const QImage before = program.SettledScreen();
  return program.Press("Return") && program.WaitForScreenChange(before);
}

bool NewCreatureMade(ScenarioProgram& program, const std::string& name) {
  if (!NewCreatureMenuCommand(program, 2) || !NewCreatureClick(program, kNameX, kNameY)) return false;
  return program.Press("ctrl+a") && program.Screen().TypeText(name) && program.Press("Tab") &&
         NewCreatureMenuCommand(program, 4);
}

bool NewCreatureOutsider(ScenarioProgram& program) {
  return NewCreatureClick(program, kTypeListX, kTypeListY) &&
         WaitUntil([&] { return program.OtherWindows().size() == 1; }) && program.Screen().TypeText("Outsider") &&
         program.Press("Return");
}

bool NewCreatureEightHitDice(ScenarioProgram& program) {
  for (int i = 0; i < 7; ++i)
    if (!NewCreatureClick(program, kHitDiceUpX, kHitDiceUpY)) return false;
  return true;
}

// The base attack the saved creature file gives the creature of that name; empty when none.
std::string NewCreatureSavedBaseAttack(const std::string& file, const std::string& name) {
  const std::size_t start = file.find("<vmxml:Creature Name=\"" + name + "\"");
  const std::size_t bonus = start == std::string::npos ? start : file.find("<vmxml:Attack-Bonus", start);
  if (bonus == std::string::npos) return {};
  const std::size_t base = file.find("Base=\"", bonus);
  if (base == std::string::npos || base > file.find('>', bonus)) return {};
  return file.substr(base + 6, file.find('"', base + 6) - base - 6);
}

}  // namespace

TEST_F(NewCreatureScenario, AnOutsiderOf8HitDiceHasBaseAttack8WhicheverIsSetFirst) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  ASSERT_TRUE(OpenCreatureInformation(program));

  ASSERT_TRUE(NewCreatureMade(program, "Marsh Fiend"));
  ASSERT_TRUE(NewCreatureOutsider(program));
  ASSERT_TRUE(NewCreatureEightHitDice(program));
  program.Screenshot("new-outsider-type-first");

  ASSERT_TRUE(NewCreatureMade(program, "Bog Fiend"));
  ASSERT_TRUE(NewCreatureEightHitDice(program));
  ASSERT_TRUE(NewCreatureOutsider(program));
  program.Screenshot("new-outsider-hit-dice-first");

  // Saved from the File menu.
  const std::string saved = SaveCreatureFileFromMenu(program);
  ASSERT_FALSE(saved.empty()) << "the creature file was not saved";
  EXPECT_EQ(NewCreatureSavedBaseAttack(saved, "Marsh Fiend"), "8");
  EXPECT_EQ(NewCreatureSavedBaseAttack(saved, "Bog Fiend"), "8");
}
