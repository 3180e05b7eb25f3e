// A dungeon generated in a new campaign from the shipped encounter tables and
// creatures; one room's encounter rolled again and its treasure doubled on the
// pages; the campaign saved, closed and opened again unchanged.
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controls/buttons.h"
#include "controls/table_item_list.h"
#include "creatures/encounters.h"
#include "dungeons/ui/dungeon_encounter_page.h"
#include "dungeons/ui/dungeon_treasure_page.h"
#include "generators/treasure.h"
#include "platform/random.h"
#include "shell/recent_files.h"
#include "tests/dungeons_ui/dungeon_encounter_window_fixture.h"

namespace fs = std::filesystem;

namespace {

// Reads the file's raw bytes so that two saved campaigns can be compared exactly.
std::string DungeonScenarioFileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Rerolls one room's encounter numbers and raises its treasure amounts on the pages, then saves,
// closes and reopens the campaign. The test expects the same monsters, treasure and page text
// back, and a second write identical to the first.
TEST_F(DungeonEncounterWindowTest, ARoomRerolledAndDoubledOnThePagesComesBackUnchanged) {
  OpenCampaignWithDungeon();
  // The first room whose generated encounter has monsters is used; the loop stops once one is
  // found.
  int room = -1;
  for (int i = 0; i < Dungeon().GetRoomCount() && room < 0; ++i)
    if (!Dungeon().rooms[static_cast<std::size_t>(i)].encounter.monsters.empty()) room = i;
  ASSERT_GE(room, 0) << "no room of the generated dungeon has monsters";
  DungeonRoom& chosen = Dungeon().rooms[static_cast<std::size_t>(room)];
  // Both change flags are cleared so that the check after the click shows the Number button itself
  // marked the campaign changed.
  window->Editor().CampaignChanged = false;
  Campaign().Changed = false;

  ASSERT_TRUE(Click(ChildOfKind(RoomItem(room), NK_ROOM_ENCOUNTER)));
  auto* encounters = Shown<RGDungeonEncountersPage>("RoomEncountersPage");
  ASSERT_NE(encounters, nullptr);
  ASSERT_EQ(encounters->Encounter(), &chosen.encounter);
  QTest::mouseClick(encounters->NumberButton(), Qt::LeftButton);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());
  const std::vector<MonsterData> rolled = chosen.encounter.monsters;
  // The table's last row index is one less than the line count, so no stale rows are left showing.
  ASSERT_EQ(encounters->Table()->LastRow(), static_cast<int>(rolled.size()) - 1);
  for (std::size_t i = 0; i < rolled.size(); ++i) {
    EXPECT_GE(rolled[i].number, 1) << rolled[i].name;
    EXPECT_EQ(encounters->Table()->FindRow(static_cast<int>(i))->Number(), rolled[i].number);
  }
  // The stored level is the computed encounter level, but never below 1.
  EXPECT_EQ(chosen.encounter.encounterLevel, std::max(1, chosen.encounter.ComputeEncounterLevel()));

  ASSERT_TRUE(Click(ChildOfKind(RoomItem(room), NK_TREASURE)));
  auto* treasurePage = Shown<RGDungeonTreasurePage>("RoomTreasurePage");
  ASSERT_NE(treasurePage, nullptr);
  // The page edits the room's own treasure object, not a copy.
  ASSERT_EQ(treasurePage->Treasure(), chosen.treasure.get());
  // Combo indices 4, 5 and 5 become factors 4, 5 and 5, as the checks below confirm.
  Choose(*treasurePage->AmountBox(RGDungeonTreasurePage::kCoinsAmountId), 4);
  Choose(*treasurePage->AmountBox(RGDungeonTreasurePage::kGoodsAmountId), 5);
  Choose(*treasurePage->AmountBox(RGDungeonTreasurePage::kItemsAmountId), 5);
  QTest::mouseClick(treasurePage->Button(RGDungeonTreasurePage::kRollId), Qt::LeftButton);
  const RGTreasure doubled = *chosen.treasure;
  EXPECT_EQ(doubled.coinsFactor, 4);
  EXPECT_EQ(doubled.goodsFactor, 5);
  EXPECT_EQ(doubled.itemsFactor, 5);
  EXPECT_TRUE(doubled.generated);
  // One coin-list entry is shown for each purse line.
  EXPECT_EQ(treasurePage->CoinsList()->count(), static_cast<int>(doubled.PurseLines().size()));

  fs::create_directories(TempPath("Campaigns"));
  const std::string path = TempPath("Campaigns/Rooms.XML").string();
  ui.fileAnswers = {path};
  // The same seed is set before this save and before the second write, so any random draws made
  // while writing match and the files can be compared byte for byte.
  platform::SeedRandom(11);
  Run(resources::CM_FILESAVE);
  ASSERT_TRUE(fs::exists(path));
  // Saving clears the changed state.
  EXPECT_FALSE(window->Editor().IsCampaignChanged());
  const std::string saved = DungeonScenarioFileText(path);

  ui.Reset();
  app->Client()->activeSubWindow()->close();
  // Because the campaign was just saved, closing it raises no message box.
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  ASSERT_EQ(ActiveEditor(), nullptr);
  // The recent-file command reopens the campaign, so an editor is expected again afterwards.
  Run(resources::CM_RECENTFILE);
  window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Campaign().Dungeons.Count(), 1);
  const DungeonRoom& back = Dungeon().rooms[static_cast<std::size_t>(room)];
  ASSERT_EQ(back.encounter.monsters.size(), rolled.size());
  for (std::size_t i = 0; i < rolled.size(); ++i) {
    EXPECT_EQ(back.encounter.monsters[i].name, rolled[i].name);
    EXPECT_EQ(back.encounter.monsters[i].number, rolled[i].number);
  }
  ASSERT_NE(back.treasure, nullptr);
  EXPECT_EQ(back.treasure->coinsFactor, 4);
  EXPECT_EQ(back.treasure->goodsFactor, 5);
  EXPECT_EQ(back.treasure->itemsFactor, 5);
  // Comparing purse lines and total value checks that the raised amounts came back as rolled, not
  // rolled again.
  EXPECT_EQ(back.treasure->PurseLines(), doubled.PurseLines());
  EXPECT_EQ(back.treasure->TotalValue(), doubled.TotalValue());

  // The pages show what came back.
  ASSERT_TRUE(Click(ChildOfKind(RoomItem(room), NK_TREASURE)));
  treasurePage = Shown<RGDungeonTreasurePage>("RoomTreasurePage");
  ASSERT_NE(treasurePage, nullptr);
  // Goods index 5 is shown as "Double" after reopening.
  EXPECT_EQ(treasurePage->AmountBox(RGDungeonTreasurePage::kGoodsAmountId)->currentText(), QStringLiteral("Double"));
  // Showing the reloaded pages does not mark the campaign changed.
  EXPECT_FALSE(window->Editor().IsCampaignChanged());

  // Written again, the campaign that came back is the same file.
  platform::SeedRandom(11);
  // The reopened campaign, written again with the same seed, must give the same bytes as the first
  // save.
  ASSERT_TRUE(Campaign().WriteXmlFile(TempPath("Again.XML")));
  EXPECT_EQ(DungeonScenarioFileText(TempPath("Again.XML")), saved);
}

}  // namespace
