// Rolling an encounter group or one of its encounters again from the tree's
// menu leaves the tree as the user had it: the same items open and the rolled
// item selected, with its page on it.
#include "campaign/tree_menus.h"
#include "creatures/encounter_tables.h"
#include "dungeons/ui/dungeon_encounter_page.h"
#include "dungeons/ui/dungeon_page.h"
#include "tests/campaign_ui/window_fixture.h"
#include "xmldata/creature_database.h"

namespace {

class EncounterGroupRerollTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    // A creature file of one wolf and a table whose one entry is a wolf.
    auto* creatures = new RGXMLCreatures("Creatures.xml");
    creatures->NewDocument();
    InstallCreatureDatabase(creatures);
    RGMonsterStats wolf;
    wolf.name = "Wolf";
    creatures->AddMonsterStats(wolf);
    creatures->BuildList();
    RGEncounterTable table;
    table.name = "Woods";
    table.diceSize = 1;
    table.AddDefaultEntry();
    table.entries[0].weight = 1;
    MonsterData line;
    line.name = "Wolf";
    table.entries[0].monsters.push_back(line);
    gConfigData->EncounterTables.push_back(table);
  }
  void TearDown() override {
    window.reset();
    InstallCreatureDatabase(nullptr);
    CampaignWindowTest::TearDown();
  }
  // The small campaign with the forest group rolled into three encounters.
  TCampaignMDIChild& OpenWithThreeEncounters() {
    auto campaign = SmallCampaign();
    RGAdventureEncounters& forest = campaign->EncounterGroups.Groups[0];
    forest.TableName = "Woods";
    forest.GenerateEncounters(3);
    return Open(0, std::move(campaign));
  }
  RGAdventureEncounters& Forest() { return window->EditedCampaign()->EncounterGroups.Groups[0]; }
  // Opens the item in the tree as a click on its arrow does.
  bool OpenItem(const std::string& label) {
    RGTreeWindow& view = *window->Tree();
    view.expand(view.Model().IndexOf(Item(label)));
    return view.isExpanded(view.Model().IndexOf(Item(label)));
  }
  bool ShownOpen(const std::string& label) {
    RGTreeWindow& view = *window->Tree();
    return view.isExpanded(view.Model().IndexOf(Item(label)));
  }
  std::string ViewSelection() {
    RGTreeWindow& view = *window->Tree();
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    return selected.size() == 1 ? view.Model().ItemOf(selected[0])->Label() : std::string("?");
  }
};

TEST_F(EncounterGroupRerollTest, RerollingAnEncounterKeepsItSelectedAndTheTreeOpen) {
  OpenWithThreeEncounters();
  ASSERT_TRUE(Click("Encounter #2"));
  ASSERT_TRUE(OpenItem("Encounter #2"));
  ASSERT_TRUE(Click("Encounter #2", Qt::RightButton));
  ASSERT_EQ(MenuEntries().front(), "254 Reroll this encounter");
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);

  ASSERT_NE(Tree().Selected(), nullptr);
  EXPECT_EQ(Tree().Selected()->Label(), "Encounter #2");
  EXPECT_EQ(ViewSelection(), "Encounter #2");
  EXPECT_TRUE(ShownOpen("Encounter #2"));
  EXPECT_TRUE(ShownOpen("Forest"));
  auto* page = dynamic_cast<RGDungeonEncountersPage*>(window->GetShownPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Encounter(), static_cast<EncounterData*>(Forest().At(1)));
}

TEST_F(EncounterGroupRerollTest, RerollingAGroupKeepsItSelectedAndTheTreeOpen) {
  OpenWithThreeEncounters();
  ASSERT_TRUE(OpenItem("Encounter #3"));
  ASSERT_TRUE(Click("Forest", Qt::RightButton));
  ASSERT_EQ(MenuEntries().front(), "254 Reroll this group");
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);

  ASSERT_EQ(Forest().Count(), 3);
  ASSERT_NE(Tree().Selected(), nullptr);
  EXPECT_EQ(Tree().Selected()->Label(), "Forest");
  EXPECT_EQ(ViewSelection(), "Forest");
  EXPECT_TRUE(ShownOpen("Encounter #3"));
  EXPECT_FALSE(ShownOpen("Encounter #1"));
  auto* page = dynamic_cast<RGDungeonPage*>(window->GetShownPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ShownGroup(), &Forest());
}

}  // namespace
