// The treasure page of a dungeon room, reached from the campaign tree of the
// running program.
#include "dungeons/ui/dungeon_treasure_page.h"

#include <QListWidget>
#include <QWheelEvent>
#include <deque>
#include <filesystem>
#include <vector>

#include "controls/buttons.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "generators/magic_tables.h"
#include "generators/treasure.h"
#include "rules/config_data.h"
#include "tests/dungeons_ui/dungeon_encounter_window_fixture.h"
#include "xmldata/xml_file.h"

namespace {

class DungeonTreasurePageTest : public DungeonEncounterWindowTest {
 protected:
  RGTreasure& RoomTreasure(int room) { return *Dungeon().rooms[static_cast<std::size_t>(room)].treasure; }
  RGDungeonTreasurePage* PageOnRoom(int room) {
    if (!Dungeon().rooms[static_cast<std::size_t>(room)].treasure) return nullptr;
    if (!Click(ChildOfKind(RoomItem(room), NK_TREASURE))) return nullptr;
    return Shown<RGDungeonTreasurePage>("RoomTreasurePage");
  }
  static void Press(RGDungeonTreasurePage& page, int id) {
    controls::RGTextureButton* button = page.Button(id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  static std::vector<std::string> Lines(QListWidget& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
    return lines;
  }
  // The treasure of the room with nothing in its purses and no items.
  RGTreasure& EmptiedTreasure(int room) {
    RGTreasure& treasure = RoomTreasure(room);
    for (RGCoins* purse : {&treasure.coins, &treasure.gems, &treasure.artwork, &treasure.mundane}) purse->Clear();
    treasure.items.Clear();
    return treasure;
  }
  void Unchange() {
    window->Editor().CampaignChanged = false;
    Campaign().Changed = false;
  }
};

TEST_F(DungeonTreasurePageTest, ThePageShowsTheRoomsTreasure) {
  OpenCampaignWithDungeon();
  RGTreasure& treasure = EmptiedTreasure(0);
  RGCoin gold(*gConfigData->Coins.FindByValue(100));
  gold.Count = 12;
  treasure.coins.Add(gold);
  treasure.artwork.Add(RGCoin(1, "Artwork", 5000));
  treasure.items.Add(RGMagicItem("Rope"));
  treasure.level = 6;
  treasure.findDc = 26;
  treasure.coinsFactor = 4;
  treasure.goodsFactor = 1;
  treasure.itemsFactor = 6;  // "Triple": no choice of the box shows it
  RGDungeonTreasurePage* page = PageOnRoom(0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Treasure(), &treasure);
  EXPECT_EQ(Lines(*page->CoinsList()), treasure.PurseLines());
  EXPECT_EQ(page->CoinsList()->count(), 2);
  EXPECT_EQ(Lines(*page->MagicList()), (std::vector<std::string>{treasure.items[0].GetDisplayName()}));
  EXPECT_EQ(page->AmountBox(RGDungeonTreasurePage::kCoinsAmountId)->currentText(), QStringLiteral("Double"));
  EXPECT_EQ(page->AmountBox(RGDungeonTreasurePage::kGoodsAmountId)->currentText(), QStringLiteral("25%"));
  EXPECT_EQ(page->AmountBox(RGDungeonTreasurePage::kItemsAmountId)->currentIndex(), -1);
  EXPECT_EQ(page->LevelSpinner()->Value(), 6);
  EXPECT_EQ(page->FindDcSpinner()->Value(), 26);
  EXPECT_EQ(page->AmountBox(RGDungeonTreasurePage::kCoinsAmountId)->count(), 5);
  EXPECT_EQ(page->AmountBox(RGDungeonTreasurePage::kGoodsAmountId)->count(), 6);

  // Each amount box sets its own factor only: the items stay at "Triple".
  Unchange();
  Choose(*page->AmountBox(RGDungeonTreasurePage::kGoodsAmountId), 5);
  EXPECT_EQ(treasure.goodsFactor, 5);
  EXPECT_EQ(treasure.coinsFactor, 4);
  EXPECT_EQ(treasure.itemsFactor, 6);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());
  Choose(*page->AmountBox(RGDungeonTreasurePage::kCoinsAmountId), 0);
  EXPECT_EQ(treasure.coinsFactor, 0);
  EXPECT_EQ(treasure.goodsFactor, 5);
  EXPECT_EQ(treasure.itemsFactor, 6);

  // Bound to no treasure, the page shows the empty treasure Roll starts from
  // and rolls at the level it shows.
  page->SetTreasure(nullptr);
  EXPECT_EQ(page->LevelSpinner()->Value(), 1);
  EXPECT_EQ(page->CoinsList()->count(), 0);
  EXPECT_EQ(page->MagicList()->count(), 0);
  for (int i = 0; i < 2; ++i) QTest::mouseClick(page->LevelSpinner()->UpDown()->UpArrow(), Qt::LeftButton);
  Press(*page, RGDungeonTreasurePage::kRollId);
  ASSERT_NE(page->Treasure(), nullptr);
  EXPECT_NE(page->Treasure(), &treasure);
  EXPECT_EQ(page->Treasure()->level, 3);
}

TEST_F(DungeonTreasurePageTest, AddingAndRemovingCoinsGoodsAndMagic) {
  OpenCampaignWithDungeon();
  RGTreasure& treasure = EmptiedTreasure(0);
  treasure.level = 1;
  treasure.SetGoods(true, 4);
  RGCoin gold(*gConfigData->Coins.FindByValue(100));
  gold.Count = 7;
  treasure.coins.Add(gold);
  RGDungeonTreasurePage* page = PageOnRoom(0);
  ASSERT_NE(page, nullptr);

  // Cancel adds nothing.
  ui.pickAnswers = {-1};
  Press(*page, RGDungeonTreasurePage::kAddCoinsId);
  EXPECT_EQ(treasure.PurseLines().size(), 1u);
  ASSERT_EQ(ui.CallsOf("InputBox").size(), 1u);

  // "Goods" at level 1: d% 93 is one gem, d% 10 a gem of 4d4 gp (1+2+3+4).
  Unchange();
  ui.pickAnswers = {2};
  ScriptDice(100, {93, 10, 1, 2, 3, 4});
  Press(*page, RGDungeonTreasurePage::kAddCoinsId);
  EXPECT_EQ(treasure.coins.GetTotalValue(), 700);
  ASSERT_EQ(treasure.gems.Count(), 1);
  EXPECT_EQ(treasure.gems.GetTotalValue(), 1000);
  EXPECT_EQ(page->CoinsList()->count(), 2);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());

  // "Rem Coins" takes the selected line; without a selection nothing.
  page->CoinsList()->clearSelection();
  page->CoinsList()->setCurrentRow(-1);
  Press(*page, RGDungeonTreasurePage::kRemoveCoinsId);
  EXPECT_EQ(page->CoinsList()->count(), 2);
  page->CoinsList()->setCurrentRow(0);
  Press(*page, RGDungeonTreasurePage::kRemoveCoinsId);
  EXPECT_TRUE(treasure.coins.Empty());
  EXPECT_EQ(treasure.gems.Count(), 1);
  EXPECT_EQ(Lines(*page->CoinsList()), treasure.PurseLines());

  // "Rem Magic" the same for the item list.
  treasure.items.Add(RGMagicItem("Lantern"));
  treasure.items.Add(RGMagicItem("Rope"));
  page->RefreshLists();
  Press(*page, RGDungeonTreasurePage::kRemoveMagicId);
  EXPECT_EQ(treasure.items.Count(), 2);
  page->MagicList()->setCurrentRow(1);
  Press(*page, RGDungeonTreasurePage::kRemoveMagicId);
  ASSERT_EQ(treasure.items.Count(), 1);
  EXPECT_EQ(treasure.items[0].name, "Lantern");
  EXPECT_EQ(page->MagicList()->count(), 1);

  // "Roll" rolls the whole treasure anew at its level.
  Press(*page, RGDungeonTreasurePage::kRollId);
  EXPECT_TRUE(treasure.generated);
  EXPECT_EQ(Lines(*page->CoinsList()), treasure.PurseLines());
  EXPECT_EQ(page->MagicList()->count(), treasure.items.Count());
}

// "Add Magic" builds a weapon choice by choice as the dice would, and refuses
// an ability the weapon holds and one past +10 in all, saying why and asking again.
TEST_F(DungeonTreasurePageTest, AddMagicRefusesWhatTheRulesRefuse) {
  OpenCampaignWithDungeon();
  RGTreasure& treasure = EmptiedTreasure(0);
  RGDungeonTreasurePage* page = PageOnRoom(0);
  ASSERT_NE(page, nullptr);
  const RGMagicTables& tables = gConfigData->MagicTables;
  auto at = [&](const char* table, const char* name) {
    const int position = tables.FindTable(table)->IndexOfName(name);
    EXPECT_GE(position, 0) << name;
    return position;
  };
  int weapons = -1;
  const RGMagicSpecials& categories = *tables.FindTable("Random Magic Item Generation");
  for (int i = 0; i < categories.Count() && weapons < 0; ++i)
    if (categories.Entries[static_cast<std::size_t>(i)].kind == 1) weapons = i;
  ASSERT_GE(weapons, 0);
  // "All", a weapon, two abilities and a bonus, a common melee longsword.
  auto sword = [&](const char* bonus, std::vector<int> abilities) {
    std::deque<int> picks = {3,
                             weapons,
                             at("Weapons", "Special Ability and Roll Again"),
                             at("Weapons", "Special Ability and Roll Again"),
                             at("Weapons", bonus),
                             at("Weapon Type Determination", "Common Melee Weapon"),
                             at("Common Melee Weapons", "Longsword")};
    picks.insert(picks.end(), abilities.begin(), abilities.end());
    return picks;
  };
  const char* melee = "Melee Weapon Special Abilities";
  // A longsword is offered every melee ability but disruption, for bludgeoning
  // weapons: the abilities after it come one place sooner.
  auto offered = [&](const char* ability) {
    return at(melee, ability) - (at(melee, "Disruption") < at(melee, ability) ? 1 : 0);
  };

  ui.pickAnswers = sword("Weapon +1", {offered("Flaming"), offered("Flaming"), offered("Frost")});
  Press(*page, RGDungeonTreasurePage::kAddMagicId);
  ASSERT_EQ(treasure.items.Count(), 1);
  EXPECT_EQ(treasure.items[0].specials.Items, (std::vector<std::string>{"Flaming", "Frost"}));
  // +1 +1 +1 = +3: 9 x 2,000 gp + 315 gp.
  EXPECT_EQ(treasure.items[0].cost, 1831500);
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The item already has Flaming.");
  EXPECT_EQ(page->MagicList()->count(), 1);

  ui.Reset();
  ui.pickAnswers = sword("Weapon +5", {offered("Holy"), offered("Vorpal"), offered("Bane")});
  Press(*page, RGDungeonTreasurePage::kAddMagicId);
  ASSERT_EQ(treasure.items.Count(), 2);
  EXPECT_EQ(treasure.items[1].specials.Items, (std::vector<std::string>{"Holy", "Bane"}));
  // +5 +2 +1 = +8: 64 x 2,000 gp + 315 gp.
  EXPECT_EQ(treasure.items[1].cost, 12831500);
  boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Vorpal would take the item past +10 in all (its bonus and its abilities).");
}

// The Treasure of an encounter group's encounter is the encounter's own: rolled
// on the page at the encounter's level, kept by the encounter and saved with
// the campaign.
TEST_F(DungeonTreasurePageTest, AnEncountersTreasureIsRolledAtItsLevelIntoTheEncounterAndSaved) {
  OpenCampaignWithDungeon();
  Command("Locales", CM_TREEADDITEM);  // "Add a new Encounter Group"
  RGAdventureEncounters& group = *Campaign().EncounterGroups.At(0);
  group.SetTable(gConfigData->FindEncounterTable("Underground EL 3"));
  ASSERT_NE(group.Table(), nullptr);
  group.Level = 3;
  Command("New Encounter Group", CM_TREEADDITEM);  // "Reroll this group": five encounters at its level
  ASSERT_EQ(group.Count(), 5);
  // The monsters met set an encounter's own treasure level, whatever the
  // group's; this one's is made 3 so that the dice below fall on that row.
  AdventureEncounter& met = *group.At(0);
  met.treasureLevel = 3;
  if (met.Treasure) met.Treasure->level = 3;
  RGTreeItem* encounter = Item("Encounter #1");
  ASSERT_TRUE(Click(ChildOfKind(encounter, NK_TREASURE)));
  auto* page = Shown<RGDungeonTreasurePage>("RoomTreasurePage");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->LevelSpinner()->Value(), 3);

  // Level 3: d% 50 is gold, 1d4 x 100 gp with a 2; d% 1 is no goods and no items.
  Unchange();
  ScriptDice(100, {50, 2, 1, 1});
  Press(*page, RGDungeonTreasurePage::kRollId);
  const AdventureEncounter& first = *group.At(0);
  ASSERT_NE(first.Treasure, nullptr);
  EXPECT_EQ(page->Treasure(), first.Treasure.get());
  EXPECT_EQ(first.Treasure->level, 3);
  EXPECT_EQ(first.Treasure->coins.GetTotalValue(), 20000);  // 200 gp in copper pieces
  EXPECT_TRUE(first.Treasure->generated);
  EXPECT_EQ(Lines(*page->CoinsList()), first.Treasure->PurseLines());
  EXPECT_TRUE(window->Editor().IsCampaignChanged());

  // Shown again after another page, the page shows that treasure still.
  ASSERT_TRUE(Click(RoomItem(0)));
  ASSERT_TRUE(Click(ChildOfKind(Item("Encounter #1"), NK_TREASURE)));
  EXPECT_EQ(Lines(*page->CoinsList()), first.Treasure->PurseLines());

  // The saved campaign holds it, and the campaign read back has it.
  const std::filesystem::path file = TempPath("Group.XML");
  ASSERT_TRUE(Campaign().WriteXmlFile(file));
  XmlParseResult parsed = ParseXmlFile(file);
  ASSERT_TRUE(parsed.doc);
  ::Campaign back;
  back.ReadXml(parsed.doc.get());
  ASSERT_EQ(back.EncounterGroups.Count(), 1);
  const AdventureEncounter& read = *back.EncounterGroups.At(0)->At(0);
  ASSERT_NE(read.Treasure, nullptr);
  EXPECT_EQ(read.Treasure->level, 3);
  EXPECT_EQ(read.Treasure->PurseLines(), first.Treasure->PurseLines());
}

// A level set by hand stays when the dungeon's level changes; a find DC set by
// hand does not hold the level.
TEST_F(DungeonTreasurePageTest, ALevelSetByHandOutlivesTheDungeonsLevel) {
  OpenCampaignWithDungeon();
  Dungeon().SetLevel(3);
  RGDungeonTreasurePage* page = PageOnRoom(0);
  ASSERT_NE(page, nullptr);
  RGTreasure& first = RoomTreasure(0);
  ASSERT_EQ(first.level, 3);
  QTest::mouseClick(page->LevelSpinner()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(first.level, 4);
  EXPECT_TRUE(first.levelFixed);

  page = PageOnRoom(1);
  ASSERT_NE(page, nullptr);
  RGTreasure& second = RoomTreasure(1);
  QTest::mouseClick(page->FindDcSpinner()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(second.findDc, 24);
  EXPECT_FALSE(second.levelFixed);

  Dungeon().SetLevel(9);
  EXPECT_EQ(first.level, 4);
  EXPECT_EQ(second.level, 9);
  EXPECT_EQ(second.findDc, 29);
}

// The treasure level takes a typed number and the mouse wheel: level 20 in
// three keys, not nineteen clicks; a level past 20 is refused with its range.
TEST_F(DungeonTreasurePageTest, TheTreasureLevelIsTypedOrWheeled) {
  OpenCampaignWithDungeon();
  Dungeon().SetLevel(1);
  RGDungeonTreasurePage* page = PageOnRoom(0);
  ASSERT_NE(page, nullptr);
  RGTreasure& treasure = RoomTreasure(0);
  controls::RGNumericSpinner* level = page->LevelSpinner();
  QTest::mouseClick(level, Qt::LeftButton, {}, QPoint(8, 12));
  level->setFocus();
  QTest::keyClicks(level, "20");
  QTest::keyClick(level, Qt::Key_Return);
  EXPECT_EQ(treasure.level, 20);
  EXPECT_TRUE(treasure.levelFixed);
  ui.Reset();
  QTest::keyClicks(level, "21");
  QTest::keyClick(level, Qt::Key_Return);
  EXPECT_EQ(treasure.level, 20);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Treasure Level");
  EXPECT_EQ(boxes[0].text, "Please enter a number from 1 to 20.");
  const QPointF at(10, 10);
  QWheelEvent down(at, level->mapToGlobal(at), QPoint(), QPoint(0, -3 * 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(level, &down);
  EXPECT_EQ(treasure.level, 17);
}

}  // namespace
