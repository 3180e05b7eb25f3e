// A game master makes a new class in the Character Configuration window, saves
// the configuration and starts the program again; a character of the class made
// in the character window then has exactly the class's numbers.
#include <QLineEdit>
#include <QMdiSubWindow>

#include "campaign/ui/campaign_window.h"
#include "character/affect_types.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_item_model.h"
#include "campaign/ui/tree_window.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "editors/ui/class_edit_features.h"
#include "editors/ui/class_edit_main.h"
#include "editors/ui/class_level_pages.h"
#include "editors/ui/class_name_lists.h"
#include "tests/campaign_ui/tree_clicks.h"
#include "tests/charwindow/character_window_fixture.h"

namespace {

class WarbladeClassTest : public CharacterWindowTest {
 protected:
  TCampaignMDIChild* OpenCharacterConfiguration() {
    Run(resources::CM_EDITCHARACTERCONFIG);
    Settle();
    QMdiSubWindow* sub = Client().activeSubWindow();
    return sub ? dynamic_cast<TCampaignMDIChild*>(sub->widget()) : nullptr;
  }

  static bool ClickTreeItem(TCampaignMDIChild& w, RGTreeItem* item, Qt::MouseButton button = Qt::LeftButton) {
    return ::ClickTreeItem(*w.Tree(), w.Editor().Tree.Tree, item, button);
  }
  static RGTreeItem* Child(RGTreeItem* parent, const std::string& label) {
    for (RGTreeItem* item = parent ? parent->FirstChild() : nullptr; item; item = item->NextSibling())
      if (item->Label() == label) return item;
    return nullptr;
  }
  static RGTreeItem* Root(TCampaignMDIChild& w, const std::string& label) {
    RGEditorTree& model = w.Editor().Tree.Tree;
    return Child(model.Root(), label);
  }
  template <class Page>
  static Page* ShownPage(TCampaignMDIChild& w, const char* id) {
    auto* page = dynamic_cast<Page*>(w.PageHost()->Page(id));
    return page && page->isVisible() ? page : nullptr;
  }
  static void TypeAndLeave(TCampaignMDIChild& w, QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    w.Tree()->setFocus();
  }
};

TEST_F(WarbladeClassTest, ANewClassKeepsItsNumbersThroughTheSavedConfiguration) {
  StartShown();
  TCampaignMDIChild* w = OpenCharacterConfiguration();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Mode(), 1);
  const int classesBefore = gConfigData->ClassCount();

  // "Add a new class" from the menu of the Classes branch.
  ASSERT_TRUE(ClickTreeItem(*w, Root(*w, "Classes"), Qt::RightButton));
  QAction* add = nullptr;
  for (QAction* action : w->Tree()->PopupMenu().actions())
    if (action->data().toInt() == 254) add = action;
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->text(), QStringLiteral("Add a new class"));
  add->trigger();
  w->Tree()->PopupMenu().hide();
  Settle();
  // The menu took the activation; closing it gives it back, as on a real screen.
  QApplication::setActiveWindow(app->MainWindow());
  ASSERT_EQ(gConfigData->ClassCount(), classesBefore + 1);
  RGTreeItem* newClass = Child(Root(*w, "Classes"), "New Class");
  ASSERT_TRUE(ClickTreeItem(*w, newClass));

  // Main page: name, d12, 4 skill points, no spells.
  auto* main = ShownPage<RGClassEditMain>(*w, "ClassEditMain");
  ASSERT_NE(main, nullptr);
  TypeAndLeave(*w, main->NameEdit()->Field(), QStringLiteral("Warblade"));
  EXPECT_EQ(newClass->Label(), "Warblade");
  main->HitDieList()->showPopup();
  main->HitDieList()->setCurrentIndex(4);
  main->HitDieList()->hidePopup();
  main->Spinner(RGClassEditMain::kSkillPointsId)->SetValue(4, true);
  EXPECT_EQ(main->SpellTypeList()->currentText(), QStringLiteral("No Spells"));

  // Level progression: good base attack and Fortitude, poor Reflex and Will.
  ASSERT_TRUE(ClickTreeItem(*w, Child(newClass, "Level Progress")));
  auto* progress = ShownPage<RGProgressPage>(*w, "ProgressPage");
  ASSERT_NE(progress, nullptr);
  ui.pickAnswers = {0, 0, 0, 1, 1, 2, 1};  // Strongest BAB; Fort Strongest; Ref Weakest; Will Weakest
  QTest::mouseClick(progress->BaseAttackButton(), Qt::LeftButton);
  for (int save = 0; save < 3; ++save) QTest::mouseClick(progress->SaveButton(), Qt::LeftButton);

  // Class skills picked from the configuration's skills.
  std::vector<std::string> picked;
  for (int i = 0; i < 3 && i < gConfigData->SkillCount(); ++i) picked.push_back(gConfigData->Skills[i].GetDisplayName());
  ASSERT_EQ(picked.size(), 3u);
  ASSERT_TRUE(ClickTreeItem(*w, Child(newClass, "Class Skills")));
  auto* skills = ShownPage<RGClassEditSkills>(*w, "ClassEditSkills");
  ASSERT_NE(skills, nullptr);
  ui.selectionAnswers = {picked};
  QTest::mouseClick(skills->AddButton(), Qt::LeftButton);
  EXPECT_EQ(skills->ShownEntries(), picked);

  // A feature at level 2 with an affect of +1 on the Fortitude save.
  ASSERT_TRUE(ClickTreeItem(*w, Child(newClass, "Features")));
  auto* features = ShownPage<RGClassEditFeatures>(*w, "ClassEditFeatures");
  ASSERT_NE(features, nullptr);
  QTest::mouseClick(features->Button(RGClassEditFeatures::kAddId), Qt::LeftButton);
  TypeAndLeave(*w, features->NameEdit()->Field(), QStringLiteral("Battle Clarity"));
  features->LevelSpinner()->SetValue(2, true);
  const RGAffect saveBonus = [] {
    RGAffect affect(gConfigData->SaveNames[0]);
    affect.Type = kAffectSaveModifier;
    affect.Value = 1;
    affect.StackAs = "Standard";  // what a new row of the affects window holds
    return affect;
  }();
  // The affects window itself belongs to the affects editor; the page hands it the feature's affects.
  features->SetAffectsWindow([&saveBonus](QWidget*, RGAffects& affects) { affects.Add(saveBonus); });
  QTest::mouseClick(features->Button(RGClassEditFeatures::kAffectsId), Qt::LeftButton);
  EXPECT_TRUE(gConfigData->Changed);

  ASSERT_NE(gConfigData->ClassByName("Warblade", false), nullptr);
  const class_data made = *gConfigData->ClassByName("Warblade", false);
  ASSERT_TRUE(app->CmSaveConfig());
  EXPECT_FALSE(gConfigData->Changed);

  // The program starts again on the saved configuration.
  app.reset();
  Start(false);
  QApplication::setActiveWindow(app->MainWindow());
  const class_data* warblade = gConfigData->ClassByName("Warblade", false);
  ASSERT_NE(warblade, nullptr);
  EXPECT_EQ(warblade->HitDie, 12);
  EXPECT_EQ(warblade->SkillPoints, 4);
  EXPECT_EQ(warblade->SpellKind, 0);
  EXPECT_EQ(warblade->ClassSkills, made.ClassSkills);
  EXPECT_EQ(warblade->Progressions, made.Progressions);
  EXPECT_EQ(warblade->Progressions[0][19], 20);
  EXPECT_EQ(warblade->Progressions[1][19], 12);
  ASSERT_EQ(warblade->Features.Count(), 1);
  EXPECT_EQ(warblade->Features.Items[0].Name, "Battle Clarity");
  EXPECT_EQ(warblade->Features.Items[0].Level, 2);
  ASSERT_EQ(warblade->Features.Items[0].Affects.Items.size(), 1u);
  EXPECT_EQ(warblade->Features.Items[0].Affects.Items[0].Value, 1);

  // A human warblade of two levels made in the character window.
  RGCharacterMDIChild* window = NewWindow();
  ASSERT_NE(window, nullptr);
  RGCharMain& page = *window->MainPage();
  Choose(page.RaceBox, "Human");
  ui.pickAnswers.assign(40, 0);
  Choose(page.ClassBox, "Warblade");
  ScriptDice(12, {7});
  page.AdvanceButton->click();
  const int scores[] = {10, 10, 10, 10, 10, 10};
  for (int i = 0; i < 6; ++i) TypeScore(page.StatsGrid, i, QString::number(scores[i]));
  character& c = *window->GetCharacter();
  EXPECT_EQ(ValueOf(page.LevelGrid, "Warblade"), "2");
  // Base attack 2; Fortitude 3 and the feature's +1 from level 2; Reflex and Will 0.
  EXPECT_EQ(c.GetBaseAttack(), 2);
  EXPECT_EQ(Cell(page.SaveGrid, 0, 1), "4");
  EXPECT_EQ(Cell(page.SaveGrid, 1, 1), "0");
  EXPECT_EQ(Cell(page.SaveGrid, 2, 1), "0");
  // 12 at the first level, 7 rolled at the second, no Constitution bonus.
  EXPECT_EQ(c.HitPoints, 19);
  EXPECT_EQ(ValueOf(page.LevelGrid, "HP"), "19");
}

}  // namespace
