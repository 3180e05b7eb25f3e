// A race, a feat and a skill made in the running program's configuration editor
// on the shipped rules, saved, found unchanged after a restart, and a character
// of that race with that feat getting the numbers the d20 rules give.
#include <QListWidget>
#include <algorithm>
#include <QMdiSubWindow>

#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_window.h"
#include "character/affect_types.h"
#include "character/character.h"
#include "chargen/race_names.h"
#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "controls/spinners.h"
#include "editors/ui/feat_edit.h"
#include "editors/ui/race_edit_height.h"
#include "editors/ui/race_edit_main.h"
#include "editors/ui/race_edit_names.h"
#include "editors/ui/race_edit_weapons.h"
#include "editors/ui/skill_edit_page.h"
#include "editors/ui/skill_synergies.h"
#include "editors/ui/stat_mod_grid.h"
#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/feat_picks.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/campaign_ui/tree_clicks.h"
#include "tests/editors_ui/page_input.h"
#include "tests/support_ui/shell_fixture.h"

namespace {

// The race, feat and skill made here, and the weapon given to the race, which must already be
// among the shipped objects.
constexpr const char* kRoundTripRace = "Burrow Gnome";
constexpr const char* kRoundTripFeat = "Nimble Footing";
constexpr const char* kRoundTripSkill = "Leap Lore";
constexpr const char* kRoundTripWeapon = "Gnome Hooked Hammer";

class RaceFeatSkillRoundTripTest : public ShellTest {
 protected:
  // The tree of the editor window; usable only once `editor` is set.
  RGEditorTree& Tree() { return editor->Editor().Tree.Tree; }
  // Searches from `start`, or from the root when none is given; null when no item has that label.
  RGTreeItem* Find(const std::string& label, RGTreeItem* start = nullptr) {
    RGTreeItem* found = nullptr;
    return Tree().SearchSubtree(start ? start : Tree().Root(), found, &label, nullptr) ? found : nullptr;
  }
  // Looks only at direct children, so it tells apart items of one label under different parents,
  // such as the new race's "Weapons".
  RGTreeItem* ChildOf(RGTreeItem* parent, const std::string& label) {
    for (RGTreeItem* item = parent ? parent->FirstChild() : nullptr; item; item = item->NextSibling())
      if (item->Label() == label) return item;
    return nullptr;
  }
  void Click(RGTreeItem* item) { ASSERT_TRUE(ClickTreeItem(*editor->Tree(), Tree(), item)); }
  // The tree's "add" command on a branch, as its context menu gives it.
  void AddUnder(const std::string& branch) {
    Tree().Select(Find(branch));
    // The new item is left selected; the Make helpers read it back with Selected().
    platform::qt::RouteCommand(editor->Tree(), CM_TREEADDITEM);
  }
  template <class Page>
  Page& Shown(const char* id) {
    auto* page = dynamic_cast<Page*>(editor->PageHost()->Page(id));
    EXPECT_TRUE(page && page->isVisible()) << id;
    return *page;
  }
  // The first click selects the row and the second, on column 1, opens a spinner inside the
  // viewport; Return commits the number and processEvents lets the grid take it before the next
  // row.
  static void EditModifier(RGStatModGrid& grid, int row, int value) {
    controls::RGListWindow& list = *grid.List();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CellRect(row, 0).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CellRect(row, 1).center());
    auto* spin = list.viewport()->findChild<controls::RGListSpinner*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(spin, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  // Fills each race page through its controls: name, Strength -2, Dexterity +2, no bonus skill
  // points, size and speed, one weapon and two name rule files.
  void MakeRace() {
    AddUnder("Races");
    RGTreeItem* item = Tree().Selected();
    ASSERT_NE(item, nullptr);
    Click(item);
    auto& main = Shown<RGRaceEditMain>("RaceEditMain");
    // Leaving with Tab commits the name, which relabels the tree item.
    TypeAndLeave(main.NameEdit()->Field(), kRoundTripRace);
    ASSERT_EQ(item->Label(), kRoundTripRace);
    EditModifier(*main.Grid(), 0, -2);  // Strength
    EditModifier(*main.Grid(), 1, 2);   // Dexterity
    main.BonusSkillPointsSpinner()->SetValue(0, true);

    Click(ChildOf(item, "Size and Speed"));
    auto& size = Shown<RGRaceEditHeight>("RaceEditHeight");
    Choose(size.SizeList(), 3);   // Small
    Choose(size.SpeedList(), 1);  // 20 ft.

    Click(ChildOf(item, "Weapons"));
    auto& weapons = Shown<RGRaceEditWeapons>("RaceEditWeapons");
    // The pick lists weapons only, so the answer is the hammer's position among weapon objects,
    // not among all objects.
    std::vector<std::string> offered;
    for (const Obj_Data& object : gConfigData->Objects)
      if (object.Kind == kObjectWeapon) offered.push_back(object.Name);
    const auto at = std::find(offered.begin(), offered.end(), kRoundTripWeapon);
    ASSERT_NE(at, offered.end());
    ui.pickAnswers = {static_cast<int>(at - offered.begin())};
    weapons.CmAdd();

    Click(ChildOf(item, "Names"));
    auto& names = Shown<RGRaceEditNames>("RaceEditNames");
    const auto rules = platform::ProgramFolder() / "NameRules";
    // The male file answers the first CmFile; after the kind list moves to position 1, the female
    // file answers the second.
    ui.fileAnswers = {(rules / "Gnome Male.rul").string(), (rules / "Gnome Female.rul").string()};
    names.CmFile();
    Choose(names.KindList(), 1);
    names.CmFile();
  }

  void MakeFeat() {
    // The category pick that adding a feat asks for is answered with the position of "General".
    const int general = gConfigData->FeatCategories.IndexOf("General");
    ASSERT_GE(general, 0);
    ui.pickAnswers = {general};
    AddUnder("Feats");
    RGTreeItem* item = Tree().Selected();
    ASSERT_NE(item, nullptr);
    Click(item);
    auto& page = Shown<RGFeatEdit>("FeatEdit");
    TypeAndLeave(page.NameEdit()->Field(), kRoundTripFeat);
    Choose(page.CategoryList(), kFeatGeneral);
    // Its prerequisite (Dexterity 13) and its affect (+1 on Reflex saves) hang
    // under the feat's "Prerequisites" and "Affects" items, edited by their own pages.
    FeatData* feat = page.Feat();
    ASSERT_NE(feat, nullptr);
    CharacterRequirement dexterity;
    dexterity.Name = "Dexterity";
    dexterity.Type = kReqStat;
    dexterity.Value = 13;
    // Here the requirement and the affect are added straight to the feat's lists.
    feat->Requirements.Add(dexterity);
    RGAffect reflex("Reflex");
    reflex.Type = kAffectSaveModifier;
    reflex.Value = 1;
    reflex.StackAs = "Standard";
    feat->Affects.Add(reflex);
  }

  void MakeSkill() {
    AddUnder("Skills");
    RGTreeItem* item = Tree().Selected();
    ASSERT_NE(item, nullptr);
    Click(item);
    auto& page = Shown<RGSkillEditPage>("SkillEditPage");
    page.NameEdit()->SetText(kRoundTripSkill, false);
    Choose(page.AbilityList(), 1);  // Dexterity
    ASSERT_TRUE(page.TrainedOnlyBox()->isChecked());  // a new skill needs training
    // Update stores the page's fields into the skill; the name check confirms it.
    ASSERT_TRUE(ClickButton(page, QStringLiteral("&Update")));
    ASSERT_EQ(page.Skill()->Name, kRoundTripSkill);

    Click(ChildOf(item, "Synergies"));
    auto& synergies = Shown<RGSkillSynergies>("SkillSynergies");
    // Jump is the only synergy chosen.
    ui.selectionAnswers = {std::vector<std::string>{"Jump"}};
    synergies.CmAdd();
  }

  // Set once the configuration editor is open; the helpers above dereference it.
  TCampaignMDIChild* editor = nullptr;
};

// The race fields that must survive saving and loading; the defaulted == compares them member by
// member.
struct RoundTripRaceSnapshot {
  std::array<int, kMaxAbilities> adjustments;
  int size, sizeMod, speed;
  std::vector<ClassSkillInfo> weapons;
  std::string maleFile, femaleFile;
  bool operator==(const RoundTripRaceSnapshot&) const = default;
  static RoundTripRaceSnapshot Of(const race_data& r) {
    return {r.StatAdjustments, r.Size, r.SizeMod, r.Speed, r.Weapons.Items, r.Names.MaleNameFile,
            r.Names.FemaleNameFile};
  }
};

TEST_F(RaceFeatSkillRoundTripTest, MadeInTheEditorSavedReloadedAndPlayed) {
  // Shown and active: the pages take what is typed once a field is left.
  Start(false);
  app->MainWindow()->show();
  app->MainWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  Run(resources::CM_EDITCHARACTERCONFIG);
  editor = ActiveEditor();
  ASSERT_NE(editor, nullptr);
  // A failed ASSERT only returns from the helper, so ASSERT_NO_FATAL_FAILURE stops the test here.
  ASSERT_NO_FATAL_FAILURE(MakeRace());
  ASSERT_NO_FATAL_FAILURE(MakeFeat());
  ASSERT_NO_FATAL_FAILURE(MakeSkill());

  race_data* race = gConfigData->RaceByName(kRoundTripRace);
  ASSERT_NE(race, nullptr);
  const RoundTripRaceSnapshot made = RoundTripRaceSnapshot::Of(*race);
  EXPECT_EQ(made.adjustments[0], -2);
  EXPECT_EQ(made.adjustments[1], 2);
  EXPECT_EQ(made.size, 3);
  // Size 3, Small, gives a size modifier of 1.
  EXPECT_EQ(made.sizeMod, 1);
  EXPECT_EQ(made.speed, 20);
  ASSERT_EQ(made.weapons.size(), 1u);
  EXPECT_EQ(made.weapons[0].Name, kRoundTripWeapon);
  // Only the file names are kept, not their folder.
  EXPECT_EQ(made.maleFile, "Gnome Male.rul");
  EXPECT_EQ(made.femaleFile, "Gnome Female.rul");
  EXPECT_TRUE(gConfigData->Changed);

  // Saving raises no message box and clears Changed.
  Run(resources::CM_SAVECONFIG);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_FALSE(gConfigData->Changed);
  // The application and the recorded calls are reset, so the checks below read what the second
  // Start loaded.
  app.reset();
  ui.Reset();

  Start(true);
  race = gConfigData->RaceByName(kRoundTripRace);
  ASSERT_NE(race, nullptr);
  // The whole snapshot must equal what was made.
  EXPECT_EQ(RoundTripRaceSnapshot::Of(*race), made);
  const int featPosition = gConfigData->Feats.IndexOf(kRoundTripFeat);
  ASSERT_GE(featPosition, 0);
  const FeatData& feat = *gConfigData->FeatAt(featPosition);
  EXPECT_EQ(feat.CategoryGroup, "General");
  ASSERT_EQ(feat.Requirements.Count(), 1);
  EXPECT_EQ(feat.Requirements.At(0)->Name, "Dexterity");
  EXPECT_EQ(feat.Requirements.At(0)->Type, kReqStat);
  EXPECT_EQ(feat.Requirements.At(0)->Value, 13);
  ASSERT_EQ(feat.Affects.Items.size(), 1u);
  EXPECT_EQ(feat.Affects.Items[0].Name, "Reflex");
  EXPECT_EQ(feat.Affects.Items[0].Type, kAffectSaveModifier);
  EXPECT_EQ(feat.Affects.Items[0].Value, 1);
  const int skill = gConfigData->FindSkill(kRoundTripSkill);
  ASSERT_GE(skill, 0);
  const RGSkillClass& leap = gConfigData->Skills[static_cast<std::size_t>(skill)];
  EXPECT_EQ(leap.KeyAbility, 1);
  // The trained-only box stayed ticked, so the skill is not usable untrained.
  EXPECT_FALSE(leap.Untrained);
  EXPECT_EQ(leap.Synergies.Items, (std::vector<std::string>{"Jump"}));

  // The race's names come from its rule files through the name generator.
  std::string name;
  // A return of 0 and a non-empty name show that the rule files were found and read.
  EXPECT_EQ(GenerateRaceName(*race, 1, name), 0);
  EXPECT_FALSE(name.empty());

  // A fighter 2 of the race with every score 12 before the race's adjustments.
  const int fighter = gConfigData->FindClass("Fighter", false);
  ASSERT_GE(fighter, 0);
  // Builds a fresh character on each call: every score 12 except Dexterity, then the race, then
  // two fighter levels.
  auto fighterOfRace = [&](int dexterity) {
    auto c = std::make_unique<character>("Pell");
    for (int i = 0; i < 6; ++i) c->SetAbilityScore(i, i == 1 ? dexterity : 12);
    c->SetRace(*race);
    c->CurrentClass = fighter;
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(c->AddLevel(fighter));
    return c;
  };
  std::unique_ptr<character> pell = fighterOfRace(12);
  // Str 12 - 2 = 10 (+0), Dex 12 + 2 = 14 (+2).
  EXPECT_EQ(pell->GetAbilityScore(0, true), 10);
  EXPECT_EQ(pell->GetAbilityScore(1, true), 14);
  // Small gives a size modifier of +1.
  EXPECT_EQ(pell->GetSizeModifier(), 1);
  // Armour class 10 + Dex 2 + size 1.
  EXPECT_EQ(pell->CalcArmorClass(), 13);
  int maxDex = 0, penalty = 0;
  // GetSpeed fills the maximum Dexterity and the penalty as outputs; with no armour, the speed is
  // the race's 20.
  EXPECT_EQ(pell->GetSpeed(maxDex, penalty), 20);
  EXPECT_TRUE(pell->HasWeaponProficiency(kRoundTripWeapon));

  // Dexterity 14 meets the feat's prerequisite; Reflex: fighter 2 +0, Dex +2, feat +1.
  EXPECT_EQ(pell->GetSave(1), 2);
  EXPECT_TRUE(feat.CanBeTakenBy(*pell));
  ASSERT_TRUE(pell->AddFeat(kRoundTripFeat, "None", -1, kPickNormal, {}));
  // The feat's +1 applies: 2 + 1 = 3.
  EXPECT_EQ(pell->GetSave(1), 3);
  EXPECT_EQ(pell->GetSave(0), 4);  // Fortitude: fighter 2 +3, Con +1
  // Dexterity 10 + 2 = 12 does not.
  EXPECT_FALSE(feat.CanBeTakenBy(*fighterOfRace(10)));

  // Jump is the new skill's synergy: more than 4 ranks in it give +2.
  const int jump = gConfigData->FindSkill("Jump");
  ASSERT_GE(jump, 0);
  // Repeats the call, at most 20 times, until Jump has 4 ranks, so a call that adds nothing cannot
  // loop forever.
  for (int step = 0; step < 20 && pell->GetSkillRanks(jump, false) < 4; ++step) pell->AddSkillRanks(jump, 4, fighter);
  ASSERT_EQ(pell->GetSkillRanks(jump, false), 4);
  // Four ranks give no synergy.
  EXPECT_EQ(pell->GetSkillMiscModifier(skill), 0);
  for (int step = 0; step < 20 && pell->GetSkillRanks(jump, false) < 5; ++step) pell->AddSkillRanks(jump, 5, fighter);
  ASSERT_EQ(pell->GetSkillRanks(jump, false), 5);
  // The fifth rank brings the +2, counted as a misc modifier on the new skill.
  EXPECT_EQ(pell->GetSkillMiscModifier(skill), 2);
}

}  // namespace
