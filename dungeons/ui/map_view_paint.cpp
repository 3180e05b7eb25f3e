// The drawing view's picture: built whole when it is out of date, redrawn in
// part after an edit, shown zoomed and scrolled with what the mouse is drawing
// laid over it.
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "dungeons/ui/map_view.h"
#include "platform/qt/colors.h"

namespace dungeons {

namespace {

// Selection handles lie this far outside an object's box.
constexpr int kHandleRoom = 5;

QPolygon Polyline(const std::vector<TPoint>& points) {
  QPolygon polygon;
  for (const auto& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

QRect PictureRect(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

MapDrawState TDrawView::DrawState() const {
  MapDrawState state;
  state.pictures = &pictures_;
  state.workingLine = workingLine_.points.empty() ? nullptr : &workingLine_;
  state.showGrid = showGrid_;
  state.gridStep = gridStep_;
  state.monochrome = monochrome_;
  state.zoom = zoom_;
  state.extent = {0, 0, doc_.pageWidth, doc_.pageHeight};
  return state;
}

// Builds the picture at full scale, one pixel per map unit. Each side is at least 1, so a page of
// 0×300 still gives a 1×300 image. The image is only reallocated when the page size has changed.
// DrawMap is then run over the whole rect, with its whole-map flag set.
void TDrawView::BuildPicture() {
  const QSize size(std::max(doc_.pageWidth, 1), std::max(doc_.pageHeight, 1));
  if (picture_.size() != size) picture_ = QImage(size, QImage::Format_RGB32);
  DrawMap(picture_, doc_, DrawState(), true, picture_.rect());
  bufferValid_ = true;
}

// Rebuilds the picture only when it is out of date, so paintEvent and PaintLink always get a
// current image.
const QImage& TDrawView::Picture() {
  if (!bufferValid_) BuildPicture();
  return picture_;
}

// Clamps a map rect into the picture, redraws that part of the buffer and asks the viewport to
// repaint it. For example, on an 800×600 picture, left −10 and right 900 become 0 and 799.
void TDrawView::RepaintRect(TRect rect) {
  // Before the first paint there is no picture to draw into.
  if (picture_.isNull()) return;
  const int right = picture_.width(), bottom = picture_.height();
  rect.left = std::clamp(rect.left, 0, right - 1);
  rect.right = std::clamp(rect.right, 0, right - 1);
  rect.top = std::clamp(rect.top, 0, bottom - 1);
  rect.bottom = std::clamp(rect.bottom, 1, bottom - 1);
  // Nothing is drawn or shown when clamping leaves no area.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  // An out-of-date picture is drawn whole at the next paint anyway.
  if (bufferValid_) DrawMap(picture_, doc_, DrawState(), false, PictureRect(rect));
  // This runs even when the buffer is stale, so the repaint it asks for is what triggers the full
  // rebuild through Picture().
  ShowPictureRect(rect);
}

// The rebuild waits for the next paintEvent, so several calls before one paint cost only one
// rebuild.
void TDrawView::RepaintAll() {
  bufferValid_ = false;
  viewport()->update();
}

// ToDevice moves the rect into viewport coordinates. It is grown by one pixel on each side so the
// pixels on its edges are repainted too.
void TDrawView::ShowPictureRect(const TRect& rect) {
  const TRect device = ToDevice(rect);
  viewport()->update(QRect(device.left, device.top, device.Width(), device.Height()).adjusted(-1, -1, 1, 1));
}

// The area covers a thing's drawn box, or a line's bounds joined with its fill region. It is then
// grown by 5 + kHandleRoom = 10, so the selection's dotted frame and handles are repainted along
// with the object.
void TDrawView::InvalidateObject(RGMapObject& object) {
  TRect box = object.bounds;
  if (object.isThing) {
    box = ThingBox(static_cast<TThing&>(object));
  } else {
    auto& line = static_cast<TLine&>(object);
    // A fill can reach past the line's own bounds, so the two boxes are joined.
    if (line.filled && !line.fillRegion.IsEmpty()) {
      const TRect area = line.fillRegion.Box();
      box = {std::min(box.left, area.left), std::min(box.top, area.top), std::max(box.right, area.right),
             std::max(box.bottom, area.bottom)};
    }
  }
  box.Inflate(5 + kHandleRoom);
  RepaintRect(box);
}

// Grey shows wherever the page does not cover the viewport. The scaled size is worked out in long
// long so large pages at high zoom cannot overflow int, e.g. 4000 px at zoom 800 gives 32000.
void TDrawView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  p.setClipRegion(event->region());
  const QImage& picture = Picture();
  const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
  const QRect shown(-h, -v, static_cast<int>(static_cast<long long>(picture.width()) * zoom_ / 100),
                    static_cast<int>(static_cast<long long>(picture.height()) * zoom_ / 100));
  p.fillRect(viewport()->rect(), QColor(128, 128, 128));
  if (zoom_ == 100)
    p.drawImage(QPoint(-h, -v), picture);
  else
    p.drawImage(shown, picture);
  // Translating before scaling maps a map point (x, y) to (x·zoom/100 − h, y·zoom/100 − v), which
  // is where the image put it, so the feedback lines up with the picture.
  p.translate(-h, -v);
  p.scale(zoom_ / 100.0, zoom_ / 100.0);
  PaintFeedback(p);
}

// Draws what is not part of the picture, the selection frame and the line being drawn, fresh on
// each paint, so it goes away without touching the buffer.
void TDrawView::PaintFeedback(QPainter& p) {
  if (selected_) {
    // The dotted rectangle of the selection.
    TRect box = selected_->isThing ? ThingBox(static_cast<TThing&>(*selected_)) : selected_->bounds;
    box.Inflate(1);
    p.setPen(QPen(Qt::black, 0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // Qt strokes a QRect one pen width larger than its size, so taking 1 off makes the frame cover
    // the box exactly.
    p.drawRect(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1));
  }
  if (workingLine_.points.empty()) return;
  // A working line is shown only in three cases: while the pen is held down, once a line or box
  // has its anchor, or while a polygon is open.
  const bool stroke = tool_ == ToolPen && buttonDown_;
  const bool shape = (tool_ == ToolLine || tool_ == ToolBox) && anchorPoint_;
  if (!stroke && !shape && !polygonOpen_) return;
  // A pen size of 0 is drawn 1 wide, so the line stays visible.
  p.setPen(QPen(platform::qt::ColorFromColorRef(DrawnColor(workingLine_.penColor)), std::max(workingLine_.penSize, 1),
               Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  if (workingLine_.points.size() > 1) p.drawPolyline(Polyline(workingLine_.points));
  // The rubber band from the last vertex follows the cursor while the button is held during a
  // polygon.
  if (polygonOpen_ && lastVertex_ && buttonDown_)
    p.drawLine(QPoint(lastVertex_->x, lastVertex_->y), QPoint(cursorPoint_.x, cursorPoint_.y));
}

}  // namespace dungeons
