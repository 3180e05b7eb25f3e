/*
 * Keeps map objects' derived geometry in step with their stored data: a line derives a pen-padded
 * bounding box from its points and, once filled, a fill region; a thing derives a rectangle or
 * rotated outline from its position, size and angle. Each move or snap changes the stored data
 * first and then rebuilds bounds, and a filled line's region too. Clamped moves keep objects
 * inside the shared gMapExtent. Helpers convert angles to and from file degrees and turn tagged
 * colours into RGB.
 */
#include "dungeons/map_object.h"

#include <algorithm>
#include <array>
#include <cmath>

TRect gMapExtent{0, 0, 32767, 32767};

int RGMapObject::SetType(int newType) {
  const int old = type;
  type = newType;
  return old;
}

void RGMapObject::SetPosition(int x, int y) {
  position = {x, y};
  UpdateBounds();
}

void RGMapObject::ClampDelta(const TRect& box, TPoint& delta) {
  long long dx = delta.x, dy = delta.y;
  if (box.left + dx < 0) dx = -static_cast<long long>(box.left);
  if (box.top + dy < 0) dy = -static_cast<long long>(box.top);
  if (box.right + dx >= gMapExtent.right) dx = static_cast<long long>(gMapExtent.right) - box.right - 1;
  if (box.bottom + dy >= gMapExtent.bottom) dy = static_cast<long long>(gMapExtent.bottom) - box.bottom - 1;
  // The clamped delta is written back, so the caller moves its other data by exactly the same
  // amount.
  delta = {ClampMapCoordinate(dx), ClampMapCoordinate(dy)};
}

void TLine::UpdateBounds() {
  if (points.empty()) return;
  int minX = points[0].x, minY = points[0].y, maxX = 0, maxY = 0;
  for (const auto& p : points) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  // Pads by the pen size on every side, plus 1 on the right and bottom: points (10,10) and (30,20)
  // with pen 2 give {8, 8, 33, 23}.
  bounds = {minX - penSize, minY - penSize, maxX + penSize + 1, maxY + penSize + 1};
}

void TLine::UpdateRegion() {
  // Once set, later MoveBy and SnapToGrid calls rebuild the region as well.
  filled = true;
  // With fewer than four points there is no outline with area beyond the closing repeat, so the
  // fill is the bounds rectangle.
  if (points.size() < 4) {
    UpdateBounds();
    fillRegion = MapRegion::Rectangle(bounds);
    return;
  }
  // A closed outline repeats its first point at the end.
  fillRegion = MapRegion::Polygon({points.begin(), points.end() - 1}, MapRegion::Fill::Winding);
  UpdateBounds();
}

void TLine::MoveBy(TPoint& delta) {
  // Clamped against the padded bounds, so the whole stroke stays inside the extent.
  ClampDelta(bounds, delta);
  for (auto& p : points) {
    p.x = ClampMapCoordinate(static_cast<long long>(p.x) + delta.x);
    p.y = ClampMapCoordinate(static_cast<long long>(p.y) + delta.y);
  }
  bounds.Offset(delta.x, delta.y);
  UpdateBounds();
  if (filled) UpdateRegion();
}

void TLine::MoveBy(int dx, int dy) {
  TPoint delta{dx, dy};
  MoveBy(delta);
}

void TLine::SnapToGrid(int step) {
  for (auto& p : points) SnapPoint(step, p);
  UpdateBounds();
  if (filled) UpdateRegion();
}

// A size of 0 keeps the current pen size, which QueryPenColor relies on; other sizes are stored
// without SetPenSize's floor of 1.
void TLine::SetPen(TColor colour, int size) {
  if (size != 0) penSize = size;
  penColor = colour;
}

// Each call makes a fresh shared reference; copies taken earlier keep the old one.
void TLine::SetReference(int refKind, std::optional<std::string> link, std::optional<std::string> group) {
  reference = std::make_shared<RGCampaignReference>(refKind, std::move(link), std::move(group));
  kind = ReferenceLine;
}

TRect TLine::BoundsRelativeTo(const TPoint* scrollPosition) {
  if (scrollPosition) bounds.Offset(-scrollPosition->x, -scrollPosition->y);
  return bounds;
}

void TThing::UpdateBounds() {
  const TRect rect{position.x, position.y, position.x + width, position.y + height};
  if (angle == 0.0f) {
    region = MapRegion::Rectangle(rect);
    bounds = rect;
    return;
  }
  // Corners are rotated about the position and each offset is truncated toward zero. Example: a
  // 20x20 thing at angle 1.57 maps corner (20, 0) to offset (0, 19), because 20 * sin(1.57) is
  // just under 20.
  const double c = std::cos(angle), s = std::sin(angle);
  const std::array<TPoint, 4> corners{TPoint{0, 0}, TPoint{width, 0}, TPoint{width, height}, TPoint{0, height}};
  std::vector<TPoint> outline;
  for (const auto& k : corners) {
    outline.push_back({position.x + static_cast<int>(std::trunc(k.x * c - k.y * s)),
                       position.y + static_cast<int>(std::trunc(k.x * s + k.y * c))});
  }
  outline.push_back(outline.front());
  region = MapRegion::Polygon(std::move(outline), MapRegion::Fill::Alternate);
  bounds = region.Box();
}

void TThing::MoveBy(TPoint& delta) {
  // A rotated thing is clamped by its region's box, which covers every corner; bounds are used
  // only while the region is empty.
  ClampDelta(region.IsEmpty() ? bounds : region.Box(), delta);
  position.x = ClampMapCoordinate(static_cast<long long>(position.x) + delta.x);
  position.y = ClampMapCoordinate(static_cast<long long>(position.y) + delta.y);
  UpdateBounds();
}

void TThing::MoveBy(int dx, int dy) {
  position.x = ClampMapCoordinate(static_cast<long long>(position.x) + dx);
  position.y = ClampMapCoordinate(static_cast<long long>(position.y) + dy);
  UpdateBounds();
}

void TThing::SnapToGrid(int step) {
  SnapPoint(step, position);
  UpdateBounds();
}

// A whole number of degrees read from a file must come back as itself when the
// map is saved again; the float angle misses it by far less than this.
constexpr double kDegreeSlack = 1e-3;

// Example: DegreesToAngle(90) gives a float near 1.57; converting it back lands a hair off 90, and
// the slack carries it past 90 before truncation, so 90 returns.
int AngleToDegrees(float angle) {
  double degrees = angle * 180 * 0.3184713375796178;
  // NaN or infinite angles are stored as 0.
  if (!std::isfinite(degrees)) return 0;
  // Added away from zero because truncation rounds toward zero.
  degrees += degrees < 0 ? -kDegreeSlack : kDegreeSlack;
  return static_cast<int>(std::clamp(std::trunc(degrees), -2147483648.0, 2147483647.0));
}

float DegreesToAngle(int degrees) { return static_cast<float>(degrees * kMapPi / 180); }

// Each text's position equals its thing type value, and QueryThingType stores the picked position
// as the type.
const std::vector<std::string>& ThingTypeTexts() {
  static const std::vector<std::string> texts{"None",
                                              "Door",
                                              "Secret Door",
                                              "Pool, Square",
                                              "Pool, Square, Small",
                                              "Statue",
                                              "Table, Square",
                                              "Table, Square, Small",
                                              "Table, Round",
                                              "Table, Round, Small",
                                              "Fireplace",
                                              "Stairs, Spiral, Stone",
                                              "Stairs, Common, Stone"};
  return texts;
}

const std::vector<std::string>& FloorTexts() {
  static const std::vector<std::string> texts{"None", "Masonry 1",        "Masonry 2", "Rough Hewn Stone",
                                              "Grass", "Dirt",            "Dirt & Gravel"};
  return texts;
}

namespace {

// The classic desktop colours, for headless use before a window layer installs its own.
TColor DefaultSystemColor(int index) {
  static const std::array<TColor, 31> colours{
      0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xC8D0D4,
      0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040,
      0xC8D0D4, 0x000000, 0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xFF0000, 0xC8D0D4};
  return index >= 0 && index < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(index)] : 0;
}

SystemColorResolver gResolver = DefaultSystemColor;

}  // namespace

// Null reinstates the built-in table.
void SetSystemColorResolver(SystemColorResolver resolver) { gResolver = resolver ? resolver : DefaultSystemColor; }

TColor ResolveColor(TColor colour) {
  // Only a top byte of exactly 0x80 marks a system colour; the low 24 bits are its index.
  if ((colour >> 24) != 0x80) return colour;
  return gResolver(static_cast<int>(colour & 0xFFFFFF)) & 0xFFFFFF;
}

TColor DrawnColor(TColor colour) {
  // The twenty colours of the default palette, 0x00BBGGRR.
  static const std::array<TColor, 20> palette{
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6,
      0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  switch (colour >> 24) {
    case 0x01: {
      // Only the low 16 bits index the palette, so kNewLineColor draws as entry 0.
      const TColor index = colour & 0xFFFF;
      return index < palette.size() ? palette[index] : 0;
    }
    case 0x80: return ResolveColor(colour);
    default: return colour & 0xFFFFFF;
  }
}
