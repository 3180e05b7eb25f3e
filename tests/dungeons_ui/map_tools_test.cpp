// The drawing tools and the selection, driven with the mouse: strokes, lines,
// boxes and polygons with the grid and without, picking the object on top and
// moving it.
#include "dungeons/ui/map_commands.h"
#include "tests/dungeons_ui/map_window_fixture.h"

using namespace dungeons;

namespace {

class MapToolsTest : public MapWindowTest {};

TEST_F(MapToolsTest, APenStrokeBecomesALineAndAClickDoesNot) {
  MakeView();
  Click(QPoint(50, 50));
  EXPECT_EQ(doc.LineCount(), 0);
  Press(QPoint(50, 50));
  Move(QPoint(60, 60));
  Move(QPoint(70, 65));
  Release(QPoint(80, 70));
  ASSERT_EQ(doc.LineCount(), 1);
  const TLine& line = *doc.GetLine(0);
  EXPECT_EQ(line.points, (std::vector<TPoint>{{50, 50}, {60, 60}, {70, 65}}));
  EXPECT_EQ(line.floor, -1);
  EXPECT_TRUE(doc.IsDirty());
  EXPECT_TRUE(view->WorkingLine().points.empty());
  // The stroke is in the picture.
  EXPECT_EQ(view->Picture().pixel(60, 60) | 0xFF000000u, 0xFF000000u);
}

TEST_F(MapToolsTest, AStraightLineIsStoredAsAnchorEndAnchor) {
  MakeView();
  Run(CM_MAPLINE);
  Press(QPoint(30, 40));
  Move(QPoint(90, 80));
  Release(QPoint(120, 140));
  ASSERT_EQ(doc.LineCount(), 1);
  EXPECT_EQ(doc.GetLine(0)->points, (std::vector<TPoint>{{30, 40}, {120, 140}, {30, 40}}));
  EXPECT_FALSE(doc.GetLine(0)->filled);
  EXPECT_EQ(doc.GetLine(0)->floor, -1);

  // On a grid of 12 both ends snap.
  Run(CM_MAPGRIDUP);
  Press(QPoint(17, 5));
  Release(QPoint(40, 31));
  ASSERT_EQ(doc.LineCount(), 2);
  EXPECT_EQ(doc.GetLine(1)->points, (std::vector<TPoint>{{12, 0}, {36, 36}, {12, 0}}));
}

TEST_F(MapToolsTest, StraightLinesTakeTheAutomationPen) {
  doc.penColor = 0x00FF00;
  doc.penSize = 0;  // written so by a controller: the line still gets a pen of 1
  MakeView();
  Run(CM_MAPLINE);
  Press(QPoint(30, 40));
  Release(QPoint(120, 140));
  ASSERT_EQ(doc.LineCount(), 1);
  EXPECT_EQ(doc.GetLine(0)->penColor, 0x00FF00u);
  EXPECT_EQ(doc.GetLine(0)->penSize, 1);
}

TEST_F(MapToolsTest, ABoxIsARoomReferringToRoomOneOfDungeonOne) {
  MakeView();
  Run(CM_MAPBOX);
  Press(QPoint(100, 100));
  Move(QPoint(150, 160));
  Release(QPoint(100, 200));  // same x: nothing
  EXPECT_EQ(doc.LineCount(), 0);
  Press(QPoint(100, 100));
  Release(QPoint(200, 100));  // same y: nothing
  EXPECT_EQ(doc.LineCount(), 0);

  Press(QPoint(100, 100));
  Move(QPoint(150, 160));
  Release(QPoint(220, 180));
  ASSERT_EQ(doc.LineCount(), 1);
  const TLine& box = *doc.GetLine(0);
  EXPECT_EQ(box.points, (std::vector<TPoint>{{100, 100}, {220, 100}, {220, 180}, {100, 180}, {100, 100}}));
  EXPECT_TRUE(box.filled);
  EXPECT_EQ(box.floor, -1);
  EXPECT_EQ(box.kind, TLine::ReferenceLine);
  ASSERT_TRUE(box.reference);
  EXPECT_EQ(box.reference->kind, 2);
  EXPECT_EQ(box.reference->link.value_or(""), "Room 1");
  EXPECT_EQ(box.reference->group.value_or(""), "Dungeon 1");

  // Released outside the window: abandoned.
  Press(QPoint(300, 300));
  Release(QPoint(-20, 350));
  EXPECT_EQ(doc.LineCount(), 1);
}

TEST_F(MapToolsTest, APolygonClosesNearItsFirstVertex) {
  MakeView();
  Run(CM_MAPPOLYGON);
  Click(QPoint(100, 100));
  EXPECT_TRUE(view->PolygonOpen());
  Click(QPoint(200, 100));
  Click(QPoint(200, 200));
  Click(QPoint(106, 106));  // six units away: one more vertex
  EXPECT_TRUE(view->PolygonOpen());
  EXPECT_EQ(doc.LineCount(), 0);
  Click(QPoint(105, 95));  // five units away: closed
  EXPECT_FALSE(view->PolygonOpen());
  ASSERT_EQ(doc.LineCount(), 1);
  const TLine& polygon = *doc.GetLine(0);
  EXPECT_TRUE(polygon.filled);
  EXPECT_EQ(polygon.floor, -1);
  EXPECT_EQ(polygon.points.front(), (TPoint{100, 100}));
  EXPECT_EQ(polygon.points.back(), (TPoint{100, 100}));
  EXPECT_NE(std::find(polygon.points.begin(), polygon.points.end(), TPoint{106, 106}), polygon.points.end());
  EXPECT_TRUE(polygon.fillRegion.Contains({190, 110}));

  // A tool command abandons an open polygon.
  Click(QPoint(300, 300));
  Click(QPoint(400, 300));
  EXPECT_TRUE(view->PolygonOpen());
  Run(CM_MAPPEN);
  EXPECT_FALSE(view->PolygonOpen());
  EXPECT_TRUE(view->WorkingLine().points.empty());
  EXPECT_EQ(doc.LineCount(), 1);
}

TEST_F(MapToolsTest, FractalEdgesRoughenANewBox) {
  MakeView();
  Run(CM_MAPFRACTALIZE);
  EXPECT_TRUE(view->FractalizeOn());
  Run(CM_MAPBOX);
  Press(QPoint(100, 100));
  Release(QPoint(250, 220));
  ASSERT_EQ(doc.LineCount(), 1);
  EXPECT_GT(doc.GetLine(0)->points.size(), 5u);
  EXPECT_EQ(doc.GetLine(0)->points.front(), doc.GetLine(0)->points.back());
}

TEST_F(MapToolsTest, TheObjectOnTopIsSelected) {
  doc.AddLine(Room(250, 250, 400, 400));
  doc.AddThing(Thing(kThingDoor, 300, 300));
  doc.AddThing(Thing(5, 310, 310));
  MakeView();
  Run(CM_MAPSELECT);
  Click(QPoint(315, 315));
  EXPECT_EQ(view->Selected(), doc.GetThing(1)) << "the later thing lies on top";
  EXPECT_TRUE(view->IsThingSelected());
  Click(QPoint(302, 302));
  EXPECT_EQ(view->Selected(), doc.GetThing(0)) << "a thing wins over the room under it";
  Click(QPoint(380, 380));
  EXPECT_EQ(view->Selected(), doc.GetLine(0));
  EXPECT_TRUE(view->IsLineSelected());
  EXPECT_TRUE(doc.GetLine(0)->selected);
  Click(QPoint(550, 100));
  EXPECT_EQ(view->Selected(), nullptr);
  EXPECT_FALSE(doc.GetLine(0)->selected);
}

TEST_F(MapToolsTest, MovingTheSelectionIsAnUndoableChangeKeptInsideTheMap) {
  doc.AddLine(Room(700, 100, 780, 160));
  doc.SetDirty(false);
  MakeView();
  Run(CM_MAPSELECT);
  view->SetZoom(50);
  // At 50 % a window pixel is two map units.
  Press(QPoint(370, 60));
  Move(QPoint(390, 60));
  Release(QPoint(410, 60));
  const TLine& moved = *doc.GetLine(0);
  EXPECT_EQ(moved.bounds.right, doc.pageWidth - 1) << "stopped one unit inside the map";
  EXPECT_EQ(moved.bounds.top, 99);
  EXPECT_TRUE(doc.IsDirty());
  EXPECT_EQ(doc.undoState, TDrawDocument::UndoModify);
  doc.Undo();
  EXPECT_EQ(doc.GetLine(0)->bounds.left, 699);

  // A thing moves too, and the map is changed.
  doc.AddThing(Thing(kThingDoor, 100, 100));
  doc.SetDirty(false);
  view->SetZoom(100);
  Press(QPoint(105, 105));
  Release(QPoint(145, 125));
  EXPECT_EQ(doc.GetThing(0)->position, (TPoint{140, 120}));
  EXPECT_TRUE(doc.IsDirty());

  // A click without moving changes nothing.
  doc.SetDirty(false);
  Click(QPoint(150, 125));
  EXPECT_FALSE(doc.IsDirty());
}

TEST_F(MapToolsTest, ADeletedSelectionIsLetGo) {
  doc.AddLine(Room(10, 10, 50, 50));
  doc.AddLine(Room(100, 100, 150, 150));
  MakeView();
  view->SelectLine(doc.GetLine(1));
  doc.Undo();  // the last append is taken back: the selected line goes
  EXPECT_EQ(view->Selected(), nullptr);
  view->SelectLine(doc.GetLine(0));
  doc.ClearLines();
  EXPECT_EQ(view->Selected(), nullptr);
  // Painting and commands after that touch nothing that is gone.
  view->RepaintAll();
  view->Picture();
  Run(CM_MAPPENSIZE);
}

}  // namespace
