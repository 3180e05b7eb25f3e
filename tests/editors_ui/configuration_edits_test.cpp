// In the running program on the shipped rules: one edit of each kind on the
// configuration's pages marks the configuration changed, so that closing the
// program asks to save it, and Yes keeps every edit for the next start; a
// gesture of each page that stores nothing new marks nothing.
#include <QMdiSubWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/demographics_edit.h"
#include "creatures/ui/encounter_table_page.h"
#include "editors/ui/affects_window.h"
#include "editors/ui/class_edit_features.h"
#include "editors/ui/coins_edit.h"
#include "editors/coin_type_editing.h"
#include "editors/ui/material_edit.h"
#include "editors/ui/table_group_page.h"
#include "editors/ui/table_page.h"
#include "chargen/custom_points.h"
#include "chargen/list_generators.h"
#include "chargen/point_methods.h"
#include "chargen/ui/chargen_settings_window.h"
#include "chargen/ui/custom_point_edit.h"
#include "chargen/ui/list_gen_edit.h"
#include "chargen/ui/method_edit.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "controls/grid_messages.h"
#include "controls/spinners.h"
#include "creatures/creature_types.h"
#include "creatures/ui/creature_type_grid.h"
#include "creatures/ui/creature_type_page.h"
#include "editors/domains.h"
#include "editors/professions.h"
#include "editors/ui/affects_edit.h"
#include "editors/ui/affects_grid.h"
#include "editors/ui/chart_page.h"
#include "editors/ui/class_edit_main.h"
#include "editors/ui/class_level_grids.h"
#include "editors/ui/class_level_pages.h"
#include "editors/ui/class_name_lists.h"
#include "editors/ui/domain_deity_pages.h"
#include "editors/ui/feat_edit.h"
#include "editors/ui/gear_edit.h"
#include "editors/ui/item_roll_entry_page.h"
#include "editors/ui/profession_page.h"
#include "editors/ui/race_edit_height.h"
#include "editors/ui/requirement_grid.h"
#include "editors/ui/requirements_page.h"
#include "editors/ui/skill_edit_page.h"
#include "editors/ui/skill_synergies.h"
#include "editors/ui/string_list_pages.h"
#include "generators/charts.h"
#include "generators/magic_tables.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/mdi_client.h"
#include "tests/editors_ui/configuration_editor_fixture.h"
#include "tests/editors_ui/page_input.h"
#include "tests/support_ui/grid_commands.h"

using namespace resources;

namespace {

using EditedPage = controls::RGCampaignControl;

// One kind of edit: where it is made, a gesture that stores nothing new, the
// edit itself, and what the configuration holds after a save and a new start.
struct ConfigurationPageEdit {
  // Shown by SCOPED_TRACE and by the final holds check, so a failure names its entry.
  const char* what;
  // The menu command that opens the entry's editor window; the fixture opens each window once and
  // keeps it.
  int command;
  // Tree labels, each searched below the one before.
  std::vector<std::string> path;
  const char* pageId;
  // A gesture that must leave Changed false. It runs first, on the same page, so a page that marks
  // on every gesture is caught.
  std::function<void(platform::RecordingUi&, EditedPage&)> unchanged;
  // The real edit, which must set Changed and make closing ask to save.
  std::function<void(platform::RecordingUi&, EditedPage&)> edit;
  // Checked only after the save and a fresh start, against values captured before the edits.
  std::function<bool()> holds;
  // Makes the record first, where the shipped rules have none, as the user does.
  std::function<void()> prepare = {};
};

// The reference form of dynamic_cast throws std::bad_cast when the page is of another type, so a
// wrong pageId ends the run with an exception.
template <class P>
P& PageAs(EditedPage& page) {
  return dynamic_cast<P&>(page);
}

}  // namespace

// The entries run in order on one set of kept windows; later entries depend on earlier ones. "New
// Table" under "Town Events" exists only because the group entry renamed its new group first.
TEST_F(ConfigurationEditsTest, EveryPageMarksItsEditsAndTheSavedConfigurationHoldsThem) {
  StartActive();
  // Values are captured before any edit because each holds check compares against them after the
  // restart.
  const std::string firstSkill = Class("Fighter").ClassSkills.Items.front().Name;
  const int languages = gConfigData->Languages.Count();
  const int professionRequirements = gConfigData->Professions.Find("Town Guard")->Requirements.Count();
  const int ringAffects = Object("Signet Ring").Affects.Count();
  const int partyRows = gConfigData->ListGens.Items[static_cast<std::size_t>(
                                                        gConfigData->ListGens.FindByName("Village Party"))]
                            .rows.size();
  const int chartRows = gConfigData->SpellCharts.Items.front().RowCount();
  const std::string chartName = gConfigData->SpellCharts.Items.front().Name;
  const bool cleaveNegated = Feat("Cleave").Requirements.Items.front().Negate;
  const auto swordValues = Object("Longsword").Values;
  // The base attack cell at row 0 is expected to read one more after its activation, so its
  // starting value is kept.
  const int fighterFirstAttack = Class("Fighter").ProgressionAt(0, 0);
  const std::string firstTable = gConfigData->MagicTables.Tables.front().name;
  const std::string firstEntry = gConfigData->MagicTables.Tables.front().Entries.front().FormatName(false);
  const int firstEntryKind = gConfigData->MagicTables.Tables.front().Entries.front().kind;
  const std::string firstTypeName = gConfigData->CreatureTypes.At(0)->name;
  const int fighterFeatureAffects = Class("Fighter").Features.Items.front().Affects.Count();
  const std::string firstCoin = gConfigData->Coins.Items.front().GetName();
  const bool firstCoinCombines = gConfigData->Coins.Items.front().Combine;
  const std::string firstDemographics = gConfigData->Demographics.Tables.front().Name;
  const int demographicsEntries = gConfigData->Demographics.Tables.front().Count();
  // The affects window: the first time it is cancelled as it came, the second
  // time an affect is added and kept.
  int affectsWindows = 0;
  // The counter lets one handler serve both of the feature-affects gestures: the first opening
  // cancels untouched (the unchanged gesture) and the second adds an affect and presses OK (the
  // edit).
  WhenShown<RGAffectsWindow>([&affectsWindows](RGAffectsWindow& w) {
    if (++affectsWindows == 1) {
      w.CmCancel();
      return;
    }
    platform::qt::RouteCommand(&w, CM_ADDAFFECT);
    w.OkayButton()->Click();
  });

  // Entries with a fifth member first create the record they edit through the tree's add command,
  // because the shipped rules have none.
  const std::vector<ConfigurationPageEdit> edits = {
      {"class hit die list", CM_EDITCHARACTERCONFIG, {"Classes", "Fighter"}, "ClassEditMain",
       [](platform::RecordingUi&, EditedPage& p) { Choose(PageAs<RGClassEditMain>(p).HitDieList(), PageAs<RGClassEditMain>(p).HitDieList()->currentIndex()); },
       [](platform::RecordingUi&, EditedPage& p) { Choose(PageAs<RGClassEditMain>(p).HitDieList(), 0); },
       [] { return Class("Fighter").HitDie == 4; }},
      {"class skill removed", CM_EDITCHARACTERCONFIG, {"Classes", "Fighter", "Class Skills"}, "ClassEditSkills",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // A null selection answer makes the pick window return nothing, which must leave the
         // class skills unmarked.
         ui.selectionAnswers = {std::nullopt};
         PageAs<RGClassEditSkills>(p).CmAdd();
       },
       [](platform::RecordingUi&, EditedPage& p) {
         // Row 0 holds the first stored skill, whose name holds looks up after the restart.
         PageAs<RGClassEditSkills>(p).List()->setCurrentRow(0);
         PageAs<RGClassEditSkills>(p).CmRemove();
       },
       [firstSkill] { return Class("Fighter").ClassSkills.Find(firstSkill) < 0; }},
      {"base attack grid click", CM_EDITCHARACTERCONFIG, {"Classes", "Fighter", "Level Progress"}, "ProgressPage",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // Cancelling the standard BAB question must not touch the grid.
         ui.pickAnswers = {-1};
         PageAs<RGProgressPage>(p).CmBaseAttack();
       },
       [](platform::RecordingUi&, EditedPage& p) { ConfigurationEditsTest::Activate(*PageAs<RGProgressPage>(p).Grid(), 0, 1); },
       [fighterFirstAttack] { return Class("Fighter").ProgressionAt(0, 0) == fighterFirstAttack + 1; }},
      {"race speed list", CM_EDITCHARACTERCONFIG, {"Races", "Dwarf", "Size and Speed"}, "RaceEditHeight",
       [](platform::RecordingUi&, EditedPage& p) { Choose(PageAs<RGRaceEditHeight>(p).SpeedList(), PageAs<RGRaceEditHeight>(p).SpeedList()->currentIndex()); },
       [](platform::RecordingUi&, EditedPage& p) { Choose(PageAs<RGRaceEditHeight>(p).SpeedList(), 2); },
       [] { return gConfigData->RaceByName("Dwarf")->Speed == 30; }},
      {"feat multiple select box", CM_EDITCHARACTERCONFIG, {"Feats", "Cleave"}, "FeatEdit",
       [](platform::RecordingUi&, EditedPage& p) { Choose(PageAs<RGFeatEdit>(p).CategoryList(), PageAs<RGFeatEdit>(p).CategoryList()->currentIndex()); },
       [](platform::RecordingUi&, EditedPage& p) { QTest::mouseClick(PageAs<RGFeatEdit>(p).MultipleSelectBox(), Qt::LeftButton); },
       [] { return Feat("Cleave").MultiSelect; }},
      {"prerequisite not cell", CM_EDITCHARACTERCONFIG, {"Feats", "Cleave", "Prerequisites"}, "ReqPage",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // The add is cancelled at its first question, so no prerequisite is stored.
         ui.pickAnswers = {-1};
         PageAs<RGReqPage>(p).CmAdd();
       },
       [](platform::RecordingUi&, EditedPage& p) { ConfigurationEditsTest::Activate(*PageAs<RGReqPage>(p).Grid(), 0, 3); },
       [cleaveNegated] { return Feat("Cleave").Requirements.Items.front().Negate != cleaveNegated; }},
      {"skill box stored by Update", CM_EDITCHARACTERCONFIG, {"Skills", "Climb"}, "SkillEditPage",
       [](platform::RecordingUi&, EditedPage& p) { Choose(PageAs<RGSkillEditPage>(p).AbilityList(), PageAs<RGSkillEditPage>(p).AbilityList()->currentIndex()); },
       [](platform::RecordingUi&, EditedPage& p) {
         // The box alone does not store the value; only pressing Update does. ClickButton
         // returning false fails the entry.
         QTest::mouseClick(PageAs<RGSkillEditPage>(p).ExclusiveBox(), Qt::LeftButton);
         ASSERT_TRUE(ClickButton(p, QStringLiteral("&Update")));
       },
       [] { return Skill("Climb").Exclusive; }},
      {"synergy removed", CM_EDITCHARACTERCONFIG, {"Skills", "Diplomacy", "Synergies"}, "SkillSynergies",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // Cancelled pick, so the synergies stay unmarked.
         ui.selectionAnswers = {std::nullopt};
         PageAs<RGSkillSynergies>(p).CmAdd();
       },
       [](platform::RecordingUi&, EditedPage& p) {
         PageAs<RGSkillSynergies>(p).ListBox()->setCurrentRow(0);
         PageAs<RGSkillSynergies>(p).CmRemove();
       },
       [] { return Skill("Diplomacy").Synergies.IndexOf("Bluff") < 0; }},
      {"language removed", CM_EDITCHARACTERCONFIG, {"Languages"}, "StringListEdit",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // A null text answer cancels the block entry.
         ui.textAnswers = {std::nullopt};
         PageAs<RGStringListEdit>(p).CmSetBlock();
       },
       [](platform::RecordingUi&, EditedPage& p) {
         // Removing row 0 must leave exactly one language fewer.
         PageAs<RGStringListEdit>(p).ListBox()->setCurrentRow(0);
         PageAs<RGStringListEdit>(p).CmRemove();
       },
       [languages] { return gConfigData->Languages.Count() == languages - 1; }},
      {"exclusive language picked", CM_EDITCHARACTERCONFIG, {"Languages - Exclusive"}, "StringListPick",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // Cancelled pick; the edit then answers with only the first language, and holds expects
         // that language alone in the exclusive list.
         ui.selectionAnswers = {std::nullopt};
         PageAs<RGStringListPick>(p).CmAdd();
       },
       [](platform::RecordingUi& ui, EditedPage& p) {
         ui.selectionAnswers = {std::vector<std::string>{gConfigData->Languages.Items.front()}};
         PageAs<RGStringListPick>(p).CmAdd();
       },
       [] {
         return gConfigData->ExclusiveLanguages.Items == std::vector<std::string>{gConfigData->Languages.Items.front()};
       }},
      {"profession requirement removed", CM_EDITCHARACTERCONFIG, {"Professions", "Town Guard"}, "ProfessionPage",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // Cancelled add; the edit then selects and removes the first requirement row.
         ui.pickAnswers = {-1};
         PageAs<RGProfessionPage>(p).CmAdd();
       },
       [](platform::RecordingUi&, EditedPage& p) {
         PageAs<RGProfessionPage>(p).Grid()->List()->SelectRow(0);
         PageAs<RGProfessionPage>(p).CmRemove();
       },
       [professionRequirements] {
         return gConfigData->Professions.Find("Town Guard")->Requirements.Count() == professionRequirements - 1;
       }},
      {"equipment flag box", CM_EDITCHARACTERCONFIG, {"Gear", "Longsword"}, "GearEdit",
       [](platform::RecordingUi&, EditedPage& p) { Choose(PageAs<RGGearEdit>(p).IconList(), PageAs<RGGearEdit>(p).IconList()->currentIndex()); },
       [](platform::RecordingUi&, EditedPage& p) { QTest::mouseClick(PageAs<RGGearEdit>(p).FlagBoxes()[1], Qt::LeftButton, {}, QPoint(5, 7)); },
       [swordValues] { return Object("Longsword").Values != swordValues; }},
      {"affect added", CM_EDITCHARACTERCONFIG, {"Gear", "Signet Ring", "Affects"}, "AffectsEdit",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // Adding a row marks the configuration, so Changed is cleared afterwards. Only the
         // cancelled target activation on that new last row is judged. The edit then activates the
         // Previous column on the same row.
         RGAffectsGrid& grid = *PageAs<RGAffectsEdit>(p).Grid();
         grid.CmAddAffect();
         gConfigData->Changed = false;
         ui.pickAnswers = {-1};
         ConfigurationEditsTest::Activate(grid, grid.List()->RowCount() - 1, kAffectColTarget);
       },
       [](platform::RecordingUi&, EditedPage& p) {
         RGAffectsGrid& grid = *PageAs<RGAffectsEdit>(p).Grid();
         ConfigurationEditsTest::Activate(grid, grid.List()->RowCount() - 1, kAffectColPrevious);
       },
       [ringAffects] {
         const RGAffects& affects = Object("Signet Ring").Affects;
         return affects.Count() == ringAffects + 1 && affects.Items.back().FromPrevious;
       }},
      {"domain alignment ticked", CM_EDITCHARACTERCONFIG, {"Domains", "Air"}, "DomainEdit",
       [](platform::RecordingUi&, EditedPage& p) { platform::qt::SendMessage(&p, controls::RGM_EDITCHANGED, RGDomainEdit::kNameId, 0); },
       [](platform::RecordingUi&, EditedPage& p) { ConfigurationEditsTest::Tick(PageAs<RGDomainEdit>(p).AlignmentList(), "Chaotic Evil"); },
       [] { return gConfigData->DomainByName("Air")->AcceptableAlignments.IndexOf("Chaotic Evil") >= 0; }},
      {"custom point flag", CM_EDITCHARACTERCONFIG, {"Custom Points"}, "CustomPointEdit",
       [](platform::RecordingUi&, EditedPage& p) { CommitGridCell(*PageAs<RGCustomPointEdit>(p).Grid(), 0, 3, std::to_string(gConfigData->CustomPoints.Items[0].Minimum).c_str()); },
       [](platform::RecordingUi&, EditedPage& p) { ConfigurationEditsTest::Activate(*PageAs<RGCustomPointEdit>(p).Grid(), 0, 8); },
       [] { return (gConfigData->CustomPoints.Items[0].Flags & 0x08) != 0; }},
      {"point method row", CM_EDITCHARACTERCONFIG, {"Custom Point Methods"}, "MethodEdit",
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGMethodEdit>(p).Grid()->RemoveRow(); },
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGMethodEdit>(p).Grid()->AddRow(); },
       [] {
         const RGMethods& methods = gConfigData->PointMethods;
         return !methods.Items.empty() && !methods.Items.front().Rows.empty();
       }},
      {"list generator row", CM_EDITCHARACTERCONFIG, {"List Generation", "Village Party"}, "ListGenEdit",
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGListGenEdit>(p).Grid()->CmRemove(); },
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGListGenEdit>(p).Grid()->CmAdd(); },
       [partyRows] {
         // FindByName gives the Village Party index, and its rows must number one more than
         // before.
         const RGListGenCollection& gens = gConfigData->ListGens;
         return static_cast<int>(gens.Items[static_cast<std::size_t>(gens.FindByName("Village Party"))].rows.size()) ==
                partyRows + 1;
       }},
      {"spell chart row", CM_EDITSPELLS, {"Spell Charts", chartName}, "ChartPage",
       [](platform::RecordingUi& ui, EditedPage& p) {
         // A null text answer cancels the column rename.
         ui.textAnswers = {std::nullopt};
         PageAs<RGChartPage>(p).CmRenameColumn();
       },
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGChartPage>(p).CmAddRow(); },
       [chartRows] { return gConfigData->SpellCharts.Items.front().RowCount() == chartRows + 1; }},
      {"magic special type list", CM_EDITTREASURE, {"Magical Item Tables", firstTable, firstEntry}, "MagicSpecialEdit",
       [](platform::RecordingUi&, EditedPage& p) {
         // Choosing the current index again changes nothing. The edit picks 2 when the kind is 1
         // and 1 otherwise, and holds expects that same number as the kind, e.g. kind 1 gives 2.
         Choose(PageAs<RGMagicSpecialEdit>(p).TypeList(), PageAs<RGMagicSpecialEdit>(p).TypeList()->currentIndex());
       },
       [firstEntryKind](platform::RecordingUi&, EditedPage& p) { Choose(PageAs<RGMagicSpecialEdit>(p).TypeList(), firstEntryKind == 1 ? 2 : 1); },
       [firstEntryKind] {
         return gConfigData->MagicTables.Tables.front().Entries.front().kind == (firstEntryKind == 1 ? 2 : 1);
       }},
      {"creature type cell", CM_EDITCREATURES, {"Creature Types"}, "CreatureTypePage",
       [firstTypeName](platform::RecordingUi&, EditedPage& p) { CommitGridCell(*PageAs<RGCreatureTypePage>(p).Grid(), 0, 0, firstTypeName.c_str()); },
       [](platform::RecordingUi&, EditedPage& p) { CommitGridCell(*PageAs<RGCreatureTypePage>(p).Grid(), 0, 0, "Aberrant Thing"); },
       [] { return gConfigData->CreatureTypes.At(0)->name == "Aberrant Thing"; }},
      {"deity alignment ticked", CM_EDITCHARACTERCONFIG, {"Deities", "New Deity"}, "DeityEdit",
       [](platform::RecordingUi&, EditedPage& p) { platform::qt::SendMessage(&p, controls::RGM_EDITCHANGED, RGDeityEdit::kNameId, 0); },
       [](platform::RecordingUi&, EditedPage& p) { ConfigurationEditsTest::Tick(PageAs<RGDeityEdit>(p).AlignmentList(), "Chaotic Evil"); },
       [] { return gConfigData->Deities.Find("New Deity")->AcceptableAlignments.IndexOf("Chaotic Evil") >= 0; },
       [this] { TreeCommand(CM_EDITCHARACTERCONFIG, {"Deities"}, CM_TREEADDITEM); }},
      {"class feature affect added in the affects window", CM_EDITCHARACTERCONFIG, {"Classes", "Fighter", "Features"},
       "ClassEditFeatures",
       [](platform::RecordingUi&, EditedPage& p) {
         // Row 0 selects the first feature, whose affect count holds compares.
         PageAs<RGClassEditFeatures>(p).List()->setCurrentRow(0);
         PageAs<RGClassEditFeatures>(p).CmAffects();  // cancelled as it came
       },
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGClassEditFeatures>(p).CmAffects(); },
       [fighterFeatureAffects] { return Class("Fighter").Features.Items.front().Affects.Count() == fighterFeatureAffects + 1; }},
      {"material renamed", CM_EDITTREASURE, {"Materials", "New Material"}, "MaterialEdit",
       [](platform::RecordingUi&, EditedPage& p) { platform::qt::SendMessage(&p, controls::RGM_EDITCHANGED, RGMaterialEdit::kNameId, 0); },
       [](platform::RecordingUi&, EditedPage& p) { Retype(*PageAs<RGMaterialEdit>(p).NameEdit(), QStringLiteral("Mithral")); },
       [] { return gConfigData->Materials.FindByName("Mithral") != nullptr; },
       [this] { TreeCommand(CM_EDITTREASURE, {"Materials"}, CM_TREEADDITEM); }},
      {"coin type switch", CM_EDITTREASURE, {"Currency"}, "CoinsEdit",
       [](platform::RecordingUi&, EditedPage& p) { ConfigurationEditsTest::Activate(*PageAs<RGCoinsEdit>(p).Grid(), 0, kCoinNameColumn); },
       [](platform::RecordingUi&, EditedPage& p) { ConfigurationEditsTest::Activate(*PageAs<RGCoinsEdit>(p).Grid(), 0, kCoinCombineColumn); },
       [firstCoin, firstCoinCombines] { return gConfigData->Coins.FindByName(firstCoin)->Combine != firstCoinCombines; }},
      {"table group renamed", CM_EDITTABLES, {"Game Tables", "New Group"}, "TableGroupPage",
       [](platform::RecordingUi&, EditedPage& p) { platform::qt::SendMessage(&p, controls::RGM_EDITCHANGED, RGTableGroupPage::kNameId, 0); },
       [](platform::RecordingUi&, EditedPage& p) { Retype(*PageAs<RGTableGroupPage>(p).NameEdit(), QStringLiteral("Town Events")); },
       [] { return gConfigData->Tables.FindGroup("Town Events") >= 0; },
       [this] { TreeCommand(CM_EDITTABLES, {"Game Tables"}, CM_TREEADDITEM); }},
      {"random table roll added", CM_EDITTABLES, {"Game Tables", "Town Events", "New Table"}, "TablePage",
       [](platform::RecordingUi&, EditedPage& p) { platform::qt::SendMessage(&p, controls::RGM_EDITCHANGED, RGTablePage::kNameId, 0); },
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGTablePage>(p).CmAddRoll(); },
       [] {
         // FindGroup gives a negative value when the group is missing, so the index is only used
         // after the check.
         const int group = gConfigData->Tables.FindGroup("Town Events");
         return group >= 0 && gConfigData->Tables.Groups[static_cast<std::size_t>(group)].Tables.front().Rolls.size() == 1;
       },
       [this] { TreeCommand(CM_EDITTABLES, {"Game Tables", "Town Events"}, CM_TREEADDITEM); }},
      {"game chart renamed", CM_EDITTABLES, {"Game Charts", "New Chart"}, "ChartPage",
       [](platform::RecordingUi& ui, EditedPage& p) {
         ui.textAnswers = {std::nullopt};
         PageAs<RGChartPage>(p).CmRenameColumn();
       },
       [](platform::RecordingUi&, EditedPage& p) { Retype(*PageAs<RGChartPage>(p).NameEdit(), QStringLiteral("Weather")); },
       [] { return gConfigData->Charts.FindByName("Weather") >= 0; },
       [this] { TreeCommand(CM_EDITTABLES, {"Game Charts"}, CM_TREEADDITEM); }},
      {"encounter table level", CM_EDITCREATURES, {"Encounter Tables", "New Table"}, "EncounterTablePage",
       [](platform::RecordingUi&, EditedPage& p) {
         // Setting the spinner to its own value must not mark anything. The edit then sets level
         // 7.
         controls::RGNumericSpinner& level = *PageAs<RGEncounterTablePage>(p).EncounterLevel();
         level.SetValue(level.Value(), true);
       },
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGEncounterTablePage>(p).EncounterLevel()->SetValue(7, true); },
       [] { return gConfigData->FindEncounterTable("New Table")->encounterLevel == 7; },
       [this] { TreeCommand(CM_EDITCREATURES, {"Encounter Tables"}, CM_TREEADDITEM); }},
      {"demographics entry added", CM_NEWCAMPAIGN, {"Demographics", firstDemographics}, "DemographicsEdit",
       [](platform::RecordingUi&, EditedPage& p) { platform::qt::SendMessage(&p, controls::RGM_EDITCHANGED, RGDemographicsEdit::kNameId, 0); },
       [](platform::RecordingUi&, EditedPage& p) { PageAs<RGDemographicsEdit>(p).Grid()->CmAdd(); },
       [firstDemographics, demographicsEntries] {
         // Demographics are edited from the window that the new campaign command opens.
         return gConfigData->Demographics.Find(firstDemographics)->Count() == demographicsEntries + 1;
       }},
  };

  for (const ConfigurationPageEdit& e : edits) {
    SCOPED_TRACE(e.what);
    // The record must exist before Show looks it up by its labels.
    if (e.prepare) e.prepare();
    EditedPage* page = Show(e.command, e.path, e.pageId);
    ASSERT_NE(page, nullptr);
    // Cleared before each entry so its two gestures are judged on their own.
    gConfigData->Changed = false;
    e.unchanged(ui, *page);
    Settle();
    EXPECT_FALSE(gConfigData->Changed);
    e.edit(ui, *page);
    Settle();
    EXPECT_TRUE(gConfigData->Changed);
    // ClosingAsks answers Cancel, so the program stays open for the next entry.
    EXPECT_TRUE(ClosingAsks());
    // The configuration is marked again, so the exit after the loop asks to save.
    gConfigData->Changed = true;
  }

  // The program closes with Yes, which saves the configuration.
  ui.calls.clear();
  // Yes saves, and then the program must not be marked changed any more.
  ui.answers = {platform::IDYES};
  Run(CM_EXIT);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_FALSE(gConfigData->Changed);
  // The program is destroyed and started again, so each holds reads the saved configuration.
  app.reset();
  ui.Reset();
  Start();
  for (const ConfigurationPageEdit& e : edits) EXPECT_TRUE(e.holds()) << e.what;
}

// Also covers the chargen settings window: a cancelled opening marks nothing, so exiting asks
// nothing.
TEST_F(ConfigurationEditsTest, ChargenSettingsMarkOnlyWhatChangedAndACancelledExitSaysNothingMore) {
  Start();
  const int dice = gConfigData->CharGen.NumDice;
  int runs = 0;
  // The first opening is cancelled as it came; the second changes the number of dice.
  WhenShown<RGCharGenWizard>([dice, &runs](RGCharGenWizard& w) {
    if (++runs == 1) {
      w.CmCancel();
      return;
    }
    controls::RGSpinner* field = w.Field(RGCharGenWizard::kNumDiceId);
    field->Field()->selectAll();
    // The typed value is 5 when the current dice number is 4 and 4 otherwise, so it always differs
    // from the stored value.
    QTest::keyClicks(field->Field(), QString::number(dice == 4 ? 5 : 4));
    w.OkayButton()->Click();
  });
  gConfigData->Changed = false;
  Run(CM_CHARACTERGENERATION);
  EXPECT_FALSE(gConfigData->Changed);
  ui.calls.clear();
  Run(CM_EXIT);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  // With nothing marked, the exit closes the main window without a message box.
  EXPECT_FALSE(app->MainWindow()->isVisible());

  app.reset();
  ui.Reset();
  Start();
  Run(CM_CHARACTERGENERATION);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(gConfigData->Changed);
  ui.calls.clear();
  // Cancel on the save question must keep the program open.
  ui.answers = {platform::IDCANCEL};
  Run(CM_EXIT);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Do you wish to save the configuration file?");
  EXPECT_TRUE(app->MainWindow()->isVisible());
}
