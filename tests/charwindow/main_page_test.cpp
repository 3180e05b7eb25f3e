// The main page: race, class, alignment and gender; abilities typed, rolled or set
// to their base; levels added and taken away; a character made on the page and
// kept in a file; and what typed nonsense does.
#include <QLineEdit>
#include <QMouseEvent>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "character/character.h"
#include "charwindow/character_ids.h"
#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "platform/registry.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "rules/vocabulary.h"
#include "shell/recent_files.h"
#include "tests/charwindow/character_window_fixture.h"
#include "xmldata/creature_database.h"

namespace fs = std::filesystem;

namespace {

class MainPageTest : public CharacterWindowTest {
 protected:
  // A new window with its main page.
  RGCharMain& NewMain() {
    window = NewWindow();
    EXPECT_NE(window, nullptr);
    return *window->MainPage();
  }
  character& Hero() { return *window->GetCharacter(); }
  std::string LastBoxText() {
    auto boxes = ui.CallsOf("MessageBox");
    return boxes.empty() ? std::string() : boxes.back().text;
  }
  std::string LastBoxCaption() {
    auto boxes = ui.CallsOf("MessageBox");
    return boxes.empty() ? std::string() : boxes.back().caption;
  }
  // Every pick list the rules ask while the character is made takes its first entry.
  void AnswerPicksWithTheFirstEntry() { ui.pickAnswers.assign(40, 0); }
  // A new window's first-level character of the race and class, with the scores
  // typed (Str, Dex, Con, Int, Wis, Cha).
  RGCharMain& MakeOnPage(const char* race, const char* cls, const std::vector<int>& scores) {
    RGCharMain& main = NewMain();
    Choose(main.RaceBox, race);
    AnswerPicksWithTheFirstEntry();
    Choose(main.ClassBox, cls);
    for (int i = 0; i < static_cast<int>(scores.size()); ++i)
      TypeScore(main.StatsGrid, i, QString::number(scores[static_cast<std::size_t>(i)]));
    return main;
  }

  // Saves the character under the path, closes its window and opens the file again.
  void SaveAndReopen(const std::string& path) {
    ui.fileAnswers = {path};
    ASSERT_TRUE(window->SaveAs());
    Client().activeSubWindow()->close();
    Settle();
    Client().OpenFile(path);
    Settle();
    window = ActiveWindow();
    ASSERT_NE(window, nullptr);
  }

  RGCharacterMDIChild* window = nullptr;
};

int ClassIndex(const char* name) { return gConfigData->FindClass(name, false); }

}  // namespace

TEST_F(MainPageTest, AdvanceSaysWhyNoLevelCanBeAdded) {
  StartShown();
  RGCharMain& main = NewMain();
  main.AdvanceButton->click();
  EXPECT_EQ(LastBoxText(), "You must select a Character Class.");
  EXPECT_EQ(LastBoxCaption(), "No Class");
  EXPECT_EQ(Hero().LastLevel, -1);
  // Reduce without levels does nothing.
  main.ReduceButton->click();
  EXPECT_EQ(Hero().LastLevel, -1);

  Choose(main.RaceBox, "Human");
  AnswerPicksWithTheFirstEntry();
  Choose(main.ClassBox, "Fighter");
  ASSERT_EQ(Hero().LastLevel, 0);
  class_data* fighter = gConfigData->ClassAt(ClassIndex("Fighter"));
  // A class of one level has no advancement; a longer one stops at its last level.
  fighter->MaxLevel = 1;
  ui.Reset();
  main.AdvanceButton->click();
  EXPECT_EQ(LastBoxText(), "The class 'Fighter' is not a class with advancement.");
  EXPECT_EQ(LastBoxCaption(), "Full Advancement");
  EXPECT_EQ(Hero().LastLevel, 0);
  fighter->MaxLevel = 2;
  ScriptDice(10, {4});
  main.AdvanceButton->click();
  ASSERT_EQ(Hero().LastLevel, 1);
  main.AdvanceButton->click();
  EXPECT_EQ(LastBoxText(), "You cannot advance beyond level 2 in the class 'Fighter'.");
  EXPECT_EQ(LastBoxCaption(), "Full Advancement");
  EXPECT_EQ(Hero().LastLevel, 1);
  main.ReduceButton->click();
  ASSERT_EQ(Hero().LastLevel, 0);
  fighter->MaxLevel = 0;
  Hero().LastLevel = kLevelSlots - 1;
  main.AdvanceButton->click();
  EXPECT_EQ(LastBoxText(), "You cannot advance beyond level 70.");
  Hero().LastLevel = 0;

  // A level added and taken away through the buttons.
  ScriptDice(10, {4});
  main.AdvanceButton->click();
  EXPECT_EQ(Hero().LastLevel, 1);
  EXPECT_EQ(ValueOf(main.LevelGrid, "Fighter"), "2");
  window->SetChanged(false);
  main.ReduceButton->click();
  EXPECT_EQ(Hero().LastLevel, 0);
  EXPECT_EQ(ValueOf(main.LevelGrid, "Fighter"), "1");
  EXPECT_TRUE(window->Changed());
}

TEST_F(MainPageTest, RaceChangesPastTheFirstLevelAskFirst) {
  StartShown();
  RGCharMain& main = NewMain();
  Choose(main.RaceBox, "Dwarf");
  EXPECT_EQ(Hero().Race.Name, "Dwarf");
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  AnswerPicksWithTheFirstEntry();
  Choose(main.ClassBox, "Fighter");
  // One level: no question.
  Choose(main.RaceBox, "Human");
  EXPECT_EQ(Hero().Race.Name, "Human");
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  ScriptDice(10, {5});
  main.AdvanceButton->click();
  ASSERT_EQ(Hero().LastLevel, 1);

  ui.answers = {platform::IDNO};
  Choose(main.RaceBox, "Elf");
  EXPECT_EQ(LastBoxText(), "Changing the character's race after level 1 will reset all skills\r\nAre you sure?");
  EXPECT_EQ(LastBoxCaption(), "Changing Race");
  EXPECT_EQ(Hero().Race.Name, "Human");
  EXPECT_EQ(main.RaceBox->currentText(), QStringLiteral("Human"));

  // The race it has already: nothing, not even a question.
  window->SetChanged(false);
  ui.Reset();
  Choose(main.RaceBox, "Human");
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_FALSE(window->Changed());

  ui.answers = {platform::IDYES};
  Choose(main.RaceBox, "Elf");
  EXPECT_EQ(Hero().Race.Name, "Elf");
  EXPECT_TRUE(window->Changed());
}

TEST_F(MainPageTest, AClassWhoseRequirementsAreUnmetIsRefusedWithTheList) {
  StartShown();
  RGCharMain& main = NewMain();
  Choose(main.RaceBox, "Human");
  Choose(main.ClassBox, "Paladin");
  auto shown = ui.CallsOf("ShowChanges");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text.rfind("You do not meet the requirements for this class:\r\n", 0), 0u);
  // The unmet requirement's line names the alignment by its abbreviation.
  const int lawfulGood = gConfigData->AlignmentNames.IndexOf("Lawful Good");
  ASSERT_GE(lawfulGood, 0);
  const std::string line = "Alignment: " + gConfigData->AlignmentAbbrevs[static_cast<std::size_t>(lawfulGood)] + "\r\n";
  EXPECT_NE(shown[0].text.find(line), std::string::npos) << shown[0].text;
  EXPECT_EQ(Hero().CurrentClass, -1);
  EXPECT_EQ(main.ClassBox->currentIndex(), -1);
  // Lawful good, the paladin may be taken.
  Choose(main.AlignmentBox, "Lawful Good");
  AnswerPicksWithTheFirstEntry();
  ui.choiceAnswers.assign(5, 11);
  Choose(main.ClassBox, "Paladin");
  EXPECT_EQ(Hero().CurrentClass, ClassIndex("Paladin"));
  EXPECT_EQ(Hero().LastLevel, 0);
}

// A paladin 4 who took four ranger levels may never again raise her paladin
// level: Advance and the level grid's "Add a class level" refuse it and say
// why; the ranger goes on.
TEST_F(MainPageTest, APaladinWhoTookAnotherClassIsRefusedHerNextPaladinLevel) {
  StartShown();
  RGCharMain& main = NewMain();
  Choose(main.RaceBox, "Human");
  Choose(main.AlignmentBox, "Lawful Good");
  AnswerPicksWithTheFirstEntry();
  ui.choiceAnswers.assign(5, 11);
  Choose(main.ClassBox, "Paladin");
  for (int i = 0; i < 3; ++i) main.AdvanceButton->click();
  Choose(main.ClassBox, "Ranger");
  for (int i = 0; i < 4; ++i) main.AdvanceButton->click();
  ASSERT_EQ(Hero().GetClassLevels(ClassIndex("Paladin")), 4);
  ASSERT_EQ(Hero().GetClassLevels(ClassIndex("Ranger")), 4);

  Choose(main.ClassBox, "Paladin");
  ASSERT_EQ(Hero().CurrentClass, ClassIndex("Paladin"));
  ui.Reset();
  main.AdvanceButton->click();
  EXPECT_EQ(LastBoxText(), "A Paladin who has taken a level of another class may never again advance as a Paladin.");
  EXPECT_EQ(LastBoxCaption(), "Multiclass Restriction");
  EXPECT_EQ(Hero().LastLevel, 7);

  ui.Reset();
  controls::RGListWindow* list = main.LevelGrid->List();
  for (int row = 0; row < list->RowCount(); ++row)
    if (list->GetCellText(row, 0) == "Paladin") list->SelectRow(row);
  platform::qt::RouteCommand(main.LevelGrid, kAddClassLevelCommand);
  EXPECT_EQ(LastBoxCaption(), "Multiclass Restriction");
  EXPECT_EQ(Hero().LastLevel, 7);

  Choose(main.ClassBox, "Ranger");
  main.AdvanceButton->click();
  EXPECT_EQ(Hero().GetClassLevels(ClassIndex("Ranger")), 5);
}

TEST_F(MainPageTest, AlignmentAndGender) {
  StartShown();
  RGCharMain& main = NewMain();
  EXPECT_EQ(main.AlignmentBox->itemText(0), QStringLiteral("None"));
  EXPECT_EQ(main.GenderBox->itemText(1), QStringLiteral("Female"));
  Choose(main.AlignmentBox, "Chaotic Neutral");
  EXPECT_EQ(Hero().Alignment, gConfigData->AlignmentNames.IndexOf("Chaotic Neutral"));
  Choose(main.AlignmentBox, "None");
  EXPECT_EQ(Hero().Alignment, -1);
  window->SetChanged(false);
  Choose(main.AlignmentBox, "None");
  EXPECT_FALSE(window->Changed());

  // A new gender rolls height and weight again, even without a class.
  Choose(main.RaceBox, "Human");
  Hero().Height = 0;
  Hero().Weight = 0;
  Choose(main.GenderBox, "Female");
  EXPECT_EQ(Hero().Gender, 1);
  EXPECT_GT(Hero().Height, 0);
  EXPECT_EQ(main.HeightSpinner->GetValue(), Hero().Height);
  EXPECT_EQ(main.WeightSpinner->GetValue(), Hero().Weight);
  EXPECT_TRUE(window->Changed());
}

TEST_F(MainPageTest, ConstitutionAndIntelligenceTakeEffectAtOnce) {
  StartShown();
  RGCharMain& main = NewMain();
  Choose(main.RaceBox, "Human");
  AnswerPicksWithTheFirstEntry();
  Choose(main.ClassBox, "Fighter");
  TypeScore(main.StatsGrid, kConstitution, "10");
  EXPECT_EQ(Hero().HitPoints, 10);
  TypeScore(main.StatsGrid, kConstitution, "14");
  EXPECT_EQ(Hero().HitPoints, 12);
  EXPECT_EQ(ValueOf(main.LevelGrid, "HP"), "12");
  EXPECT_EQ(Cell(main.StatsGrid, kConstitution, 2), "+2");

  TypeScore(main.StatsGrid, kIntelligence, "10");
  const int languages = Hero().LanguagePoints;
  const int points = Hero().ClassLevels[0].SkillPoints;
  TypeScore(main.StatsGrid, kIntelligence, "14");
  // Fighter: (2 + Int) x 4 at first level, so +2 Int gives 8 more points and 2 languages.
  EXPECT_EQ(Hero().ClassLevels[0].SkillPoints, points + 8);
  EXPECT_EQ(Hero().LanguagePoints, languages + 2);
}

// Dragging Dexterity 13 onto Constitution 14 of a human fighter 5 (Str 16, Wis
// 12): Reflex 1 + 2 = 3, Fortitude 4 + 1 = 5, hit points 36 + 5 x 1 = 41, shown as
// soon as the mouse is let go.
TEST_F(MainPageTest, SwappingTwoAbilitiesByDraggingShowsTheSavesAndHitPointsAtOnce) {
  StartShown();
  window = Client().OpenCharacter(MakeFighterFive("Swapper"), "");
  Settle();
  RGCharMain& main = *window->MainPage();
  EXPECT_EQ(Cell(main.SaveGrid, 0, 1), "6");
  EXPECT_EQ(Cell(main.SaveGrid, 1, 1), "2");
  EXPECT_EQ(ValueOf(main.LevelGrid, "HP"), "46");
  window->SetChanged(false);
  controls::RGListWindow* list = main.StatsGrid->List();
  QWidget* viewport = list->viewport();
  const QPoint from = list->CellRect(kDexterity, 0).center();
  const QPoint to = list->CellRect(kConstitution, 0).center();
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  ASSERT_EQ(Hero().GetAbilityScore(kConstitution, false), 13);
  ASSERT_EQ(Hero().GetAbilityScore(kDexterity, false), 14);
  EXPECT_EQ(Cell(main.SaveGrid, 0, 1), "5");
  EXPECT_EQ(Cell(main.SaveGrid, 1, 1), "3");
  EXPECT_EQ(Cell(main.SaveGrid, 2, 1), "2");
  EXPECT_EQ(ValueOf(main.LevelGrid, "HP"), "41");
  EXPECT_TRUE(window->Changed());
}

TEST_F(MainPageTest, RerollAndBaseStartFromEightUnderPointBuy) {
  StartShown();
  RGCharMain& main = NewMain();
  RGCustomPoint point;
  point.Name = "Build Points";
  gConfigData->CustomPoints.AddUnique(point);
  gConfigData->PointBuyTable.PointName = "Build Points";
  ASSERT_TRUE(gConfigData->PointBuyTable.IsPointActivated());
  Choose(main.RaceBox, "Dwarf");
  main.RerollButton->click();
  for (int i = 0; i < Hero().AbilityCount(); ++i)
    EXPECT_EQ(Hero().GetAbilityScore(i, false), 8) << i;
  // The dwarf's +2 Constitution shows in the grid.
  EXPECT_EQ(Cell(main.StatsGrid, kConstitution, 1), "10");
  EXPECT_EQ(ValueOf(main.LevelGrid, "Stat Points"), std::to_string(Hero().GetCustomPointValue("Build Points")));
  TypeScore(main.StatsGrid, 0, "15");
  ui.answers = {platform::IDYES, platform::IDYES};
  main.BaseButton->click();
  EXPECT_EQ(Hero().GetAbilityScore(0, false), 8);
  EXPECT_EQ(Hero().HitPoints, 0);

  // Without the table the base is every ability at its default.
  gConfigData->PointBuyTable.PointName = "None";
  main.BaseButton->click();
  EXPECT_EQ(Hero().GetAbilityScore(0, false), 11);
}

// "Base" asks before the scores go. A dwarf fighter 3 with Str 17, Dex 12 and Con
// 14 (12 + 2) keeps them on No; on Yes every ability is at its default 11 (Con
// 11 + 2 = 13), and the Constitution modifier going from +2 to +1 takes 1 hit
// point from each of the three levels.
TEST_F(MainPageTest, BaseAsksBeforeTheScoresAreReset) {
  struct Case {
    int answer;
    int strength, dexterity, constitution;
    int hitPointChange;
    bool changed;
  };
  const Case cases[] = {
      {platform::IDNO, 17, 12, 14, 0, false},
      {platform::IDYES, 11, 11, 13, -3, true},
  };
  StartShown();
  for (const Case& c : cases) {
    RGCharMain& main = MakeOnPage("Dwarf", "Fighter", {17, 12, 12, 10, 10, 8});
    main.AdvanceButton->click();
    main.AdvanceButton->click();
    ASSERT_EQ(Hero().LastLevel, 2);
    window->SetChanged(false);
    const int hitPoints = Hero().HitPoints;
    ui.Reset();
    ui.answers = {c.answer};
    main.BaseButton->click();
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].flags & 0xF, static_cast<unsigned>(platform::MB_YESNO));
    EXPECT_EQ(Hero().GetAbilityScore(kStrength, true), c.strength) << c.answer;
    EXPECT_EQ(Hero().GetAbilityScore(kDexterity, true), c.dexterity) << c.answer;
    EXPECT_EQ(Hero().GetAbilityScore(kConstitution, true), c.constitution) << c.answer;
    EXPECT_EQ(Hero().HitPoints, hitPoints + c.hitPointChange) << c.answer;
    EXPECT_EQ(window->Changed(), c.changed) << c.answer;
  }
}

// Character levels 4, 8, 12, 16 and 20 each raise an ability by one. A human
// fighter with Str 16 and Dex 13: Advance to 4 asks which (Cancel takes the
// level back), Dexterity becomes 14; at 8 Strength becomes 17. Reduce takes an
// increase back with its level, also after the character went through its file.
TEST_F(MainPageTest, EveryFourthLevelAsksWhichAbilityItRaises) {
  StartShown();
  RGCharMain& main = MakeOnPage("Human", "Fighter", {16, 13, 14, 10, 12, 8});
  ui.pickAnswers.clear();
  auto questions = [this] {
    int asked = 0;
    for (const auto& call : ui.CallsOf("InputBox")) asked += call.caption == "Ability Increase";
    return asked;
  };
  struct Step {
    int level;          // reached by the Advance
    int pick;           // the answer, -1 for none asked
    int strength, dexterity;
  };
  const Step steps[] = {{2, -1, 16, 13}, {3, -1, 16, 13}, {4, 1, 16, 14}, {5, -1, 16, 14},
                        {6, -1, 16, 14}, {7, -1, 16, 14}, {8, 0, 17, 14}};
  for (const Step& step : steps) {
    if (step.pick >= 0) {
      // Cancel: the level is not added, and nothing is refused or changed.
      ui.Reset();
      ui.pickAnswers = {-1};
      window->SetChanged(false);
      main.AdvanceButton->click();
      Settle();
      ASSERT_EQ(Hero().LastLevel + 2, step.level);
      EXPECT_EQ(questions(), 1) << step.level;
      EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << step.level;
      EXPECT_FALSE(window->Changed()) << step.level;
      EXPECT_EQ(Cell(main.LevelGrid, 0, 1), std::to_string(step.level - 1));
    }
    ui.Reset();
    if (step.pick >= 0) ui.pickAnswers = {step.pick};
    main.AdvanceButton->click();
    Settle();
    ASSERT_EQ(Hero().LastLevel + 1, step.level);
    EXPECT_EQ(questions(), step.pick >= 0 ? 1 : 0) << step.level;
    EXPECT_EQ(Hero().GetAbilityScore(kStrength, false), step.strength) << step.level;
    EXPECT_EQ(Hero().GetAbilityScore(kDexterity, false), step.dexterity) << step.level;
    if (step.pick < 0) continue;
    const auto asked = ui.CallsOf("InputBox");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().text, "Character level " + std::to_string(step.level) + " raises one ability score by one:");
    ASSERT_GE(asked.back().items.size(), 2u);
    EXPECT_EQ(asked.back().items[1], step.level == 4 ? "Dexterity (13)" : "Dexterity (14)");
  }
  EXPECT_EQ(Cell(main.StatsGrid, kStrength, 1), "17");

  main.ReduceButton->click();
  EXPECT_EQ(Hero().GetAbilityScore(kStrength, false), 16);
  EXPECT_EQ(Cell(main.StatsGrid, kStrength, 1), "16");

  SaveAndReopen((fs::path(GetCharactersFolder()) / "Veteran.XML").string());
  EXPECT_EQ(Hero().GetAbilityScore(kDexterity, false), 14);
  RGCharMain& reopened = *window->MainPage();
  for (int level = 7; level > 4; --level) reopened.ReduceButton->click();
  EXPECT_EQ(Hero().GetAbilityScore(kDexterity, false), 14) << "level 4 is still reached";
  reopened.ReduceButton->click();
  EXPECT_EQ(Hero().LastLevel, 2);
  EXPECT_EQ(Hero().GetAbilityScore(kDexterity, false), 13);
}

// Each level keeps the skill points its own Intelligence gave, and the file keeps
// them: a human rogue with Int 13 (+1) raises it at 4 (14, +2) and at 8 (15):
// 8 + 1 + 1 = 10 a level, 40 at the first, then 11 a level from the fourth
// (SRD, "Ability Score Changes"). Saved, opened again and saved with no edit,
// the file is the same to the byte, and so is it after a second round.
TEST_F(MainPageTest, EachLevelKeepsItsOwnIntelligencesSkillPointsThroughTheFile) {
  StartShown();
  RGCharMain& main = MakeOnPage("Human", "Rogue", {10, 12, 10, 13, 10, 10});
  for (int level = 2; level <= 8; ++level) {
    ui.Reset();
    if (level % 4 == 0) ui.pickAnswers = {kIntelligence};
    main.AdvanceButton->click();
    Settle();
  }
  const auto given = [this] {
    std::vector<int> points;
    for (int level = 0; level <= Hero().LastLevel; ++level)
      points.push_back(Hero().ClassLevels[static_cast<std::size_t>(level)].SkillPoints +
                       Hero().GetPointsSpentAtLevel(level));
    return points;
  };
  const std::vector<int> srd = {40, 10, 10, 11, 11, 11, 11, 11};
  ASSERT_EQ(Hero().GetAbilityScore(kIntelligence, false), 15);
  EXPECT_EQ(given(), srd);

  // A change on the main page works out no earlier level again.
  TypeScore(main.StatsGrid, kStrength, QStringLiteral("12"));
  EXPECT_EQ(given(), srd);

  // Each round saves the window's character, opens the file and saves it again with no edit.
  for (const char* name : {"Quick", "Quick again"}) {
    const std::string saved = (fs::path(GetCharactersFolder()) / (std::string(name) + ".XML")).string();
    SaveAndReopen(saved);
    EXPECT_EQ(given(), srd) << name;
    const std::string again = (fs::path(GetCharactersFolder()) / (std::string(name) + " saved.XML")).string();
    ui.fileAnswers = {again};
    ASSERT_TRUE(window->SaveAs());
    EXPECT_TRUE(ReadBytes(again) == ReadBytes(saved)) << name;
  }
}

// The language point an Intelligence increase gave goes with the level that
// took it: Int 13 (+1) gives one, 14 (+2) at 4 a second, Reduce to 3 takes it back.
TEST_F(MainPageTest, ReducingBelowAnIntelligenceIncreaseTakesBackItsLanguagePoint) {
  StartShown();
  RGCharMain& main = MakeOnPage("Human", "Wizard", {10, 12, 10, 13, 10, 10});
  const int points = Hero().LanguagePoints;
  for (int level = 2; level <= 4; ++level) {
    ui.Reset();
    // Each level's spellbook spells are left to learn later.
    ui.pickAnswers = {platform::RecordingUi::kAnswerLater};
    if (level == 4) ui.pickAnswers = {kIntelligence, platform::RecordingUi::kAnswerLater};
    main.AdvanceButton->click();
    Settle();
  }
  ASSERT_EQ(Hero().GetAbilityModifier(kIntelligence, false), 2);
  EXPECT_EQ(Hero().LanguagePoints, points + 1);
  main.ReduceButton->click();
  EXPECT_EQ(Hero().GetAbilityModifier(kIntelligence, false), 1);
  EXPECT_EQ(Hero().LanguagePoints, points);
}

TEST_F(MainPageTest, ARandomNameWithoutTheGeneratorComesFromThePatterns) {
  StartShown();
  RGCharMain& main = NewMain();
  Choose(main.RaceBox, "Human");
  // No registry: the name generator cannot be found.
  platform::SetRegistryFile(TempPath("empty-registry.ini"));
  main.RandomButton->click();
  bool reported = false;
  for (const auto& box : ui.CallsOf("MessageBox")) reported |= box.text == "Error: No DLL";
  EXPECT_TRUE(reported);
  EXPECT_FALSE(main.NameEdit->GetText().isEmpty());
  EXPECT_EQ(Hero().Name, main.NameEdit->GetText().toStdString());
  EXPECT_EQ(window->windowTitle(), main.NameEdit->GetText());
  EXPECT_TRUE(window->Changed());
}

TEST_F(MainPageTest, ATemplateAndTheLevelMenuAreChangesToSave) {
  StartShown();
  RGCharMain& main = NewMain();
  Choose(main.RaceBox, "Human");
  AnswerPicksWithTheFirstEntry();
  Choose(main.ClassBox, "Fighter");
  window->SetChanged(false);
  // No template qualifies, or the user cancels: nothing changes.
  ui.pickAnswers = {-1};
  main.TemplateButton->click();
  EXPECT_FALSE(window->Changed());

  // "Add a class level" on the level grid's Fighter row.
  controls::RGListWindow* list = main.LevelGrid->List();
  for (int row = 0; row < list->RowCount(); ++row)
    if (list->GetCellText(row, 0) == "Fighter") list->SelectRow(row);
  ScriptDice(10, {3});
  platform::qt::RouteCommand(main.LevelGrid, kAddClassLevelCommand);
  EXPECT_EQ(Hero().LastLevel, 1);
  EXPECT_TRUE(window->Changed());
  window->SetChanged(false);
  for (int row = 0; row < list->RowCount(); ++row)
    if (list->GetCellText(row, 0) == "Fighter") list->SelectRow(row);
  platform::qt::RouteCommand(main.LevelGrid, kRemoveClassLevelCommand);
  EXPECT_EQ(Hero().LastLevel, 0);
  EXPECT_TRUE(window->Changed());
}

TEST_F(MainPageTest, ACreatureRaceFromTheCreatureFile) {
  StartShown();
  RGCharMain& main = NewMain();
  ASSERT_NE(CreatureDatabase, nullptr);
  struct PickerReset {
    ~PickerReset() { RGXMLCreatures::SetMonsterPicker(nullptr); }
  } reset;
  // The monster selection answers with the name given (nullopt: Cancel).
  auto pick = [](std::optional<std::string> name) {
    RGXMLCreatures::SetMonsterPicker(
        [name](const void*, std::string_view, const RGClimateTerrains*, bool, std::string_view) { return name; });
  };
  pick(std::nullopt);
  window->SetChanged(false);
  const std::string race = Hero().Race.Name;
  main.CreatureButton->click();
  EXPECT_EQ(Hero().Race.Name, race);
  EXPECT_FALSE(window->Changed());

  pick("Choker");
  main.CreatureButton->click();
  EXPECT_EQ(Hero().Race.Name, "Choker");
  EXPECT_EQ(main.RaceBox->currentIndex(), -1);
  EXPECT_TRUE(window->Changed());

  // Without a creature file the user is asked to load one; No leaves the race alone.
  InstallCreatureDatabase(nullptr);
  pick("Athach");
  ui.Reset();
  ui.answers = {platform::IDNO};
  main.CreatureButton->click();
  EXPECT_EQ(LastBoxText(), "This command requires loading a Creature File.  Do so now?");
  EXPECT_EQ(Hero().Race.Name, "Choker");
}

// New Character > Creature, then a class, as the SRD has a monster take class
// levels; the scores typed are the base ones, before the race adjusts them. A
// hobgoblin (1d8, level adjustment +1, +2 Dex +2 Con) replaces its one hit die
// with its fighter levels: at fighter 3 with the SRD warrior's 13, 11, 12, 10,
// 9, 8 (13, 13, 14, 10, 9, 8 adjusted) it has 3d10+6 (10 + 6 + 4 + 6), base
// attack +3, Fort 3 + 2, Ref 1 + 1, Will 1 - 1, ECL 3 + 1. A gnoll (2d8, level
// adjustment +1, +4 Str +2 Con -2 Int -2 Cha) keeps its racial dice: at fighter
// 1 with 11, 10, 11, 10, 11, 10 (15, 10, 13, 8, 11, 8 adjusted) it has 1d10+1
// plus 2d8+2 (11 + its two rolls + 2), base attack 1 + 1, Fort 3 + 2 + 1, ECL 2 + 1 + 1.
TEST_F(MainPageTest, ACreatureTakesClassLevelsAsTheSrdHasIt) {
  StartShown();
  ASSERT_NE(CreatureDatabase, nullptr);
  struct PickerReset {
    ~PickerReset() { RGXMLCreatures::SetMonsterPicker(nullptr); }
  } reset;
  auto makeWith = [&](const char* creature, const std::vector<int>& scores) {
    // Each score shown is the base score typed with the race's adjustment.
    RGCharMain& main = NewMain();
    RGXMLCreatures::SetMonsterPicker(
        [creature](const void*, std::string_view, const RGClimateTerrains*, bool, std::string_view) {
          return std::optional<std::string>(creature);
        });
    main.CreatureButton->click();
    EXPECT_EQ(Hero().Race.Name, creature);
    AnswerPicksWithTheFirstEntry();
    Choose(main.ClassBox, "Fighter");
    for (int i = 0; i < 6; ++i) TypeScore(main.StatsGrid, i, QString::number(scores[static_cast<std::size_t>(i)]));
    return &main;
  };

  const struct {
    const char* creature;
    std::vector<int> baseScores;
    std::vector<int> fighterRolls;  // the rolls of the levels after the first
    const char *level, *effectiveLevel, *racialHitDice;
    int classHitPoints;  // of the fighter levels, Con bonus included
    const char* hitDice;
    std::array<const char*, 3> saves;
    int baseAttack;
    std::array<const char*, 6> scores;
  } creatures[] = {
      {"Hobgoblin", {13, 11, 12, 10, 9, 8}, {6, 4}, "3", "4", "0", 26, "3d10+6", {"5", "2", "0"}, 3,
       {"13", "13", "14", "10", "9", "8"}},
      {"Gnoll", {11, 10, 11, 10, 11, 10}, {}, "1", "4", "2", 11, "1d10+1 plus 2d8+2", {"6", "0", "0"}, 2,
       {"15", "10", "13", "8", "11", "8"}},
  };
  for (const auto& k : creatures) {
    SCOPED_TRACE(k.creature);
    RGCharMain* main = makeWith(k.creature, k.baseScores);
    for (int roll : k.fighterRolls) {
      ScriptDice(10, {roll});
      main->AdvanceButton->click();
    }
    EXPECT_EQ(ValueOf(main->LevelGrid, "Level"), k.level);
    EXPECT_EQ(ValueOf(main->LevelGrid, "Fighter"), k.level);
    EXPECT_EQ(ValueOf(main->LevelGrid, "ECL"), k.effectiveLevel);
    EXPECT_EQ(ValueOf(main->LevelGrid, "Humanoid"), k.racialHitDice);
    EXPECT_EQ(ValueOf(main->LevelGrid, "Adjustment"), "1");
    // The racial dice roll as they fall; each adds its roll and the Con bonus.
    const std::vector<int>& racial = Hero().RaceHitDieRolls;
    ASSERT_EQ(racial.size(), static_cast<std::size_t>(std::stoi(k.racialHitDice)));
    int hitPoints = k.classHitPoints;
    for (int roll : racial) {
      EXPECT_TRUE(roll >= 1 && roll <= 8) << roll;
      hitPoints += roll + 1;
    }
    EXPECT_EQ(ValueOf(main->LevelGrid, "HP"), std::to_string(hitPoints));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Cell(main->SaveGrid, s, 1), k.saves[static_cast<std::size_t>(s)]) << s;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(main->StatsGrid, i, 1), k.scores[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(Hero().GetBaseAttack(), k.baseAttack);
    std::string dice;
    Hero().GetHitDiceText(dice);
    EXPECT_EQ(dice, k.hitDice);
  }
  for (const auto& call : ui.CallsOf("InputBox")) EXPECT_NE(call.caption, "Ability Increase") << "none at fighter 3";
}

// A human fighter made on the page shows the rules' numbers in its grids, and
// shows them again once saved, closed and opened from the recent files.
TEST_F(MainPageTest, AFighterMadeOnThePageKeepsItsNumbersThroughItsFile) {
  StartShown();
  RGCharMain& main = NewMain();
  Choose(main.RaceBox, "Human");
  AnswerPicksWithTheFirstEntry();
  Choose(main.ClassBox, "Fighter");
  // The first level has the die's maximum; four more levels roll 6, 7, 8 and 5.
  for (int roll : {6, 7, 8, 5}) {
    ScriptDice(10, {roll});
    main.AdvanceButton->click();
  }
  const int scores[] = {16, 13, 14, 10, 12, 8};
  for (int i = 0; i < 6; ++i) TypeScore(main.StatsGrid, i, QString::number(scores[i]));
  main.NameEdit->Field()->setFocus();
  main.NameEdit->Field()->selectAll();
  QTest::keyClicks(main.NameEdit->Field(), "Brannoc");

  auto expectFighter = [this](RGCharacterMDIChild* shown, const char* when) {
    RGCharMain& page = *shown->MainPage();
    character& c = *shown->GetCharacter();
    const char* values[] = {"16", "13", "14", "10", "12", "8"};
    const char* modifiers[] = {"+3", "+1", "+2", "+0", "+1", "-1"};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Cell(page.StatsGrid, i, 1), values[i]) << when << i;
      EXPECT_EQ(Cell(page.StatsGrid, i, 2), modifiers[i]) << when << i;
    }
    // 10 + 6 + 7 + 8 + 5 from the dice, +2 Constitution at each of five levels.
    EXPECT_EQ(ValueOf(page.LevelGrid, "HP"), "46") << when;
    EXPECT_EQ(c.HitPoints, 46) << when;
    EXPECT_EQ(ValueOf(page.LevelGrid, "Level"), "5") << when;
    EXPECT_EQ(ValueOf(page.LevelGrid, "ECL"), "5") << when;
    EXPECT_EQ(ValueOf(page.LevelGrid, "Adjustment"), "0") << when;
    EXPECT_EQ(ValueOf(page.LevelGrid, "Fighter"), "5") << when;
    EXPECT_EQ(Cell(page.LevelGrid, 2, 1), "0") << when << ": no racial hit dice";
    // Good Fortitude 4 + Con 2, poor Reflex 1 + Dex 1, poor Will 1 + Wis 1.
    EXPECT_EQ(Cell(page.SaveGrid, 0, 1), "6") << when;
    EXPECT_EQ(Cell(page.SaveGrid, 1, 1), "2") << when;
    EXPECT_EQ(Cell(page.SaveGrid, 2, 1), "2") << when;
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Cell(page.SaveGrid, s, 1), std::to_string(c.GetSave(s))) << when;
    EXPECT_EQ(c.GetBaseAttack(), 5) << when;
    EXPECT_EQ(c.GetCharacterLevel(true), 5) << when;
    EXPECT_EQ(page.NameEdit->GetText(), QStringLiteral("Brannoc")) << when;
    EXPECT_EQ(page.RaceBox->currentText(), QStringLiteral("Human")) << when;
    EXPECT_EQ(page.ClassBox->currentText(), QStringLiteral("Fighter")) << when;
  };
  expectFighter(window, "made");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Brannoc"));

  const std::string path = (fs::path(GetCharactersFolder()) / "Brannoc.XML").string();
  ui.fileAnswers = {path};
  Run(resources::CM_FILESAVE);
  ASSERT_EQ(ui.fileDialogs.back().fileName, "Brannoc.XML");
  ASSERT_TRUE(fs::is_regular_file(path));
  Client().activeSubWindow()->close();
  Settle();
  ASSERT_TRUE(Client().subWindowList().isEmpty());

  ASSERT_EQ(app->RecentFiles().Entries().front(), path);
  Run(resources::CM_RECENTFILE);
  Settle();
  RGCharacterMDIChild* reopened = ActiveWindow();
  ASSERT_NE(reopened, nullptr);
  EXPECT_FALSE(reopened->Changed());
  EXPECT_FALSE(reopened->Untitled());
  expectFighter(reopened, "reopened");
  EXPECT_FALSE(reopened->Changed()) << "showing the character changes nothing";
}

// The same character kept in the old text format opens from File > Open, saves
// to its file and opens again from the recent files with the same numbers.
TEST_F(MainPageTest, AnOldCharacterFileOpensSavesAndOpensAgain) {
  StartShown();
  const std::unique_ptr<character> kept = MakeFighterFive("Old Brannoc");
  character& made = *kept;
  const fs::path old = TempPath("brannoc.ch5");
  ASSERT_TRUE(made.SaveCharacterFile(old));

  ui.fileAnswers = {old.string()};
  Run(resources::CM_FILEOPEN);
  Settle();
  RGCharacterMDIChild* opened = ActiveWindow();
  ASSERT_NE(opened, nullptr);
  auto expectSame = [&made, this](RGCharacterMDIChild* shown, const char* when) {
    RGCharMain& page = *shown->MainPage();
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(Cell(page.StatsGrid, i, 1), std::to_string(made.GetAbilityScore(i, true))) << when << i;
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Cell(page.SaveGrid, s, 1), std::to_string(made.GetSave(s))) << when << s;
    EXPECT_EQ(ValueOf(page.LevelGrid, "HP"), "46") << when;
    EXPECT_EQ(ValueOf(page.LevelGrid, "Fighter"), "5") << when;
    EXPECT_EQ(ValueOf(page.LevelGrid, "ECL"), "5") << when;
    EXPECT_EQ(shown->GetCharacter()->GetBaseAttack(), 5) << when;
    EXPECT_EQ(page.NameEdit->GetText(), QStringLiteral("Old Brannoc")) << when;
  };
  expectSame(opened, "opened");
  EXPECT_EQ(app->RecentFiles().Entries().front(), old.string());
  EXPECT_EQ(opened->FileName(), old.string());

  // Saved to its own file (now a character document), closed, opened again.
  opened->SetChanged(true);
  Run(resources::CM_FILESAVE);
  EXPECT_TRUE(ui.fileDialogs.size() == 1u) << "only the open dialog";
  Client().activeSubWindow()->close();
  Settle();
  Run(resources::CM_RECENTFILE);
  Settle();
  RGCharacterMDIChild* again = ActiveWindow();
  ASSERT_NE(again, nullptr);
  expectSame(again, "again");
}

TEST_F(MainPageTest, TypedNonsenseIsRefusedAndTheFileStillReadsBack) {
  StartShown();
  RGCharMain& main = NewMain();
  Choose(main.RaceBox, "Human");
  AnswerPicksWithTheFirstEntry();
  Choose(main.ClassBox, "Fighter");
  TypeScore(main.StatsGrid, 0, "12");

  // Letters in the number fields: the score cell and the age.
  TypeScore(main.StatsGrid, 0, "abc");
  EXPECT_EQ(Cell(main.StatsGrid, 0, 1), "12");
  main.AgeSpinner->Field()->setFocus();
  main.AgeSpinner->Field()->selectAll();
  QTest::keyClicks(main.AgeSpinner->Field(), "old");
  EXPECT_EQ(Hero().Age, main.AgeSpinner->GetValue());
  QTest::keyClicks(main.AgeSpinner->Field(), "99999");
  EXPECT_LE(Hero().Age, 5000);

  // Scores far outside 1 to 50, typed and as the cell's text: the old score stays.
  TypeScore(main.StatsGrid, 0, "9999");
  EXPECT_LE(Hero().GetAbilityScore(0, false), 50);
  for (const char* text : {"9999", "-9999", "12x", "70000", "-1"}) {
    const std::string typed = text;
    TypeScore(main.StatsGrid, 0, "12");
    controls::SendEndLabelEdit(main.StatsGrid->List(), 0, 1, &typed);
    EXPECT_EQ(Hero().GetAbilityScore(0, false), 12) << text;
    EXPECT_EQ(Cell(main.StatsGrid, 0, 1), "12") << text;
  }
  // An empty cell is a score of 0, shown as "--"; a cancelled edit keeps the score.
  const std::string empty;
  controls::SendEndLabelEdit(main.StatsGrid->List(), 1, 1, &empty);
  EXPECT_EQ(Hero().GetAbilityScore(1, false), 0);
  EXPECT_EQ(Cell(main.StatsGrid, 1, 1), "--");
  controls::SendEndLabelEdit(main.StatsGrid->List(), 0, 1, nullptr);
  EXPECT_EQ(Hero().GetAbilityScore(0, false), 12);

  // A 500-character name keeps the field's 80; an empty name saves as "Character".
  main.NameEdit->Field()->setFocus();
  main.NameEdit->Field()->selectAll();
  QTest::keyClicks(main.NameEdit->Field(), QString(500, QChar('n')));
  EXPECT_EQ(Hero().Name, std::string(80, 'n'));
  main.NameEdit->Field()->selectAll();
  QTest::keyClick(main.NameEdit->Field(), Qt::Key_Delete);
  EXPECT_EQ(Hero().Name, "");
  const std::string path = (fs::path(GetCharactersFolder()) / "Character.XML").string();
  ui.fileAnswers = {path};
  ASSERT_TRUE(window->Save());
  EXPECT_EQ(ui.fileDialogs.back().fileName, "Character.XML");
  Client().activeSubWindow()->close();
  Settle();
  Client().OpenFile(path);
  Settle();
  RGCharacterMDIChild* back = ActiveWindow();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetCharacter()->GetAbilityScore(0, false), 12);
  EXPECT_EQ(ValueOf(back->MainPage()->LevelGrid, "Fighter"), "1");
}
