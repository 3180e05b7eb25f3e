#pragma once
// The drawn objects of a map: lines (open polylines, boxes, polygons, rooms) and
// things (doors, pools, statues, tables, fireplaces, stairs).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign_reference.h"
#include "dungeons/map_geometry.h"

class Campaign;

// A colour value 0x00BBGGRR; a top byte of 0x80 names a system colour, 0x01 a
// palette entry.
using TColor = std::uint32_t;
inline constexpr TColor kNewLineColor = 0x01000000;

// The extent every map object is kept inside when it moves (x in [0, right),
// y in [0, bottom)); the view keeps it equal to the map it shows.
extern TRect gMapExtent;

// Thing types.
enum : int {
  kThingNone = 0,
  kThingDoor = 1,
  kThingSecretDoor = 2,
  kThingStairsCommonStone = 12,
};
inline constexpr int kThingTypeCount = 13;

// The map's own value of pi, which its files rely on for angles both ways.
inline constexpr double kMapPi = 3.14;

class RGMapObject {
 public:
  explicit RGMapObject(bool thing) : isThing(thing) {}
  virtual ~RGMapObject() = default;
  RGMapObject(const RGMapObject&) = default;
  RGMapObject& operator=(const RGMapObject&) = default;

  int GetType() const { return type; }
  int SetType(int newType);
  virtual void UpdateRegion() { UpdateBounds(); }
  virtual void UpdateBounds() = 0;
  // Moves by delta after clamping it to gMapExtent; the clamped delta is written back.
  virtual void MoveBy(TPoint& delta) = 0;
  virtual void MoveBy(int dx, int dy) = 0;
  void SetPosition(const TPoint& p) { SetPosition(p.x, p.y); }
  void SetPosition(int x, int y);
  virtual void SnapToGrid(int step) = 0;

  bool isThing;
  TPoint position;
  TRect bounds;
  MapRegion region;
  bool selected = false;
  int type = 0;

 protected:
  // The delta that keeps `box` inside gMapExtent.
  static void ClampDelta(const TRect& box, TPoint& delta);
};

class TLine : public RGMapObject {
 public:
  enum Kind { Ordinary = 0, Generated = 1, ReferenceLine = 3 };

  TLine() : RGMapObject(false) {}
  TLine(TColor colour, int size) : RGMapObject(false), penColor(colour) { SetPenSize(size); }

  void UpdateRegion() override;
  void UpdateBounds() override;
  void MoveBy(TPoint& delta) override;
  void MoveBy(int dx, int dy) override;
  void SnapToGrid(int step) override;

  void SetPenSize(int size) { penSize = size < 1 ? 1 : size; }
  void SetPen(TColor colour, int size);
  // A new reference shared with later copies of the line; the line becomes a reference line.
  void SetReference(int kind, std::optional<std::string> link, std::optional<std::string> group);
  // The bounds shifted by minus the scroll position, in place.
  TRect BoundsRelativeTo(const TPoint* scrollPosition);

  std::vector<TPoint> points;
  int kind = Ordinary;
  bool filled = false;
  int hitCode = -1;
  int penSize = 1;
  int floor = 0;
  int reserved = 0;
  int roomNumber = 0;
  TColor penColor = kNewLineColor;
  MapRegion fillRegion;
  std::shared_ptr<RGCampaignReference> reference;
  std::optional<std::string> label;
};

class TThing : public RGMapObject {
 public:
  TThing() : RGMapObject(true) {}

  void UpdateBounds() override;
  void MoveBy(TPoint& delta) override;
  // Not clamped.
  void MoveBy(int dx, int dy) override;
  void SnapToGrid(int step) override;

  float angle = 0.0f;  // radians, clockwise about the position
  int width = 20;
  int height = 20;
  int roomNumber = 0;
  int side = 0;  // 0 top, 1 right, 2 bottom, 3 left wall of its room
  int reserved = 0;
};

// Whole degrees as the map file stores them, and back.
int AngleToDegrees(float angle);
float DegreesToAngle(int degrees);

// The texts of the thing types and of the floors (list position p is floor p - 1).
const std::vector<std::string>& ThingTypeTexts();
const std::vector<std::string>& FloorTexts();

// The RGB value of a colour: system colours (top byte 0x80) are looked up by the
// installed resolver (the window layer installs the desktop's); others are kept.
using SystemColorResolver = TColor (*)(int index);
void SetSystemColorResolver(SystemColorResolver resolver);
TColor ResolveColor(TColor colour);
// The RGB value a line is drawn in: a palette entry (top byte 0x01) is looked up
// in the default palette, a system colour resolved; an unknown entry is black.
TColor DrawnColor(TColor colour);
