// The encounter page of a dungeon room and of an adventure encounter, reached
// from the campaign tree of the running program.
#include "dungeons/ui/dungeon_encounter_page.h"

#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/table_item_list.h"
#include "creatures/encounters.h"
#include "tests/dungeons_ui/dungeon_encounter_window_fixture.h"

namespace {

class DungeonEncounterPageTest : public DungeonEncounterWindowTest {
 protected:
  // The room's encounter holds the lines given as (name, number) and the page shows it.
  RGDungeonEncountersPage* PageOnRoom(int room, const std::vector<std::pair<std::string, int>>& lines) {
    EncounterData& encounter = Dungeon().rooms[static_cast<std::size_t>(room)].encounter;
    encounter.monsters.clear();
    encounter.environment = nullptr;
    encounter.encounterLevel = 1;
    for (const auto& [name, number] : lines) {
      MonsterData& line = encounter.AddNewMonster();
      line.name = name;
      line.number = number;
    }
    if (!Click(ChildOfKind(RoomItem(room), NK_ROOM_ENCOUNTER))) return nullptr;
    return Shown<RGDungeonEncountersPage>("RoomEncountersPage");
  }
  EncounterData& RoomEncounter(int room) { return Dungeon().rooms[static_cast<std::size_t>(room)].encounter; }

  static void ClickRow(RGDungeonEncountersPage& page, int row, int button) {
    controls::RGTableItem* item = page.Table()->FindRow(row);
    ASSERT_NE(item, nullptr);
    page.Table()->ensureWidgetVisible(item);
    QTest::mouseClick(item->Button(button), Qt::LeftButton, {}, QPoint(3, 3));
  }
  static std::vector<std::string> ShownLines(RGDungeonEncountersPage& page) {
    std::vector<std::string> shown;
    for (int i = 0; i <= page.Table()->LastRow(); ++i) {
      controls::RGTableItem* row = page.Table()->FindRow(i);
      shown.push_back(std::to_string(row->Number()) + " " + row->Text().toStdString() +
                      (row->isHidden() ? " hidden" : ""));
    }
    return shown;
  }
};

TEST_F(DungeonEncounterPageTest, TheTableShowsTheLinesOfTheSelectedRoom) {
  OpenCampaignWithDungeon();
  RGDungeonEncountersPage* page = PageOnRoom(0, {{"Orc", 3}, {"Ogre", 1}, {"Troll", 2}});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Table()->LastRow(), 2);
  EXPECT_EQ(ShownLines(*page), (std::vector<std::string>{"3 Orc", "1 Ogre", "2 Troll"}));
  EXPECT_TRUE(page->Table()->FindRow(3)->isHidden());
  // A room's encounter has no name of its own.
  EXPECT_TRUE(page->NameEdit()->isHidden());

  // Another room without lines: the same page, an empty table.
  RGDungeonEncountersPage* other = PageOnRoom(1, {});
  ASSERT_EQ(other, page);
  EXPECT_EQ(page->Encounter(), &RoomEncounter(1));
  EXPECT_EQ(page->Table()->LastRow(), -1);
  for (int i = 0; i < page->Table()->RowCount(); ++i) EXPECT_TRUE(page->Table()->FindRow(i)->isHidden()) << i;

  // More lines than the table's first twelve rows are all shown.
  std::vector<std::pair<std::string, int>> many;
  for (int i = 0; i < 15; ++i) many.emplace_back("Rat", i + 1);
  ASSERT_EQ(PageOnRoom(0, many), page);
  EXPECT_EQ(page->Table()->LastRow(), 14);
  EXPECT_FALSE(page->Table()->FindRow(14)->isHidden());
  EXPECT_EQ(page->Table()->FindRow(14)->Number(), 15);
}

// The row's arrows, its roll, remove and replace buttons change the line they
// stand for; a cancelled choice leaves the line as it was.
TEST_F(DungeonEncounterPageTest, RowButtonsChangeTheirLine) {
  OpenCampaignWithDungeon();
  RGDungeonEncountersPage* page = PageOnRoom(0, {{"Troll", 1}, {"Ogre", 2}});
  ASSERT_NE(page, nullptr);
  window->Editor().CampaignChanged = false;
  Campaign().Changed = false;
  EncounterData& encounter = RoomEncounter(0);

  // Down from 1: a line keeps one creature (its remove button takes it away).
  ClickRow(*page, 0, controls::RGTableItem::kDownId);
  EXPECT_EQ(encounter.monsters[0].number, 1);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());
  // Up twice on the ogres: 4.
  ClickRow(*page, 1, controls::RGTableItem::kUpId);
  ClickRow(*page, 1, controls::RGTableItem::kUpId);
  EXPECT_EQ(encounter.monsters[1].number, 4);
  EXPECT_EQ(ShownLines(*page), (std::vector<std::string>{"1 Troll", "4 Ogre"}));

  // Roll: the line's own dice, 2d4+1 with 3 and 4.
  encounter.monsters[1].diceCount = 2;
  encounter.monsters[1].diceSides = 4;
  encounter.monsters[1].modifier = 1;
  ScriptDice(4, {3, 4});
  ClickRow(*page, 1, controls::RGTableItem::kRandom1Id);
  EXPECT_EQ(encounter.monsters[1].number, 8);
  EXPECT_EQ(page->Table()->FindRow(1)->Number(), 8);

  // Replace with Cancel: unchanged; with a choice: the shipped troll (CR 5) at
  // encounter level 1 comes alone, and the level becomes 5.
  const MonsterData before = encounter.monsters[0];
  PickNext(std::nullopt);
  ClickRow(*page, 0, controls::RGTableItem::kRandom3Id);
  EXPECT_EQ(encounter.monsters[0], before);
  PickNext("Ogre");
  ClickRow(*page, 0, controls::RGTableItem::kRandom3Id);
  EXPECT_EQ(encounter.monsters[0].name, "Ogre");

  // Remove the first line: the ogres of 8 move up.
  ClickRow(*page, 0, controls::RGTableItem::kRandom2Id);
  ASSERT_EQ(encounter.monsters.size(), 1u);
  EXPECT_EQ(encounter.monsters[0].number, 8);
  EXPECT_EQ(page->Table()->LastRow(), 0);
}

TEST_F(DungeonEncounterPageTest, AddAppendsTheChosenCreatureAndUpdatesTheLevel) {
  OpenCampaignWithDungeon();
  RGDungeonEncountersPage* page = PageOnRoom(0, {});
  ASSERT_NE(page, nullptr);
  EncounterData& encounter = RoomEncounter(0);
  encounter.rolled = false;

  PickNext(std::nullopt);
  QTest::mouseClick(page->AddButton(), Qt::LeftButton);
  EXPECT_TRUE(encounter.monsters.empty());
  EXPECT_FALSE(encounter.rolled);

  // A troll has CR 5; at encounter level 1 the number-appearing row is "1", so
  // one troll comes and the encounter level is the troll's CR, 5.
  PickNext("Troll");
  QTest::mouseClick(page->AddButton(), Qt::LeftButton);
  ASSERT_EQ(encounter.monsters.size(), 1u);
  EXPECT_EQ(encounter.monsters[0].name, "Troll");
  EXPECT_EQ(encounter.monsters[0].number, 1);
  EXPECT_EQ(encounter.encounterLevel, 5);
  EXPECT_TRUE(encounter.rolled);
  EXPECT_EQ(encounter.environment, nullptr);
  EXPECT_EQ(ShownLines(*page), (std::vector<std::string>{"1 Troll"}));

  // A second troll: two creatures of CR 5 make encounter level 7.
  PickNext("Troll");
  QTest::mouseClick(page->AddButton(), Qt::LeftButton);
  EXPECT_EQ(encounter.encounterLevel, 7);

  // "Number" rolls every line again from the creature database.
  encounter.monsters[0].number = 0;
  QTest::mouseClick(page->NumberButton(), Qt::LeftButton);
  EXPECT_GE(encounter.monsters[0].number, 1);
  EXPECT_EQ(page->Table()->FindRow(0)->Number(), encounter.monsters[0].number);
}

TEST_F(DungeonEncounterPageTest, RoleAndAdventureEncounterName) {
  OpenCampaignWithDungeon();
  RGDungeonEncountersPage* page = PageOnRoom(0, {});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->RoleBox()->count(), 8);
  EXPECT_EQ(page->RoleBox()->itemText(7), QStringLiteral("Undead"));
  window->Editor().CampaignChanged = false;
  Campaign().Changed = false;
  Choose(*page->RoleBox(), 2);
  EXPECT_EQ(RoomEncounter(0).role, 2);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());

  // An adventure encounter of a group: its name is shown and renamed on the page.
  RGEncounterGroups& groups = Campaign().EncounterGroups;
  RGAdventureEncounters group;
  group.Name = "Forest";
  AdventureEncounter wolves;
  wolves.Name = "Wolves";
  wolves.role = 5;
  group.Encounters.push_back(wolves);
  groups.Add(std::move(group));
  ASSERT_TRUE(window->Editor().Tree.FillEncounterGroups(&groups, Item("Locales")));
  ASSERT_TRUE(Click(Item("Wolves")));
  ASSERT_EQ(Shown<RGDungeonEncountersPage>("RoomEncountersPage"), page);
  AdventureEncounter& shown = *groups.At(groups.Count() - 1)->At(0);
  EXPECT_EQ(page->Encounter(), &shown);
  EXPECT_FALSE(page->NameEdit()->isHidden());
  EXPECT_EQ(page->NameEdit()->GetText(), QStringLiteral("Wolves"));
  EXPECT_EQ(page->RoleBox()->currentText(), QStringLiteral("Terror"));
  page->NameEdit()->Field()->selectAll();
  QTest::keyClicks(page->NameEdit()->Field(), QStringLiteral("Dire Wolves"));
  EXPECT_EQ(shown.Name, "Dire Wolves");
  EXPECT_EQ(Tree().Selected()->Label(), "Dire Wolves");

  // Back on a room: the name is hidden and typing renames nothing.
  ASSERT_TRUE(Click(ChildOfKind(RoomItem(1), NK_ROOM_ENCOUNTER)));
  EXPECT_TRUE(page->NameEdit()->isHidden());
  EXPECT_EQ(page->Encounter(), &RoomEncounter(1));
}

}  // namespace
