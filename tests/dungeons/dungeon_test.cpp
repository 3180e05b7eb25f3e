#include "dungeons/dungeon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/dungeons/dungeon_fixture.h"

namespace {

TEST_F(DungeonTest, GeneratedDungeonIsCappedAtAHundredRoomsOfLevelOne) {
  AddLevelTables();
  Dungeon dungeon(150, true);
  ASSERT_EQ(dungeon.GetRoomCount(), 100);
  for (int i = 0; i < 100; ++i) {
    const DungeonRoom* room = dungeon.GetRoom(i);
    EXPECT_EQ(room->number, i);
    EXPECT_EQ(room->level, 1);
    EXPECT_EQ(room->dungeon, &dungeon);
  }
  EXPECT_EQ(dungeon.GetRoom(100), nullptr);
  EXPECT_EQ(dungeon.GetRoom(-1), nullptr);
  EXPECT_EQ(dungeon.GetMapSettings().roomCount, 100);
  EXPECT_EQ(dungeon.GetMapSettings().name, "New Dungeon");
  EXPECT_EQ(dungeon.mapFile, "New Dungeon.mpd");
  EXPECT_EQ(dungeon.GetLevel(), 1);
  ASSERT_NE(dungeon.EncounterTable(), nullptr);
  EXPECT_EQ(dungeon.EncounterTable()->name, "Level 1");
}

TEST_F(DungeonTest, UngeneratedDungeonIsEmpty) {
  Dungeon dungeon(10, false);
  EXPECT_EQ(dungeon.GetRoomCount(), 0);
  EXPECT_EQ(dungeon.GetMapSettings().roomCount, 0);
  EXPECT_EQ(dungeon.EncounterTable(), nullptr);
  EXPECT_EQ(dungeon.AverageTreasure(), 0);
}

TEST_F(DungeonTest, AddedRoomTakesTheNextNumber) {
  Dungeon dungeon(10, true);
  ASSERT_TRUE(dungeon.AddRoom());
  EXPECT_EQ(dungeon.GetRoomCount(), 11);
  EXPECT_EQ(dungeon.GetRoom(10)->number, 10);
  EXPECT_EQ(dungeon.GetRoom(10)->name, "Room 11");
  EXPECT_EQ(dungeon.GetMapSettings().roomCount, 10);  // single rooms leave the count alone
}

// Every room has a number of its own, given once, and a name that tells it
// from the others; regenerating a room keeps both.
TEST_F(DungeonTest, RoomsAreNumberedOnceAndNamedAfterTheirNumbers) {
  Dungeon dungeon(3, true);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dungeon.GetRoom(i)->number, i);
    EXPECT_EQ(dungeon.GetRoom(i)->name, "Room " + std::to_string(i + 1));
  }
  // After a room was removed, a new one does not take the number of the last.
  ASSERT_TRUE(dungeon.RemoveRoom(1));
  ASSERT_TRUE(dungeon.AddRoom());
  EXPECT_EQ(dungeon.GetRoom(2)->number, 3);
  EXPECT_EQ(dungeon.GetRoom(2)->name, "Room 4");

  dungeon.GetRoom(1)->SetName("Throne Room");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(dungeon.RegenerateRoom(i));
  EXPECT_FALSE(dungeon.RegenerateRoom(3));
  std::vector<int> numbers;
  for (const DungeonRoom& room : dungeon.rooms) numbers.push_back(room.number);
  EXPECT_EQ(numbers, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(dungeon.GetRoom(0)->name, "Room 1");
  EXPECT_EQ(dungeon.GetRoom(1)->name, "Throne Room");
  dungeon.RegenerateRooms();
  numbers.clear();
  for (const DungeonRoom& room : dungeon.rooms) numbers.push_back(room.number);
  EXPECT_EQ(numbers, (std::vector<int>{0, 2, 3}));
}

// A dungeon's level says which encounters its rooms meet: a table chosen for
// another level gives way to the table of the new level.
TEST_F(DungeonTest, TheEncounterTableFollowsTheLevel) {
  AddLevelTables();
  Dungeon dungeon(10, true);
  ASSERT_EQ(dungeon.EncounterTable()->name, "Level 1");
  dungeon.SetLevel(3);
  ASSERT_NE(dungeon.EncounterTable(), nullptr);
  EXPECT_EQ(dungeon.EncounterTable()->name, "Level 3");
  dungeon.RegenerateRooms();
  int rolled = 0;
  for (const DungeonRoom& room : dungeon.rooms) {
    if (!room.encounter.rolled) continue;
    ++rolled;
    ASSERT_EQ(room.encounter.monsters.size(), 1u);
    EXPECT_EQ(room.encounter.monsters[0].name, "Goblin 3");
    EXPECT_EQ(room.treasure->level, 3);
  }
  EXPECT_GT(rolled, 0);

  // A table of the same level, chosen by hand, stays.
  RGEncounterTable crypt = gConfigData->EncounterTables[2];
  crypt.name = "Crypt Table";
  gConfigData->EncounterTables.push_back(crypt);
  dungeon.SetEncounterTable(&gConfigData->EncounterTables.back());
  dungeon.SetLevel(3);
  EXPECT_EQ(dungeon.EncounterTable()->name, "Crypt Table");
  // A table without a family of other levels stays at any level, whether or
  // not the level has tables of its own.
  dungeon.SetLevel(30);
  EXPECT_EQ(dungeon.EncounterTable()->name, "Crypt Table");
  dungeon.SetLevel(2);
  EXPECT_EQ(dungeon.EncounterTable()->name, "Crypt Table");
}

TEST_F(DungeonTest, RoomCountGrowsShrinksAndRegenerates) {
  Dungeon dungeon(4, true);
  dungeon.SetRoomCount(6, false);
  ASSERT_EQ(dungeon.GetRoomCount(), 6);
  EXPECT_EQ(dungeon.GetRoom(5)->number, 5);
  dungeon.SetRoomCount(2, false);
  EXPECT_EQ(dungeon.GetRoomCount(), 2);
  EXPECT_EQ(dungeon.GetMapSettings().roomCount, 2);
  dungeon.SetLevel(3);
  dungeon.SetRoomCount(500, true);
  ASSERT_EQ(dungeon.GetRoomCount(), 100);
  EXPECT_EQ(dungeon.GetRoom(99)->level, 3);
  EXPECT_EQ(dungeon.GetRoom(99)->number, 99);
}

TEST_F(DungeonTest, LevelChangeSparesTreasureFixedByHand) {
  Dungeon dungeon(3, true);
  dungeon.GetRoom(0)->treasure->levelFixed = true;
  dungeon.GetRoom(0)->treasure->level = 2;
  dungeon.GetRoom(0)->treasure->findDc = 9;
  dungeon.SetLevel(7);
  EXPECT_EQ(dungeon.GetLevel(), 7);
  EXPECT_EQ(dungeon.GetRoom(0)->level, 7);
  EXPECT_EQ(dungeon.GetRoom(0)->treasure->level, 2);
  EXPECT_EQ(dungeon.GetRoom(0)->treasure->findDc, 9);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(dungeon.GetRoom(i)->treasure->level, 7);
    EXPECT_EQ(dungeon.GetRoom(i)->treasure->findDc, 27);
  }
}

TEST_F(DungeonTest, RegenerationKeepsNamesAndRaisesLevelZero) {
  Dungeon dungeon(3, true);
  dungeon.GetRoom(1)->SetName("Throne Room");
  dungeon.level = 0;
  dungeon.RegenerateRooms();
  EXPECT_EQ(dungeon.GetLevel(), 1);
  EXPECT_EQ(dungeon.GetRoom(1)->name, "Throne Room");
  EXPECT_EQ(dungeon.GetRoom(2)->number, 2);
}

// A dungeon generated again at another level has traps of that level, or none:
// a pit its rooms drew at level 1 does not stay in the level-20 dungeon.
TEST_F(DungeonTest, ADungeonGeneratedAgainHasTheTrapsOfItsNewLevel) {
  AddLevelTables();
  gConfigData->Traps.Add(Trap("Pit Trap"));  // CR 1
  Dungeon dungeon(100, true);
  auto holds = [&dungeon](const char* name) {
    return std::any_of(dungeon.rooms.begin(), dungeon.rooms.end(),
                       [name](const DungeonRoom& room) { return room.trap.name == name; });
  };
  ASSERT_TRUE(holds("Pit Trap"));

  RGTrap crushing = Trap("Crushing Room");
  crushing.challengeRating = 18;  // in the band of level 20's encounters, 16 to 20
  gConfigData->Traps.Add(crushing);
  dungeon.SetLevel(20);
  dungeon.RegenerateRooms();
  EXPECT_TRUE(holds("Crushing Room"));
  for (const DungeonRoom& room : dungeon.rooms)
    EXPECT_TRUE(room.trap == RGTrap() || room.trap.name == "Crushing Room") << room.name << ": " << room.trap.name;
}

TEST_F(DungeonTest, RoomsFollowTheirDungeonWhenItIsCopiedOrMoved) {
  AddLevelTables();
  Dungeons dungeons(3, true);  // the list grows: its dungeons move
  for (Dungeon& dungeon : dungeons.items)
    for (const DungeonRoom& room : dungeon.rooms) EXPECT_EQ(room.dungeon, &dungeon);

  Dungeon copy = dungeons.items[0];
  for (const DungeonRoom& room : copy.rooms) EXPECT_EQ(room.dungeon, &copy);
  // A room read from a file belongs to no dungeon until generated: copying keeps that.
  Dungeon read;
  read.rooms.emplace_back();
  Dungeon moved = std::move(read);
  EXPECT_EQ(moved.rooms[0].dungeon, nullptr);
}

TEST_F(DungeonTest, RemovingAndInsertingRooms) {
  Dungeon dungeon(4, true);
  dungeon.GetRoom(2)->SetName("Crypt");
  DungeonRoom outside = *dungeon.GetRoom(2);
  EXPECT_TRUE(dungeon.RemoveRoomNumbered(outside));  // the element equal to it
  EXPECT_EQ(dungeon.FindRoom("crypt"), nullptr);
  EXPECT_FALSE(dungeon.RemoveRoomNumbered(outside));
  EXPECT_TRUE(dungeon.RemoveRoomNumbered(*dungeon.GetRoom(0)));
  EXPECT_EQ(dungeon.GetRoomCount(), 2);
  EXPECT_FALSE(dungeon.RemoveRoom(2));
  EXPECT_TRUE(dungeon.InsertRoom(0, outside));
  EXPECT_EQ(dungeon.FindRoom("CRYPT"), dungeon.GetRoom(0));
  EXPECT_TRUE(dungeon.InsertRoom(99, outside));
  EXPECT_EQ(dungeon.GetRoomCount(), 4);
  EXPECT_FALSE(dungeon.InsertRoom(-1, outside));
  EXPECT_EQ(dungeon.FindRoom(""), nullptr);
}

TEST_F(DungeonTest, EncounterTableByIndexAndName) {
  AddLevelTables();
  Dungeon dungeon;
  dungeon.SetEncounterTableIndex(3);
  ASSERT_NE(dungeon.EncounterTable(), nullptr);
  EXPECT_EQ(dungeon.EncounterTable()->name, "Level 4");
  dungeon.SetEncounterTableIndex(kMostTableLevel);
  EXPECT_EQ(dungeon.EncounterTable(), nullptr);
  dungeon.SetEncounterTableIndex(-1);
  EXPECT_EQ(dungeon.EncounterTable(), nullptr);
}

TEST_F(DungeonTest, AverageTreasureCountsRoomsAndEncounters) {
  Dungeon dungeon;
  dungeon.rooms.resize(3);
  dungeon.rooms[0].treasure->coins.Items.emplace_back(5, "Gold", 100);  // 500
  dungeon.rooms[1].encounter.treasure = std::make_shared<RGTreasure>(1);
  dungeon.rooms[1].encounter.treasure->coins.Items.emplace_back(2, "Gold", 100);  // 200
  dungeon.rooms[2].treasure.reset();
  EXPECT_EQ(dungeon.AverageTreasure(), 700 / 3);
}

TEST_F(DungeonTest, NamesAndLookups) {
  Dungeons dungeons(2, false);
  dungeons.items[1].SetMapName(std::string(130, 'k'));
  EXPECT_EQ(dungeons.items[1].GetMapSettings().name, std::string(127, 'k'));
  EXPECT_EQ(dungeons.items[1].mapFile, std::string(127, 'k') + ".mpd");
  dungeons.items[0].SetMapTitle("Sunken Keep");
  EXPECT_EQ(dungeons.FindDungeon("SUNKEN KEEP"), &dungeons.items[0]);
  EXPECT_EQ(dungeons.FindDungeon(""), nullptr);
  EXPECT_EQ(dungeons.FindDungeon("Keep"), nullptr);
}

}  // namespace
