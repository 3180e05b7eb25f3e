// What a fresh program folder gets of the shipped generator data: the traps and
// demographics tables in the configuration it converts at its first start, and
// the sample encounter tables file that the import command merges.
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/tree_window.h"
#include "dungeons/dungeon.h"
#include "dungeons/ui/dungeon_page.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "shell/installation.h"
#include "shell/main_frame.h"
#include "tests/support/shipped_rules.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {

class FreshProgramTablesTest : public ShellTest {
 protected:
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
    return texts;
  }
  void Restart() {
    app.reset();
    ui.Reset();
    Start(true);
  }
};

}  // namespace

TEST_F(FreshProgramTablesTest, FirstStartKeepsTheTrapsDemographicsAndEncounterTablesInTheConvertedRules) {
  StartFirstTime(true);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(fs::is_regular_file(TempPath(kShippedEncounterTablesFile)));
  EXPECT_TRUE(fs::is_regular_file(TempPath(kShippedGeneratorTablesFile)));
  const int traps = gConfigData->Traps.Count();
  const std::size_t demographics = gConfigData->Demographics.Tables.size();
  // Every trap of the shipped file arrives: traps are told apart by name, so
  // two of one name would lose one.
  std::ifstream shipped(TempPath(kShippedGeneratorTablesFile), std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  int inFile = 0;
  for (auto at = file.find("<vmxml:Trap "); at != std::string::npos; at = file.find("<vmxml:Trap ", at + 1)) ++inFile;
  EXPECT_EQ(traps, inFile);
  EXPECT_GT(traps, 100);
  EXPECT_GE(gConfigData->Traps.FindByName("Basic Arrow Trap"), 0);
  EXPECT_GE(gConfigData->Traps.FindByName("Forcecage and Summon Monster VII Trap"), 0);
  EXPECT_GE(gConfigData->Demographics.FindByName("Standard Classes"), 0);
  EXPECT_GE(gConfigData->Demographics.FindByName("Mixed Races"), 0);
  // The sample encounter tables, so that a new campaign has tables to roll on.
  EXPECT_EQ(gConfigData->EncounterTables.size(), 25u);
  EXPECT_NE(gConfigData->FindEncounterTable("Underground EL 1"), nullptr);
  EXPECT_EQ(gConfigData->ConfigName, fs::path(kShippedRulesFile).stem().string());

  // The next start reads the converted XML, which carries them all.
  Restart();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(gConfigData->Traps.Count(), traps);
  EXPECT_EQ(gConfigData->Demographics.Tables.size(), demographics);
  EXPECT_EQ(gConfigData->EncounterTables.size(), 25u);
  // A new campaign's encounter group offers them to choose from.
  Run(resources::CM_NEWCAMPAIGN);
  ASSERT_NE(ActiveEditor(), nullptr);
  RGEditorTree& tree = ActiveEditor()->Editor().Tree.Tree;
  const std::string locales = "Locales";
  RGTreeItem* item = nullptr;
  ASSERT_TRUE(tree.SearchSubtree(tree.Root(), item, &locales, nullptr));
  tree.Select(item);
  platform::qt::RouteCommand(ActiveEditor()->Tree(), CM_TREEADDITEM);
  auto* page = dynamic_cast<RGDungeonPage*>(ActiveEditor()->GetShownPage());
  ASSERT_NE(page, nullptr);
  ui.Reset();
  page->CmSelectTable();
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].items.size(), 25u);
  EXPECT_TRUE(Boxes().empty());
}

// The spells known, the races' rule files, the domains' spells and the core
// classes' professions with their deity come with the shipped rules: rules an
// earlier version converted before they were shipped get them at their next
// start, and what the user set in their place stays.
TEST_F(FreshProgramTablesTest, RulesConvertedBeforeTheUpdatesGetThemAndKeepTheUsersOwn) {
  StartFirstTime(true);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(fs::is_regular_file(TempPath(kShippedRuleUpdatesFile)));
  class_data* sorcerer = gConfigData->ClassByName("Sorcerer", false);
  class_data* bard = gConfigData->ClassByName("Bard", false);
  ASSERT_TRUE(sorcerer && bard);
  EXPECT_EQ(sorcerer->SpellsKnown(0, 0), 4);
  EXPECT_EQ(sorcerer->SpellsKnown(1, 0), 2);
  EXPECT_EQ(gConfigData->RaceByName("Dwarf")->Names.MaleNameFile, "Dwarf Male.rul");
  EXPECT_EQ(gConfigData->DomainByName("War")->Spells.Count(), 9);

  // Rules as an earlier version converted them, which carried no record of the
  // updates, with the user's own bard table and War spells.
  gConfigData->ShippedEdition.clear();
  gConfigData->AppliedRuleUpdates.clear();
  for (auto& row : sorcerer->SpellsKnownTable) row.fill(-1);
  bard->SetSpellsKnown(0, 0, 9);
  gConfigData->RaceByName("Dwarf")->Names.MaleNameFile = "None";
  RGDomain& war = *gConfigData->DomainByName("War");
  war.Spells.Items.clear();
  war.Spells.AddSpell("Bless", 1);
  RGProfessions& professions = gConfigData->Professions;
  const Profession* rogue = professions.Find("Rogue (burglar)");
  ASSERT_NE(rogue, nullptr);
  const CharacterRequirements rogueRequirements = rogue->Requirements;
  professions.RemoveAt(static_cast<int>(rogue - professions.Items.data()));
  ASSERT_NE(gConfigData->Deities.Find("Veyla"), nullptr);
  gConfigData->Deities.RemoveAt(gConfigData->Deities.IndexOf(gConfigData->Deities.Find("Veyla")));
  CharacterRequirements& soldier = professions.Find("Fighter (soldier)")->Requirements;
  soldier.Items.clear();
  soldier.Add(CharacterRequirement::Of(kReqEquipment, "Halberd", 1, 0));
  ASSERT_TRUE(app->CmSaveConfig());
  ASSERT_TRUE(DropOwnRulesMark(platform::ProgramFolder() / "default35.xml"));

  Restart();
  EXPECT_TRUE(Boxes().empty());
  sorcerer = gConfigData->ClassByName("Sorcerer", false);
  bard = gConfigData->ClassByName("Bard", false);
  EXPECT_EQ(sorcerer->SpellsKnown(0, 0), 4);
  EXPECT_EQ(sorcerer->SpellsKnown(9, 19), 3);
  EXPECT_EQ(bard->SpellsKnown(0, 0), 9);
  EXPECT_EQ(gConfigData->RaceByName("Dwarf")->Names.MaleNameFile, "Dwarf Male.rul");
  ASSERT_EQ(gConfigData->DomainByName("War")->Spells.Count(), 1);
  EXPECT_EQ(gConfigData->DomainByName("War")->Spells.Items[0].SpellName, "Bless");
  ASSERT_NE(gConfigData->Professions.Find("Rogue (burglar)"), nullptr);
  EXPECT_EQ(gConfigData->Professions.Find("Rogue (burglar)")->Requirements, rogueRequirements);
  ASSERT_NE(gConfigData->Deities.Find("Veyla"), nullptr);
  EXPECT_EQ(gConfigData->Deities.Find("Veyla")->DomainsAllowed.Count(), 4);
  const CharacterRequirements& kept = gConfigData->Professions.Find("Fighter (soldier)")->Requirements;
  ASSERT_EQ(kept.Count(), 1);
  EXPECT_EQ(kept.begin()->Name, "Halberd");
  EXPECT_TRUE(gConfigData->Changed) << "what the updates added waits for the user's save";
}

TEST_F(FreshProgramTablesTest, ImportingTheShippedEncounterTablesAddsAllAndTheyAreSaved) {
  Start(true);
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Tips", "Config Warning", "0"));
  ui.fileAnswers = {TempPath(kShippedEncounterTablesFile).string()};
  Run(resources::CM_IMPORTCONFIG);
  ASSERT_EQ(gConfigData->EncounterTables.size(), 25u);
  EXPECT_NE(gConfigData->FindEncounterTable("Underground EL 20"), nullptr);
  EXPECT_NE(gConfigData->FindEncounterTable("Warm Aquatic"), nullptr);
  const std::size_t entries = gConfigData->FindEncounterTable("Underground EL 1")->entries.size();
  EXPECT_GT(entries, 5u);
  // The rules imported into are still there.
  EXPECT_GT(gConfigData->ClassCount(), 10);
  EXPECT_EQ(gConfigData->ConfigName, fs::path(kShippedRulesFile).stem().string());

  // The tables file is meant for merging: the merge is saved at once under the
  // configuration's own name, and the tables come back at the next start.
  EXPECT_FALSE(gConfigData->Changed);
  Restart();
  ASSERT_EQ(gConfigData->EncounterTables.size(), 25u);
  EXPECT_EQ(gConfigData->FindEncounterTable("Underground EL 1")->entries.size(), entries);
  EXPECT_GT(gConfigData->Traps.Count(), 30);
}

TEST_F(FreshProgramTablesTest, TheShippedCreaturesAreOpenSoADungeonIsStockedWithoutAsking) {
  Start(true);
  ASSERT_NE(CreatureDatabase, nullptr);
  EXPECT_EQ(fs::path(gConfigData->CreatureFilePath), ShippedCreatureFile());
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Tips", "Config Warning", "0"));
  ui.fileAnswers = {TempPath(kShippedEncounterTablesFile).string()};
  Run(resources::CM_IMPORTCONFIG);
  ASSERT_EQ(gConfigData->EncounterTables.size(), 25u);
  ui.Reset();

  Dungeon dungeon(50, true);
  int encounters = 0;
  for (const DungeonRoom& room : dungeon.rooms)
    if (room.encounter.rolled) {
      ++encounters;
      for (const MonsterData& line : room.encounter.monsters) EXPECT_GE(line.number, 1) << line.name;
    }
  EXPECT_GT(encounters, 0);
  EXPECT_TRUE(Boxes().empty()) << Boxes().front();

  // Every start opens them again.
  Restart();
  EXPECT_NE(CreatureDatabase, nullptr);
}

// A creature file the configuration includes is the open creature database at the
// next start, in place of the shipped creatures.
TEST_F(FreshProgramTablesTest, ACreatureFileTheConfigurationIncludesIsOpenAtTheNextStart) {
  Start(true);
  const fs::path main = fs::path(gConfigData->ConfigFolder) / (gConfigData->ConfigName + ".xml");
  ASSERT_TRUE(fs::is_regular_file(main));
  fs::create_directories(TempPath("Bestiary"));
  std::ofstream(TempPath("Bestiary/Bestiary.xml"))
      << "<vmxml:Creatures xmlns:vmxml=\"" << kSchemaNamespaceUri << "\"><vmxml:Creature Name=\"Cave Bear\"/>"
      << "</vmxml:Creatures>";
  std::string text = ReadBytes(main);
  const std::size_t end = text.rfind("</vmxml:Main-Config>");
  ASSERT_NE(end, std::string::npos);
  text.insert(end, "<xi:include href=\"Bestiary/Bestiary.xml\"/>\n");
  std::ofstream(main, std::ios::binary) << text;

  Restart();
  EXPECT_TRUE(Boxes().empty());
  ASSERT_NE(CreatureDatabase, nullptr);
  EXPECT_TRUE(CreatureDatabase->SelectByName("Cave Bear"));
  EXPECT_EQ(fs::path(gConfigData->CreatureFilePath), fs::weakly_canonical(TempPath("Bestiary/Bestiary.xml")));
}
