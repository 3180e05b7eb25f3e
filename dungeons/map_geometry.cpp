/*
 * Handles map geometry: coordinates read from files are clamped, rectangle and polygon regions are
 * built with a cached bounding box, and there are point tests, offsets, grid snapping and padded
 * segment boxes. A region is empty exactly when its box is empty, so each factory returns the
 * default empty region for degenerate input. Contains rejects points outside the box before it
 * walks any polygon edges.
 */
#include "dungeons/map_geometry.h"

#include <algorithm>
#include <utility>

int ClampMapCoordinate(long long value) {
  // Clamping to 2^24 in either direction comes before the narrowing cast, so the result fits an
  // int.
  return static_cast<int>(std::clamp<long long>(value, -kMostMapCoordinate, kMostMapCoordinate));
}

MapRegion MapRegion::Rectangle(const TRect& r) {
  MapRegion region;
  if (!r.IsEmpty()) region.box_ = r;
  return region;
}

MapRegion MapRegion::Polygon(std::vector<TPoint> points, Fill fill) {
  MapRegion region;
  // Fewer than three points, or points that span no width or no height, give an empty region:
  // (0,0), (5,0), (9,0) has zero height.
  if (points.size() < 3) return region;
  TRect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const auto& p : points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  if (box.IsEmpty()) return region;
  region.points_ = std::move(points);
  region.fill_ = fill;
  region.box_ = box;
  return region;
}

bool MapRegion::Contains(const TPoint& p) const {
  if (!box_.Contains(p)) return false;
  if (points_.empty()) return true;
  // Crossings of a ray from the pixel centre towards +x; doubled coordinates
  // keep the centre on whole numbers.
  const long long px = 2LL * p.x + 1, py = 2LL * p.y + 1;
  int winding = 0, crossings = 0;
  const std::size_t n = points_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint& a = points_[i];
    const TPoint& b = points_[(i + 1) % n];
    const long long ax = 2LL * a.x, ay = 2LL * a.y, bx = 2LL * b.x, by = 2LL * b.y;
    // Only edges that straddle the centre's row count. Centres have odd doubled coordinates and
    // vertices even ones, so no vertex lies on the ray.
    if ((ay <= py) == (by <= py)) continue;
    // x of the edge at py, compared without division.
    const long long cross = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
    // The sign test is flipped for downward edges. For edge (0,0)-(0,10) and pixel (-1,2): cross =
    // 0·5 - (-1)·20 = 20 > 0, so the edge lies to the right.
    const bool right = (by > ay) ? cross > 0 : cross < 0;
    if (!right) continue;
    ++crossings;
    winding += by > ay ? 1 : -1;
  }
  // For an area covered twice, winding 2 counts as inside, while two crossings are even and count
  // as outside under the alternate rule.
  return fill_ == Fill::Winding ? winding != 0 : (crossings % 2) == 1;
}

void MapRegion::Offset(int dx, int dy) {
  if (IsEmpty()) return;
  box_.Offset(dx, dy);
  for (auto& p : points_) p.x += dx, p.y += dy;
}

namespace {

int SnapCoordinate(int step, int c) {
  // For a positive c with step 10, 15 stays at 10 and 16 rounds up to 20.
  const int base = step * (c / step);
  return c - base > step / 2 ? base + step : base;
}

}  // namespace

void SnapPoint(int step, TPoint& p) {
  // A step of zero or less leaves the point unchanged and avoids dividing by zero.
  if (step <= 0) return;
  p.x = SnapCoordinate(step, p.x);
  p.y = SnapCoordinate(step, p.y);
}

TRect SegmentBounds(const TPoint& a, const TPoint& b) {
  // For a=(5,5) and b=(1,9) this gives left -1, top 3, right 7, bottom 11.
  return {std::min(a.x, b.x) - 2, std::min(a.y, b.y) - 2, std::max(a.x, b.x) + 2, std::max(a.y, b.y) + 2};
}
