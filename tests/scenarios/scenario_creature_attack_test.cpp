// A game master gives the rhinoceros (Str 26) a new attack in the whole
// program: the attack deals the Strength share the SRD gives a natural weapon
// made alone, half again the +8 (+12) as the rhinoceros's gore does, and the
// saved creature file holds it.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

class CreatureAttackScenario : public VellumarTest {
 protected:
  // Screenshots are read with Qt's images and fonts.
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
};

// Places in the maximised creature information: the tree's creature row and
// the creature page's name field.
constexpr int kRhinoRowX = 110, kRhinoRowY = 82;
constexpr int kRhinoNameX = 475, kRhinoNameY = 72;
// On an attack's page: the damage dice's count and sides.
constexpr int kDiceX = 875, kSidesX = 931, kDiceY = 130;

// The attribute of the saved creature's attack of that name; empty when none.
std::string SavedAttack(const std::string& file, const std::string& creature, const std::string& attack,
                        const std::string& attribute) {
  const std::size_t start = file.find("<vmxml:Creature Name=\"" + creature + "\"");
  const std::size_t end = start == std::string::npos ? start : file.find("</vmxml:Creature>", start);
  const std::size_t at = start == std::string::npos ? start : file.find("<vmxml:Attack Name=\"" + attack + "\"", start);
  if (at == std::string::npos || at > end) return {};
  const std::size_t value = file.find(" " + attribute + "=\"", at);
  if (value == std::string::npos || value > file.find('>', at)) return {};
  const std::size_t from = value + attribute.size() + 3;
  return file.substr(from, file.find('"', from) - from);
}

}  // namespace

TEST_F(CreatureAttackScenario, ARhinocerosGivenANewAttackDealsHalfAgainItsStrength) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  ASSERT_TRUE(OpenCreatureInformation(program));
  ASSERT_TRUE(ClickInMainWindow(program, kRhinoNameX, kRhinoNameY));
  ASSERT_TRUE(program.Press("alt+i"));
  ASSERT_TRUE(ChooseInSelectionBox(program, "Rhinoceros", "Monster Selection"));

  // "Add attack to creature", the fourth command of the creature row's menu.
  ASSERT_TRUE(ClickInMainWindow(program, kRhinoRowX, kRhinoRowY) && program.Press("Menu"));
  ASSERT_TRUE(WaitUntil([&] { return program.OtherWindows().size() == 1; }));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(program.Press("Down"));
  const QImage before = program.SettledScreen();
  ASSERT_TRUE(program.Press("Return") && program.WaitForScreenChange(before));
  program.Screenshot("rhinoceros-new-attack");
  ASSERT_TRUE(ClickInMainWindow(program, kRhinoRowX, kRhinoRowY) && program.Press("Right"));
  // Its row below the gore's; on its page a d8 typed into the damage dice.
  ASSERT_TRUE(ClickInMainWindow(program, kRhinoRowX - 10, kRhinoRowY + 32));
  ASSERT_TRUE(ClickInMainWindow(program, kDiceX, kDiceY) && program.Screen().TypeText("1") && program.Press("Tab"));
  ASSERT_TRUE(ClickInMainWindow(program, kSidesX, kDiceY) && program.Screen().TypeText("8") && program.Press("Tab"));
  program.Screenshot("rhinoceros-new-attack-page");
  ASSERT_TRUE(ClickInMainWindow(program, kRhinoRowX, kRhinoRowY));
  program.Screenshot("rhinoceros-new-attack-lines");

  const std::string saved = SaveCreatureFileFromMenu(program);
  ASSERT_FALSE(saved.empty()) << "the creature file was not saved";
  EXPECT_EQ(SavedAttack(saved, "Rhinoceros", "Gore", "Modifier"), "12");
  EXPECT_EQ(SavedAttack(saved, "Rhinoceros", "New Attack", "Modifier"), "12");
  EXPECT_EQ(SavedAttack(saved, "Rhinoceros", "New Attack", "Primary"), "Yes");
  EXPECT_EQ(SavedAttack(saved, "Rhinoceros", "New Attack", "NumDice"), "1");
  EXPECT_EQ(SavedAttack(saved, "Rhinoceros", "New Attack", "SizeDice"), "8");
  EXPECT_NE(saved.find("New Attack +13 melee (1d8+12)"), std::string::npos);
}
