// A creature made from scratch on the creature page, as a game master makes
// one: "Add new creature" from the tree, its type chosen from the list and its
// hit dice and die stepped with the arrows.
#include <QImage>
#include <string>

#include "campaign/tree_menus.h"
#include "character/affect_types.h"
#include "character/character.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/up_down.h"
#include "charwindow/stats_grid.h"
#include "creatures/creature_source.h"
#include "creatures/encounters.h"
#include "controls/list_editors.h"
#include "creatures/creature.h"
#include "creatures/ui/creature_page.h"
#include "tests/creatures_ui/creature_window_fixture.h"
#include "tests/support_ui/xvfb_session.h"

namespace {

class NewCreaturePageTest : public CreatureWindowTest {
 protected:
  // The creature page on a new creature made from the tree.
  RGCreaturePage* NewCreaturePage() {
    TCampaignMDIChild& w = OpenCreatureInformation();
    w.parentWidget()->resize(900, 560);
    if (!Click(ItemOfKind(NK_CREATURES))) return nullptr;
    window->Tree()->Responses().RunCommand(CM_TREEDELETEITEM);  // "Add new creature" on a creature's item
    auto* page = Shown<RGCreaturePage>("CreaturePage");
    return page && Current().Name() == "New Monster" ? page : nullptr;
  }
  RGCreature& Current() { return *CreatureDatabase->CurrentCreature(); }
  void ChooseType(RGCreaturePage& page, const std::string& name) {
    controls::RGDropDownBox* list = page.ListBox(RGCreaturePage::kTypeList);
    list->setCurrentIndex(list->findText(QString::fromStdString(name)));
    page.EvListCloseUp(RGCreaturePage::kTypeList);
  }
  // Text typed into one of the page's fields, which takes it when the field is left.
  void TypeIn(RGCreaturePage& page, int id, const QString& text) {
    controls::RGDataEdit& edit = *page.Edit(id);
    edit.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(edit.window()));
    edit.Field()->setFocus();
    edit.Field()->selectAll();
    QTest::keyClicks(edit.Field(), text);
    const int next = id == RGCreaturePage::kSpeedId ? RGCreaturePage::kSourceId : RGCreaturePage::kSpeedId;
    page.Edit(next)->Field()->setFocus();
  }
  // "Add attack to creature" from the tree, the creature's item selected again.
  void AddAttack() {
    window->Tree()->Responses().RunCommand(CM_TREECOPYITEM);
    ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  }
  // The creature's line of an encounter that meets one of it, as encounter
  // groups and dungeon rooms export it; the creature is written back first and
  // its hit points rolled as a picked line rolls them, from these dice when given.
  std::string EncounterLine(const std::vector<int>& hitDice = {}) {
    CreatureDatabase->CommitCurrent();
    MonsterData line;
    line.name = Current().Name();
    line.challengeRating = Current().stats->challengeRating;
    line.number = 1;
    ICreatureSource* source = LoadedCreatureSource();
    EXPECT_TRUE(source && source->SelectByName(line.name));
    if (!hitDice.empty()) ScriptDice(Current().stats->hitDieSize, hitDice);
    if (source && source->CurrentRecord()) line.RollHitPoints(*source);
    return MonsterData::EncounterLineRtf(line);
  }
  std::string Line(RGCreaturePage& page, int id) { return page.Edit(id)->GetText().toStdString(); }
  // One press of an arrow as the keyboard presses a button.
  static void Press(QWidget* arrow) { QTest::keyClick(arrow, Qt::Key_Space); }
  static void StepHitDice(RGCreaturePage& page, int steps) {
    for (int i = 0; i < steps; ++i) Press(page.Arrows(RGCreaturePage::kHitDiceArrows)->UpArrow());
  }
  // The base attack of the creature shown, and its attack line: a new attack (no
  // damage dice yet) of a Medium creature of Str 11 hits at its base attack.
  void ExpectBaseAttack(RGCreaturePage& page, int expected) {
    ASSERT_TRUE(Current().EnsureCharacterWithFeats());
    EXPECT_EQ(Current().characterPtr->GetBaseAttack(), expected);
    const std::string line = page.Edit(RGCreaturePage::kAttackId)->GetText().toStdString();
    EXPECT_EQ(line, "New Attack +" + std::to_string(expected) + " melee");
  }

  // A new creature with an attack made an outsider of 8 HD, its type or its
  // hit dice set first; the page is kept for a person to look at.
  void MakeAnOutsiderOf8HitDice(bool typeFirst) {
    RGCreaturePage* page = NewCreaturePage();
    ASSERT_NE(page, nullptr);
    // Named, its race is its own: a race still "new race" is none to its character.
    controls::RGDataEdit& name = *page->Edit(RGCreaturePage::kNameId);
    name.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(name.window()));
    name.Field()->setFocus();
    name.Field()->selectAll();
    QTest::keyClicks(name.Field(), QStringLiteral("Marsh Fiend"));
    page->Edit(RGCreaturePage::kSpeedId)->Field()->setFocus();
    ASSERT_EQ(Current().Name(), "Marsh Fiend");
    window->Tree()->Responses().RunCommand(CM_TREECOPYITEM);  // "Add attack to creature"
    ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
    if (typeFirst) {
      ChooseType(*page, "Outsider");
      ExpectBaseAttack(*page, 1);
    }
    StepHitDice(*page, 7);  // codes 3 to 10: 1 to 8 dice
    if (!typeFirst) {
      ExpectBaseAttack(*page, 6);  // a humanoid's 3/4 x 8
      ChooseType(*page, "Outsider");
    }
    EXPECT_EQ(page->HitDiceLabel().toStdString().substr(0, 8), "HD: 8d8 ");
    ExpectBaseAttack(*page, 8);
    QApplication::processEvents();
    EXPECT_TRUE(KeepScreenshot(window->parentWidget()->grab().toImage(),
                               TempPath(typeFirst ? "new-outsider-type-first.png" : "new-outsider-hd-first.png")));
  }
};

// An outsider's base attack is its hit dice: +8 at 8 HD, whichever of type and
// hit dice the game master sets first (a new creature is a humanoid of one die,
// base attack 3/4 x 1 = 0; made an outsider at one die, +1; at 8 HD a
// humanoid has 3/4 x 8 = +6).
TEST_F(NewCreaturePageTest, AnOutsiderOf8HitDiceMadeTypeFirstHasBaseAttack8) { MakeAnOutsiderOf8HitDice(true); }
TEST_F(NewCreaturePageTest, AnOutsiderOf8HitDiceMadeHitDiceFirstHasBaseAttack8) { MakeAnOutsiderOf8HitDice(false); }

// The die's arrows step through the real dice only: d8 up to d10 and d12 and
// no further, down to d4 and no further; a die that is none of them (d13 in a
// file written by hand) steps to the nearest real one, d12 either way.
TEST_F(NewCreaturePageTest, TheDieArrowsStepThroughRealDiceOnly) {
  RGCreaturePage* page = NewCreaturePage();
  ASSERT_NE(page, nullptr);
  controls::RGUpDown& die = *page->Arrows(RGCreaturePage::kHitDieArrows);
  auto shown = [&] { return page->HitDiceLabel().toStdString().substr(0, 9); };
  ASSERT_EQ(Current().stats->hitDieSize, 8);
  struct Step {
    bool up;
    int sides;
    const char* label;
  };
  const Step steps[] = {{true, 10, "HD: 1d10 "}, {true, 12, "HD: 1d12 "}, {true, 12, "HD: 1d12 "},
                        {false, 10, "HD: 1d10 "}, {false, 8, "HD: 1d8 ("}, {false, 6, "HD: 1d6 ("},
                        {false, 4, "HD: 1d4 ("},  {false, 4, "HD: 1d4 ("}};
  for (const Step& step : steps) {
    Press(step.up ? die.UpArrow() : die.DownArrow());
    EXPECT_EQ(Current().stats->hitDieSize, step.sides);
    EXPECT_EQ(Current().race->Affects.GetValueOf("Any", kAffectSizeMonsterHitDice, "Any"), step.sides);
    EXPECT_EQ(shown(), step.label);
  }
  for (const bool up : {true, false}) {
    Current().stats->hitDieSize = 13;
    EXPECT_EQ(shown(), "HD: 1d13 ");  // shown as the file holds it until stepped
    Press(up ? die.UpArrow() : die.DownArrow());
    EXPECT_EQ(Current().stats->hitDieSize, 12) << (up ? "up" : "down");
  }
}

// A humanoid made from scratch, left "New Monster", given 8 HD and two attacks,
// one before the hit dice and one after (SRD, humanoid: base attack 3/4 x 8 =
// +6; Str 11 and Medium add nothing; good Reflex 8/2 + 2 = +6, poor +2): each
// attack hits at +6 on the page and in an encounter's line, its character
// counts its hit dice (grapple +6) before it is named.
TEST_F(NewCreaturePageTest, AHumanoidOf8HitDiceWithTwoAttacksHitsAtItsBaseAttackEverywhere) {
  RGCreaturePage* page = NewCreaturePage();
  ASSERT_NE(page, nullptr);
  AddAttack();
  StepHitDice(*page, 7);
  AddAttack();
  const std::string twoAttacks = "New Attack +6 melee or New Attack +6 melee";
  EXPECT_EQ(Line(*page, RGCreaturePage::kAttackId), twoAttacks);
  EXPECT_EQ(Line(*page, RGCreaturePage::kFullAttackId), twoAttacks);
  ASSERT_TRUE(Current().EnsureCharacterWithFeats());
  EXPECT_EQ(Current().characterPtr->GetBaseAttack(), 6);
  EXPECT_EQ(Current().characterPtr->GetGrapple(), 6);
  QApplication::processEvents();
  EXPECT_TRUE(KeepScreenshot(window->parentWidget()->grab().toImage(), TempPath("new-humanoid-two-attacks.png")));
  const std::string line = EncounterLine();
  EXPECT_NE(line.find("HD 8d8; hp "), std::string::npos) << line;
  EXPECT_NE(line.find("; Atks " + twoAttacks + "; Full Atks " + twoAttacks + ";"), std::string::npos) << line;
  EXPECT_NE(line.find("; SV Fort +2, Ref +6, Will +2;"), std::string::npos) << line;
}

// The ogre (4d8, Con 15, Toughness: 4d8+11) given Con 4 on the page: -3 on each
// die, 4 x 4.5 - 12 + 3 = 4d8-9 (9), never more than at a higher score; an
// encounter rolls each die less 3 and at least 1: four 1s give 4 + 3 = 7, four
// 8s 4 x 5 + 3 = 23.
TEST_F(NewCreaturePageTest, AnOgreAtConstitution4HasFewerHitPointsOnThePageAndInAnEncounter) {
  RGCreaturePage* page = NewCreaturePage();
  ASSERT_NE(page, nullptr);
  PickWith(*page, "Ogre");
  ASSERT_EQ(Current().Name(), "Ogre");
  ASSERT_EQ(page->HitDiceLabel(), QStringLiteral("HD: 4d8+11 (29)"));
  const std::string con = "4";
  controls::SendEndLabelEdit(page->StatsGrid()->List(), 2, 1, &con);
  ASSERT_EQ(Current().abilities[2], 4);
  EXPECT_EQ(page->HitDiceLabel(), QStringLiteral("HD: 4d8-9 (9)"));
  QApplication::processEvents();
  EXPECT_TRUE(KeepScreenshot(window->parentWidget()->grab().toImage(), TempPath("ogre-con-4.png")));
  for (const auto& [roll, hitPoints] : {std::pair{1, 7}, std::pair{8, 23}}) {
    const std::string line = EncounterLine(std::vector<int>(4, roll));
    EXPECT_NE(line.find("HD 4d8-9; hp " + std::to_string(hitPoints) + ";"), std::string::npos) << line;
  }
}

// An air elemental made from scratch on the page: "Elemental" from the type
// list, "Air" typed as its sub-type and 8 HD (SRD, elemental: good Reflex for
// air, 8/2 + 2 = +6; Fortitude and Will 8/3 = +2; scores of 11 add nothing).
TEST_F(NewCreaturePageTest, AnAirElementalMadeFromScratchHasItsElementsGoodReflexSave) {
  RGCreaturePage* page = NewCreaturePage();
  ASSERT_NE(page, nullptr);
  ChooseType(*page, "Elemental");
  TypeIn(*page, RGCreaturePage::kSubTypeId, QStringLiteral("Air"));
  ASSERT_EQ(Current().subType, "Air");
  StepHitDice(*page, 7);
  EXPECT_EQ(page->HitDiceLabel().toStdString().substr(0, 8), "HD: 8d8 ");
  ASSERT_TRUE(Current().EnsureCharacterWithFeats());
  character& made = *Current().characterPtr;
  EXPECT_EQ(std::vector<int>({made.GetSave(0), made.GetSave(1), made.GetSave(2)}), std::vector<int>({2, 6, 2}));
  QApplication::processEvents();
  EXPECT_TRUE(KeepScreenshot(window->parentWidget()->grab().toImage(), TempPath("new-air-elemental.png")));
  const std::string line = EncounterLine();
  EXPECT_NE(line.find(" Elemental; HD 8d8;"), std::string::npos) << line;
  EXPECT_NE(line.find("; SV Fort +2, Ref +6, Will +2;"), std::string::npos) << line;
}

}  // namespace
