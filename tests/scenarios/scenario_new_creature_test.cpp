// A game master's creatures made from scratch in the whole program: "Add new
// creature" from the tree's menu, named on its page, given attacks from the
// menu, and made an outsider of 8 hit dice with the type list and the hit dice
// arrows, once type first and once hit dice first (an outsider's base attack
// is its hit dice: +8 both times, in the attack line and in the saved file);
// and a humanoid, an ogre and an air elemental saved and met in an encounter.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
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
// The Add button of an encounter's page in the maximised campaign window.
constexpr int kEncounterAddX = 371, kEncounterAddY = 322;
// The Constitution's value in the page's ability grid.
constexpr int kConValueX = 246, kConValueY = 141;

// The command of the creature row's menu at that place (2 "Add new creature", 4 "Add attack to creature").
bool NewCreatureMenuCommand(ScenarioProgram& program, int downs) {
  if (!ClickInMainWindow(program, kCreatureRowX, kCreatureRowY) || !program.Press("Menu")) return false;
  if (!WaitUntil([&] { return program.OtherWindows().size() == 1; })) return false;
  for (int i = 0; i < downs; ++i)
    if (!program.Press("Down")) return false;
  const QImage before = program.SettledScreen();
  return program.Press("Return") && program.WaitForScreenChange(before);
}

bool NewCreatureMade(ScenarioProgram& program, const std::string& name) {
  if (!NewCreatureMenuCommand(program, 2) || !ClickInMainWindow(program, kNameX, kNameY)) return false;
  return program.Press("ctrl+a") && program.Screen().TypeText(name) && program.Press("Tab") &&
         NewCreatureMenuCommand(program, 4);
}

bool NewCreatureOutsider(ScenarioProgram& program) {
  return ClickInMainWindow(program, kTypeListX, kTypeListY) &&
         WaitUntil([&] { return program.OtherWindows().size() == 1; }) && program.Screen().TypeText("Outsider") &&
         program.Press("Return");
}

bool NewCreatureEightHitDice(ScenarioProgram& program) {
  for (int i = 0; i < 7; ++i)
    if (!ClickInMainWindow(program, kHitDiceUpX, kHitDiceUpY)) return false;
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

// The campaign window opens maximised, so the rows of its tree lie at fixed
// places: the first row's middle, and the height of a row.
constexpr int kNewCreatureRowX = 110, kNewCreatureFirstRowY = 66, kNewCreatureRowHeight = 16;

// Clicks a row of the campaign tree twice: the first click selects it (and its
// page takes the keyboard), the second gives the keyboard back to the tree.
bool NewCreatureTreeRow(ScenarioProgram& program, int row) {
  const int y = kNewCreatureFirstRowY + row * kNewCreatureRowHeight;
  if (!ClickInMainWindow(program, kNewCreatureRowX, y)) return false;
  const QImage selected = program.SettledScreen();
  return program.Screen().ClickInWindow(program.MainCaption(), kNewCreatureRowX, y) && !selected.isNull();
}

// Runs the n-th command of the selected tree item's menu.
bool NewCreatureTreeCommand(ScenarioProgram& program, int n) {
  if (!program.Press("Menu") || !WaitUntil([&] { return program.OtherWindows().size() == 1; })) return false;
  for (int i = 0; i < n; ++i)
    if (!program.Press("Down")) return false;
  return program.Press("Return") && WaitUntil([&] { return program.OtherWindows().empty(); }) &&
         !program.SettledScreen().isNull();
}

// The text of the element of that name inside the saved creature of that name
// (its first one), or of the attribute given; empty when none.
std::string NewCreatureSaved(const std::string& file, const std::string& name, const std::string& element,
                             const std::string& attribute = {}) {
  const std::size_t start = file.find("<vmxml:Creature Name=\"" + name + "\"");
  const std::size_t end = start == std::string::npos ? start : file.find("</vmxml:Creature>", start);
  const std::size_t at = start == std::string::npos ? start : file.find("<vmxml:" + element + " ", start);
  if (at == std::string::npos || at > end) {
    const std::size_t bare = start == std::string::npos ? start : file.find("<vmxml:" + element + ">", start);
    if (bare == std::string::npos || bare > end || !attribute.empty()) return {};
    const std::size_t text = bare + element.size() + 8;
    return file.substr(text, file.find('<', text) - text);
  }
  if (attribute.empty()) {
    const std::size_t text = file.find('>', at) + 1;
    return file.substr(text, file.find('<', text) - text);
  }
  const std::size_t value = file.find(" " + attribute + "=\"", at);
  if (value == std::string::npos || value > file.find('>', at)) return {};
  const std::size_t from = value + attribute.size() + 3;
  return file.substr(from, file.find('"', from) - from);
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

// Three creatures a game master makes on the creature page, saved from the
// File menu and met in a campaign's encounter, exported as rich text, against
// the SRD: a humanoid of 8 HD (base attack 3/4 x 8 = +6, Str 11, Medium; good
// Reflex 8/2 + 2 = +6, Fortitude and Will 8/3 = +2) with an attack given
// before its hit dice and one after, both +6 in each attack line; the ogre
// (4d8, Con 15, Toughness) at Con 4, -3 on each die: 4d8-9 (9); an air
// elemental of 8 HD, Reflex its good save: +6, Fortitude and Will +2.
TEST_F(NewCreatureScenario, AHumanoidWithTwoAttacksAnOgreOfCon4AndAnAirElementalAreSavedByTheSrd) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  ASSERT_TRUE(OpenCreatureInformation(program));

  ASSERT_TRUE(NewCreatureMade(program, "Marsh Raider"));
  ASSERT_TRUE(NewCreatureEightHitDice(program));
  ASSERT_TRUE(NewCreatureMenuCommand(program, 4));
  program.Screenshot("new-humanoid-two-attacks");

  // The ogre picked with the page's Pick button, its Constitution typed in the grid.
  ASSERT_TRUE(ClickInMainWindow(program, kNameX, kNameY));
  ASSERT_TRUE(program.Press("alt+i"));
  ASSERT_TRUE(ChooseInSelectionBox(program, "Ogre", "Monster Selection"));
  ASSERT_TRUE(ClickInMainWindow(program, kConValueX, kConValueY));
  ASSERT_TRUE(program.Press("Return"));  // the cell's editor
  ASSERT_TRUE(program.Press("ctrl+a"));
  ASSERT_TRUE(program.Screen().TypeText("4"));
  ASSERT_TRUE(program.Press("Return"));
  program.Screenshot("ogre-con-4");

  // The elemental: a new creature named, made an elemental, "Air" typed as its
  // sub-type (four Tabs on from the name), and 8 HD.
  ASSERT_TRUE(NewCreatureMenuCommand(program, 2));
  ASSERT_TRUE(ClickInMainWindow(program, kNameX, kNameY));
  ASSERT_TRUE(program.Press("ctrl+a") && program.Screen().TypeText("Storm Wisp"));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(program.Press("Tab"));
  ASSERT_TRUE(program.Press("ctrl+a") && program.Screen().TypeText("Air") && program.Press("Tab"));
  ASSERT_TRUE(ClickInMainWindow(program, kTypeListX, kTypeListY));
  ASSERT_TRUE(WaitUntil([&] { return program.OtherWindows().size() == 1; }));
  ASSERT_TRUE(program.Screen().TypeText("Elemental") && program.Press("Return"));
  ASSERT_TRUE(NewCreatureEightHitDice(program));
  program.Screenshot("new-air-elemental");

  const std::string saved = SaveCreatureFileFromMenu(program);
  ASSERT_FALSE(saved.empty()) << "the creature file was not saved";
  const std::string twoAttacks = "New Attack +6 melee or New Attack +6 melee";
  EXPECT_EQ(NewCreatureSaved(saved, "Marsh Raider", "Attacks", "String"), twoAttacks);
  EXPECT_EQ(NewCreatureSaved(saved, "Marsh Raider", "Attacks", "Full-Attack"), twoAttacks);
  EXPECT_EQ(NewCreatureSavedBaseAttack(saved, "Marsh Raider"), "6");
  EXPECT_EQ(NewCreatureSaved(saved, "Ogre", "Hit-Dice", "String"), "4d8-9");
  EXPECT_EQ(NewCreatureSaved(saved, "Ogre", "Hit-Dice", "HP-Bonus"), "-9");
  EXPECT_EQ(NewCreatureSaved(saved, "Storm Wisp", "Type"), "Elemental");
  EXPECT_EQ(NewCreatureSaved(saved, "Storm Wisp", "Sub-Type"), "Air");
  const std::size_t savedWisp = saved.find("<vmxml:Creature Name=\"Storm Wisp\"");
  ASSERT_NE(savedWisp, std::string::npos);
  const std::string wispSaves = saved.substr(saved.find("<vmxml:Saves>", savedWisp), 400);
  for (const char* save : {"\"Fortitude\" Abbrev=\"Fort\" String=\"+2\">2<",
                           "\"Reflex\" Abbrev=\"Refl\" String=\"+6\">6<", "\"Will\" Abbrev=\"Will\" String=\"+2\">2<"})
    EXPECT_NE(wispSaves.find(save), std::string::npos) << save << " in " << wispSaves;

  // The creature information closed with every window from the Window menu;
  // a new campaign whose encounter group meets the three.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+w") && program.Press("l"));
  ASSERT_TRUE(WaitUntil([&] {
    const auto main = program.Screen().FindWindow(program.MainCaption());
    return main && MaximisedChildName(main->title).empty();
  })) << "windows left open";
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  for (const char* key : {"Down", "Down", "Return"}) ASSERT_TRUE(program.Press(key));
  // The note that campaign information moved was answered with the creature information.
  ASSERT_TRUE(WaitForMaximisedChild(program, "New Campaign")) << QuotedTitles(program.OtherWindows());
  ASSERT_TRUE(NewCreatureTreeRow(program, 0) && program.Press("Right"));
  ASSERT_TRUE(NewCreatureTreeRow(program, 2) && program.Press("Right"));
  ASSERT_TRUE(NewCreatureTreeRow(program, 3));
  ASSERT_TRUE(NewCreatureTreeCommand(program, 1)) << "no encounter group added";
  ASSERT_TRUE(NewCreatureTreeRow(program, 4));
  ASSERT_TRUE(NewCreatureTreeCommand(program, 3)) << "no encounter added";
  ASSERT_TRUE(NewCreatureTreeRow(program, 4) && program.Press("Right"));
  // The encounter's page adds each creature with its Add button and the monster selection.
  ASSERT_TRUE(NewCreatureTreeRow(program, 6));
  for (const char* creature : {"Marsh Raider", "Ogre", "Storm Wisp"}) {
    ASSERT_TRUE(ClickInMainWindow(program, kEncounterAddX, kEncounterAddY));
    ASSERT_TRUE(ChooseInSelectionBox(program, creature, "Monster Selection")) << creature;
  }
  program.Screenshot("new-creatures-met");
  // The group exported as rich text from its menu and viewed when offered.
  const std::filesystem::path exported = program.DataFolder() / "New Creatures Met.rtf";
  ASSERT_TRUE(NewCreatureTreeRow(program, 4));
  ASSERT_TRUE(program.Press("Menu") && WaitUntil([&] { return program.OtherWindows().size() == 1; }));
  for (const char* key : {"Down", "Down", "Down", "Down", "Return"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(program.WaitForFocus("Save As")) << QuotedTitles(program.OtherWindows());
  ASSERT_TRUE(program.Press("ctrl+a") && program.Screen().TypeText(exported.string()));
  ASSERT_TRUE(program.PressToClose("Return"));
  ASSERT_TRUE(program.WaitForFocus("Export Complete")) << QuotedTitles(program.OtherWindows());
  ASSERT_TRUE(program.PressToClose("Return"));
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::is_regular_file(exported); })) << exported;
  program.Screenshot("new-creatures-exported");
  const std::string rtf = ScenarioFileText(exported);
  // Each line as the SRD gives it, with the numbers met and hit points rolled.
  const std::size_t raider = rtf.find("Marsh Raider (");
  ASSERT_NE(raider, std::string::npos) << rtf;
  const std::string raiderLine = rtf.substr(raider, rtf.find("\\par", raider) - raider);
  EXPECT_NE(raiderLine.find("HD 8d8; hp "), std::string::npos) << raiderLine;
  EXPECT_NE(raiderLine.find("; Atks " + twoAttacks + "; Full Atks " + twoAttacks + ";"), std::string::npos)
      << raiderLine;
  EXPECT_NE(raiderLine.find("; SV Fort +2, Ref +6, Will +2;"), std::string::npos) << raiderLine;
  const std::size_t ogre = rtf.find("Ogre (");
  ASSERT_NE(ogre, std::string::npos) << rtf;
  const std::string ogreLine = rtf.substr(ogre, rtf.find("\\par", ogre) - ogre);
  const std::size_t hp = ogreLine.find("HD 4d8-9; hp ");
  ASSERT_NE(hp, std::string::npos) << ogreLine;
  // 4d8 less 3 a die, at least 1 a die, and Toughness's 3: 7 to 23.
  const int rolled = std::atoi(ogreLine.c_str() + hp + 13);
  EXPECT_GE(rolled, 7) << ogreLine;
  EXPECT_LE(rolled, 23) << ogreLine;
  EXPECT_NE(ogreLine.find("; Con: 4;"), std::string::npos) << ogreLine;
  const std::size_t wisp = rtf.find("Storm Wisp (");
  ASSERT_NE(wisp, std::string::npos) << rtf;
  const std::string wispLine = rtf.substr(wisp, rtf.find("\\par", wisp) - wisp);
  EXPECT_NE(wispLine.find(" Elemental; HD 8d8;"), std::string::npos) << wispLine;
  EXPECT_NE(wispLine.find("; SV Fort +2, Ref +6, Will +2;"), std::string::npos) << wispLine;
}
