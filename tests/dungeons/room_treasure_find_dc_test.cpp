// Every way a room comes by its treasure gives that treasure the find DC of the
// room's level (level + 20) at once, not only after the level is first changed.
#include <functional>
#include <string>
#include <vector>

#include "dungeons/dungeon.h"
#include "dungeons/room.h"
#include "generators/treasure.h"
#include "tests/dungeons/dungeon_fixture.h"

namespace {

using RoomTreasureFindDcTest = DungeonTest;

TEST_F(RoomTreasureFindDcTest, ATreasureHasItsLevelsFindDcFromTheStart) {
  struct Case {
    std::string how;
    std::function<const DungeonRoom*(Dungeon& keep)> make;
    int level;
    bool generated;
  };
  const std::vector<Case> cases = {
      {"a new room", [](Dungeon& keep) { return &keep.rooms.emplace_back(); }, 1, false},
      {"cleared at level 7",
       [](Dungeon& keep) {
         DungeonRoom& room = keep.rooms.emplace_back();
         room.level = 7;
         room.Clear(true);
         return &room;
       },
       7, false},
      {"hidden treasure rolled at level 4",
       [](Dungeon& keep) {
         DungeonRoom& room = keep.rooms.emplace_back();
         room.level = 4;
         ScriptDice(100, {80});  // hidden treasure only
         room.Generate(0);
         return &room;
       },
       4, true},
      {"a room added to a dungeon of level 9",
       [](Dungeon& keep) {
         keep.SetLevel(9);
         ScriptDice(100, {83});  // an empty room
         keep.AddRoom();
         return keep.GetRoom(keep.GetRoomCount() - 1);
       },
       9, false},
  };
  for (const Case& c : cases) {
    Dungeon keep(0, false);
    const DungeonRoom* room = c.make(keep);
    ASSERT_NE(room, nullptr) << c.how;
    ASSERT_NE(room->treasure, nullptr) << c.how;
    EXPECT_EQ(room->treasure->level, c.level) << c.how;
    EXPECT_EQ(room->treasure->findDc, c.level + 20) << c.how;
    EXPECT_EQ(room->treasure->generated, c.generated) << c.how;
  }
}

TEST_F(RoomTreasureFindDcTest, EveryRoomOfAGeneratedDungeonHasAFindDc) {
  AddLevelTables();
  Dungeon dungeon(30, true);
  for (int i = 0; i < dungeon.GetRoomCount(); ++i) EXPECT_EQ(dungeon.GetRoom(i)->treasure->findDc, 21) << i;
  // A find DC typed on the treasure page is the user's until the level moves it.
  dungeon.GetRoom(0)->treasure->findDc = 5;
  dungeon.SetLevel(3);
  EXPECT_EQ(dungeon.GetRoom(0)->treasure->findDc, 23);
}

}  // namespace
