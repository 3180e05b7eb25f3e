/*
 * Tests the random dungeon generator on a fixture document: the room size table at the edges of
 * its bands, snapping of rooms to the grid, numbering against rooms already on the map, doors on a
 * corridor's wall, a whole page kept on its grid and inside its rectangle, numbering after a
 * reopen, an empty start, and the roughening of outlines. Dice are either scripted value by value
 * with ScriptDice or seeded, and the scripted tests that check ScriptedValuesLeft require every
 * scripted value to have been used.
 */
#include "dungeons/random_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/random.h"
#include "tests/dungeons/map_test_support.h"

namespace {

class RandomMapTest : public MapTest {
 protected:
  // Lines with a positive room number; unnumbered lines such as corridors are left out.
  std::vector<const TLine*> Rooms() const {
    std::vector<const TLine*> rooms;
    for (const auto& line : doc.lines)
      if (line->roomNumber > 0) rooms.push_back(line.get());
    return rooms;
  }

  TDrawDocument doc;
};

// Each pair of cases is the first and last roll of one band, e.g. 1 and 4 both give 1 by 1, 94 and
// 95 give 5 by 4, and 100 alone gives 6 by 6.
TEST_F(RandomMapTest, RoomSizeTableEdges) {
  struct Case {
    int roll, width, height;
  } cases[] = {{1, 1, 1},  {4, 1, 1},  {5, 2, 2},  {14, 2, 2}, {15, 3, 2}, {29, 3, 2}, {30, 2, 3}, {44, 2, 3},
               {45, 3, 3}, {69, 3, 3}, {70, 4, 3}, {79, 4, 3}, {80, 3, 4}, {89, 3, 4}, {90, 4, 4}, {93, 4, 4},
               {94, 5, 4}, {95, 5, 4}, {96, 4, 5}, {97, 4, 5}, {98, 5, 5}, {99, 5, 5}, {100, 6, 6}};
  for (const auto& c : cases) {
    ScriptDice(100, {c.roll});
    const RoomSize size = RandomRoomSize();
    EXPECT_EQ(size.width, c.width) << c.roll;
    EXPECT_EQ(size.height, c.height) << c.roll;
  }
}

TEST_F(RandomMapTest, GridStepsBelowTwelveSnapToTwelve) {
  struct Case {
    int grid;
    TPoint a, b;
  } cases[] = {{0, {12, 12}, {36, 36}}, {12, {12, 12}, {36, 36}}, {24, {24, 24}, {48, 48}}};
  for (const auto& c : cases) {
    TDrawDocument fresh;
    // A 2 x 2 room drawn at (17, 17) in a square where it covers enough at once.
    ScriptDice(100, {5, 17, 17});
    // Roll 5 gives a 2 by 2 room at 17, 17. At step 12, 17 snaps down to 12 and two steps reach
    // 36; at step 24, 17 snaps up to 24 and the far corner is 48. A grid of 0 gives the same
    // corners as 12.
    GenerateRandomDungeon(fresh, {0, 0}, {50, 50}, c.grid, 65, 30, 70);
    ASSERT_GE(fresh.LineCount(), 1);
    EXPECT_EQ(fresh.lines[0]->points[0], c.a) << c.grid;
    EXPECT_EQ(fresh.lines[0]->points[2], c.b) << c.grid;
  }
}

TEST_F(RandomMapTest, RoomOverlappingANumberedRoomTakesItsNumber) {
  doc.lines.push_back(std::make_unique<TLine>(Box(12, 12, 60, 60, 5)));
  doc.roomCounter = 5;
  // A 4 x 4 room with its top-left corner inside room 5: 23 % of the square, the
  // room phase ends with it.
  ScriptDice(100, {90, 48, 48});
  // With the room's corner at (48, 48) inside room 5's box, the new room takes number 5 and the
  // counter does not advance.
  GenerateRandomDungeon(doc, {0, 0}, {100, 100}, 12, 65, 30, 70);
  ASSERT_GE(doc.LineCount(), 2);
  EXPECT_EQ(doc.lines[0]->roomNumber, 0);
  EXPECT_EQ(doc.lines[1]->roomNumber, 5);
  EXPECT_EQ(doc.lines[1]->points[0], (TPoint{48, 48}));
  EXPECT_EQ(doc.roomCounter, 5);
  // Generating counts as an unsaved edit of the map.
  EXPECT_TRUE(doc.IsDirty());
}

TEST_F(RandomMapTest, DoorsSitOnTheirWallAtTheirAngle) {
  struct Case {
    int side;
    int wallRoll;
    float angle;
    TPoint position;
    int type;
    TRect corridor;
  } cases[] = {
      {0, 13, 0.0f, {128, 109}, kThingDoor, {132, 60, 144, 120}},
      {1, 13, 1.57f, {248, 127}, kThingSecretDoor, {240, 132, 300, 144}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    TDrawDocument map;
    map.lines.push_back(std::make_unique<TLine>(Box(120, 120, 240, 240, 1)));
    map.lines.push_back(std::make_unique<TLine>(Box(108, 12, 240, 60, 2)));
    map.lines.push_back(std::make_unique<TLine>(Box(300, 120, 400, 240, 3)));
    // Side, a point in room 1, the door's place on the wall, a door, its kind.
    ScriptDice(6, {c.side + 1, 151, 151, c.wallRoll, 1, c.type == kThingSecretDoor ? 1 : 2});
    // Room 1 spans 120..240; side 0 leads up to room 2 along a corridor 12 wide, 132..144 by
    // 60..120, and side 1 leads right to room 3 along 240..300 by 132..144.
    const TLine corridor = MakeCorridor(map, {0, 0, 480, 480}, 12);
    // Every scripted roll was used, so the generator asked for exactly these values in this order.
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
    ASSERT_EQ(corridor.points.size(), 5u);
    EXPECT_EQ(corridor.kind, TLine::Generated);
    EXPECT_EQ(corridor.points[0], (TPoint{c.corridor.left, c.corridor.top}));
    EXPECT_EQ(corridor.points[2], (TPoint{c.corridor.right, c.corridor.bottom}));
    ASSERT_EQ(map.ThingCount(), 1);
    const TThing& door = *map.things[0];
    // The angle is a float, so it is compared within float precision: 0 for the upward wall, 1.57
    // (a quarter turn) for the right one.
    EXPECT_FLOAT_EQ(door.angle, c.angle);
    EXPECT_EQ(door.position, c.position);
    EXPECT_EQ(door.type, c.type);
    EXPECT_EQ(door.side, c.side);
    // The door records the side it was placed on and the room it leaves, room 1.
    EXPECT_EQ(door.roomNumber, 1);
  }
}

TEST_F(RandomMapTest, PageDungeonStaysOnItsGridAndInItsRectangle) {
  // A fixed seed gives the same dungeon on each run.
  platform::SeedRandom(38);
  RecordingView view(doc);
  GenerateRandomDungeon(doc, {0, 0}, {816, 960}, 12, 65, 30, 70);
  const auto rooms = Rooms();
  ASSERT_FALSE(rooms.empty());
  std::set<int> numbers;
  long long covered = 0;
  for (const TLine* room : rooms) {
    // insert returns false for a number already seen, so no two rooms share a number.
    EXPECT_TRUE(numbers.insert(room->roomNumber).second);
    for (const auto& p : room->points) {
      // On the grid, except where a box is kept one unit inside the extent.
      EXPECT_TRUE(p.x % 12 == 0 || p.x == 815) << p.x;
      EXPECT_TRUE(p.y % 12 == 0 || p.y == 959) << p.y;
      EXPECT_GE(p.x, 1);
      EXPECT_LE(p.x, 816);
      EXPECT_LE(p.y, 960);
    }
  }
  for (const auto& line : doc.lines) {
    if (line->roomNumber == 0 && line->kind == TLine::Generated) {
      // A corridor is one grid step, 12, wide; its bounds add one unit before and two after,
      // giving 15.
      EXPECT_TRUE(line->bounds.Width() == 15 || line->bounds.Height() == 15);  // one step wide
    }
    // Each line's area is taken from the corners at points 0 and 2, which holds for the box-shaped
    // lines generated here.
    covered += static_cast<long long>(line->points[2].x - line->points[0].x) * (line->points[2].y - line->points[0].y);
  }
  // The counter ends at the highest room number given out.
  EXPECT_EQ(doc.roomCounter, *numbers.rbegin());
  // Rooms alone reach at least 19 %, with the corridors nearer 65 %.
  EXPECT_GE(covered * 100, 19LL * 816 * 960);
  // The whole generation reaches a view as a single vnMapRevert with argument 1.
  EXPECT_EQ(view.seen, (std::vector<std::pair<int, int>>{{vnMapRevert, 1}}));
  // The generated page leaves the map extent as MapTest set it.
  EXPECT_EQ(gMapExtent.right, 816);
  EXPECT_EQ(gMapExtent.bottom, 960);
}

// The room counter is not in the map file: a dungeon added to a reopened map
// must go on after the rooms already numbered, never give a second room 1.
TEST_F(RandomMapTest, ADungeonAddedToAReopenedMapNumbersAfterItsRooms) {
  for (unsigned seed : {3u, 38u, 101u}) {
    platform::SeedRandom(seed);
    TDrawDocument first;
    GenerateRandomDungeon(first, {0, 0}, {400, 960}, 12, 65, 30, 70);
    TDrawDocument reopened;
    // MapText and ReadMapText round-trip the map in memory, with no file involved.
    ASSERT_TRUE(reopened.ReadMapText(first.MapText()));
    ASSERT_EQ(reopened.roomCounter, 0);
    int highest = 0;
    for (const auto& line : reopened.lines) highest = std::max(highest, line->roomNumber);
    ASSERT_GT(highest, 0) << seed;

    // A second dungeon on the unused right part of the page, 420..816.
    GenerateRandomDungeon(reopened, {420, 0}, {816, 960}, 12, 65, 30, 70);
    std::multiset<int> numbers;
    for (const auto& line : reopened.lines)
      if (line->roomNumber > 0) numbers.insert(line->roomNumber);
    for (int n : numbers) EXPECT_EQ(numbers.count(n), 1u) << "room " << n << ", seed " << seed;
    // The counter moves past the highest number read, even though it started at 0.
    EXPECT_GT(reopened.roomCounter, highest) << seed;
  }
}

TEST_F(RandomMapTest, NothingToBuildFromEndsTheCorridors) {
  // An empty document has no line to build a corridor from.
  EXPECT_EQ(PickRandomLine(doc, {0, 0, 500, 500}), nullptr);
  // Narrower than any room: no room, and the corridor phase ends at once.
  GenerateRandomDungeon(doc, {0, 0}, {10, 400}, 12, 65, 30, 70);
  EXPECT_EQ(doc.LineCount(), 0);
  EXPECT_EQ(doc.ThingCount(), 0);
}

TEST_F(RandomMapTest, RoughOutlineIsClosedFromThreePoints) {
  platform::SeedRandom(7);
  struct Case {
    std::vector<TPoint> points;
    bool closed;
  } cases[] = {{{{100, 100}, {300, 100}}, false}, {{{100, 100}, {300, 100}, {300, 300}}, true}};
  for (const auto& c : cases) {
    TLine line;
    line.points = c.points;
    line.kind = TLine::ReferenceLine;
    line.penSize = 4;
    // Reference kind and pen size 4 are set so the test can show that roughening resets both.
    RoughenLine(doc, line, 25);
    ASSERT_GT(line.points.size(), c.points.size());
    EXPECT_EQ(line.points.front(), c.points.front());
    // Two points stay open; three points are closed back onto the first point.
    EXPECT_EQ(line.points.back() == c.points.front(), c.closed);
    EXPECT_EQ(line.kind, TLine::Ordinary);
    EXPECT_EQ(line.penSize, 1);
    if (c.closed) continue;
    // Along one segment each step moves one to six units on each axis.
    for (std::size_t i = 1; i < line.points.size(); ++i) {
      const int dx = std::abs(line.points[i].x - line.points[i - 1].x);
      const int dy = std::abs(line.points[i].y - line.points[i - 1].y);
      EXPECT_TRUE(dx >= 1 && dx <= 6 && dy >= 1 && dy <= 6) << i;
    }
    // The rough open line ends within 25 units of the straight line's end at x = 300.
    EXPECT_LT(std::abs(line.points.back().x - 300), 25);
  }
  // A zero offset gives the same direction as a straight step left, (-5, 0).
  EXPECT_EQ(Direction({0, 0}, {0, 0}), 6);
  EXPECT_EQ(Direction({0, 0}, {5, -5}), 1);
  EXPECT_EQ(Direction({0, 0}, {-5, 0}), 6);
}

}  // namespace
