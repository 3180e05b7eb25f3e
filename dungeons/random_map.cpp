/*
 * Builds random dungeon content into a TDrawDocument. GenerateRandomDungeon places grid-snapped
 * box rooms at random, numbering each or merging it into an ordinary room it touches. It then
 * calls MakeCorridor repeatedly, which picks an existing line under a random point, puts a door
 * gap on one of its walls and has BuildCorridor grow a box outward until it meets another line;
 * some corridors also get a door thing. Progress is measured as a percentage of the area covered.
 * RoughenLine stands apart, redrawing a line as random diagonal steps using Direction and
 * RandomStep.
 */
#include "dungeons/random_map.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "rules/dice.h"

namespace {

constexpr int kUnit = 12;  // the smallest grid step and the size of a room unit
// Random points tried before a map is taken to hold no line in the area.
constexpr int kMostPickTries = 10000;

// The angle of a door along its wall from p to q, in the map's radians.
float DoorAngle(const TPoint& p, const TPoint& q) {
  if (q.x == p.x) return q.y > p.y ? 1.57f : 4.71f;
  if (q.y == p.y) return q.x > p.x ? 0.0f : 3.14f;
  return static_cast<float>((q.y - p.y) / (q.x - p.x));
}

}  // namespace

RoomSize RandomRoomSize() {
  struct Row {
    int highest;
    RoomSize size;
  };
  // Rows hold cumulative upper bounds of a d100 roll, and the first row with roll <= highest wins;
  // e.g. 30 falls in the 44 row and gives 2 by 3 units.
  static constexpr std::array<Row, 12> rows{{{4, {1, 1}},
                                             {14, {2, 2}},
                                             {29, {3, 2}},
                                             {44, {2, 3}},
                                             {69, {3, 3}},
                                             {79, {4, 3}},
                                             {89, {3, 4}},
                                             {93, {4, 4}},
                                             {95, {5, 4}},
                                             {97, {4, 5}},
                                             {99, {5, 5}},
                                             {100, {6, 6}}}};
  const int roll = RollDice(1, 100);
  for (const auto& row : rows) {
    if (roll <= row.highest) return row.size;
  }
  // A roll above 100 falls back to the largest size.
  return rows.back().size;
}

void MakeBox(TDrawDocument&, TLine& out, const TPoint& a, const TPoint& b) {
  int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  // Corners are kept at 1 or more, and right and bottom one below the extent.
  left = std::max(left, 1);
  top = std::max(top, 1);
  if (right >= gMapExtent.right) right = gMapExtent.right - 1;
  if (bottom >= gMapExtent.bottom) bottom = gMapExtent.bottom - 1;
  // Reset first, so no earlier kind, room number or region survives.
  out = TLine();
  // Five points with the first repeated last is the closed form TLine::UpdateRegion expects.
  out.points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

TLine* PickRandomLine(TDrawDocument& doc, const TRect& area) {
  // A cheap bounds overlap test, where touching edges do not count, avoids 10000 useless probes
  // when no line reaches the area.
  const bool reachesIn = std::any_of(doc.lines.begin(), doc.lines.end(), [&](const auto& line) {
    const TRect& b = line->bounds;
    return b.left < area.right && area.left < b.right && b.top < area.bottom && area.top < b.bottom;
  });
  if (!reachesIn) return nullptr;
  for (int i = 0; i < kMostPickTries; ++i) {
    // A roll of 1 lands on area.top (and below, on area.left).
    const int y = area.top + RollDice(1, area.bottom - area.top) - 1;
    const int x = area.left + RollDice(1, area.right - area.left) - 1;
    if (TLine* line = doc.FirstLineCovering({x, y})) return line;
  }
  return nullptr;
}

// Sides 0 and 2 put a horizontal gap of kUnit on the top or bottom edge; sides 1 and 3 put a
// vertical one on the right or left. The start is rolled so the gap ends before the far corner:
// bounds 0..36 give starts 0..23.
DoorPoints DoorOnWall(const TLine& line, int side) {
  const TRect& b = line.bounds;
  if (side == 0 || side == 2) {
    const int x = b.left + RollDice(1, b.right - kUnit - b.left) - 1;
    const int y = side == 0 ? b.top : b.bottom;
    return {{x, y}, {x + kUnit, y}};
  }
  const int y = b.top + RollDice(1, b.bottom - kUnit - b.top) - 1;
  const int x = side == 1 ? b.right : b.left;
  return {{x, y}, {x, y + kUnit}};
}

// Grows a box from start to far one step per pass: side 0 toward smaller y, 1 larger x, 2 larger
// y, 3 smaller x. Far begins one step off diagonally.
TLine BuildCorridor(TDrawDocument& doc, TPoint start, int step, int side, const TRect& area) {
  SnapPoint(step, start);
  static constexpr std::array<TPoint, 4> firstOffset{{{1, -1}, {1, 1}, {1, 1}, {-1, 1}}};
  static constexpr std::array<TPoint, 4> advance{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  const auto s = static_cast<std::size_t>(std::clamp(side, 0, 3));
  TPoint far{start.x + firstOffset[s].x * step, start.y + firstOffset[s].y * step};
  TPoint d{0, 0};
  TLine result;
  for (;;) {
    SnapPoint(step, far);
    TPoint second;
    switch (s) {
      case 0: second = {start.x, far.y}; break;
      case 1: second = {far.x, far.y - step}; break;
      case 2: second = {far.x - step, far.y}; break;
      default: second = {far.x, start.y}; break;
    }
    SnapPoint(step, second);
    TLine* atFar = doc.FirstLineContaining(far);
    TLine* atSecond = doc.FirstLineContaining(second);
    if (atFar || atSecond) {
      // Only a hit by one line at both corners, after a pass with a non-square extent, turns the
      // box into the corridor; any other hit returns an empty line. Because d is still {0,0} on
      // the first pass, an immediate hit never yields a corridor.
      if (atFar == atSecond && d.x != d.y) MakeBox(doc, result, start, far);
      return result;
    }
    d = {std::abs(start.x - far.x), std::abs(start.y - far.y)};
    // Gives up empty once either extent passes 120 or far leaves the area.
    if (d.x > 120 || d.y > 120 || far.x < area.left || far.y < area.top || far.x > area.right ||
        doc.pageHeight < area.bottom) {
      return result;
    }
    far.x += advance[s].x * step;
    far.y += advance[s].y * step;
  }
}

TLine MakeCorridor(TDrawDocument& doc, const TRect& area, int step, bool* noRoom) {
  // One side roll sets both the door wall and the corridor's growth direction.
  const int side = RollDice(1, 4) - 1;
  TLine* room = PickRandomLine(doc, area);
  // Reports that there is no line to start from, which GenerateRandomDungeon treats as final.
  if (noRoom) *noRoom = room == nullptr;
  if (!room) return TLine();
  auto [p, q] = DoorOnWall(*room, side);
  step = std::max(step, kUnit);
  // The corridor starts at the door gap's top-left end.
  TLine corridor = BuildCorridor(doc, {std::min(p.x, q.x), std::min(p.y, q.y)}, step, side, area);
  corridor.kind = TLine::Generated;
  SnapPoint(step, p);
  SnapPoint(step, q);
  // A built box has five points, so an empty corridor never gets a door; a roll of 1 or 2 adds
  // one.
  if (corridor.points.size() > 3 && RollDice(1, 6) < 3) {
    TThing door;
    door.angle = DoorAngle(p, q);
    TPoint delta = p;
    // This move uses the clamped overload, while the nudges below do not.
    door.MoveBy(delta);
    if (side == 0 || side == 2) {
      door.MoveBy(-4, -11);
    } else {
      door.MoveBy(8, -5);
    }
    // A roll of 1 makes it a secret door.
    door.type = RollDice(1, 6) == 1 ? kThingSecretDoor : kThingDoor;
    door.side = side;
    door.roomNumber = room->roomNumber;
    doc.things.push_back(std::make_unique<TThing>(door));
  }
  return corridor;
}

void GenerateRandomDungeon(TDrawDocument& doc, const TPoint& topLeft, const TPoint& bottomRight, int gridStep,
                           int target, int roomShare, int corridorShare) {
  const TRect area{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  // Computed as a double so that width times height cannot overflow int.
  const double total = static_cast<double>(area.right - area.left) * (area.bottom - area.top);
  double coverage = 0;
  int attempts = 0;
  // The counter is not kept in the map file: on a reopened map it starts again
  // at 0, and numbering from it would give a second room 1.
  int counter = doc.roomCounter;
  // Numbering starts above both the saved counter and every room number already on the map.
  for (const auto& line : doc.lines) counter = std::max(counter, line->roomNumber);
  gMapExtent.right = bottomRight.x;
  gMapExtent.bottom = bottomRight.y;
  const int step = std::max(gridStep, kUnit);
  // Adds the piece's share in percent: a 144-unit room in a 1200 by 1200 area adds 100 / (1440000
  // / 144) = 0.01.
  auto addCoverage = [&](long long area) {
    if (area > 0 && total / static_cast<double>(area) > 0) coverage += 100 / (total / static_cast<double>(area));
  };

  // Example: target 50 and roomShare 60 give a room goal of 30 percent.
  const int roomGoal = target * roomShare / 100;
  while (attempts < 1000 && coverage < roomGoal) {
    ++attempts;
    const RoomSize size = RandomRoomSize();
    const int w = size.width * kUnit, h = size.height * kUnit;
    // Positions are rolled so that the unsnapped room fits inside the area.
    const int y = area.top + RollDice(1, area.bottom - h - area.top);
    const int x = area.left + RollDice(1, area.right - w - area.left);
    TPoint a{x, y}, b{x + w, y + h};
    SnapPoint(step, a);
    SnapPoint(step, b);
    const std::array<TLine*, 4> found{doc.FirstLineContaining(a), doc.FirstLineContaining(b),
                                      doc.FirstLineContaining({a.x, b.y}), doc.FirstLineContaining({b.x, a.y})};
    // A room whose opposite corners both lie in existing lines is skipped; a single touching
    // corner is allowed and may join that room.
    if ((found[0] && found[1]) || (found[2] && found[3])) continue;
    // Snapping can move corners out of range, so they are checked again.
    if (a.x < 1 || b.x < 1 || a.y < 1 || b.y < 1) continue;
    if (bottomRight.x < a.x || bottomRight.x < b.x || bottomRight.y < a.y || bottomRight.y < b.y) continue;
    auto room = std::make_unique<TLine>();
    MakeBox(doc, *room, a, b);
    room->UpdateRegion();
    const long long roomArea = static_cast<long long>(b.x - a.x) * (b.y - a.y);
    // A lone 12 by 12 box is marked Generated, so it is never picked as a room to join.
    if (roomArea == 144) room->kind = TLine::Generated;
    // A room that overlaps a numbered room joins it under that room's number.
    auto joined = std::find_if(found.begin(), found.end(), [](TLine* l) { return l && l->kind == TLine::Ordinary; });
    if (joined != found.end()) {
      // The old room gives up its number, so each number stays on one line.
      room->roomNumber = (*joined)->roomNumber;
      (*joined)->roomNumber = 0;
    } else {
      room->roomNumber = ++counter;
    }
    doc.lines.push_back(std::move(room));
    addCoverage(roomArea);
  }
  doc.roomCounter = counter;

  const int corridorGoal = target * (roomShare + corridorShare) / 100;
  // Corridors use the attempts left over from the room phase, up to 2000 in all, until coverage
  // reaches the target or the corridor goal.
  while (attempts < 2000 && coverage < target && coverage < corridorGoal) {
    bool noRoom = false;
    TLine corridor = MakeCorridor(doc, area, gridStep, &noRoom);
    // No line to start from: no corridor can ever be built here.
    if (noRoom) break;
    if (corridor.points.size() < 2) {
      ++attempts;
      continue;
    }
    corridor.UpdateRegion();
    // Extra coverage once the map holds 200 lines, and after 800 attempts, makes the loop end
    // sooner on crowded or unlucky maps.
    if (doc.LineCount() >= 200) coverage += 1;
    const long long corridorArea = static_cast<long long>(corridor.bounds.Width()) * corridor.bounds.Height();
    doc.lines.push_back(std::make_unique<TLine>(std::move(corridor)));
    if (attempts > 800) coverage += 1;
    addCoverage(corridorArea);
    ++attempts;
  }
  // The map changed as a whole: it must be saved, and its views repaint it.
  doc.SetDirty(true);
  doc.NotifyViews(vnMapRevert, 1);
}

// Codes run clockwise from smaller y: 0 smaller y, 2 larger x, 4 larger y, 6 smaller x, with odd
// codes for the diagonals; equal points give 6.
int Direction(const TPoint& a, const TPoint& b) {
  if (b.x > a.x) return b.y < a.y ? 1 : b.y == a.y ? 2 : 3;
  if (b.x == a.x) {
    if (b.y < a.y) return 0;
    if (b.y > a.y) return 4;
    return 6;
  }
  if (b.y < a.y) return 7;
  if (b.y > a.y) return 5;
  return 6;
}

TPoint RandomStep(int direction, const TPoint& p) {
  // Every factor pair is diagonal, so each step moves both coordinates by a roll; straight
  // directions borrow a neighbouring diagonal.
  static constexpr std::array<TPoint, 8> factors{{{1, -1}, {1, -1}, {1, 1}, {1, 1}, {1, 1}, {-1, 1}, {-1, 1}, {-1, -1}}};
  // Masking keeps any int inside the table.
  const TPoint f = factors[static_cast<std::size_t>(direction & 7)];
  const int dx = RollDice(1, 6);
  const int dy = RollDice(1, 6);
  return {ClampMapCoordinate(static_cast<long long>(p.x) + f.x * dx),
          ClampMapCoordinate(static_cast<long long>(p.y) + f.y * dy)};
}

void RoughenLine(TDrawDocument&, TLine& line, int wobble) {
  if (line.points.empty()) return;
  TLine rough;
  rough.points.push_back(line.points.front());
  const std::size_t n = line.points.size();
  bool gaveUp = false;
  for (std::size_t i = 1; i < n; ++i) {
    const TPoint goal = line.points[i];
    // Each segment restarts from the original previous point, not from where the rough path
    // stopped.
    TPoint c = line.points[i - 1];
    const long long extent =
        std::llabs(static_cast<long long>(goal.x) - c.x) + std::llabs(static_cast<long long>(goal.y) - c.y);
    int dir = Direction(c, goal);
    for (long long steps = 0;; ++steps) {
      c = RandomStep(dir, c);
      rough.points.push_back(c);
      // A roll under wobble re-aims at the goal; otherwise the old heading is kept.
      if (RollDice(1, 100) < wobble) dir = Direction(c, goal);
      // Example: wobble 30 on a segment with extent 100 gives up after more than 3030 steps and
      // moves on to the next segment.
      if (wobble + wobble * extent < steps) {
        gaveUp = true;
        break;
      }
      // Arrival needs both coordinates within 25 of the goal and more than five steps.
      if (std::abs(c.x - goal.x) < 25 && std::abs(c.y - goal.y) < 25 && steps > 5) break;
    }
  }
  // The path is closed when it had more than two source points or any segment gave up.
  if (n > 2 || gaveUp) rough.points.push_back(rough.points.front());
  line = std::move(rough);
}
