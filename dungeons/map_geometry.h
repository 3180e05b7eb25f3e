#pragma once
// Plain geometry of the map editor: integer points and rectangles, the outline
// regions of rooms and things, and grid snapping.
#include <vector>

// Coordinates read from files are kept within this magnitude so that sums of a
// few coordinates, pen sizes and extents never overflow an int.
inline constexpr int kMostMapCoordinate = 1 << 24;
int ClampMapCoordinate(long long value);

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom are exclusive.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  void Offset(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
  void Inflate(int d) { left -= d, top -= d, right += d, bottom += d; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// An area: empty, a rectangle, or a polygon filled by the winding or the
// alternate (even-odd) rule. A pixel belongs to it when its centre is inside.
class MapRegion {
 public:
  enum class Fill { Alternate, Winding };

  MapRegion() = default;
  static MapRegion Rectangle(const TRect& r);
  static MapRegion Polygon(std::vector<TPoint> points, Fill fill);

  bool IsEmpty() const { return box_.IsEmpty(); }
  bool IsPolygon() const { return !points_.empty(); }
  const TRect& Box() const { return box_; }
  const std::vector<TPoint>& Points() const { return points_; }
  Fill FillRule() const { return fill_; }
  bool Contains(const TPoint& p) const;
  void Offset(int dx, int dy);

 private:
  std::vector<TPoint> points_;  // empty for a rectangle
  Fill fill_ = Fill::Alternate;
  TRect box_;
};

// Each coordinate rounded to the nearest multiple of a positive step; a
// remainder of exactly half a step rounds down.
void SnapPoint(int step, TPoint& p);

// The rectangle two units around a segment, for hit tests and repaints.
TRect SegmentBounds(const TPoint& a, const TPoint& b);
