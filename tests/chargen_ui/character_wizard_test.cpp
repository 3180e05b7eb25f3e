#include "chargen/ui/character_wizard.h"

#include <QMdiSubWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "chargen/ui/profession_wizard.h"
#include "charwindow/character_grids.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/misc_page.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "editors/professions.h"
#include "editors/ui/deity_domain_pick.h"
#include "platform/qt/command_router.h"
#include "platform/random.h"
#include "resources/command_ids.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/feat_picks.h"
#include "rules/feats.h"
#include "rules/race_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"

namespace {

// A profession that leaves race and class to the wizard's lists.
constexpr const char* kFreeProfession = "Wanderer";

class CharacterWizardTest : public ChargenWindowsTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ChargenWindowsTest::SetUp();
    Start(true);
    Profession wanderer;
    wanderer.SetName(kFreeProfession);
    gConfigData->Professions.Add(wanderer);
    ui.Reset();
  }
  RGCharacterMDIChild* OpenedWindow() {
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    return sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
  }
  // Answers the deity and domain selection as a user does: the first domains
  // listed ticked, as many as allowed, then Okay.
  void AnswerDomainsWithFirstOffered() {
    WhenShown<RGDeityDomainPick>([this](RGDeityDomainPick& pick) {
      ++domainDialogs;
      ownerAlive = pick.parentWidget() && pick.parentWidget()->isVisible();
      const int allowed = pick.Character().SumAffects(73, "Standard");
      for (int i = 0; i < allowed; ++i)
        platform::qt::SendMessage(&pick, controls::RGM_CHECKCHANGED, RGDeityDomainPick::kDomainListId,
                                  (controls::kTicked << 16) | i);
      pick.OkayButton()->Click();
    });
  }
  // What the model itself says a legal character is; empty when it is one.
  static std::string Illegality(character& c) {
    for (int i = 0; i < c.FeatsPicked.Count(); ++i) {
      const FeatPickedData& entry = c.FeatsPicked[static_cast<std::size_t>(i)];
      const FeatData* feat = entry.GetFeatData();
      // Feats a class or race gives ask no prerequisites (a monk's or ranger's bonus feats).
      if (entry.IsGiven()) continue;
      if (!feat || !feat->Requirements.IsMetBy(c))
        return "feat " + entry.DisplayName + " of kind " + std::to_string(entry.PickKind);
    }
    for (int s = 0; s < gConfigData->SkillCount(); ++s)
      if (c.GetSkillRanks(s, false) > c.GetMaxSkillRanks(s)) return "ranks of skill " + std::to_string(s);
    for (int k = 0; k < gConfigData->ClassCount(); ++k) {
      if (c.GetUnspentClassSkillPoints(k) < 0) return "skill points overspent";
      for (int level = 0; level < 10; ++level)
        if (c.GetSpellsKnownLeft(k, level) < -1) return "spells past the slots";
    }
    for (const SpellData& spell : c.Spells.Items)
      if (!c.CanCastSpellPick(spell)) return "spell " + spell.SpellName;
    if (c.GetWealth() < 0) return "money";
    return {};
  }

  int domainDialogs = 0;
  bool ownerAlive = false;
};

// Every race with every class a wizard offers, at levels 1, 5 and 20, from the
// Character Wizard command to the character window.
TEST_P(CharacterWizardTest, BuildsALegalCharacterOfEveryClassForTheRace) {
  const race_data* race = gConfigData->RaceAt(GetParam());
  ASSERT_NE(race, nullptr);
  std::vector<std::string> classes;
  for (int i = 0; i < gConfigData->ClassCount(); ++i)
    if (gConfigData->ClassAt(i)->Kind != 2) classes.push_back(gConfigData->ClassAt(i)->Name);
  AnswerDomainsWithFirstOffered();
  std::string className;
  int level = 0;
  WhenShown<RGCharacterWizard>([&](RGCharacterWizard& wizard) {
    EXPECT_FALSE(wizard.OkayButton()->isEnabled());
    ASSERT_TRUE(SelectRow(wizard.RaceList(), QString::fromStdString(race->Name)));
    ASSERT_TRUE(SelectRow(wizard.ClassList(), QString::fromStdString(className)));
    ASSERT_TRUE(SelectRow(wizard.ProfessionList(), kFreeProfession));
    EXPECT_TRUE(wizard.OkayButton()->isEnabled());
    wizard.LevelBox()->setCurrentIndex(level - 1);
    wizard.GenderBox()->setCurrentIndex(level % 2);
    wizard.OkayButton()->Click();
  });
  for (const std::string& name : classes) {
    for (int levels : {1, 5, 20}) {
      className = name, level = levels;
      platform::SeedRandom(static_cast<unsigned>(GetParam() * 1000 + levels));
      const std::string what = race->Name + " " + name + " " + std::to_string(levels);
      const int before = static_cast<int>(app->Client()->subWindowList().size());
      app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);
      ASSERT_EQ(static_cast<int>(app->Client()->subWindowList().size()), before + 1) << what;
      RGCharacterMDIChild* window = OpenedWindow();
      ASSERT_NE(window, nullptr) << what;
      character& c = *window->GetCharacter();
      EXPECT_EQ(c.LastLevel + 1, levels) << what;
      EXPECT_EQ(c.Race.Name, race->Name) << what;
      EXPECT_EQ(c.GetClassLevels(gConfigData->FindClass(name, false)), levels) << what;
      EXPECT_EQ(Illegality(c), "") << what;
      EXPECT_FALSE(c.Name.empty()) << what;
      EXPECT_LE(c.Name.size(), 127u) << what;
      EXPECT_FALSE(c.HasDomainPicksLeft()) << what;
      ui.answers = {platform::IDNO};  // not kept
      app->Client()->closeAllSubWindows();
      QCoreApplication::processEvents();
    }
  }
  // Clerics pick their domains with the wizard still open as the dialog's owner.
  if (gConfigData->ClassByName("Cleric", false)) {
    EXPECT_GT(domainDialogs, 0);
    EXPECT_TRUE(ownerAlive);
  }
}

INSTANTIATE_TEST_SUITE_P(EachRace, CharacterWizardTest, ::testing::Range(0, 7));

// A character the wizard made has never been saved: it counts as changed, so
// Exit asks for it as for the changed character beside it; the profession
// wizard run on a saved character's misc page leaves that character changed.
TEST_F(ChargenWindowsTest, ACharacterMadeByAWizardAsksToBeSaved) {
  Start(true);
  app->MainWindow()->Actions().Run(resources::CM_NEWCHARACTER);
  auto activeCharacterWindow = [this] {
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    return sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
  };
  RGCharacterMDIChild* edited = activeCharacterWindow();
  ASSERT_NE(edited, nullptr);
  EXPECT_FALSE(edited->Changed()) << "an empty new character has nothing to keep";
  edited->SetChanged(true);
  WhenWizardShownChoose("Human", "Fighter", "Town Guard");
  app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);
  RGCharacterMDIChild* made = activeCharacterWindow();
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made, edited);
  EXPECT_TRUE(made->Changed());
  EXPECT_TRUE(made->Untitled());

  // Saved, then given a profession: changed again.
  const std::string path = TempPath("guard.xml").string();
  ui.fileAnswers = {path};
  ASSERT_TRUE(made->Save());
  EXPECT_FALSE(made->Changed());
  WhenShown<RGProfessionWizard>([](RGProfessionWizard& wizard) {
    ASSERT_TRUE(SelectRow(wizard.ProfessionList(), QStringLiteral("Minor Noble")));
    wizard.OkayButton()->Click();
  });
  auto* misc = dynamic_cast<RGCharMisc*>(made->Page(charwindow::kMiscPage));
  ASSERT_NE(misc, nullptr);
  misc->MiscGrid->ChooseProfession();
  EXPECT_EQ(made->GetCharacter()->ProfessionName, "Minor Noble");
  EXPECT_TRUE(made->Changed());

  ui.Reset();
  ui.answers = {platform::IDNO, platform::IDNO};
  app->MainWindow()->Actions().Run(resources::CM_EXIT);
  int questions = 0;
  for (const auto& box : ui.CallsOf("MessageBox"))
    if (box.text.ends_with("Do you want to save this character?") && box.caption == "Character has changed") ++questions;
  EXPECT_EQ(questions, 2);
}

// A two-weapon ranger is asked his style once and never offered the archer's
// feats; each favored enemy is asked from the kinds not chosen yet; his
// Intelligence's languages are learned.
TEST_F(ChargenWindowsTest, TheWizardMakesTheChoicesOfEachLevel) {
  Start(true);
  WhenWizardShownChoose("Human", "Ranger", "Ranger (scout)", 10);
  // Dragon, Two-Weapon Fighting, then the fourth kind left twice: Elemental, Fey.
  ui.pickAnswers = {3, 1, 3, 3};
  app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  auto* window = sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  ASSERT_EQ(c.LastLevel, 10);

  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 4u);
  for (const auto& pick : picks)
    for (const char* archery : {"Manyshot", "Improved Precise Shot"})
      EXPECT_EQ(std::count(pick.items.begin(), pick.items.end(), archery), 0) << archery;
  std::vector<std::string> listed;
  std::string text;
  for (int n = 0; c.GetClassFeatureText(n, true, -1, text); ++n)
    if (text.starts_with("Favored Enemy")) listed.push_back(text);
  EXPECT_EQ(listed, (std::vector<std::string>{"Favored Enemy (Dragon)", "Favored Enemy (Elemental)",
                                              "Favored Enemy (Fey)"}));
  for (const char* feat : {"Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting"})
    EXPECT_TRUE(c.HasFeat(feat, false)) << feat;
  const int intelligence = c.GetAbilityModifier(3, true);
  EXPECT_EQ(c.Languages.Count(), std::max(intelligence, 0));
}

TEST_F(ChargenWindowsTest, CancelOpensNoCharacterWindow) {
  Start(true);
  WhenShown<RGCharacterWizard>([](RGCharacterWizard& wizard) { wizard.CancelButton()->Click(); });
  app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);
  EXPECT_TRUE(app->Client()->subWindowList().isEmpty());
}

// The race list opens on Human, selected as well as current: the race shown as
// chosen is the one the wizard takes.
TEST_F(ChargenWindowsTest, TheRaceListOpensWithHumanSelected) {
  Start(true);
  character who("New Character");
  RGCharacterWizard wizard(app->MainWindow(), who, QStringLiteral("Character Wizard"));
  wizard.show();
  QListWidget* races = wizard.RaceList();
  ASSERT_NE(races->currentItem(), nullptr);
  EXPECT_EQ(races->currentItem()->text(), QStringLiteral("Human"));
  EXPECT_TRUE(races->currentItem()->isSelected());
  EXPECT_EQ(races->selectedItems().size(), 1);
  // A class and a profession are all it still needs.
  ASSERT_TRUE(SelectRow(wizard.ClassList(), QStringLiteral("Fighter")));
  ASSERT_TRUE(SelectRow(wizard.ProfessionList(), QStringLiteral("Professional Commoner")));
  EXPECT_TRUE(wizard.OkayButton()->isEnabled());
}

TEST_F(ChargenWindowsTest, AnIncompleteChoiceKeepsTheWizardOpen) {
  Start(true);
  character who("New Character");
  RGCharacterWizard wizard(app->MainWindow(), who, QStringLiteral("Character Wizard"));
  wizard.show();
  ASSERT_TRUE(SelectRow(wizard.RaceList(), QStringLiteral("Dwarf")));
  ASSERT_TRUE(SelectRow(wizard.ClassList(), QStringLiteral("Fighter")));
  wizard.CmOk();
  EXPECT_EQ(wizard.Result(), 0);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "You must select a race, class, and profession.");
  EXPECT_EQ(who.LastLevel, -1);
  EXPECT_EQ(who.Name, "New Character");
}

// A profession that names a class overrides the class list: "Professional
// Commoner" makes a commoner whatever class was picked beside it.
TEST_F(ChargenWindowsTest, AProfessionsOwnClassWinsOverTheClassList) {
  Start(true);
  character who("New Character");
  RGCharacterWizard wizard(app->MainWindow(), who, QStringLiteral("Character Wizard"));
  wizard.show();
  // The profession list stands at the top, level with the two drop-downs and right of the class list.
  EXPECT_EQ(wizard.ProfessionList()->geometry().top(), wizard.GenderBox()->geometry().top());
  EXPECT_EQ(wizard.ProfessionList()->geometry().top(), wizard.LevelBox()->geometry().top());
  EXPECT_GT(wizard.ProfessionList()->geometry().left(), wizard.ClassList()->geometry().right());
  EXPECT_GT(wizard.ProfessionList()->geometry().left(), wizard.LevelBox()->geometry().right());
  ASSERT_TRUE(SelectRow(wizard.RaceList(), QStringLiteral("Human")));
  ASSERT_TRUE(SelectRow(wizard.ClassList(), QStringLiteral("Wizard")));
  ASSERT_TRUE(SelectRow(wizard.ProfessionList(), QStringLiteral("Professional Commoner")));
  wizard.OkayButton()->Click();
  EXPECT_EQ(wizard.Result(), platform::IDOK);
  EXPECT_EQ(who.LastLevel, 0);
  EXPECT_EQ(who.GetClassLevels(gConfigData->FindClass("Commoner", false)), 1);
  EXPECT_EQ(who.GetClassLevels(gConfigData->FindClass("Wizard", false)), 0);
}

}  // namespace
