#include "dungeons/room.h"

#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/dungeons/dungeon_fixture.h"

namespace {

using RoomTest = DungeonTest;

TEST_F(RoomTest, FeatureNamesByRollAndByName) {
  struct Case {
    int roll;
    const char* major;
    const char* minor;
  };
  const std::vector<Case> cases = {
      {1, "Alcove", "Anvil"},
      {61, "Partialy collapsed ceiling", "Nest (animal)"},
      {100, "Workbench", "Words (scrawled)"},
  };
  for (const Case& c : cases) {
    DungeonRoom room;
    ScriptDice(100, {c.roll, c.roll});
    room.RollMajorFeatures(1);
    room.RollMinorFeatures(1);
    EXPECT_EQ(MajorFeatureName(room.majorFeatures[0]), c.major);
    EXPECT_EQ(MinorFeatureName(room.minorFeatures[0]), c.minor);
    EXPECT_EQ(room.majorFeatures[1], -1);
    EXPECT_EQ(FindMajorFeature(c.major), c.roll);
    EXPECT_EQ(FindMinorFeature(c.minor), c.roll);
  }
  EXPECT_EQ(FindMajorFeature("WORKBENCH"), 100);
  EXPECT_EQ(FindMajorFeature("nothing"), 0);
  EXPECT_EQ(FindMajorFeature(""), -1);
  EXPECT_EQ(FindMinorFeature("Workbench"), -1);
  EXPECT_EQ(MajorFeatureName(101), "");
  EXPECT_EQ(MinorFeatureName(-1), "");
}

TEST_F(RoomTest, RollingFillsTheFirstSlotsAndEmptiesTheRest) {
  DungeonRoom room;
  ScriptDice(100, {5, 6, 7, 8, 9, 10, 11, 12});
  room.RollMajorFeatures(12);  // no more than eight slots
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(room.majorFeatures, (std::array<int, 8>{5, 6, 7, 8, 9, 10, 11, 12}));
  room.RollMajorFeatures(0);
  EXPECT_EQ(room.majorFeatures, (std::array<int, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
  ScriptDice(100, {40, 41});
  room.RollMonsters(2);
  EXPECT_EQ(room.monsterRolls, (std::array<int, 4>{40, 41, -1, -1}));
}

TEST_F(RoomTest, EncounterLevelTable) {
  struct Case {
    int roll;
    int level;
    int el;
  };
  const std::vector<Case> cases = {
      // 1-5: L - 4; L 1 to 4 give 1, L 5 gives 2
      {1, 1, 1}, {5, 4, 1}, {3, 5, 2}, {5, 6, 2}, {1, 10, 6},
      // 6-10: L - 3; L 1 to 3 give 1, L 4 gives 2
      {6, 3, 1}, {10, 4, 2}, {8, 5, 2}, {7, 9, 6},
      // 11-20: L - 2; L 1 and 2 give 1, L 3 gives 2
      {11, 2, 1}, {20, 3, 2}, {15, 4, 2}, {15, 8, 6},
      // 21-30: L - 1; L 1 gives 1, L 2 gives 2
      {21, 1, 1}, {30, 2, 2}, {25, 3, 2}, {25, 20, 19},
      // 31-70: L
      {31, 1, 1}, {70, 20, 20},
      // 71-80: L + 1; L 19 and 20 give 19
      {71, 1, 2}, {80, 18, 19}, {75, 19, 19}, {75, 20, 19},
      // 81-90: L + 2; L 1 gives 2, L 19 and 20 give 20
      {81, 1, 2}, {90, 2, 4}, {85, 18, 20}, {85, 19, 20}, {85, 20, 20},
      // 91-100: L + 3; L 1 gives 3, L 18 to 20 give 20
      {95, 1, 3}, {91, 2, 5}, {95, 17, 20}, {100, 18, 20}, {95, 20, 20},
      // far levels stay within the integers
      {100, 2147483647, 2147483647},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DungeonEncounterLevel(c.roll, c.level), c.el) << "roll " << c.roll << " level " << c.level;
}

TEST_F(RoomTest, ContentsTableBoundaries) {
  struct Case {
    int roll;
    bool monster, features, treasure, trap;
  };
  const std::vector<Case> cases = {
      {1, true, false, false, false},  {18, true, false, false, false}, {19, true, true, false, false},
      {44, true, true, false, false},  {45, true, false, true, false},  {46, true, false, false, true},
      {47, true, true, true, false},   {48, true, true, false, true},   {49, true, false, true, true},
      {50, true, true, true, true},    {51, false, true, false, false}, {76, false, true, false, false},
      {77, false, true, true, false},  {78, false, true, false, true},  {79, false, true, true, true},
      {80, false, false, true, false}, {81, false, false, true, true},  {82, false, false, false, true},
      {83, false, false, false, false}, {100, false, false, false, false},
  };
  for (const Case& c : cases) {
    RoomContents contents = RoomContentsFor(c.roll);
    EXPECT_EQ(contents.monster, c.monster) << c.roll;
    EXPECT_EQ(contents.features, c.features) << c.roll;
    EXPECT_EQ(contents.treasure, c.treasure) << c.roll;
    EXPECT_EQ(contents.trap, c.trap) << c.roll;
  }
}

TEST_F(RoomTest, GenerateFollowsTheContentsRoll) {
  AddLevelTables();
  gConfigData->Traps.Add(Trap("Pit"));

  {  // 45: a monster and hidden treasure, no features, no trap
    DungeonRoom room;
    ScriptDice(100, {45});
    room.Generate(3);
    EXPECT_EQ(room.number, 3);
    EXPECT_TRUE(room.encounter.rolled);
    ASSERT_EQ(room.encounter.monsters.size(), 1u);
    EXPECT_GE(room.encounter.monsters[0].number, 1);
    EXPECT_TRUE(room.treasure->generated);
    EXPECT_EQ(room.majorFeatures[0], -1);
    EXPECT_EQ(room.minorFeatures[0], -1);
    EXPECT_EQ(room.trap.name, "No Trap");
  }
  {  // 82: a trap only
    DungeonRoom room;
    ScriptDice(100, {82, 1});
    room.Generate(0);
    EXPECT_EQ(room.trap.name, "Pit");
    EXPECT_EQ(room.trap.searchDc, 20);
    EXPECT_FALSE(room.encounter.rolled);
    EXPECT_FALSE(room.treasure->generated);
    EXPECT_EQ(room.majorFeatures[0], -1);
  }
  for (int roll : {83, 100}) {  // an empty room: a room cleared and generated again keeps no earlier trap
    DungeonRoom room;
    room.trap = Trap("Old Blade");
    room.Clear(false);
    ScriptDice(100, {roll});
    room.Generate(1);
    EXPECT_EQ(room.trap, RGTrap());
    EXPECT_FALSE(room.encounter.rolled);
    EXPECT_FALSE(room.treasure->generated);
    EXPECT_EQ(room.majorFeatures[0], -1);
    EXPECT_EQ(room.minorFeatures[0], -1);
  }
}

// A room's trap is drawn near its level, as its encounters are: from the traps
// rated in the band its encounter levels are rolled from (level 1: 1 to 3; level
// 8: 4 to 11), else from those rated nearest that band (level 20: 16 to 20, so
// the CR 10 trap), each of them equally likely.
TEST_F(RoomTest, ARoomsTrapIsDrawnNearItsLevel) {
  for (int cr : {1, 2, 5, 10}) {
    RGTrap trap = Trap("CR " + std::to_string(cr));
    trap.challengeRating = cr;
    gConfigData->Traps.Add(trap);
  }
  struct Case {
    int level;
    int pick;  // among the fitting traps, in list order
    const char* trap;
  };
  const Case cases[] = {{1, 1, "CR 1"}, {1, 2, "CR 2"}, {8, 1, "CR 5"}, {8, 2, "CR 10"}, {20, 1, "CR 10"}};
  for (const Case& c : cases) {
    DungeonRoom room;
    room.SetLevel(c.level);
    ScriptDice(100, {82, c.pick});  // a trap only, then the pick
    room.Generate(0);
    EXPECT_EQ(room.trap.name, c.trap) << c.level << " " << c.pick;
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  }
  EXPECT_EQ(RGTraps().PickRandom(1, 3), nullptr);
}

TEST_F(RoomTest, FeatureRollsOfAGeneratedRoom) {
  struct Case {
    std::vector<int> dice;  // contents, feature roll, then the 1d4 counts and each feature's d%
    std::array<int, 8> major;
    std::array<int, 8> minor;
  };
  const std::vector<Case> cases = {
      // 1-40: minor features only
      {{51, 40, 3, 10, 20, 30}, {-1, -1, -1, -1, -1, -1, -1, -1}, {10, 20, 30, -1, -1, -1, -1, -1}},
      // 41-80: major features only
      {{51, 41, 1, 99}, {99, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1}},
      // 81-100: minor features, then major features, each count rolled on its own
      {{76, 81, 2, 5, 6, 1, 7}, {7, -1, -1, -1, -1, -1, -1, -1}, {5, 6, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    DungeonRoom room;
    ScriptDice(100, c.dice);
    room.Generate(0);
    EXPECT_EQ(room.majorFeatures, c.major) << c.dice[1];
    EXPECT_EQ(room.minorFeatures, c.minor) << c.dice[1];
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  }
}

TEST_F(RoomTest, EncounterScaledByRoomLevelOverRolledLevel) {
  AddLevelTables();
  // The level-6 entry: 2d1+4 gives 6, scaled by 4/6 to 4; 1d1 gives 1, scaled to 0 and held at 1.
  EncounterData& entry = gConfigData->EncounterTables[5].entries[0];
  entry.monsters[0].modifier = 4;
  MonsterData single = entry.monsters[0];
  single.diceCount = 1;
  single.modifier = 0;
  entry.monsters.push_back(single);

  DungeonRoom room;
  room.SetLevel(4);
  ScriptDice(100, {85});  // 81-90: L + 2 = 6
  room.GenerateEncounter();
  ASSERT_TRUE(room.encounter.rolled);
  ASSERT_EQ(room.encounter.monsters.size(), 2u);
  EXPECT_EQ(room.encounter.monsters[0].name, "Goblin 6");
  EXPECT_EQ(room.encounter.monsters[0].number, 4);
  EXPECT_EQ(room.encounter.monsters[1].number, 1);
  EXPECT_EQ(room.encounter.environment, nullptr);  // no link into the configuration's tables

  // The same level rolled: numbers are not scaled.
  DungeonRoom same;
  same.SetLevel(6);
  ScriptDice(100, {50});
  same.GenerateEncounter();
  ASSERT_TRUE(same.encounter.rolled);
  EXPECT_EQ(same.encounter.monsters[0].number, 6);
  EXPECT_EQ(same.encounter.monsters[1].number, 1);
}

// A room's encounter has its treasure at the level of the monsters met, as an
// encounter group's has: three CR 1 goblins (three alike add 3) are EL 4 in a
// level-3 room; a table entry whose role adds to its treasure keeps that on top.
TEST_F(RoomTest, ARoomEncountersTreasureIsRolledAtTheLevelOfItsMonsters) {
  AddLevelTables();
  struct Case {
    int entryTreasurePlus;
    int treasureLevel;
  };
  for (const Case& c : {Case{0, 4}, Case{2, 6}}) {
    SCOPED_TRACE(c.entryTreasurePlus);
    EncounterData& entry = gConfigData->EncounterTables[2].entries[0];  // "Level 3": 2d1+1 goblins, CR 1
    entry.encounterLevel = 3;
    entry.treasureLevel = 3 + c.entryTreasurePlus;
    entry.treasurePercent = 100;
    DungeonRoom room;
    room.SetLevel(3);
    ScriptDice(100, {50});  // 31-70: the room's own level
    room.GenerateEncounter();
    ASSERT_TRUE(room.encounter.rolled);
    EXPECT_EQ(room.encounter.monsters[0].number, 3);
    EXPECT_EQ(room.encounter.encounterLevel, 4);
    EXPECT_EQ(room.encounter.treasureLevel, c.treasureLevel);
    ASSERT_TRUE(room.encounter.treasure);
    EXPECT_TRUE(room.encounter.treasure->generated);
    EXPECT_EQ(room.encounter.treasure->level, c.treasureLevel);
  }
}

TEST_F(RoomTest, DungeonTableIsRolledBeforeTheTableOfTheLevel) {
  AddLevelTables();
  Dungeon dungeon;
  dungeon.SetEncounterTable(&gConfigData->EncounterTables[9]);
  DungeonRoom room;
  room.dungeon = &dungeon;
  room.GenerateEncounter();
  ASSERT_TRUE(room.encounter.rolled);
  EXPECT_EQ(room.encounter.monsters[0].name, "Goblin 10");
}

TEST_F(RoomTest, NoTableLeavesTheEncounterUnrolled) {
  DungeonRoom room;
  room.GenerateEncounter();
  EXPECT_FALSE(room.encounter.rolled);
  EXPECT_TRUE(room.encounter.monsters.empty());
}

TEST_F(RoomTest, LevelChangeMovesTreasureNotFixedByHand) {
  DungeonRoom fixed;
  fixed.treasure->level = 3;
  fixed.treasure->findDc = 7;
  fixed.treasure->levelFixed = true;
  fixed.SetLevel(5);
  EXPECT_EQ(fixed.level, 5);
  EXPECT_EQ(fixed.treasure->level, 3);
  EXPECT_EQ(fixed.treasure->findDc, 7);

  DungeonRoom plain;
  plain.SetLevel(5);
  EXPECT_EQ(plain.treasure->level, 5);
  EXPECT_EQ(plain.treasure->findDc, 25);
  EXPECT_FALSE(plain.treasure->generated);

  DungeonRoom rolled;
  rolled.treasure->Generate(1, true, true, true);
  rolled.treasure->coins.Clear();
  rolled.treasure->gems.Clear();
  rolled.treasure->artwork.Clear();
  rolled.treasure->items.Clear();
  ScriptDice(100, {100, 1});  // the reroll's coins: level 12's highest band
  rolled.SetLevel(12);
  EXPECT_EQ(rolled.treasure->level, 12);
  EXPECT_EQ(rolled.treasure->findDc, 32);
  EXPECT_TRUE(rolled.treasure->generated);
  EXPECT_GT(rolled.treasure->TotalValue(), 0);
}

TEST_F(RoomTest, FeaturesAddedByNameFillFreeSlots) {
  DungeonRoom room;
  room.AddMajorFeatureByName("balcony");
  room.AddMajorFeatureByName("No such thing");  // -1 into the free slot: nothing changes
  room.AddMajorFeatureByName("Bed");
  EXPECT_EQ(room.majorFeatures[0], 5);
  EXPECT_EQ(room.majorFeatures[1], 7);
  for (int i = 0; i < 10; ++i) room.AddMinorFeatureByName("Ash");
  EXPECT_EQ(room.minorFeatures, (std::array<int, 8>{2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST_F(RoomTest, CopiesShareTreasureAndNotes) {
  DungeonRoom room;
  DungeonRoom copy(room);
  copy.notes->AddText("Smell", "Sulphur", "", false);
  copy.treasure->findDc = 12;
  EXPECT_EQ(room.notes->Count(), 1);
  EXPECT_EQ(room.treasure->findDc, 12);
}

TEST_F(RoomTest, NamesKeepToTheirField) {
  DungeonRoom room;
  room.SetName(std::string(70, 'x'));
  EXPECT_EQ(room.name, std::string(59, 'x'));
  room.SetName(std::string(58, 'a') + "\xC3\xA9\xC3\xA9");  // 60 characters, two of them two bytes long
  EXPECT_EQ(room.name, std::string(58, 'a') + "\xC3\xA9");
  room.SetName("Hall\r\nof Bones");
  EXPECT_EQ(room.name, "Hall  of Bones");
}

}  // namespace

// The features roll of the room's page: the list that the band does not roll is emptied.
TEST_F(RoomTest, RollingFeaturesAnewEmptiesTheListNotRolled) {
  struct Case {
    std::vector<int> dice;  // the band roll, then the 1d4 counts and each feature's d%
    std::array<int, 8> major;
    std::array<int, 8> minor;
  };
  constexpr int n = -1;
  const std::vector<Case> cases = {
      // 30: 1 to 4 minor features, no major ones
      {{30, 2, 11, 12}, {n, n, n, n, n, n, n, n}, {11, 12, n, n, n, n, n, n}},
      {{40, 4, 1, 2, 3, 4}, {n, n, n, n, n, n, n, n}, {1, 2, 3, 4, n, n, n, n}},
      // 41-80: major features only
      {{41, 1, 100}, {100, n, n, n, n, n, n, n}, {n, n, n, n, n, n, n, n}},
      {{80, 3, 7, 8, 9}, {7, 8, 9, n, n, n, n, n}, {n, n, n, n, n, n, n, n}},
      // 81-100: both, the minor count and features first
      {{100, 1, 50, 2, 60, 61}, {60, 61, n, n, n, n, n, n}, {50, n, n, n, n, n, n, n}},
  };
  for (const Case& c : cases) {
    DungeonRoom room;
    room.majorFeatures.fill(33);
    room.minorFeatures.fill(44);
    ScriptDice(100, c.dice);
    room.RollFeatures(true);
    EXPECT_EQ(room.majorFeatures, c.major) << c.dice[0];
    EXPECT_EQ(room.minorFeatures, c.minor) << c.dice[0];
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  }
}
