#include "dungeons/map_geometry.h"

#include <gtest/gtest.h>

#include "dungeons/map_object.h"
#include "tests/dungeons/map_test_support.h"

TEST(MapGeometry, SnapRoundsHalfAStepDown) {
  struct Case {
    int step, in, out;
  } cases[] = {{12, 18, 12}, {12, 19, 24}, {12, 6, 0}, {12, 7, 12}, {12, 24, 24}, {24, 19, 24}, {24, 12, 0}};
  for (const auto& c : cases) {
    TPoint p{c.in, c.in};
    SnapPoint(c.step, p);
    EXPECT_EQ(p, (TPoint{c.out, c.out})) << c.in << " at step " << c.step;
  }
}

TEST(MapGeometry, RegionsHoldPixelsWhoseCentreIsInside) {
  const auto box = MapRegion::Polygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, MapRegion::Fill::Winding);
  EXPECT_EQ(box.Box(), (TRect{10, 10, 20, 20}));
  EXPECT_TRUE(box.Contains({10, 10}));
  EXPECT_TRUE(box.Contains({19, 19}));
  EXPECT_FALSE(box.Contains({20, 15}));  // right and bottom edges are outside
  EXPECT_FALSE(box.Contains({15, 20}));

  // A triangle: the corner opposite its slanted edge is in, the far one out.
  const auto triangle = MapRegion::Polygon({{0, 0}, {10, 0}, {0, 10}}, MapRegion::Fill::Alternate);
  EXPECT_TRUE(triangle.Contains({1, 1}));
  EXPECT_FALSE(triangle.Contains({8, 8}));

  // Two overlapping turns the same way: the overlap is in by winding, out by alternate.
  const std::vector<TPoint> twice{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(MapRegion::Polygon(twice, MapRegion::Fill::Winding).Contains({5, 5}));
  EXPECT_FALSE(MapRegion::Polygon(twice, MapRegion::Fill::Alternate).Contains({5, 5}));
}

TEST(MapGeometry, SegmentBoundsReachTwoUnitsAround) {
  EXPECT_EQ(SegmentBounds({30, 5}, {10, 25}), (TRect{8, 3, 32, 27}));
}

class MapObjectTest : public MapTest {};

TEST_F(MapObjectTest, LineMovesStopAtTheExtent) {
  gMapExtent = {0, 0, 200, 100};
  struct Case {
    TPoint delta, expected;
  } cases[] = {
      {{-50, -50}, {-9, -9}},   // bounds start at 9: stopped at 0
      {{500, 500}, {167, 67}},  // bounds end at 32 (exclusive): stopped one unit inside the extent
      {{5, -3}, {5, -3}},
  };
  for (const auto& c : cases) {
    TLine line = Box(10, 10, 30, 30);
    TPoint delta = c.delta;
    line.MoveBy(delta);
    EXPECT_EQ(delta, c.expected);
    EXPECT_EQ(line.points[0], (TPoint{10 + c.expected.x, 10 + c.expected.y}));
    EXPECT_EQ(line.bounds.left, 9 + c.expected.x);
    EXPECT_TRUE(line.fillRegion.Contains({10 + c.expected.x, 10 + c.expected.y}));
  }
}

TEST_F(MapObjectTest, FillRegionOfAClosedOutlineAndOfAShortLine) {
  TLine room = Box(10, 10, 40, 30);
  ASSERT_TRUE(room.fillRegion.IsPolygon());
  EXPECT_EQ(room.fillRegion.Points().size(), 4u);
  EXPECT_EQ(room.fillRegion.Box(), (TRect{10, 10, 40, 30}));
  EXPECT_EQ(room.bounds, (TRect{9, 9, 42, 32}));

  TLine bent;
  bent.points = {{10, 10}, {50, 10}, {50, 40}};
  bent.UpdateRegion();
  EXPECT_TRUE(bent.filled);
  EXPECT_FALSE(bent.fillRegion.IsPolygon());
  EXPECT_EQ(bent.fillRegion.Box(), bent.bounds);
}

TEST_F(MapObjectTest, RotatedThingBoundsFollowItsCorners) {
  TThing thing;
  thing.angle = 1.57f;  // a quarter turn clockwise about the top-left corner
  thing.SetPosition(100, 100);
  EXPECT_EQ(thing.bounds, (TRect{81, 100, 100, 120}));
  EXPECT_TRUE(thing.region.Contains({90, 110}));
  EXPECT_FALSE(thing.region.Contains({110, 110}));
}

TEST_F(MapObjectTest, DegreesUseTheMapsPi) {
  EXPECT_EQ(AngleToDegrees(DegreesToAngle(45)), 45);
  EXPECT_FLOAT_EQ(DegreesToAngle(45), static_cast<float>(45 * 3.14 / 180));
  EXPECT_EQ(AngleToDegrees(1.57f), 90);
  EXPECT_EQ(AngleToDegrees(0.5f * 3.14f / 180), 0);
  // Saving and opening again must not turn a thing by a degree each time.
  for (int degrees = -720; degrees <= 720; ++degrees) EXPECT_EQ(AngleToDegrees(DegreesToAngle(degrees)), degrees);
}
