// What the drawing view does with the mouse: hit tests and the selection,
// moving and dragging the selection, and the pen, line, box and polygon tools
// with grid snapping, fractal edges and drawing into the background.
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "dungeons/random_map.h"
#include "dungeons/ui/map_host.h"
#include "dungeons/ui/map_view.h"

namespace dungeons {

namespace {

// Width of the frame of handles around a selected object's box.
constexpr int kHandleThickness = 5;
constexpr int kNearAnchor = 5;  // a release this close to the first vertex closes a polygon
// The roughness passed to RoughenLine for every roughened box, line and polygon.
constexpr int kWobble = 25;

// Inside the box is a move (4); on the frame of handles around it, the number
// of the handle's place (0 to 8, row by row); elsewhere -1.
int HandleHit(const TRect& box, const TPoint& p) {
  // For example, with box left 10, top 10, right 50, bottom 30: (7, 32) lies left of and below the
  // box, so column 0, row 2 gives handle 6; (60, 20) is outside even the frame and gives -1.
  if (box.Contains(p)) return 4;
  TRect outer = box;
  outer.Inflate(kHandleThickness);
  if (!outer.Contains(p)) return -1;
  const int column = p.x < box.left ? 0 : (p.x >= box.right ? 2 : 1);
  const int row = p.y < box.top ? 0 : (p.y >= box.bottom ? 2 : 1);
  return row * 3 + column;
}

}  // namespace

// Every thing is tested and a later hit replaces an earlier one, so the last hit in the list wins;
// lines are tested only when no thing was hit. Only a selected object answers with handle codes,
// and a filled line is tested against its fill region.
RGMapObject* TDrawView::HitTest(const TPoint& p, int* code) {
  RGMapObject* result = nullptr;
  int resultCode = -1;
  for (auto& thing : doc_.things) {
    const TRect box = ThingBox(*thing);
    const int hit = thing->selected ? HandleHit(box, p) : (box.Contains(p) ? 4 : -1);
    if (hit != -1) result = thing.get(), resultCode = hit;
  }
  if (!result) {
    for (auto& line : doc_.lines) {
      int hit;
      if (line->filled)
        hit = line->fillRegion.Contains(p) ? 4 : -1;
      else
        hit = line->selected ? HandleHit(line->bounds, p) : (line->bounds.Contains(p) ? 4 : -1);
      // Each line's hitCode is rewritten on every test, -1 for the lines missed.
      line->hitCode = hit;
      if (hit != -1) result = line.get(), resultCode = hit;
    }
  }
  if (code) *code = resultCode;
  return result;
}

void TDrawView::SelectLine(TLine* line) {
  if (!line) return;
  // The previous line's bounds are recomputed and repainted grown by 5 so its handles go; a
  // previous thing is only redrawn. A null line leaves the selection as it was.
  if (selected_ && !selected_->isThing) {
    auto* previous = static_cast<TLine*>(selected_);
    previous->UpdateBounds();
    previous->selected = false;
    TRect box = previous->bounds;
    box.Inflate(5);
    RepaintRect(box);
  } else if (selected_) {
    selected_->selected = false;
    InvalidateObject(*selected_);
  }
  line->selected = true;
  line->UpdateBounds();
  selected_ = line;
  selectionIsThing_ = false;
  selectionIsLine_ = true;
  viewport()->update();
  // Lets the host show the campaign object the newly selected line refers to.
  NotifyReference();
  emit stateChanged();
}

void TDrawView::DropSelection() {
  if (!selected_) return;
  selected_->selected = false;
  // A line marks the whole picture stale, while a thing redraws only its box; selected_ itself
  // stays set for the caller to reset.
  if (!selected_->isThing) {
    bufferValid_ = false;
    static_cast<TLine*>(selected_)->UpdateBounds();
    viewport()->update();
  } else {
    InvalidateObject(*selected_);
  }
}

void TDrawView::SelectThing(TThing* thing) {
  DropSelection();
  selected_ = thing;
  selectionIsThing_ = true;
  selectionIsLine_ = false;
  if (thing) {
    thing->selected = true;
    InvalidateObject(*thing);
  }
  viewport()->update();
  emit stateChanged();
}

void TDrawView::ClearSelection() {
  DropSelection();
  selected_ = nullptr;
  selectionIsLine_ = selectionIsThing_ = false;
  viewport()->update();
  emit stateChanged();
}

// Acts only with the select tool. A hit selects the object and arms a drag: dragHit_ keeps the hit
// code, dragStart_ the press point, rubberRect_ the object's box grown by 1; a miss clears the
// selection.
bool TDrawView::Select(const TPoint& point) {
  if (tool_ != ToolSelect) return false;
  int code = -1;
  RGMapObject* hit = HitTest(point, &code);
  if (!hit) {
    ClearSelection();
    return false;
  }
  if (hit->isThing)
    SelectThing(static_cast<TThing*>(hit));
  else
    SelectLine(static_cast<TLine*>(hit));
  rubberRect_ = hit->isThing ? ThingBox(static_cast<TThing&>(*hit)) : hit->bounds;
  rubberRect_.Inflate(1);
  dragHit_ = code;
  dragStart_ = point;
  dragging_ = true;
  return true;
}

void TDrawView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    EvLButtonDown(event->position().toPoint());
  else if (event->button() == Qt::RightButton)
    EvRButtonDown(event->globalPosition().toPoint());
}

void TDrawView::mouseMoveEvent(QMouseEvent* event) {
  // Moves without the left button are ignored, so tools see only drags.
  if (event->buttons() & Qt::LeftButton) EvMouseMove(event->position().toPoint());
}

void TDrawView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) EvLButtonUp(event->position().toPoint());
}

void TDrawView::EvLButtonDown(const QPoint& device) {
  dragging_ = false;
  TPoint point = ToMap(device);
  cursorPoint_ = point;
  // Select runs first and acts only with the select tool; a press outside the map then starts no
  // tool.
  Select(point);
  moved_ = false;
  if (!InMap(device)) return;
  switch (tool_) {
    case ToolPen:
      buttonDown_ = true;
      workingLine_.points.push_back(point);
      break;
    case ToolLine:
    case ToolBox:
    case ToolPolygon:
      // Line, box and polygon snap the press to the grid when one is set; the pen keeps raw
      // points.
      if (gridStep_ > 0) SnapPoint(gridStep_, point);
      if (tool_ == ToolPolygon) {
        // The first press of a polygon sets its anchor; later presses only move the last vertex,
        // and the working line collects every press.
        if (!polygonOpen_) {
          anchorPoint_ = std::make_unique<TPoint>(point);
          polygonOpen_ = true;
        }
        lastVertex_ = std::make_unique<TPoint>(point);
      } else {
        anchorPoint_ = std::make_unique<TPoint>(point);
        rubberRect_ = {point.x, point.y, point.x, point.y};
      }
      buttonDown_ = true;
      workingLine_.points.push_back(point);
      break;
    default:
      break;
  }
}

void TDrawView::EvMouseMove(const QPoint& device) {
  moved_ = true;
  const TPoint point = ToMap(device);
  cursorPoint_ = point;
  switch (tool_) {
    case ToolPen:
      if (buttonDown_ && InMap(device)) {
        workingLine_.points.push_back(point);
        viewport()->update();
      }
      break;
    case ToolLine:
      // Without an anchor from a press, the held button is dropped and nothing is previewed;
      // otherwise the preview follows the cursor while it stays inside the map.
      if (!anchorPoint_) {
        buttonDown_ = false;
      } else if (InMap(device)) {
        workingLine_.points = {*anchorPoint_, point};
        workingLine_.UpdateBounds();
        rubberRect_ = SegmentBounds(*anchorPoint_, point);
        viewport()->update();
      }
      break;
    case ToolBox:
      if (!anchorPoint_) {
        buttonDown_ = false;
      } else if (InMap(device)) {
        workingLine_.filled = false;
        workingLine_.points.clear();
        TPoint a = *anchorPoint_, b = point;
        if (gridStep_ > 0) SnapPoint(gridStep_, a), SnapPoint(gridStep_, b);
        rubberRect_ = SegmentBounds(a, b);
        if (a.x != b.x || a.y != b.y) {
          // MakeBox rebuilds the working line, so its pen colour and size are saved first and put
          // back afterwards.
          const TColor colour = workingLine_.penColor;
          const int size = workingLine_.penSize;
          MakeBox(doc_, workingLine_, a, b);
          workingLine_.SetPen(colour, size);
          workingLine_.UpdateBounds();
        }
        viewport()->update();
      }
      break;
    case ToolPolygon:
      if (lastVertex_) viewport()->update();
      else buttonDown_ = false;
      break;
    default:
      // A selection moved out of the window is dragged to wherever it is dropped.
      if (selected_ && dragging_ && dragHit_ == 4 && !InMap(device)) DragSelectionOut();
      break;
  }
}

void TDrawView::EvLButtonUp(const QPoint& device) {
  // The host's floor choice, or -1 without a host, is used only for rooms painted in
  // background-draw mode.
  const int chosenFloor = host_ ? host_->ChosenFloor() : -1;
  const TPoint point = ToMap(device);
  cursorPoint_ = point;
  switch (tool_) {
    case ToolPen:
      bufferValid_ = false;
      buttonDown_ = false;
      // A stroke becomes a line only with at least two points; in background-draw mode it is
      // discarded.
      if (workingLine_.points.size() > 1 && !backgroundDraw_) {
        workingLine_.floor = -1;
        workingLine_.UpdateBounds();
        workingLine_.UpdateRegion();
        doc_.AddLine(workingLine_);
      }
      workingLine_.filled = false;
      workingLine_.points.clear();
      break;
    case ToolBox:
      FinishBox(point, chosenFloor, device);
      break;
    case ToolLine:
    case ToolPolygon:
      FinishPolygonOrLine(point, chosenFloor);
      break;
    case ToolSelect:
      FinishMove(point, device);
      break;
    default:
      break;
  }
  viewport()->update();
  emit stateChanged();
}

void TDrawView::FinishBox(const TPoint& pointIn, int chosenFloor, const QPoint& device) {
  // In background-draw mode the picture is not marked stale, so what PaintIntoBackground paints
  // survives.
  if (!backgroundDraw_) bufferValid_ = false;
  buttonDown_ = false;
  const bool inMap = InMap(device);
  workingLine_.filled = false;
  workingLine_.points.clear();
  if (inMap && anchorPoint_) {
    TPoint a = *anchorPoint_, point = pointIn;
    if (gridStep_ > 0) SnapPoint(gridStep_, a), SnapPoint(gridStep_, point);
    // After snapping, the corners must differ in both x and y, so a box with zero width or height
    // is dropped.
    if (a.x != point.x && a.y != point.y) {
      TLine box;
      MakeBox(doc_, box, a, point);
      box.UpdateBounds();
      box.UpdateRegion();
      if (fractalize_) {
        RoughenLine(doc_, box, kWobble);
        box.UpdateBounds();
        box.UpdateRegion();
      }
      if (!backgroundDraw_) {
        box.floor = -1;
        // A box added to the map gets reference kind 2 with the texts "Room 1" and "Dungeon 1".
        box.SetReference(2, std::string("Room 1"), std::string("Dungeon 1"));
        doc_.AddLine(box);
      } else {
        // Painted into the picture only; the map does not keep it.
        box.floor = chosenFloor;
        PaintIntoBackground(box);
      }
    }
  }
  anchorPoint_.reset();
}

void TDrawView::FinishPolygonOrLine(const TPoint& pointIn, int chosenFloor) {
  if (!backgroundDraw_) bufferValid_ = false;
  buttonDown_ = false;
  if (!anchorPoint_) return;
  TPoint point = pointIn;
  // Snapping writes into the stored anchor itself, so closing is judged against the snapped
  // anchor.
  if (gridStep_ > 0) SnapPoint(gridStep_, *anchorPoint_), SnapPoint(gridStep_, point);
  const TPoint anchor = *anchorPoint_;
  // Anchor (100, 100) and release (104, 97) are within 5 on both axes, so the polygon closes;
  // (106, 100) adds a vertex instead.
  const bool nearAnchor = std::abs(point.x - anchor.x) <= kNearAnchor && std::abs(point.y - anchor.y) <= kNearAnchor;
  auto finish = [this] {
    workingLine_.filled = false;
    workingLine_.points.clear();
    anchorPoint_.reset();
    lastVertex_.reset();
    polygonOpen_ = false;
  };
  if (tool_ == ToolLine || !nearAnchor) {
    workingLine_.points.push_back(point);
    if (tool_ == ToolLine && workingLine_.points.size() >= 2) {
      TLine line(workingLine_.penColor, workingLine_.penSize);
      line.points = {anchor, point};
      if (fractalize_) RoughenLine(doc_, line, kWobble);
      // An unroughened line {a, p} becomes {a, p, a}, so every stored line has at least three
      // points.
      if (line.points.size() < 3) line.points.push_back(anchor);
      line.UpdateBounds();
      line.floor = -1;
      line.filled = false;
      // Straight lines take the pen of the map's automation.
      line.SetPen(doc_.penColor, 0);
      line.SetPenSize(doc_.penSize);
      line.UpdateBounds();
      // In background-draw mode a straight line is neither stored nor painted.
      if (!backgroundDraw_) doc_.AddLine(line);
      finish();
    }
    return;
  }
  // A release near the anchor with fewer than two vertices keeps the polygon open.
  if (workingLine_.points.size() < 2) {
    workingLine_.UpdateBounds();
    return;
  }
  // The anchor is appended to close the ring before the copy is roughened, then stored or painted.
  workingLine_.points.push_back(anchor);
  TLine polygon = workingLine_;
  if (fractalize_) RoughenLine(doc_, polygon, kWobble);
  polygon.UpdateBounds();
  polygon.UpdateRegion();
  if (!backgroundDraw_) {
    polygon.floor = -1;
    doc_.AddLine(polygon);
  } else {
    polygon.floor = chosenFloor;
    PaintIntoBackground(polygon);
  }
  finish();
}

void TDrawView::FinishMove(const TPoint& pointIn, const QPoint& device) {
  // Without a drag armed by Select, the release only resets the drag state.
  if (!dragging_) {
    dragHit_ = -1;
    moved_ = false;
    return;
  }
  TPoint point = pointIn, start = dragStart_;
  // Both ends are snapped, so the move is measured between grid points.
  if (gridStep_ > 0) SnapPoint(gridStep_, point), SnapPoint(gridStep_, start);
  const int hit = dragHit_;
  dragHit_ = -1;
  dragging_ = false;
  // A press on a handle only selects: objects are not resized.
  if (!selected_ || hit != 4 || !InMap(device)) return;
  const TPoint delta{point.x - start.x, point.y - start.y};
  if (delta.x == 0 && delta.y == 0) return;
  MoveSelectionBy(delta);
}

void TDrawView::MoveSelectionBy(TPoint delta) {
  if (!selected_) return;
  // A thing is moved in place and only marks the map changed, repainting its old box grown by 10
  // and then its new one; a line is moved as a copy.
  if (selected_->isThing) {
    auto* thing = static_cast<TThing*>(selected_);
    const TRect before = ThingBox(*thing);
    thing->MoveBy(delta);
    // The map is changed: it asks to be saved before it closes.
    doc_.SetDirty(true);
    TRect old = before;
    old.Inflate(10);
    RepaintRect(old);
    InvalidateObject(*thing);
    return;
  }
  const int index = LineIndexOfSelected();
  TLine* line = doc_.GetLine(index);
  if (!line) return;
  TLine moved = *line;
  moved.MoveBy(delta);
  // Recorded like any other change of a line: the map is changed and can be undone.
  doc_.ModifyLine(moved, index);
}

void TDrawView::PaintIntoBackground(TLine& room) {
  // Builds the picture first if it is stale, so the room is painted onto a current picture; only
  // its bounds grown by 2 are then shown.
  Picture();
  {
    QPainter p(&picture_);
    FillRoom(p, room, -1, false, DrawState());
  }
  // What is painted stays in the picture until the picture is drawn again.
  TRect box = room.bounds;
  box.Inflate(2);
  ShowPictureRect(box);
}

int TDrawView::LineIndexOfSelected() const {
  // Linear search by pointer; 0x7FFFFFFF for no selection, a thing, or a line not in the list.
  if (!selected_ || selected_->isThing) return 0x7FFFFFFF;
  for (int i = 0; i < doc_.LineCount(); ++i)
    if (doc_.lines[static_cast<std::size_t>(i)].get() == selected_) return i;
  return 0x7FFFFFFF;
}

}  // namespace dungeons
