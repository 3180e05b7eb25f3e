// The summary grids of the character window and the level editor.
#include <QCheckBox>
#include <QMouseEvent>
#include <QTimer>

#include "character/affect_types.h"
#include "character/character.h"
#include "charwindow/character_ids.h"
#include "charwindow/level_editor.h"
#include "charwindow/misc_page.h"
#include "editors/deities.h"
#include "controls/buttons.h"
#include "controls/command_menu.h"
#include "controls/list_editors.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "tests/charwindow/character_window_fixture.h"

namespace {

// The page a grid lies on: it answers the grid's reports with what the test sets.
struct GridOwner : QWidget, platform::qt::CommandTarget {
  GridOwner() {
    resize(400, 400);
    for (unsigned m : {controls::RGM_SPINCHANGED, controls::RGM_NUMBERDROP})
      Responses().OnMessage(m, [this, m](platform::qt::WPARAM w, platform::qt::LPARAM l) {
        reports.push_back({m, static_cast<int>(w), static_cast<int>(l)});
        return answer;
      });
  }
  struct Report {
    unsigned message;
    int id;
    int value;
  };
  std::vector<Report> reports;
  platform::qt::LRESULT answer = 0;
};

class GridsTest : public CharacterWindowTest {
 protected:
  void MakeFighter(int levels) {
    hero->SetRace(*gConfigData->RaceByName("Human"));
    hero->CurrentClass = gConfigData->FindClass("Fighter", false);
    ui.pickAnswers.assign(60, 0);
    for (int i = 0; i < levels; ++i) hero->AddLevel(-1);
  }
  // The character is made once the rules are loaded: its abilities are the configuration's.
  void StartShown() {
    CharacterWindowTest::StartShown();
    heroOwner_ = std::make_unique<character>("Grid Hero");
    hero = heroOwner_.get();
  }
  character* hero = nullptr;

 private:
  std::unique_ptr<character> heroOwner_;
};

}  // namespace

TEST_F(GridsTest, StatsGridShowsScoresAndRefusedEditsPutTheOldScoreBack) {
  StartShown();
  GridOwner owner;
  auto* grid = new RGStatsGrid(&owner, RGCharMain::kStatsGrid, 0, 0, 110, 200);
  owner.show();
  hero->SetRace(*gConfigData->RaceByName("Human"));
  const int scores[] = {15, 10, 11, 12, 9, 14};
  for (int i = 0; i < 6; ++i) hero->SetAbilityScore(i, scores[i]);
  // An affect that takes Charisma away.
  RGAffect noCharisma;
  noCharisma.Name = gConfigData->StatNames[5];
  noCharisma.Type = kAffectNoStat;
  noCharisma.Value = 1;
  hero->GeneralAffects.Add(noCharisma);
  grid->SetCharacter(hero);
  grid->FillList();
  QApplication::setActiveWindow(&owner);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  ASSERT_EQ(grid->List()->RowCount(), 6);
  EXPECT_EQ(Cell(grid, 0, 0), gConfigData->StatAbbrevs[0]);
  EXPECT_EQ(Cell(grid, 0, 1), "15");
  EXPECT_EQ(Cell(grid, 0, 2), "+2");
  EXPECT_EQ(Cell(grid, 1, 2), "+0");  // a score of 10
  EXPECT_EQ(Cell(grid, 4, 2), "-1");
  EXPECT_EQ(Cell(grid, 5, 1), "--");
  EXPECT_EQ(Cell(grid, 5, 2), "--");  // no score, no modifier
  // Nor an editor: what it would change is the score rolled, hidden while the ability is gone.
  EXPECT_EQ(grid->GetCellEditor(5, 1), controls::kNoEditor);
  EXPECT_EQ(grid->GetCellEditor(4, 1), controls::kSpinEditor);
  EXPECT_EQ(grid->GetCellEditor(0, 0), controls::kNoEditor);
  EXPECT_EQ(grid->GetCellEditor(0, 2), controls::kNoEditor);
  EXPECT_EQ(grid->GetCellEditor(6, 1), controls::kNoEditor);

  // The score cell edits the base score within 1 to 50.
  grid->List()->SelectRow(0);
  controls::RGListSpinner* spin = grid->List()->OpenSpinEditor(0, 1);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->Range().minimum.value_or(-99999), 1);
  EXPECT_EQ(spin->Range().maximum.value_or(-99999), 50);
  EXPECT_EQ(spin->value(), 15);
  spin->setValue(18);
  QTest::keyClick(spin, Qt::Key_Return);
  Settle();
  ASSERT_FALSE(owner.reports.empty());
  EXPECT_EQ(owner.reports.back().message, controls::RGM_SPINCHANGED);
  EXPECT_EQ(owner.reports.back().id, kFirstAbilityReportId);
  EXPECT_EQ(owner.reports.back().value, 18);
  // Typed into the cell, a number replaces the score shown.
  spin = grid->List()->OpenSpinEditor(0, 1);
  ASSERT_NE(spin, nullptr);
  QTest::keyClicks(spin, "16");
  QTest::keyClick(spin, Qt::Key_Return);
  Settle();
  EXPECT_EQ(owner.reports.back().value, 16);

  // Refused: the old score comes back.
  owner.answer = -1;
  const std::string typed = "20";
  controls::SendEndLabelEdit(grid->List(), 3, 1, &typed);
  EXPECT_EQ(hero->GetAbilityScore(3, false), 12);
  EXPECT_EQ(Cell(grid, 3, 1), "12");
}

TEST_F(GridsTest, SwappingTwoAbilitiesAndUndoingARefusedSwap) {
  StartShown();
  GridOwner owner;
  auto* grid = new RGStatsGrid(&owner, RGCharMain::kStatsGrid, 0, 0, 110, 200);
  owner.show();
  // The scores are set before the level, whose skill points then come from Int 8
  // whatever the character generation settings rolled for a new character.
  const int scores[] = {15, 10, 11, 8, 9, 14};
  for (int i = 0; i < 6; ++i) hero->SetAbilityScore(i, scores[i]);
  hero->AbilityScores.Modifiers[kIntelligence] = StatModifier(8);
  MakeFighter(1);
  grid->SetCharacter(hero);
  grid->FillList();
  const int points = hero->ClassLevels[0].SkillPoints;
  grid->SwapAbilities(0, kIntelligence);
  EXPECT_EQ(hero->GetAbilityScore(0, false), 8);
  EXPECT_EQ(hero->GetAbilityScore(kIntelligence, false), 15);
  EXPECT_EQ(Cell(grid, kIntelligence, 1), "15");
  // Int 8 to 15: the modifier goes from -1 to +2, three more points a level, four times at first level.
  EXPECT_EQ(hero->ClassLevels[0].SkillPoints, points + 12);
  ASSERT_EQ(owner.reports.back().message, controls::RGM_NUMBERDROP);
  EXPECT_EQ(owner.reports.back().id, kFirstAbilityReportId);

  owner.answer = -1;
  grid->SwapAbilities(1, 5);
  EXPECT_EQ(hero->GetAbilityScore(1, false), 10);
  EXPECT_EQ(hero->GetAbilityScore(5, false), 14);
  grid->SwapAbilities(-1, 2);
  EXPECT_EQ(hero->GetAbilityScore(2, false), 11);

  // The name dragged onto another row, with the mouse.
  owner.answer = 0;
  QWidget* viewport = grid->List()->viewport();
  const QPoint from = grid->List()->CellRect(1, 0).center();
  const QPoint to = grid->List()->CellRect(5, 0).center();
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  EXPECT_EQ(hero->GetAbilityScore(1, false), 14);
  EXPECT_EQ(hero->GetAbilityScore(5, false), 10);
  // A drop outside the rows changes nothing.
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  const QPoint away(from.x(), viewport->height() + 40);
  QMouseEvent out(QEvent::MouseMove, away, viewport->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &out);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, away);
  EXPECT_EQ(hero->GetAbilityScore(1, false), 14);
}

TEST_F(GridsTest, LevelGridRowsAndItsMenu) {
  StartShown();
  GridOwner owner;
  auto* grid = new RGCharLevelShortGrid(&owner, -1, 0, 0, 154, 300);
  owner.show();
  hero->SetRace(*gConfigData->RaceByName("Human"));
  hero->CurrentClass = gConfigData->FindClass("Wizard", false);
  grid->SetCharacter(hero);
  grid->FillList();
  // A current class without levels is shown with 0.
  std::vector<std::string> names;
  for (int row = 0; row < grid->List()->RowCount(); ++row) names.push_back(Cell(grid, row, 0));
  const std::string type = Cell(grid, 2, 0);
  EXPECT_EQ(names, (std::vector<std::string>{"Level", "ECL", type, "Adjustment", "HP", "Wizard"}));
  EXPECT_EQ(Cell(grid, 5, 1), "0");
  EXPECT_NE(type, "Race") << "the human's creature type has a name";

  MakeFighter(2);
  hero->HitPoints = 999;
  grid->FillList();
  EXPECT_EQ(ValueOf(grid, "Fighter"), "2");
  EXPECT_EQ(ValueOf(grid, "Level"), "2");
  EXPECT_EQ(hero->HitPoints, hero->CalcHitPoints(hero->GetAbilityModifier(kConstitution, true)));
  EXPECT_EQ(ValueOf(grid, "HP"), std::to_string(hero->HitPoints));

  // With the point-buy table active its row comes sixth; the menu on it finds no class.
  RGCustomPoint point;
  point.Name = "Build Points";
  gConfigData->CustomPoints.AddUnique(point);
  gConfigData->PointBuyTable.PointName = "Build Points";
  grid->FillList();
  EXPECT_EQ(Cell(grid, 5, 0), "Stat Points");
  grid->List()->SelectRow(5);
  EXPECT_EQ(grid->SelectedClass(), -1);
  grid->AddClassLevel();
  EXPECT_EQ(hero->LastLevel, 1);
  grid->List()->SelectRow(1);
  EXPECT_EQ(grid->SelectedClass(), -1);
  grid->List()->SelectRow(6);
  EXPECT_EQ(grid->SelectedClass(), hero->CurrentClass);
  grid->RemoveClassLevel();
  EXPECT_EQ(hero->LastLevel, 0);
  EXPECT_EQ(ValueOf(grid, "Fighter"), "1");
  ASSERT_NE(controls::FindCommand(grid->PopupMenu(), kAddClassLevelCommand), nullptr);
  EXPECT_EQ(controls::FindCommand(grid->PopupMenu(), kAddClassLevelCommand)->text(), QStringLiteral("Add a class level"));
  EXPECT_EQ(controls::FindCommand(grid->PopupMenu(), kRemoveClassLevelCommand)->text(),
            QStringLiteral("Remove a class level"));
}

TEST_F(GridsTest, SaveAndMiscGrids) {
  StartShown();
  GridOwner owner;
  auto* saves = new RGCharSaveGrid(&owner, -1, 0, 0, 154, 80);
  auto* misc = new RGMiscGrid(&owner, -1, 0, 100, 154, 80);
  owner.show();
  MakeFighter(3);
  saves->SetCharacter(hero);
  saves->FillList();
  ASSERT_EQ(saves->List()->RowCount(), gConfigData->SaveNames.Count());
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(Cell(saves, s, 0), gConfigData->SaveAbbrevs[static_cast<std::size_t>(s)]);
    EXPECT_EQ(Cell(saves, s, 1), std::to_string(hero->GetSave(s)));
  }
  misc->SetCharacter(hero);
  misc->FillList();
  EXPECT_EQ(ValueOf(misc, "Deity"), "None");
  EXPECT_EQ(ValueOf(misc, "Profession"), "No Profession");

  gConfigData->Professions.Clear();
  misc->ChooseProfession();
  ASSERT_FALSE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(ui.CallsOf("MessageBox").back().text, "No Professions to choose from.");
}

// A deity or domains chosen on the misc page are unsaved work; a choice that
// leaves both as they were is none.
TEST_F(GridsTest, ADeityChosenOnTheMiscPageMarksTheCharacterChanged) {
  StartShown();
  const RGDeity& deity = gConfigData->Deities.Add(RGDeity("Tyrvan"));
  ASSERT_FALSE(gConfigData->Domains.Empty());
  RGCharacterMDIChild* window = NewWindow();
  ASSERT_NE(window, nullptr);
  auto* misc = dynamic_cast<RGCharMisc*>(window->Page(charwindow::kMiscPage));
  ASSERT_NE(misc, nullptr);
  for (bool chooses : {false, true}) {
    InstallDomainSelection([chooses](character& c) {
      if (chooses) c.SetDeity("Tyrvan");
      return true;
    });
    window->SetChanged(false);
    misc->MiscGrid->ChooseDeity();
    EXPECT_EQ(window->Changed(), chooses);
  }
  InstallDomainSelection(nullptr);
  EXPECT_EQ(window->GetCharacter()->Deity, &deity);
}

TEST_F(GridsTest, LevelEditorShowsAndStoresHitPointsAndCancelPutsEveryLevelBack) {
  StartShown();
  MakeFighter(22);
  hero->ClassLevels.SetHitPoints(3, 7);
  RGLevelEdit editor(nullptr, *hero);
  editor.show();
  Settle();
  RGCharLevelGrid* grid = editor.Grid();
  ASSERT_EQ(grid->List()->RowCount(), 22);
  EXPECT_EQ(Cell(grid, 0, 0), "Level 1");
  EXPECT_EQ(Cell(grid, 0, 1), "Fighter");
  EXPECT_EQ(Cell(grid, 0, 2), "Reroll");
  EXPECT_EQ(Cell(grid, 0, 4), "None");

  // Constitution 14 (+2): a level holding 6 shows 8; 10 typed stores 8.
  hero->SetAbilityScore(kConstitution, 14);
  hero->ClassLevels.SetHitPoints(1, 6);
  editor.ShowConstitutionBox()->click();
  EXPECT_TRUE(grid->ShowConstitution());
  EXPECT_EQ(Cell(grid, 1, 3), "8");
  const std::string ten = "10";
  controls::SendEndLabelEdit(grid->List(), 1, RGCharLevelGrid::kHitPointsColumn, &ten);
  EXPECT_EQ(hero->ClassLevels[1].HitPoints, 8);
  EXPECT_EQ(hero->HitPoints, hero->CalcHitPoints(2));
  // A cleared or cancelled cell keeps the level's hit points.
  const std::string empty;
  controls::SendEndLabelEdit(grid->List(), 1, RGCharLevelGrid::kHitPointsColumn, &empty);
  controls::SendEndLabelEdit(grid->List(), 1, RGCharLevelGrid::kHitPointsColumn, nullptr);
  EXPECT_EQ(hero->ClassLevels[1].HitPoints, 8);
  // The spinner offers 1 to the hit die plus the shown modifier.
  grid->List()->SelectRow(1);
  controls::RGListSpinner* spin = grid->List()->OpenSpinEditor(1, RGCharLevelGrid::kHitPointsColumn);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->Range().minimum.value_or(-99999), 1);
  EXPECT_EQ(spin->Range().maximum.value_or(-99999), 12);
  EXPECT_EQ(spin->value(), 10);
  QTest::keyClick(spin, Qt::Key_Escape);
  Settle();

  // A level of a class the configuration does not hold: "None", and its roll stays.
  hero->ClassLevels[2].ClassIndex = 999;
  grid->Fill();
  EXPECT_EQ(Cell(grid, 2, 1), "None");
  const int kept = hero->ClassLevels[2].HitPoints;
  grid->RerollLevel(2);
  EXPECT_EQ(hero->ClassLevels[2].HitPoints, kept);
  // Level 4 holds 7 as the editor opened it (not what an earlier roll left), so the reroll's 3 is a change.
  ASSERT_EQ(hero->ClassLevels[3].HitPoints, 7);
  ScriptDice(10, {3});
  grid->RerollLevel(3);
  EXPECT_EQ(hero->ClassLevels[3].HitPoints, 3);
  EXPECT_TRUE(editor.Modified());

  // Cancel puts back the hit points of every level, the twenty-first and past it too.
  std::vector<int> before;
  RGLevelEdit second(nullptr, *hero);
  for (int level = 0; level < 22; ++level) before.push_back(hero->ClassLevels[static_cast<std::size_t>(level)].HitPoints);
  second.show();
  Settle();
  second.CmRerollAll();
  second.Grid()->RerollLevel(21);
  second.CmCancel();
  for (int level = 0; level < 22; ++level)
    EXPECT_EQ(hero->ClassLevels[static_cast<std::size_t>(level)].HitPoints, before[static_cast<std::size_t>(level)]) << level;
  EXPECT_EQ(hero->HitPoints, hero->CalcHitPoints(hero->GetAbilityModifier(kConstitution, true)));
  EXPECT_FALSE(second.Modified());
}

TEST_F(GridsTest, TheMainPageOpensTheLevelEditorAndMarksItsChanges) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  RGCharMain& main = *window->MainPage();
  Choose(main.RaceBox, "Human");
  ui.pickAnswers.assign(20, 0);
  Choose(main.ClassBox, "Fighter");
  // A second level: the first is always at its die's maximum, so only a later one rolls anew.
  ScriptDice(10, {7});
  main.AdvanceButton->click();
  window->SetChanged(false);
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* editor = dynamic_cast<RGLevelEdit*>(w); editor && editor->isVisible()) {
        EXPECT_EQ(editor->windowTitle().toStdString(), "Level Editor");
        editor->CmRerollAll();
        editor->OkayButton()->click();
        return;
      }
    ADD_FAILURE() << "no level editor shown";
  });
  ScriptDice(10, {2});
  main.EditLevelsButton->click();
  EXPECT_TRUE(window->Changed());
  EXPECT_EQ(ValueOf(main.LevelGrid, "HP"), std::to_string(window->GetCharacter()->HitPoints));
}
