// The skills and languages page on the shipped rules: ranks spent with "Max",
// the spinner and "Remove" until the points run out, the breakdown of a skill,
// racial skill points, and languages learned with language points.
#include <QLineEdit>
#include <QToolButton>
#include <string>

#include "character/character.h"
#include "charwindow/skills_page.h"
#include "controls/check_list.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "tests/charwindow/character_pages_fixture.h"

namespace {

class SkillsPageTest : public CharacterPagesTest {
 protected:
  RGCharSkills* Skills(RGCharacterMDIChild* window) {
    ShowPage(window, charwindow::CM_SKILLSPAGE);
    return dynamic_cast<RGCharSkills*>(window->Page(charwindow::kSkillsPage));
  }
  // Selects the skill's item as a click on it does.
  static void Select(RGCharSkills* page, const std::string& name) {
    QTreeWidgetItem* item = page->SkillList->FindLabelItem(name);
    ASSERT_NE(item, nullptr) << name;
    page->SkillList->setCurrentItem(item);
    Settle();
  }
  static void StepUp(RGCharSkills* page) {
    page->RankSpinner->UpDown()->UpArrow()->click();
    Settle();
  }
  static int Skill(const char* name) { return gConfigData->FindSkillByDisplayName(name); }
  static std::string ItemText(RGCharSkills* page) { return page->SkillList->currentItem()->text(0).toStdString(); }
};

// A human rogue 3 with Int 14 has (8 + 2 + 1) x 4 = 44 points at first level and
// 8 + 2 + 1 = 11 at each of the next two: 66, spent on class skills at one point
// a rank up to 3 + 3 = 6 ranks each. The page refuses a rank more, and the ranks
// come back with the file.
TEST_F(SkillsPageTest, ARogueSpendsExactlyTheSkillPointsTheRulesGive) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Rogue", {10, 14, 12, 14, 10, 10}, 3);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RGCharSkills* page = Skills(window);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->SkillClassBox->currentText(), QStringLiteral("Rogue"));
  EXPECT_EQ(page->PointsLine().toStdString(), "Skill Points (Rogue):  66              ");

  const char* bought[] = {"Hide", "Move Silently", "Spot", "Listen", "Search", "Tumble",
                          "Disable Device", "Open Lock", "Bluff", "Climb", "Jump"};
  for (const char* name : bought) {
    Select(page, name);
    page->MaxButton->click();
    Settle();
    EXPECT_EQ(c.GetSkillRanks(Skill(name), true), 6.0f) << name;
    EXPECT_EQ(ItemText(page), std::string(name) + " [Rank 6]");
    EXPECT_EQ(controls::RGCheckList::NodeImage(page->SkillList->currentItem()), controls::kClassSkillRanked);
  }
  EXPECT_EQ(c.GetUnspentClassSkillPoints(c.CurrentClass), 0);
  EXPECT_EQ(page->PointsLine().toStdString(), "Skill Points (Rogue):   0              ");
  EXPECT_TRUE(window->Changed());
  // Shown again, the list is refilled for the points spent and keeps the skill picked last.
  LastSkillPointsSeen() = -1;
  page->RefreshSelection();
  ASSERT_NE(page->SkillList->currentItem(), nullptr);
  EXPECT_EQ(ItemText(page), "Jump [Rank 6]");
  EXPECT_EQ(page->SkillList->FindLabelItem("Hide")->text(0).toStdString(), "Hide [Rank 6]");

  // One rank more is refused: the spinner goes back and nothing is bought.
  Select(page, "Swim");
  StepUp(page);
  EXPECT_EQ(page->RankSpinner->Value(), 0);
  EXPECT_EQ(c.GetSkillRanks(Skill("Swim"), true), 0.0f);
  page->MaxButton->click();
  EXPECT_EQ(c.GetSkillRanks(Skill("Swim"), true), 0.0f);

  // "Remove" gives the points back, and they buy the other skill instead.
  Select(page, "Jump");
  page->RemoveButton->click();
  Settle();
  EXPECT_EQ(c.GetSkillRanks(Skill("Jump"), true), 0.0f);
  EXPECT_EQ(ItemText(page), "Jump");
  EXPECT_EQ(c.GetUnspentClassSkillPoints(c.CurrentClass), 6);
  Select(page, "Swim");
  StepUp(page);
  EXPECT_EQ(page->RankSpinner->Value(), 1);
  // A number typed into the rank box takes as many steps as it needs.
  page->RankSpinner->setFocus();
  QTest::keyClicks(page->RankSpinner, "4");
  QTest::keyClick(page->RankSpinner, Qt::Key_Return);
  Settle();
  EXPECT_EQ(c.GetSkillRanks(Skill("Swim"), true), 4.0f);
  EXPECT_EQ(page->RankSpinner->Value(), 4);
  page->MaxButton->click();
  EXPECT_EQ(c.GetSkillRanks(Skill("Swim"), true), 6.0f);
  EXPECT_EQ(c.GetUnspentClassSkillPoints(c.CurrentClass), 0);

  RGCharacterMDIChild* reopened = SaveCloseAndReopen(window, "Skulker");
  ASSERT_NE(reopened, nullptr);
  character& again = *reopened->GetCharacter();
  for (const char* name : bought)
    EXPECT_EQ(again.GetSkillRanks(Skill(name), true), std::string(name) == "Jump" ? 0.0f : 6.0f) << name;
  EXPECT_EQ(again.GetSkillRanks(Skill("Swim"), true), 6.0f);
  EXPECT_EQ(again.GetUnspentClassSkillPoints(again.CurrentClass), 0);
  RGCharSkills* shown = Skills(reopened);
  Select(shown, "Hide");
  EXPECT_EQ(ItemText(shown), "Hide [Rank 6]");
  EXPECT_EQ(shown->RankSpinner->Value(), 6);
  StepUp(shown);
  EXPECT_EQ(again.GetSkillRanks(Skill("Hide"), true), 6.0f) << "no point is left after reopening";
}

// The breakdown's other modifiers hold the check penalty, twice for Swim: a
// human fighter 1 with Str 14 (+2) in chainmail (check -5).
TEST_F(SkillsPageTest, TheBreakdownCountsTheCheckPenalty) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", {14, 10, 10, 10, 10, 10}, 1);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  c.ItemsCarried.AddObjectByName("Chainmail", false, true, c.Size, 1);
  c.ItemsCarried.SetEquipState(c.ItemsCarried.Count() - 1, kEquipWornArmor);
  RGCharSkills* page = Skills(window);
  struct Case {
    const char* skill;
    const char* breakdown;
  };
  const Case cases[] = {
      {"Climb", "Strength +2     +0     -5    = -3        "},   // 2 - 5
      {"Swim", "Strength +2     +0     -10   = -8        "},    // 2 - 2 x 5
      {"Jump", "Strength +2     +0     -5    = -3        "},
      {"Intimidate", "Charisma +0     +0     +0     = +0         "},  // armour does not hinder it
  };
  for (const Case& k : cases) {
    Select(page, k.skill);
    EXPECT_EQ(page->DetailLine(0).toStdString(), k.breakdown) << k.skill;
  }
}

// A human wizard 1 with Str 8, Con 10 and Int 16.
TEST_F(SkillsPageTest, TheBreakdownShowsModifierRanksAndRemarks) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Wizard", {8, 10, 10, 16, 12, 10}, 1);
  ASSERT_NE(window, nullptr);
  RGCharSkills* page = Skills(window);
  struct Case {
    const char* skill;
    const char* breakdown;
    const char* remarkA;
    const char* remarkB;
  };
  const Case cases[] = {
      // Cross-class for a wizard, armour applies, Str 8 gives -1.
      {"Climb", "Strength -1    +0     +0     = -1        ", "* Cross Class", "* Armor Applies"},
      // A class skill that needs training.
      {"Decipher Script", "-Trained Only-", "", ""},
      // An untrained class skill without ranks.
      {"Concentration", "Constitution +0     +0     +0     = +0         ", "", ""},
  };
  for (const Case& k : cases) {
    Select(page, k.skill);
    EXPECT_EQ(page->DetailLine(0).toStdString(), k.breakdown) << k.skill;
    EXPECT_EQ(page->DetailLine(1).toStdString(), k.remarkA) << k.skill;
    EXPECT_EQ(page->DetailLine(2).toStdString(), k.remarkB) << k.skill;
  }

  // Two points buy a cross-class rank, half a rank a point.
  Select(page, "Climb");
  StepUp(page);
  character& c = *window->GetCharacter();
  EXPECT_EQ(c.GetSkillRanks(Skill("Climb"), true), 0.5f);
  EXPECT_TRUE(c.HasFractionalRanks(Skill("Climb")));
  EXPECT_EQ(controls::RGCheckList::NodeImage(page->SkillList->currentItem()), controls::kCrossClassSkill);

  // Ranks the class cannot take: a read-only spinner. Spellcraft is a class skill: editable.
  Select(page, "Spellcraft");
  EXPECT_EQ(page->RankSpinner->Mode(), controls::RGNumericSpinner::kNormal);
  EXPECT_EQ(page->RankSpinner->Maximum(), 4) << "a class skill at level 1: 1 + 3";
}

TEST_F(SkillsPageTest, RanksOfSpeakLanguageAndTicksOnTheLanguageList) {
  StartShown();
  // Int 10: no bonus language to learn.
  RGCharacterMDIChild* window = MakeCharacter("Human", "Rogue", {10, 14, 12, 10, 10, 10}, 1);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RGCharSkills* page = Skills(window);
  ASSERT_EQ(c.LanguagePoints, 0);
  EXPECT_EQ(page->LanguagePointsText->text(), QStringLiteral("Languages: 0"));

  // Ticking a language without language points is refused and the tick taken back.
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < page->LanguageList->topLevelItemCount() && !first; ++i)
    if (controls::RGCheckList::NodeImage(page->LanguageList->topLevelItem(i)) == controls::kUnticked)
      first = page->LanguageList->topLevelItem(i);
  ASSERT_NE(first, nullptr) << "a language that may be learned";
  const std::string language = first->text(0).toStdString();
  ui.Reset();
  const QRect box = page->LanguageList->ImageRect(first);
  QTest::mouseClick(page->LanguageList->viewport(), Qt::LeftButton, {}, box.center());
  Settle();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "You do not have enough language points.");
  EXPECT_EQ(boxes[0].caption, "No Language Points");
  EXPECT_EQ(boxes[0].flags, platform::MB_ICONERROR);
  EXPECT_EQ(controls::RGCheckList::NodeImage(first), controls::kUnticked);
  EXPECT_FALSE(c.KnowsLanguage(language));

  // Speak Language is cross-class for a rogue: 2 points a rank, at most 2 ranks at level 1.
  Select(page, "Speak Language");
  page->MaxButton->click();
  Settle();
  EXPECT_EQ(c.GetSkillRanks(Skill("Speak Language"), true), 2.0f);
  EXPECT_EQ(c.LanguagePoints, 2);
  EXPECT_EQ(page->LanguagePointsText->text(), QStringLiteral("Languages: 2"));

  // Now the tick learns the language and spends a point.
  QTest::mouseClick(page->LanguageList->viewport(), Qt::LeftButton, {}, box.center());
  Settle();
  EXPECT_TRUE(c.KnowsLanguage(language));
  EXPECT_EQ(page->LanguagePointsText->text(), QStringLiteral("Languages: 1"));

  // Taking the ranks away takes the language learned with them: the points
  // never go below 0, and the list shows the language unticked again.
  page->RemoveButton->click();
  Settle();
  EXPECT_EQ(c.GetSkillRanks(Skill("Speak Language"), true), 0.0f);
  EXPECT_EQ(c.LanguagePoints, 0);
  EXPECT_FALSE(c.KnowsLanguage(language));
  EXPECT_EQ(page->LanguagePointsText->text(), QStringLiteral("Languages: 0"));
  const auto again = page->LanguageList->findItems(QString::fromStdString(language), Qt::MatchExactly);
  ASSERT_EQ(again.size(), 1);
  EXPECT_EQ(controls::RGCheckList::NodeImage(again.front()), controls::kUnticked);
}

// A race of two monster hit dice gives race skill points, spent in racial mode.
TEST_F(SkillsPageTest, RaceSkillPointsAreSpentUnderRacialSkill) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", {12, 12, 12, 12, 12, 12}, 1);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RGAffect hitDice("None");
  hitDice.Type = kAffectNumMonsterHitDice;
  hitDice.Value = 2;
  hitDice.StackAs = "Standard";
  c.Race.Affects.Add(hitDice);
  c.UpdateRaceHitDice();
  const int racePoints = c.GetRaceSkillPoints();
  ASSERT_GT(racePoints, 0);

  RGCharSkills* page = Skills(window);
  ASSERT_EQ(page->SkillClassBox->count(), 2);
  EXPECT_EQ(page->SkillClassBox->itemText(0), QStringLiteral("Racial Skill"));
  EXPECT_EQ(page->SkillClassBox->currentText(), QStringLiteral("Fighter")) << "opens on the current class";
  EXPECT_FALSE(page->RacialMode());

  Choose(page->SkillClassBox, "Racial Skill");
  EXPECT_TRUE(page->RacialMode());
  EXPECT_EQ(page->PointsLine().left(18), QStringLiteral("Race Skill Points:"));
  Select(page, "Swim");
  EXPECT_EQ(page->RankSpinner->Maximum(), c.GetRaceHitDice() + 3);
  EXPECT_EQ(page->RankSpinner->Mode(), controls::RGNumericSpinner::kNormal);
  StepUp(page);
  EXPECT_EQ(c.GetRaceSkillRanksAt(Skill("Swim")), 1);
  EXPECT_EQ(c.GetRaceSkillPointsLeft(), racePoints - 1);
  EXPECT_EQ(page->DetailLine(1), QStringLiteral("Racial Skill"));

  // The same class again rebuilds the list in class mode.
  Choose(page->SkillClassBox, "Fighter");
  EXPECT_FALSE(page->RacialMode());
  EXPECT_EQ(page->PointsLine().left(21), QStringLiteral("Skill Points (Fighter"));
}

}  // namespace
