#pragma once
// The random dungeon drawn into a map: numbered rooms on a grid joined by
// corridors with doors; and the rough outline that turns a drawn line into a
// jagged cave wall. Every chance comes from RollDice.
#include "dungeons/map_document.h"

// Fills the rectangle with rooms until they cover roomShare percent of target,
// then with corridors until target percent is covered. A grid step below 12
// counts as 12. Leaves gMapExtent's right and bottom at bottomRight.
void GenerateRandomDungeon(TDrawDocument& doc, const TPoint& topLeft, const TPoint& bottomRight, int gridStep,
                           int target, int roomShare, int corridorShare);

// Replaces the line's points by a jagged path that wanders from point to point;
// the larger wobble, the more often the path turns back towards its goal.
void RoughenLine(TDrawDocument& doc, TLine& line, int wobble);

// A new plain box line between two corners, kept inside gMapExtent.
void MakeBox(TDrawDocument& doc, TLine& out, const TPoint& a, const TPoint& b);

// The parts of the generator.
struct RoomSize {
  int width;  // in grid units of 12
  int height;
};
RoomSize RandomRoomSize();
// A line covering a random point of the rectangle; null when no line reaches
// into it or none was hit after many tries.
TLine* PickRandomLine(TDrawDocument& doc, const TRect& area);
struct DoorPoints {
  TPoint p;
  TPoint q;
};
DoorPoints DoorOnWall(const TLine& line, int side);
// A corridor from a door on a random room's wall (with, now and then, a door
// thing); a line without points when none could be built. `noRoom` is set when
// no line covers any point of the area.
TLine MakeCorridor(TDrawDocument& doc, const TRect& area, int step, bool* noRoom = nullptr);
TLine BuildCorridor(TDrawDocument& doc, TPoint start, int step, int side, const TRect& area);
int Direction(const TPoint& a, const TPoint& b);
TPoint RandomStep(int direction, const TPoint& p);
