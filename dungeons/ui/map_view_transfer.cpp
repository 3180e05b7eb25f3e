// The drawing view's transfer of objects: cut, copy and paste through the
// clipboard, dragging the selection out of the window and dropping data in, and
// its answers to programs that show or link to a part of the map.
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "dungeons/ui/map_clipboard.h"
#include "dungeons/ui/map_link_view.h"
#include "dungeons/ui/map_view.h"

namespace dungeons {

namespace {

// Copied objects are shown with their top-left corner here.
constexpr int kCopyOrigin = 15;

}  // namespace

// Returns null when nothing is selected. Otherwise the document writes the selected object into
// the stream, and a picture of it is made. The picture adds kCopyOrigin on every side, so a 40×20
// box gives a 70×50 image with the object at (15, 15). Both are packed together by
// MakeMapMimeData.
std::unique_ptr<QMimeData> TDrawView::SelectionData() {
  if (!selected_) return nullptr;
  std::string stream;
  TRect box;
  if (selected_->isThing) {
    auto* thing = static_cast<TThing*>(selected_);
    doc_.CommitThingSelection(stream, *thing);
    box = ThingBox(*thing);
  } else {
    auto* line = static_cast<TLine*>(selected_);
    doc_.CommitSelection(stream, line);
    box = line->bounds;
  }
  QImage picture(std::max(box.Width(), 1) + 2 * kCopyOrigin, std::max(box.Height(), 1) + 2 * kCopyOrigin,
                 QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    // The painter is scoped so it has finished with the image before the image is packed.
    QPainter p(&picture);
    PaintSelection(p, selected_);
  }
  return MakeMapMimeData(stream, picture);
}

void TDrawView::CmCopy() {
  // release hands ownership of the data to the clipboard.
  if (auto data = SelectionData()) QGuiApplication::clipboard()->setMimeData(data.release());
}

// The data is taken first; selected_ is still set when the kind and index are read for the delete.
void TDrawView::CmCut() {
  auto data = SelectionData();
  if (!data) return;
  QGuiApplication::clipboard()->setMimeData(data.release());
  DeleteSelected(selected_->isThing, IndexOfSelected());
}

void TDrawView::CmDelete() {
  if (selected_) DeleteSelected(selected_->isThing, IndexOfSelected());
}

// Works from a kind and index captured by the caller rather than reading selected_, so it can be
// called after a drag.
void TDrawView::DeleteSelected(bool wasThing, int index) {
  // The object is let go without being touched once it is deleted. Nothing else
  // is selected: a second Delete must not take what the user did not choose.
  selected_ = nullptr;
  selectionIsLine_ = selectionIsThing_ = false;
  if (wasThing) doc_.DeleteThing(index);
  else doc_.DeleteLine(index);
  viewport()->update();
  emit stateChanged();
}

// The paste position is the window's scroll origin in map coordinates.
void TDrawView::CmPaste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return;
  // Pasted objects appear at the top-left corner of the window.
  const TPoint origin = ScrollOrigin();
  ReadTransferData(*data, &origin);
}

// Returns false, changing nothing, when the data holds no map stream. Otherwise drag state is
// reset and the whole picture redrawn even when the read fails; the result tells whether the read
// worked.
bool TDrawView::ReadTransferData(const QMimeData& data, const TPoint* dropPoint) {
  const std::optional<std::string> stream = MapStreamOf(data);
  if (!stream) return false;
  const bool read = doc_.ReadSelection(*stream, dropPoint);
  dragHit_ = -1;
  dragging_ = false;
  moved_ = false;
  RepaintAll();
  return read;
}

// Needs a selection, since selected_ is dereferenced. The kind and index are taken before the
// drag. runDrag performs the drag and reports the action; without it the data is simply dropped.
// Only a move deletes the object here.
void TDrawView::DragSelectionOut() {
  const bool wasThing = selected_->isThing;
  const int index = IndexOfSelected();
  auto data = SelectionData();
  dragging_ = false;
  dragHit_ = -1;
  moved_ = true;
  if (!data || !runDrag) return;
  const Qt::DropAction action = runDrag(data.release());
  if (action != Qt::MoveAction) return;
  // Moved elsewhere: the object leaves this map.
  DeleteSelected(wasThing, index);
  ClearSelection();
}

// Only the map format is accepted, so other drags show as refused.
void TDrawView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData() && event->mimeData()->hasFormat(kMapMimeType)) event->acceptProposedAction();
}

void TDrawView::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData() && event->mimeData()->hasFormat(kMapMimeType)) event->acceptProposedAction();
}

// The drop position is turned into map coordinates, and the drop is accepted only if the read
// succeeded.
void TDrawView::dropEvent(QDropEvent* event) {
  if (!event->mimeData()) return;
  const TPoint drop = ToMap(event->position().toPoint());
  if (ReadTransferData(*event->mimeData(), &drop)) event->acceptProposedAction();
}

// Gives "content" for the whole map. For the selection it gives the selected index as a decimal
// string, or an empty string when nothing is selected.
std::string TDrawView::ItemName(bool aboutSelection) const {
  if (!aboutSelection) return "content";
  if (!selected_) return {};
  return std::to_string(IndexOfSelected());
}

// The line comes from the moniker ("All" means none) or from a non-thing object. A line gives its
// bounds extended 30 to the right and bottom. Anything else gives two logical inches square, e.g.
// 192×192 at 96 dpi.
TRect TDrawView::PartSize(bool aboutSelection, const std::string* moniker, RGMapObject* object) {
  TLine* line = nullptr;
  if (aboutSelection) {
    if (moniker)
      line = *moniker == "All" ? nullptr : doc_.GetLine(moniker->c_str());
    else if (object && !object->isThing)
      line = static_cast<TLine*>(object);
  }
  if (line) return {line->bounds.left, line->bounds.top, line->bounds.right + 30, line->bounds.bottom + 30};
  return {0, 0, 2 * logicalDpiX(), 2 * logicalDpiY()};
}

// The view owns each link view. The returned reference stays valid as links_ grows, because each
// one sits behind its own unique_ptr.
TDrawLinkView& TDrawView::SetLink(const std::string& moniker) {
  links_.push_back(std::make_unique<TDrawLinkView>(doc_, moniker));
  return *links_.back();
}

// Draws a copy, so the map object is neither moved nor shown selected. The copy's top-left is
// moved to (kCopyOrigin, kCopyOrigin) to match the image SelectionData makes.
bool TDrawView::PaintSelection(QPainter& p, RGMapObject* object) {
  if (!object) return false;
  p.setRenderHint(QPainter::Antialiasing, false);
  if (object->isThing) {
    TThing copy = static_cast<TThing&>(*object);
    copy.selected = false;
    const TRect box = ThingBox(copy);
    copy.MoveBy(kCopyOrigin - box.left, kCopyOrigin - box.top);
    DrawMapThing(p, copy, pictures_.things, pictures_.thingsKeyed, 100);
    return true;
  }
  TLine copy = static_cast<TLine&>(*object);
  // Bounds are recomputed on the copy so the shift uses its current points.
  copy.UpdateBounds();
  TPoint delta{kCopyOrigin - copy.bounds.left, kCopyOrigin - copy.bounds.top};
  copy.MoveBy(delta);
  const QImage white;
  DrawMapLine(p, white, copy);
  return true;
}

// "All" draws the whole picture, rebuilt first if stale. Any other moniker names a line; an
// unknown one draws nothing and returns false.
bool TDrawView::PaintLink(QPainter& p, const std::string& moniker) {
  if (moniker == "All") {
    p.drawImage(QPoint(0, 0), Picture());
    return true;
  }
  return PaintSelection(p, doc_.GetLine(moniker.c_str()));
}

}  // namespace dungeons
