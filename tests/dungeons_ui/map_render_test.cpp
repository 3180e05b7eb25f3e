// The map's picture, pixel by pixel: outlines, floors tiled from a room's
// corner and only within the map, the grid, things with their cyan left out,
// partial repaints, and the window showing the picture zoomed.
#include <QPainter>
#include <QScrollBar>
#include <set>

#include "controls/bitmap_drawing.h"
#include "dungeons/ui/map_commands.h"
#include "dungeons/ui/map_renderer.h"
#include "tests/dungeons_ui/map_window_fixture.h"

using namespace dungeons;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

class MapRenderTest : public MapWindowTest {
 protected:
  static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }
  // The floor tile's pixel at (x, y) of a room whose bounds start at `origin`.
  static QRgb TileAt(const QImage& tile, const TPoint& origin, int x, int y) {
    return tile.pixel((x - origin.x) % tile.width(), (y - origin.y) % tile.height()) | 0xFF000000u;
  }
};

TEST_F(MapRenderTest, ARoomWithoutFloorIsAnOutlineAndAFloorIsTiledFromItsCorner) {
  doc.AddLine(Room(100, 100, 300, 250, -1));
  doc.AddLine(Room(400, 100, 600, 300, 3));
  MakeView();
  const QImage& picture = view->Picture();
  // Outline only: the walls in the line's colour, white inside.
  EXPECT_EQ(At(picture, 100, 180), kBlack);
  EXPECT_EQ(At(picture, 300, 180), kBlack);
  EXPECT_EQ(At(picture, 200, 100), kBlack);
  EXPECT_EQ(At(picture, 200, 180), kWhite);
  EXPECT_EQ(At(picture, 150, 220), kWhite);

  // Grass every 48 units from the bounds' top-left corner, inside the walls only.
  const MapPictures pictures = MapPictures::Load(Folder());
  ASSERT_EQ(pictures.floors.size(), 6u);
  const QImage& grass = pictures.floors[3];
  const TPoint origin{doc.GetLine(1)->bounds.left, doc.GetLine(1)->bounds.top};
  EXPECT_EQ(origin, (TPoint{399, 99}));
  int compared = 0;
  for (int y = 101; y < 300; y += 7)
    for (int x = 401; x < 600; x += 5) {
      EXPECT_EQ(At(picture, x, y), TileAt(grass, origin, x, y)) << x << "," << y;
      ++compared;
    }
  EXPECT_GT(compared, 1000);
  EXPECT_EQ(At(picture, 600, 200), kBlack) << "the right wall stays";
  EXPECT_EQ(At(picture, 610, 200), kWhite) << "nothing outside the room";
}

TEST_F(MapRenderTest, FloorTilesStopOneUnitInsideTheExtent) {
  const MapPictures pictures = MapPictures::Drawn();
  MapDrawState state;
  state.pictures = &pictures;
  state.extent = {0, 0, 816, 960};
  TLine room = Room(700, 100, 950, 200, 4);
  QImage picture(1000, 300, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter p(&picture);
    FillRoom(p, room, -1, false, state);
  }
  // Tiles start at 699, 747 and 795; the next would start beyond extent - 1.
  const QImage& dirt = pictures.floors[4];
  EXPECT_EQ(At(picture, 842, 150), TileAt(dirt, {699, 99}, 842, 150));
  for (int x = 843; x < 950; x += 3) EXPECT_EQ(At(picture, x, 150), kWhite) << x;
  // The same on the bottom edge.
  TLine low = Room(100, 100, 200, 300, 4);
  state.extent = {0, 0, 816, 150};
  QImage lowPicture(300, 400, QImage::Format_RGB32);
  lowPicture.fill(Qt::white);
  {
    QPainter p(&lowPicture);
    FillRoom(p, low, -1, false, state);
  }
  EXPECT_EQ(At(lowPicture, 150, 146), TileAt(dirt, {99, 99}, 150, 146));
  EXPECT_EQ(At(lowPicture, 150, 250), kWhite);
}

TEST_F(MapRenderTest, TheGridCoversThePageEveryStepAndNotWithoutAStep) {
  MakeView();
  view->Responses().RunCommand(CM_MAPSHOWGRID);
  EXPECT_EQ(view->Picture().pixel(0, 12) | 0xFF000000u, kWhite) << "a grid without a step is not drawn";
  view->Responses().RunCommand(CM_MAPGRIDUP);
  const QImage& picture = view->Picture();
  auto inkedInRow = [&](int y, int from, int to) {
    int inked = 0;
    for (int x = from; x < to; ++x) inked += At(picture, x, y) == kBlack;
    return inked;
  };
  for (int y = 0; y < picture.height(); y += 12) {
    EXPECT_GT(inkedInRow(y, 0, 24), 3) << "row " << y;
    EXPECT_GT(inkedInRow(y, picture.width() - 24, picture.width()), 3) << "row " << y;
  }
  EXPECT_EQ(inkedInRow(13, 1, 11), 0);
  // Dotted: some pixels of a grid row are left white.
  EXPECT_LT(inkedInRow(24, 1, 11), 10);
  const int lastColumn = (picture.width() - 1) / 12 * 12;
  int inked = 0;
  for (int y = 1; y < 11; ++y) inked += At(picture, lastColumn, y) == kBlack;
  EXPECT_GT(inked, 2);
}

TEST_F(MapRenderTest, ThingsLeaveTheirCyanOutAndLieOverTheFloors) {
  doc.AddLine(Room(180, 180, 300, 300, 1));
  doc.AddThing(Thing(kThingDoor, 200, 200));
  MakeView();
  const QImage& picture = view->Picture();
  const MapPictures pictures = MapPictures::Load(Folder());
  const QRgb cyan = controls::TransparentColor() | 0xFF000000u;
  int transparent = 0, drawn = 0;
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) {
      const QRgb source = pictures.things.pixel(20 * kThingDoor + i, j) | 0xFF000000u;
      const QRgb shown = At(picture, 200 + i, 200 + j);
      if (source == cyan) {
        EXPECT_EQ(shown, TileAt(pictures.floors[1], {179, 179}, 200 + i, 200 + j)) << i << "," << j;
        ++transparent;
      } else {
        EXPECT_EQ(shown, source) << i << "," << j;
        ++drawn;
      }
    }
  EXPECT_GT(transparent, 100);
  EXPECT_GT(drawn, 20);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ASSERT_NE(At(picture, x, y), cyan) << x << "," << y;
}

TEST_F(MapRenderTest, APartialRepaintLeavesThingsOutsideItsRectangle) {
  doc.AddThing(Thing(kThingStairsCommonStone, 400, 400));
  doc.AddThing(Thing(kThingStairsCommonStone, 100, 100));
  MakeView();
  const QImage before = view->Picture().copy(400, 400, 20, 20);
  const QImage nearBefore = view->Picture().copy(100, 100, 20, 20);
  doc.GetThing(0)->type = 5;  // changed behind the view's back
  doc.GetThing(1)->type = 5;
  view->RepaintRect({90, 90, 130, 130});
  EXPECT_EQ(view->Picture().copy(400, 400, 20, 20), before);
  EXPECT_NE(view->Picture().copy(100, 100, 20, 20), nearBefore);
  // A whole repaint draws every thing again.
  view->RepaintAll();
  EXPECT_NE(view->Picture().copy(400, 400, 20, 20), before);
  // A rectangle left of the map or without height draws nothing and does not fail.
  view->RepaintRect({-50, 10, -10, 40});
  view->RepaintRect({10, 40, 60, 40});
}

TEST_F(MapRenderTest, RoomNumbersAndLabelsAreWrittenInTheRoom) {
  TLine room = Room(100, 100, 260, 200, -1, 12);
  doc.AddLine(room);
  TLine labelled = Room(300, 100, 460, 200, -1);
  labelled.label = "Vault";
  doc.AddLine(labelled);
  MakeView();
  const QImage& picture = view->Picture();
  auto inked = [&](int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) count += (At(picture, x, y) & 0xFFFFFF) != 0xFFFFFF;
    return count;
  };
  // A room without floor shows no number (the number goes with the tiles), but a label.
  EXPECT_EQ(inked(150, 130, 210, 170), 0);
  EXPECT_GT(inked(340, 130, 420, 170), 20);
  // With a floor the number is written over the tiles, centred.
  doc.GetLine(0)->floor = 0;
  view->RepaintAll();
  const QImage& floored = view->Picture();
  int black = 0;
  for (int y = 135; y < 165; ++y)
    for (int x = 160; x < 200; ++x) black += At(floored, x, y) == kBlack;
  EXPECT_GT(black, 10);
}

// A floor covers what earlier lines drew inside its room but none of the room's
// own walls, whatever their width; a number wider than its room is shown whole.
TEST_F(MapRenderTest, FloorsStayInsideTheirWallsAndNumbersAreNotCut) {
  TLine crossing;
  crossing.points = {{150, 50}, {150, 300}};
  doc.AddLine(crossing);
  doc.AddLine(Room(100, 100, 300, 250, 3));
  TLine thick = Room(400, 100, 600, 250, 3);
  thick.penSize = 3;
  thick.UpdateRegion();
  doc.AddLine(thick);
  doc.AddLine(Room(700, 100, 712, 112, 0, 123));
  MakeView(900, 400);
  const QImage& picture = view->Picture();
  struct Wall {
    int x, y;
    const char* where;
  };
  const Wall walls[] = {{100, 180, "left"},       {300, 180, "right"},      {200, 100, "top"},
                        {200, 250, "bottom"},     {401, 180, "thick left"}, {599, 180, "thick right"},
                        {500, 101, "thick top"},  {500, 249, "thick bottom"}, {700, 106, "tiny left"},
                        {706, 100, "tiny top"}};
  for (const Wall& w : walls) EXPECT_EQ(At(picture, w.x, w.y), kBlack) << w.where << " wall";
  // The earlier line is covered by the floor inside the room and stays outside it.
  const MapPictures pictures = MapPictures::Load(Folder());
  ASSERT_EQ(pictures.floors.size(), 6u);
  const TPoint origin{doc.GetLine(1)->bounds.left, doc.GetLine(1)->bounds.top};
  EXPECT_EQ(At(picture, 150, 180), TileAt(pictures.floors[3], origin, 150, 180));
  EXPECT_EQ(At(picture, 150, 70), kBlack);
  int outside = 0;
  for (int y = 98; y < 116; ++y)
    for (int x = 685; x < 700; ++x) outside += (At(picture, x, y) & 0xFFFFFF) != 0xFFFFFF;
  for (int y = 98; y < 116; ++y)
    for (int x = 713; x < 728; ++x) outside += (At(picture, x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(outside, 4) << "the number 123 reaches past the walls of its 12-unit room";
}

TEST_F(MapRenderTest, TheWindowShowsThePictureZoomedAndScrolled) {
  doc.AddLine(Room(100, 100, 300, 250, 3));
  MakeView(500, 400);
  const QImage& picture = view->Picture();
  QImage shown = view->viewport()->grab().toImage();
  EXPECT_EQ(At(shown, 150, 150), At(picture, 150, 150));
  EXPECT_EQ(At(shown, 300, 180), kBlack) << "the right wall";

  view->SetZoom(200);
  QApplication::processEvents();
  shown = view->viewport()->grab().toImage();
  EXPECT_EQ(At(shown, 2 * 150, 2 * 150), At(picture, 150, 150));
  EXPECT_EQ(At(shown, 2 * 150 + 1, 2 * 150 + 1), At(picture, 150, 150));

  view->SetZoom(100);
  view->horizontalScrollBar()->setValue(50);
  view->verticalScrollBar()->setValue(40);
  QApplication::processEvents();
  shown = view->viewport()->grab().toImage();
  EXPECT_EQ(At(shown, 100, 110), At(picture, 150, 150));
  EXPECT_EQ(view->ToMap(QPoint(100, 110)), (TPoint{150, 150}));
}

}  // namespace
