/*
 * Drives the profession wizard and the add-equipment wizard through their controls and checks what
 * each one writes into the character or object it was handed. Some tests build a character
 * directly and run a wizard on it. Others open the character in a character window and start the
 * wizard from the misc page or the campaign editor. In those tests a WhenShown callback is
 * registered before the call that opens the wizard, so the callback can answer the wizard's
 * controls.
 */
#include <QMdiSubWindow>
#include <QRadioButton>

#include "campaign/ui/campaign_window.h"
#include "character/character.h"
#include "chargen/ui/equipment_wizard.h"
#include "chargen/ui/profession_wizard.h"
#include "charwindow/character_grids.h"
#include "charwindow/misc_page.h"
#include "charwindow/character_window.h"
#include "charwindow/character_ids.h"
#include "charwindow/main_page.h"
#include "controls/drop_down_box.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"

namespace {

class ProfessionEquipmentWizardTest : public ChargenWindowsTest {
 protected:
  // The base fixture's setup runs before Start, and ui is reset afterwards so that every test
  // begins from the same ui state.
  void SetUp() override {
    ChargenWindowsTest::SetUp();
    Start(true);
    ui.Reset();
  }
};

TEST_F(ProfessionEquipmentWizardTest, TheProfessionWizardBuildsTheLevelShown) {
  character who("Ann");
  who.SetRace(*gConfigData->RaceByName("Human"));
  RGProfessionWizard wizard(app->MainWindow(), who, QStringLiteral("Character Wizard"));
  wizard.show();
  // With no profession picked, the Okay button is disabled and labelled Select; picking a row
  // enables it.
  EXPECT_FALSE(wizard.OkayButton()->isEnabled());
  EXPECT_EQ(wizard.OkayButton()->text(), QStringLiteral("&Select"));
  ASSERT_TRUE(SelectRow(wizard.ProfessionList(), QStringLiteral("Town Guard")));
  EXPECT_TRUE(wizard.OkayButton()->isEnabled());
  wizard.LevelBox()->setCurrentIndex(4);  // "5"
  wizard.OkayButton()->Click();
  EXPECT_EQ(wizard.Result(), platform::IDOK);
  // LastLevel counts from zero, so the "5" picked in the level box gives LastLevel 4.
  EXPECT_EQ(who.LastLevel + 1, 5);
  EXPECT_EQ(who.ProfessionName, "Town Guard");
  EXPECT_GT(who.HitPoints, 0);
}

// The misc page's Profession row on a fighter 11 with Str 20: the wizard opens
// at "12"; "Rogue (burglar)" up to level 13 makes a fighter 11 / rogue 2 that
// keeps every fighter level with its hit points, its scores (the 12th level's
// increase goes to the profession's Dexterity) and the language it learned;
// the skill points left unspent go to the profession's skills.
TEST_F(ProfessionEquipmentWizardTest, AProfessionOnALevelledCharacterAddsItsLevelsOnTop) {
  auto made = std::make_unique<character>("Brom");
  character& who = *made;
  who.SetRace(*gConfigData->RaceByName("Human"));
  // Scores go by index: Str 20 at 0, Dex 12 at 1, Con 14 at 2. Index 2 feeds the hit point
  // calculation below.
  const std::vector<int> scores = {20, 12, 14, 12, 10, 8};
  for (int i = 0; i < 6; ++i) who.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
  const int fighter = gConfigData->FindClass("Fighter", false);
  who.CurrentClass = fighter;
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(who.AddLevel(fighter));
  // Hit points are worked out again once all 11 levels are in, using the Con 14 modifier of +2.
  who.HitPoints = who.CalcHitPoints(who.GetAbilityModifier(2, true));
  who.CalcLanguagePoints(true);
  ASSERT_TRUE(who.LearnLanguage("Dwarven"));
  // Records each of the first 11 level entries as a pair of class and hit points, so the same
  // check after the build shows the fighter levels untouched.
  const auto classesAndHitPoints = [](const character& c) {
    std::vector<std::pair<int, int>> levels;
    for (int i = 0; i < 11; ++i)
      levels.emplace_back(c.ClassLevels[static_cast<std::size_t>(i)].ClassIndex,
                          c.ClassLevels[static_cast<std::size_t>(i)].HitPoints);
    return levels;
  };
  const auto fighterLevels = classesAndHitPoints(who);
  const int hitPoints = who.HitPoints;
  RGCharacterMDIChild* window = app->Client()->OpenCharacter(std::move(made), "");
  ASSERT_NE(window, nullptr);
  auto* misc = dynamic_cast<RGCharMisc*>(window->Page(charwindow::kMiscPage));
  ASSERT_NE(misc, nullptr);

  WhenShown<RGProfessionWizard>([](RGProfessionWizard& wizard) {
    // With 11 fighter levels the level box starts at the next level, 12.
    EXPECT_EQ(wizard.LevelBox()->currentText(), QStringLiteral("12"));
    ASSERT_TRUE(SelectRow(wizard.ProfessionList(), QStringLiteral("Rogue (burglar)")));
    // Level 13 over 11 fighter levels leaves room for 2 rogue levels.
    wizard.LevelBox()->setCurrentIndex(12);  // "13"
    wizard.OkayButton()->Click();
  });
  misc->MiscGrid->ChooseProfession();
  character& built = *window->GetCharacter();
  EXPECT_EQ(built.GetClassLevels(fighter), 11);
  EXPECT_EQ(built.GetClassLevels(gConfigData->FindClass("Rogue", false)), 2);
  EXPECT_EQ(classesAndHitPoints(built), fighterLevels);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(built.GetAbilityScore(i, false), scores[static_cast<std::size_t>(i)] + (i == 1 ? 1 : 0)) << i;
  // Con 14: each rogue level brings its roll and 2 more.
  EXPECT_GE(built.HitPoints, hitPoints + 2 * 3);
  EXPECT_TRUE(built.Languages.Find("Dwarven"));
  EXPECT_EQ(built.ProfessionName, "Rogue (burglar)");
  // The build marks the window as changed.
  EXPECT_TRUE(window->Changed());
}

// A blank chaotic evil character built as a paladin from its window's misc
// page: the build gives it a race and the paladin's lawful good, and the main
// page shows every box the build set.
TEST_F(ProfessionEquipmentWizardTest, TheMainPageShowsWhatTheProfessionBuildSet) {
  auto made = std::make_unique<character>("Blank");
  made->Alignment = 8;  // Chaotic Evil
  RGCharacterMDIChild* window = app->Client()->OpenCharacter(std::move(made), "");
  ASSERT_NE(window, nullptr);
  RGCharMain* main = window->MainPage();
  // Alignment 8 still holds before the build, so the change checked below comes from the build.
  EXPECT_EQ(window->GetCharacter()->Alignment, 8);
  auto* misc = dynamic_cast<RGCharMisc*>(window->Page(charwindow::kMiscPage));
  ASSERT_NE(misc, nullptr);
  WhenShown<RGProfessionWizard>([](RGProfessionWizard& wizard) {
    ASSERT_TRUE(SelectRow(wizard.ProfessionList(), QStringLiteral("Paladin (knight)")));
    wizard.LevelBox()->setCurrentIndex(1);  // "2"
    wizard.OkayButton()->Click();
  });
  misc->MiscGrid->ChooseProfession();
  const character& built = *window->GetCharacter();
  ASSERT_EQ(built.LastLevel + 1, 2);
  // FindRace returns a non-negative index here because the build gave the blank character a race
  // known to the rules.
  EXPECT_GE(gConfigData->FindRace(built.Race.Name), 0) << built.Race.Name;
  // Alignment 0 is the value the main page's alignment box shows as Lawful Good.
  EXPECT_EQ(built.Alignment, 0);
  EXPECT_EQ(main->AlignmentBox->currentText(), QStringLiteral("Lawful Good"));
  EXPECT_EQ(main->RaceBox->currentText().toStdString(), built.Race.Name);
  EXPECT_EQ(main->ClassBox->currentText(), QStringLiteral("Paladin"));
  EXPECT_EQ(main->GenderBox->currentIndex(), built.Gender);
}

TEST_F(ProfessionEquipmentWizardTest, CancelChangesNothing) {
  character who("Ann");
  RGProfessionWizard wizard(app->MainWindow(), who, QStringLiteral("Character Wizard"));
  WhenShown<RGProfessionWizard>([](RGProfessionWizard& w) {
    ASSERT_TRUE(SelectRow(w.ProfessionList(), QStringLiteral("Town Guard")));
    w.CancelButton()->Click();
  });
  // Cancel returns IDCANCEL and leaves the character as it was: LastLevel -1 (no levels) and
  // profession "None".
  EXPECT_EQ(wizard.Execute(), platform::IDCANCEL);
  EXPECT_EQ(who.LastLevel, -1);
  EXPECT_EQ(who.ProfessionName, "None");
}

TEST_F(ProfessionEquipmentWizardTest, TheObjectTypeChosenSetsTheNewObject) {
  struct Case {
    int choice;  // -1: none ticked
    int kind, values;
  } cases[] = {{3, kObjectWeapon, 10}, {8, kObjectArmor, 8}, {-1, kObjectGear, 0}};
  for (const Case& c : cases) {
    Obj_Data object("New Object");
    RGAddEquipmentWizard wizard(app->MainWindow(), object);
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Object Types"));
    if (c.choice >= 0) wizard.TypeButton(c.choice)->click();
    // CmOk is called without showing the wizard; it still records IDOK and writes the object.
    wizard.CmOk();
    EXPECT_EQ(wizard.Result(), platform::IDOK);
    EXPECT_EQ(object.Kind, c.kind) << c.choice;
    EXPECT_EQ(object.ValueCount, c.values) << c.choice;
  }
  Obj_Data untouched("New Object");
  RGAddEquipmentWizard cancelled(app->MainWindow(), untouched);
  // A button is ticked before cancelling, to show that cancelling discards the choice and the
  // object stays gear.
  cancelled.TypeButton(0)->click();
  cancelled.CmCancel();
  EXPECT_EQ(untouched.Kind, kObjectGear);
}

TEST_F(ProfessionEquipmentWizardTest, AddingEquipmentInTheEditorRunsTheWizard) {
  // The command opens the campaign editor, which becomes the active subwindow checked next.
  app->MainWindow()->Actions().Run(resources::CM_EDITCHARACTERCONFIG);
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  ASSERT_NE(sub, nullptr);
  auto* window = dynamic_cast<TCampaignMDIChild*>(sub->widget());
  ASSERT_NE(window, nullptr);
  // The editor's equipment wizard hook must be set. Calling it shows the wizard, and the callback
  // picks button 9, which gives a shield.
  ASSERT_TRUE(window->Editor().Commands.equipmentWizard);
  WhenShown<RGAddEquipmentWizard>([](RGAddEquipmentWizard& w) {
    w.TypeButton(9)->click();
    w.OkayButton()->Click();
  });
  Obj_Data object("New Object");
  EXPECT_EQ(window->Editor().Commands.equipmentWizard(object), platform::IDOK);
  EXPECT_EQ(object.Kind, kObjectShield);
}

}  // namespace
