#pragma once
// Painting a map into its picture: the grid, the lines with their labels, the
// rooms filled with floor tiles and numbered, and the things with their
// selection handles. One map unit is one pixel of the picture.
#include <QImage>
#include <QRect>
#include <filesystem>
#include <vector>

#include "dungeons/map_document.h"

class QPainter;

namespace dungeons {

// The pictures a map is painted with, as read from the program folder; a
// picture that could not be read is null and simply not drawn.
struct MapPictures {
  QImage things;      // one cell per thing type, cyan transparent
  QImage thingsMono;
  std::vector<QImage> floors;  // six floor tiles
  std::vector<QImage> floorsMono;
  // The colour thing strip with its cyan made transparent, for drawing with a painter.
  QImage thingsKeyed;

  // Reads "DungeonFeatures.bmp", "DungeonFeaturesBW.bmp", "DungeonDraw.bmp" and
  // "DungeonDrawBW.bmp"; a floor strip is cut into six pictures of equal width.
  static MapPictures Load(const std::filesystem::path& folder);
  // The pictures the program draws itself, without reading a file.
  static MapPictures Drawn();
  // Sets the strips and cuts the floor strips.
  void SetStrips(QImage thingStrip, QImage thingStripMono, const QImage& floorStrip, const QImage& floorStripMono);
};

// What a picture is painted from beside the document.
struct MapDrawState {
  const MapPictures* pictures = nullptr;
  const TLine* workingLine = nullptr;  // the line being drawn, when it has points
  bool showGrid = false;
  int gridStep = 0;
  bool monochrome = false;
  int zoom = 100;       // things are drawn in squares of zoom / 100 above 100 %
  TRect extent;         // floor tiles stop one unit inside it
};

// Redraws `rect` of the picture: filled white, then the grid, every line, the
// working line, the rooms' floors within their walls, their numbers and labels
// over every floor, and the things over all.
// Without `all` only the things that reach into `rect` are drawn. Nothing is
// drawn outside `rect`.
void DrawMap(QImage& picture, TDrawDocument& doc, const MapDrawState& state, bool all, const QRect& rect);
// The whole picture of a map at 100 %.
QImage RenderMapPicture(TDrawDocument& doc, const MapDrawState& state);

// Black dotted lines every `step` units over twice the picture's size; nothing
// unless the step is between 12 and 48.
void DrawGrid(QPainter& p, int step, int width, int height);
// The line in its colour and pen size, and its label centred in its bounds in
// black on a white picture, else in white. `picture` is what `p` paints on.
void DrawMapLine(QPainter& p, const QImage& picture, const TLine& line);
// The room's floor tiles inside its outline; true when it was tiled. A floor of
// -1 takes the line's own; a line that is not filled, or a floor without a
// picture, is left alone.
bool FillRoom(QPainter& p, TLine& line, int floor, bool mono, const MapDrawState& state);
// The room's own outline again, inside the room only: where its floor covered
// its walls.
void RedrawRoomWalls(QPainter& p, const TLine& line);
// The room's number and label centred in its bounds, not cut at its walls.
void DrawRoomText(QPainter& p, const TLine& line);
// The thing's picture: the cell of its type from the strip, cyan left out,
// turned by its angle about its position; above 100 % each pixel is a square
// of zoom / 100. `keyedStrip` is the strip with cyan made transparent. False
// without a strip.
bool DrawMapThing(QPainter& p, const TThing& thing, const QImage& strip, const QImage& keyedStrip, int zoom);
// Selection handles of five pixels around the thing's bounds.
void DrawThingSelection(QPainter& p, const TThing& thing);
// The box of a thing as the view hit-tests and repaints it: its region's box.
TRect ThingBox(const TThing& thing);

// The font of line labels (16 high) and of room numbers and labels (14 high).
QFont MapLabelFont(int height);

}  // namespace dungeons
