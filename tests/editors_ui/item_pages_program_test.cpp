// The equipment, magic special, coin type and profession pages in the running
// program on the shipped rules: what they make is saved with the configuration
// and comes back after a restart, and a profession made there builds a character.
#include <QImage>
#include <QMdiSubWindow>
#include <cstdlib>
#include <filesystem>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_window.h"
#include "character/character.h"
#include "chargen/ui/profession_wizard.h"
#include "charwindow/character_grids.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/misc_page.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "controls/spinners.h"
#include "editors/professions.h"
#include "tests/support_ui/list_choice.h"
#include "editors/requirement_questions.h"
#include "editors/ui/coins_edit.h"
#include "editors/ui/gear_edit.h"
#include "editors/ui/item_roll_entry_page.h"
#include "editors/ui/profession_page.h"
#include "editors/ui/requirement_grid.h"
#include "editors/ui/requirements_page.h"
#include "generators/magic_tables.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"
#include "tests/support_ui/shell_fixture.h"
#include "tests/support_ui/xvfb_session.h"

using namespace resources;

namespace {

class ItemPagesProgramTest : public ChargenWindowsTest {
 protected:
  // Selects the item of the label (below `under` when given) in the active editor.
  RGTreeItem* SelectItem(const std::string& label, const std::string& under = {}) {
    // Searches the whole tree for `under` first; when found, the label search starts from that
    // item instead of the root, so "New Object" is looked for from "Gear" rather than from the
    // top. Returns nullptr when either search fails, and selects the item only when both succeed.
    RGEditorTree& tree = ActiveEditor()->Editor().Tree.Tree;
    RGTreeItem* from = tree.Root();
    if (!under.empty() && !tree.SearchSubtree(tree.Root(), from, &under, nullptr)) return nullptr;
    RGTreeItem* found = nullptr;
    if (!tree.SearchSubtree(from, found, &label, nullptr)) return nullptr;
    tree.Select(found);
    return found;
  }
  template <class Page>
  Page& ShownPage(const char* id) {
    // `id` is the page host's key for the page. The expectation reports that id when the page is
    // not of type `Page` or is hidden.
    auto* page = dynamic_cast<Page*>(ActiveEditor()->PageHost()->Page(id));
    EXPECT_TRUE(page && page->isVisible()) << id;
    return *page;
  }
  // `position` is a zero-based row in the opened drop-down list, so callers pass constants such as
  // kObjectWeapon as rows.
  static void Choose(controls::RGDropDownBox& list, int position) { ChooseInOpenList(list, position); }
  // Selecting all before typing makes the keys replace the field's text instead of adding to it.
  static void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // A negative result means no object of that name; the tests assert the index is at least 0
  // before using it.
  static int ObjectIndex(const std::string& name) { return gConfigData->FindObjectAny(name); }
  // Returns items.size() when the name is absent, which is one past the last row.
  static int PickPosition(const std::vector<std::string>& items, const std::string& name) {
    return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
  }
  // Starts the program shown and active, so that focus moves as the user moves it.
  void StartActive() {
    Start();
    // Without an active main window, focus changes from clicks and keys would not reach the
    // widgets the test expects.
    app->MainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  }
  void Restart() {
    // Destroying the running program before Start means every check after Restart reads what the
    // new start loaded, not what the pages left in memory.
    app.reset();
    Start();
  }
  // "Watch Guard" made in the profession page as a user makes it: Fighter, a
  // longsword, Climb at rank 4 and Alertness.
  Profession* MakeWatchGuardInItsPage() {
    // Each failing step returns nullptr, and callers assert the result is non-null, so a failed
    // step stops the test there.
    Run(CM_EDITCHARACTERCONFIG);
    if (!ActiveEditor() || !SelectItem("Professions")) return nullptr;
    // Adding under the selected "Professions" item makes the "New Profession" entry that the next
    // SelectItem looks for.
    platform::qt::RouteCommand(ActiveEditor()->Tree(), CM_TREEADDITEM);
    if (!SelectItem("New Profession", "Professions")) return nullptr;
    RGProfessionPage& page = ShownPage<RGProfessionPage>("ProfessionPage");
    Type(page.NameEdit()->Field(), QStringLiteral("Watch Guard"));
    // The profession is found under its new name right after typing, with no need to leave the
    // field.
    Profession* guard = gConfigData->Professions.Find("Watch Guard");
    if (!guard) return nullptr;

    // Turns a requirement code into its row in the list of offered requirement types, which is the
    // first answer each CmAdd consumes.
    auto kind = [](int code) {
      const std::vector<int> codes = OfferedRequirementTypes(true);
      return static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    };
    // These lists are built in configuration order, and PickPosition counts rows in them; template
    // feats are left out of the feat list, so a feat's position here skips them.
    std::vector<std::string> objects, classes, feats;
    for (const Obj_Data& o : gConfigData->Objects) objects.push_back(o.Name);
    for (const class_data& c : gConfigData->Classes) classes.push_back(c.Name);
    for (const FeatData& f : gConfigData->Feats.Items)
      if (f.ClassSpecial != kFeatTemplate) feats.push_back(f.Name);
    const int climb = ClimbSkill();
    if (climb < 0) return nullptr;

    // Each CmAdd consumes its queued answers in order: first the requirement type, then the
    // choices for that type.
    ui.pickAnswers = {kind(kReqClass), PickPosition(classes, "Fighter"), 0};
    page.CmAdd();
    ui.pickAnswers = {kind(kReqEquipment), PickPosition(objects, "Longsword"), 0};
    page.CmAdd();
    // In the skill answers, `climb` picks Climb and the final 3 picks the rank; the grid check
    // below shows it as "Rank 4".
    ui.pickAnswers = {kind(kReqSkill), 1, climb, 3};
    page.CmAdd();
    ui.pickAnswers = {kind(kReqFeat), PickPosition(feats, "Alertness")};
    page.CmAdd();
    EXPECT_EQ(guard->Requirements.Count(), 4);
    // Row 2 is the third requirement added (Fighter 0, Longsword 1, Climb 2), and column 1 holds
    // its text.
    EXPECT_EQ(page.Grid()->List()->GetCellText(2, 1), "Climb (Rank 4)");
    return guard;
  }
  static int ClimbSkill() {
    // Linear search by exact name, returning -1 when no skill is called "Climb".
    for (std::size_t i = 0; i < gConfigData->Skills.size(); ++i)
      if (gConfigData->Skills[i].Name == "Climb") return static_cast<int>(i);
    return -1;
  }
  static bool Carries(const character& c, const std::string& object) {
    for (int i = 0; i < c.ItemsCarried.Count(); ++i) {
      const auto& item = c.ItemsCarried[static_cast<std::size_t>(i)];
      // Items whose Object is null are skipped rather than matched.
      if (item.Object && item.Object->Name == object) return true;
    }
    return false;
  }
};

TEST_F(ItemPagesProgramTest, AWeaponAMagicSpecialAndACoinComeBackAfterARestart) {
  StartActive();
  ASSERT_FALSE(gConfigData->ObjectCategories.Empty());
  // What the equipment wizard leaves in the list: a plain new object.
  Obj_Data fresh("New Object");
  fresh.Category = gConfigData->ObjectCategories[0];
  gConfigData->Objects.push_back(fresh);
  // Zeroing every value slot gives the later slot-by-slot comparison a known start.
  gConfigData->Objects.back().Values.fill(0);
  Run(CM_EDITCHARACTERCONFIG);
  ASSERT_NE(ActiveEditor(), nullptr);
  ASSERT_NE(SelectItem("New Object", "Gear"), nullptr);
  RGGearEdit& gear = ShownPage<RGGearEdit>("GearEdit");
  Type(gear.NameEdit()->Field(), QStringLiteral("Frost Brand"));
  Choose(*gear.ItemTypeList(), kObjectWeapon);
  gear.NumberField(RGGearEdit::kDiceNumberId)->SetValue(2, true);
  gear.NumberField(RGGearEdit::kDiceSizeId)->SetValue(6, true);
  gear.NumberField(RGGearEdit::kDamageModifierId)->SetValue(-1, true);
  // Threat 18 is stored as a critical range of 2 (18 to 20), checked below as
  // Values[kWeaponCritRange] and, after the restart, formatted as "18-20(x3)".
  gear.NumberField(RGGearEdit::kThreatId)->SetValue(18, true);
  gear.NumberField(RGGearEdit::kCritMultiplierId)->SetValue(3, true);
  Choose(*gear.RangeList(), 6);
  Choose(*gear.WeaponSizeList(), 4);
  Choose(*gear.ProficiencyList(), 1);
  // Boxes 1 and 4 are clicked at a small offset so the click lands on the check mark; the flag and
  // damage-type checks below follow from them.
  for (int box : {1, 4}) QTest::mouseClick(gear.FlagBoxes()[static_cast<std::size_t>(box)], Qt::LeftButton, {}, QPoint(5, 7));
  Type(gear.CostSpinner()->Field(), QStringLiteral("3500"));
  Type(gear.WeightSpinner()->Field(), QStringLiteral("60"));
  // The page edits the very object appended above, not a copy.
  ASSERT_EQ(gear.BoundObject(), &gConfigData->Objects.back());
  EXPECT_EQ(gConfigData->Objects.back().Name, "Frost Brand");
  ASSERT_GE(ObjectIndex("Frost Brand"), 0);
  // A copy taken now survives the restart and gives each weapon value slot something to be
  // compared with afterwards.
  const Obj_Data made = gConfigData->Objects[static_cast<std::size_t>(ObjectIndex("Frost Brand"))];
  EXPECT_EQ(made.Values[kWeaponCritRange], 2);
  EXPECT_EQ(made.Values[kWeaponFlags], kFlagReach);
  EXPECT_EQ(made.Values[kWeaponDamageTypes], kDamagePiercing);
  EXPECT_EQ(made.ValueCount, 10);
  // The configuration editor is closed before the treasure editor is opened, so ActiveEditor
  // refers to the new window.
  app->Client()->activeSubWindow()->close();

  Run(CM_EDITTREASURE);
  ASSERT_FALSE(gConfigData->MagicTables.Tables.empty());
  RGMagicSpecials& table = gConfigData->MagicTables.Tables[0];
  // The name is copied so the table can be found again with FindTable after the restart, instead
  // of through a reference to the old data.
  const std::string tableName = table.name;
  ASSERT_NE(SelectItem(table.name, "Magical Item Tables"), nullptr);
  platform::qt::RouteCommand(ActiveEditor()->Tree(), CM_TREEADDITEM);
  RGMagicSpecialEdit& special = ShownPage<RGMagicSpecialEdit>("MagicSpecialEdit");
  // Adding under the table binds the page to the entry just appended at the end of that table.
  ASSERT_EQ(special.BoundEntry(), &table.Entries.back());
  Type(special.NameEdit()->Field(), QStringLiteral("Frostbite"));
  // Moving focus to the type list takes it off the name field before the numbers are set.
  special.TypeList()->setFocus();
  special.NumberField(RGMagicSpecialEdit::kBonusId)->SetValue(2, true);
  special.NumberField(RGMagicSpecialEdit::kMinorId)->SetValue(7, true);
  Type(special.CostSpinner()->Field(), QStringLiteral("8000000"));
  const std::size_t specialCount = table.Entries.size();
  EXPECT_EQ(table.Entries.back().name, "Frostbite");
  // The shipped d100 table grows a die that reaches the new entry's rolls.
  EXPECT_EQ(special.RollRangeText(kGradeMinor), QStringLiteral("101 - 107"));
  // Seven minor rolls after the shipped table's 100 give 101 to 107, so the die grows to 107
  // sides.
  EXPECT_EQ(table.dieSides, 107);

  ASSERT_NE(SelectItem("Currency"), nullptr);
  RGCoinsEdit& coins = ShownPage<RGCoinsEdit>("CoinsEdit");
  coins.Grid()->AddCoinType();
  controls::RGListWindow& list = *coins.Grid()->List();
  // AddCoinType appends the new coin type as the last row, which is the row edited here.
  const int row = list.RowCount() - 1;
  list.SelectRow(row);
  // Clicking the first cell of the selected row opens the in-place text editor inside the grid's
  // viewport.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CellRect(row, 0).center());
  auto* text = list.viewport()->findChild<controls::RGListText*>();
  ASSERT_NE(text, nullptr);
  text->setText(QStringLiteral("Trade Bar"));
  // Return commits the text; processing events lets the change reach the coin list before it is
  // checked.
  QTest::keyClick(text, Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(gConfigData->Coins.Items.back().Name, "Trade Bar");
  // The unit value is set on the data directly, not through the page.
  gConfigData->Coins.Items.back().UnitValue = 500;
  const std::size_t coinCount = gConfigData->Coins.Items.size();

  // Clearing the recorded calls means only messages raised by the save are counted.
  ui.Reset();
  Run(CM_SAVECONFIG);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_FALSE(gConfigData->Changed);
  Restart();

  const int weapon = ObjectIndex("Frost Brand");
  ASSERT_GE(weapon, 0);
  const Obj_Data& back = gConfigData->Objects[static_cast<std::size_t>(weapon)];
  EXPECT_EQ(back.Kind, kObjectWeapon);
  EXPECT_EQ(back.Cost, 3500);
  EXPECT_EQ(back.Weight, 60);
  for (int slot = 0; slot < kWeaponValueCount; ++slot)
    EXPECT_EQ(back.Values[static_cast<std::size_t>(slot)], made.Values[static_cast<std::size_t>(slot)]) << slot;
  EXPECT_EQ(back.FormatCritical(0, 0, true), "18-20(x3)");

  const RGMagicSpecials* tableBack = gConfigData->MagicTables.FindTable(tableName);
  ASSERT_NE(tableBack, nullptr);
  ASSERT_EQ(tableBack->Entries.size(), specialCount);
  const RGMagicSpecial& frostbite = tableBack->Entries.back();
  EXPECT_EQ(frostbite.name, "Frostbite");
  EXPECT_EQ(frostbite.bonus, 2);
  EXPECT_EQ(frostbite.minor, 7);
  EXPECT_EQ(frostbite.cost, 8000000);
  EXPECT_EQ(tableBack->dieSides, 107);

  ASSERT_EQ(gConfigData->Coins.Items.size(), coinCount);
  const RGCoin* bar = gConfigData->Coins.FindByName("Trade Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->UnitValue, 500);
  // The abbreviation checked here is the one the added coin type came back with after the save and
  // restart.
  EXPECT_EQ(bar->Abbreviation, "NP");
}

TEST_F(ItemPagesProgramTest, AProfessionMadeInItsPageBuildsACharacter) {
  // A plain Start is enough here, since this test builds the character in code and checks no
  // focus.
  Start();
  ASSERT_NE(MakeWatchGuardInItsPage(), nullptr);
  character c("Bram");
  c.SetRace(*gConfigData->RaceByName("Human"));
  // Every ability score is set to 13 before the profession builds the character.
  for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 13);
  c.ProfessionName = "Watch Guard";
  // A return of 0 is the success the build must report before its results are checked.
  ASSERT_EQ(c.BuildFromProfession(1), 0);
  EXPECT_EQ(c.GetClassLevels(gConfigData->FindClass("Fighter", false)), 1);
  EXPECT_TRUE(Carries(c, "Longsword"));
  // At least 4 ranks, matching the "Climb (Rank 4)" requirement made in the page.
  EXPECT_GE(c.GetSkillRanks(ClimbSkill(), false), 4.0f);
  EXPECT_TRUE(c.HasFeat("Alertness", false));
}

TEST_F(ItemPagesProgramTest, TheProfessionWizardOfTheCharacterWindowGivesTheProfessionsGearSkillsAndFeats) {
  StartActive();
  ASSERT_NE(MakeWatchGuardInItsPage(), nullptr);
  Run(CM_NEWCHARACTER);
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  auto* window = sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  // Routing the command shows the misc page, whose grid holds the profession row.
  platform::qt::RouteCommand(window, charwindow::CM_MISCPAGE);
  auto* misc = dynamic_cast<RGCharMisc*>(window->Page(charwindow::kMiscPage));
  ASSERT_NE(misc, nullptr);
  ASSERT_TRUE(misc->IsShown());
  controls::RGListWindow& grid = *misc->MiscGrid->List();

  QString offered;
  // The handler is registered before the double click that brings up the wizard; it records the
  // title, chooses "Watch Guard" and presses OK.
  WhenShown<RGProfessionWizard>([&](RGProfessionWizard& wizard) {
    offered = wizard.windowTitle();
    ASSERT_TRUE(SelectRow(wizard.ProfessionList(), QStringLiteral("Watch Guard")));
    wizard.OkayButton()->Click();
  });
  // The profession row opens the wizard as a user opens it, with a double click.
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, 1).center());
  // Pending events are processed so the wizard's choice has reached the character and the grid
  // before they are checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(offered, QStringLiteral("Character Wizard"));
  EXPECT_EQ(c.ProfessionName, "Watch Guard");
  EXPECT_EQ(grid.GetCellText(1, 1), "Watch Guard");
  // "1" in the level box adds no level past the profession's own first one.
  EXPECT_EQ(c.LastLevel, 0);
  EXPECT_EQ(c.GetClassLevels(gConfigData->FindClass("Fighter", false)), 1);
  EXPECT_TRUE(Carries(c, "Longsword"));
  EXPECT_GE(c.GetSkillRanks(ClimbSkill(), false), 4.0f);
  EXPECT_TRUE(c.HasFeat("Alertness", false));
}

// Pictures of the main window for a person to look at: kept in the folder
// VELLUMAR_KEEP_SCREENSHOT names (run under xvfb-run with QT_QPA_PLATFORM=xcb to
// see the real drawing).
TEST_F(ItemPagesProgramTest, TheRequirementsAndEquipmentPagesAreDrawn) {
  Start();
  // A fixed window size keeps the saved pictures comparable from run to run.
  app->MainWindow()->resize(1100, 700);
  Run(CM_EDITCHARACTERCONFIG);
  ASSERT_NE(ActiveEditor(), nullptr);
  app->Client()->activeSubWindow()->showMaximized();
  auto keep = [&](const char* name) {
    QCoreApplication::processEvents();
    const QImage image = app->MainWindow()->grab().toImage();
    // More than 8 sampled colours shows that something was drawn, rather than an almost plain
    // image.
    EXPECT_GT(SampledColours(image), 8u) << name;
    const std::filesystem::path shot = TempPath(name);
    image.save(QString::fromStdString(shot.string()));
    // The pictures are copied only when the variable names a folder, replacing any earlier files
    // of the same name.
    if (const char* folder = std::getenv("VELLUMAR_KEEP_SCREENSHOT"))
      std::filesystem::copy_file(shot, std::filesystem::path(folder) / name,
                                 std::filesystem::copy_options::overwrite_existing);
  };
  ASSERT_NE(SelectItem("Longsword", "Gear"), nullptr);
  ShownPage<RGGearEdit>("GearEdit");
  keep("equipment-page.png");
  // The first armour object in the list is used, so the armour page is drawn with whatever armour
  // the rules hold first.
  const auto armour = std::find_if(gConfigData->Objects.begin(), gConfigData->Objects.end(),
                                   [](const Obj_Data& o) { return o.Kind == kObjectArmor; });
  ASSERT_NE(armour, gConfigData->Objects.end());
  ASSERT_NE(SelectItem(armour->Name, "Gear"), nullptr);
  keep("armour-page.png");
  ASSERT_NE(SelectItem("Requirements", "Classes"), nullptr);
  ShownPage<RGReqPage>("ReqPage");
  keep("requirements-page.png");
  app->Client()->activeSubWindow()->close();
  Run(CM_EDITTREASURE);
  ASSERT_NE(SelectItem(gConfigData->MagicTables.Tables[0].name, "Magical Item Tables"), nullptr);
  RGEditorTree& tree = ActiveEditor()->Editor().Tree.Tree;
  // The first child of the selected table is one of its entries, so the magic special page is
  // shown.
  tree.Select(tree.Selected()->FirstChild());
  app->Client()->activeSubWindow()->showMaximized();
  keep("magic-special-page.png");
  ASSERT_NE(SelectItem("Currency"), nullptr);
  keep("currency-page.png");
}

}  // namespace
