// The drawing view: its state, its command table and enablers, the context menu,
// cursors, extent and caption, and what it does with the document's notifications.
#include "dungeons/ui/map_view.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

#include "dungeons/ui/map_clipboard.h"
#include "dungeons/ui/map_command_pictures.h"
#include "dungeons/ui/map_commands.h"
#include "dungeons/ui/map_host.h"
#include "dungeons/ui/map_link_view.h"
#include "dungeons/ui/map_save.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "platform/ui_services.h"

namespace dungeons {

namespace {

using platform::qt::CommandEnabler;

// Caption of every message box this view shows.
constexpr const char* kBoxCaption = "Vellumar";
// Edit command ids. They go through the same response table as the CM_ ids, so shortcuts, menus
// and enablers treat them alike.
constexpr int kEditUndo = 24321, kEditCut = 24322, kEditCopy = 24323, kEditPaste = 24324;

// The keys of the map's accelerator table.
struct MapKey {
  QKeySequence keys;
  // The id handed to the command router when the keys are pressed.
  int command;
};

}  // namespace

// The listener is added before the commands and window are set up, so document events can reach
// the view while it is still being built. Pictures are loaded before SetupWindow, and SetupWindow
// calls UpdateExtent.
TDrawView::TDrawView(TDrawDocument& doc, MapViewHost* host, const std::filesystem::path& pictureFolder,
                     QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), host_(host), workingLine_(0, 1) {
  setObjectName(QString::fromLatin1(kViewName));
  // Room for eleven points in the working line, reserved up front.
  workingLine_.points.reserve(11);
  platform::SetCurrentFolder(platform::ProgramFolder());
  LoadPictures(pictureFolder);
  // The id is kept so the destructor can remove this listener. Without that, the document would
  // call into a destroyed view.
  listenerId_ = doc_.AddListener([this](int event, int arg) { OnDocumentEvent(event, arg); });
  runDrag = [this](QMimeData* data) { return RunMapDrag(this, data); };
  RegisterCommands();
  RegisterObjectCommands();
  SetupWindow();
}

// The listener goes first, so no notification reaches a view that is part way through being
// destroyed.
TDrawView::~TDrawView() {
  doc_.RemoveListener(listenerId_);
  links_.clear();
}

// A missing picture is reported in a box and the view goes on. The mono strip is checked before
// the colour one, so that is the order of the boxes.
void TDrawView::LoadPictures(const std::filesystem::path& folder) {
  pictures_ = MapPictures::Load(folder);
  // Reported in this order; the view is made all the same and draws what it has.
  if (pictures_.thingsMono.isNull())
    platform::Ui().MessageBox("Couldn't load BWThingsDib. (DungeonFeaturesBW.bmp)", kBoxCaption, platform::MB_OK);
  if (pictures_.things.isNull())
    platform::Ui().MessageBox("Couldn't load ThingsDib. (DungeonFeatures.bmp)", kBoxCaption, platform::MB_OK);
}

void TDrawView::SetupWindow() {
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  // In a scroll area, drops land on the viewport, so it must accept them as well as the frame.
  viewport()->setAcceptDrops(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // An arrow press on either scroll bar moves one device pixel.
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);
  UpdateExtent();
  BuildContextMenu();
  UpdateCursor();
  // Undo, cut, copy and paste each have two key sequences; delete and clear-all have one each.
  const MapKey keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Z), kEditUndo},
                         {QKeySequence(Qt::ALT | Qt::Key_Backspace), kEditUndo},
                         {QKeySequence(Qt::CTRL | Qt::Key_X), kEditCut},
                         {QKeySequence(Qt::SHIFT | Qt::Key_Delete), kEditCut},
                         {QKeySequence(Qt::CTRL | Qt::Key_C), kEditCopy},
                         {QKeySequence(Qt::CTRL | Qt::Key_Insert), kEditCopy},
                         {QKeySequence(Qt::CTRL | Qt::Key_V), kEditPaste},
                         {QKeySequence(Qt::SHIFT | Qt::Key_Insert), kEditPaste},
                         {QKeySequence(Qt::Key_Delete), CM_MAPDELETE},
                         {QKeySequence(Qt::CTRL | Qt::Key_Delete), CM_MAPCLEARALL}};
  for (const MapKey& key : keys) {
    // WidgetWithChildrenShortcut fires only while focus is inside this view. Two open maps
    // therefore never both take the same key.
    auto* shortcut = new QShortcut(key.keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    const int id = key.command;
    connect(shortcut, &QShortcut::activated, this, [this, id] {
      platform::qt::RouteCommand(this, id);
      // Emitted after each routed command so toolbars and menus read their enablers again.
      emit stateChanged();
    });
  }
}

void TDrawView::RegisterCommands() {
  auto& r = Responses();
  // Each tool command selects its tool; the enabler checks it while that tool is current.
  const std::pair<int, int> tools[] = {{CM_MAPPEN, ToolPen},     {CM_MAPSELECT, ToolSelect}, {CM_MAPLINE, ToolLine},
                                       {CM_MAPBOX, ToolBox},     {CM_MAPPOLYGON, ToolPolygon},
                                       {CM_MAPERASE, ToolErase}};
  for (const auto& [id, tool] : tools) {
    r.OnCommand(id, [this, tool] { SetTool(tool); });
    // The erase tool is left out here because it has its own enabler just below.
    if (id != CM_MAPERASE) r.OnEnable(id, [this, tool](CommandEnabler& ce) { ce.SetCheck(tool_ == tool); });
  }
  // Erase is enabled only in background-draw mode. Outside that mode its check follows the select
  // tool instead.
  r.OnEnable(CM_MAPERASE, [this](CommandEnabler& ce) {
    ce.Enable(backgroundDraw_);
    ce.SetCheck(backgroundDraw_ ? tool_ == ToolErase : tool_ == ToolSelect);
  });
  r.OnCommand(CM_MAPDRAWTOOL, [this] { backgroundDraw_ = !backgroundDraw_; });
  r.OnEnable(CM_MAPDRAWTOOL, [this](CommandEnabler& ce) { ce.SetCheck(backgroundDraw_); });
  r.OnCommand(CM_MAPFRACTALIZE, [this] { CmFractalize(); });
  r.OnEnable(CM_MAPFRACTALIZE, [this](CommandEnabler& ce) { ce.SetCheck(fractalize_); });
  // Toggling the grid repaints everything, since grid lines run under every object.
  r.OnCommand(CM_MAPSHOWGRID, [this] {
    showGrid_ = !showGrid_;
    RepaintAll();
  });
  r.OnEnable(CM_MAPSHOWGRID, [this](CommandEnabler& ce) { ce.SetCheck(showGrid_); });
  r.OnCommand(CM_MAPGRIDUP, [this] { CmGridUp(); });
  r.OnCommand(CM_MAPGRIDDOWN, [this] { CmGridDown(); });
  // The three fixed zooms; each is checked only when the zoom equals it exactly.
  const std::pair<int, int> zooms[] = {{CM_MAPZOOM100, 100}, {CM_MAPZOOM200, 200}, {CM_MAPZOOM50, 50}};
  for (const auto& [id, zoom] : zooms) {
    r.OnCommand(id, [this, zoom] { SetZoom(zoom); });
    r.OnEnable(id, [this, zoom](CommandEnabler& ce) { ce.SetCheck(zoom_ == zoom); });
  }
  r.OnCommand(CM_MAPZOOMIN, [this] { CmZoomIn(); });
  r.OnCommand(CM_MAPZOOMOUT, [this] { CmZoomOut(); });
  r.OnCommand(kEditUndo, [this] { doc_.Undo(); });
  r.OnEnable(kEditUndo, [this](CommandEnabler& ce) { ce.Enable(doc_.CanUndo()); });
  r.OnCommand(CM_MAPCLEARALL, [this] { doc_.ClearLines(); });
  r.OnCommand(kEditCut, [this] { CmCut(); });
  r.OnCommand(kEditCopy, [this] { CmCopy(); });
  r.OnCommand(kEditPaste, [this] { CmPaste(); });
  r.OnCommand(CM_MAPDELETE, [this] { CmDelete(); });
  // One enabler is shared by cut, delete and copy: each needs a selection.
  auto selection = [this](CommandEnabler& ce) { ce.Enable(selected_ != nullptr); };
  r.OnEnable(kEditCut, selection);
  r.OnEnable(CM_MAPDELETE, selection);
  r.OnEnable(kEditCopy, selection);
  // Paste is enabled only when the clipboard holds data in the map's own format.
  r.OnEnable(kEditPaste, [](CommandEnabler& ce) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ce.Enable(data && data->hasFormat(kMapMimeType));
  });
  // The line list can only be opened through a host; without one it stays disabled.
  r.OnCommand(CM_MAPLINELIST, [this] {
    if (host_) host_->OpenLineList(doc_);
  });
  r.OnEnable(CM_MAPLINELIST, [this](CommandEnabler& ce) { ce.Enable(host_ != nullptr); });
}

// Items with null text become separators. Each action's data holds its command id so EvRButtonDown
// can find the items that need a selection.
void TDrawView::BuildContextMenu() {
  contextMenu_ = new QMenu(this);
  struct Item {
    int id;
    const char* text;
  };
  const Item items[] = {{CM_MAPMOVETOTOP, "Move to Top"},   {CM_MAPRANDOMDUNGEON, "Random Dungeon"}, {0, nullptr},
                        {CM_MAPGRIDUP, "Increase Grid"},    {CM_MAPGRIDDOWN, "Decrease Grid"},      {0, nullptr},
                        {CM_MAPSETUPREFERENCE, "Setup Reference"}, {CM_MAPEDITLABEL, "Edit Label"}};
  for (const Item& item : items) {
    if (!item.text) {
      contextMenu_->addSeparator();
      continue;
    }
    QAction* action = contextMenu_->addAction(QString::fromLatin1(item.text));
    action->setData(item.id);
    const int id = item.id;
    connect(action, &QAction::triggered, this, [this, id] {
      Responses().RunCommand(id);
      emit stateChanged();
    });
  }
}

// Only Move to Top, Setup Reference and Edit Label depend on the selection; the other items keep
// their state. The menu pops up without blocking.
void TDrawView::EvRButtonDown(const QPoint& global) {
  moved_ = false;
  for (QAction* action : contextMenu_->actions()) {
    const int id = action->data().toInt();
    if (id == CM_MAPMOVETOTOP || id == CM_MAPSETUPREFERENCE || id == CM_MAPEDITLABEL)
      action->setEnabled(selected_ != nullptr);
  }
  contextMenu_->popup(global);
}

// Any polygon in progress is dropped before the tool changes.
void TDrawView::SetTool(int tool) {
  ResetWorkingLine();
  tool_ = tool;
  UpdateCursor();
}

// Does nothing unless a polygon is open. Otherwise it clears the points and both remembered
// points, then repaints so the half-drawn line disappears.
void TDrawView::ResetWorkingLine() {
  if (!polygonOpen_) return;
  workingLine_.filled = false;
  workingLine_.points.clear();
  polygonOpen_ = false;
  anchorPoint_.reset();
  lastVertex_.reset();
  RepaintAll();
}

// Select and erase fall through to the default arrow cursor.
void TDrawView::UpdateCursor() {
  switch (tool_) {
    case ToolPen: viewport()->setCursor(MapCursor(kPenCursor)); break;
    case ToolBox: viewport()->setCursor(MapCursor(kBoxCursor)); break;
    case ToolLine:
    case ToolPolygon: viewport()->setCursor(MapCursor(kLineCursor)); break;
    default: viewport()->setCursor(Qt::ArrowCursor); break;
  }
}

// A zoom that is not in ZoomSteps is treated as index 5.
int TDrawView::ZoomIndex(int zoom) {
  const auto found = std::find(ZoomSteps.begin(), ZoomSteps.end(), zoom);
  return found == ZoomSteps.end() ? 5 : static_cast<int>(found - ZoomSteps.begin());
}

// The extent is redone because the scroll ranges and the caption both depend on the zoom.
void TDrawView::SetZoom(int percent) {
  zoom_ = percent;
  UpdateExtent();
  viewport()->update();
}

void TDrawView::CmZoomIn() {
  const int i = ZoomIndex(zoom_);
  // Zooming in moves one step back in ZoomSteps; at index 0 nothing happens.
  if (i >= 1) SetZoom(ZoomSteps[static_cast<std::size_t>(i - 1)]);
}

void TDrawView::CmZoomOut() {
  const int i = ZoomIndex(zoom_);
  // Zooming out moves one step forward. An index up to 13 reads entry 14, so ZoomSteps must hold
  // at least fifteen steps.
  if (i <= 13) SetZoom(ZoomSteps[static_cast<std::size_t>(i + 1)]);
}

// Cycles 0, 12, 24, 48 and back to 0; any other step is left unchanged. Step 0 is drawn as no
// grid, since DrawGrid ignores steps outside 12 to 48.
void TDrawView::CmGridUp() {
  switch (gridStep_) {
    case 0: gridStep_ = 12; break;
    case 12: gridStep_ = 24; break;
    case 24: gridStep_ = 48; break;
    case 48: gridStep_ = 0; break;
    default: break;
  }
  RepaintAll();
}

// The same cycle run backwards, from 0 to 48.
void TDrawView::CmGridDown() {
  switch (gridStep_) {
    case 0: gridStep_ = 48; break;
    case 48: gridStep_ = 24; break;
    case 24: gridStep_ = 12; break;
    case 12: gridStep_ = 0; break;
    default: break;
  }
  RepaintAll();
}

// The map's own extent in map units: objects move and rooms are tiled within
// the page whatever the zoom; only the scroll ranges follow the zoomed size.
void TDrawView::UpdateExtent() {
  gMapExtent.right = doc_.pageWidth;
  gMapExtent.bottom = doc_.pageHeight;
  // Computed in long long so zoom times page size cannot overflow. For a page 1000 wide at zoom
  // 200 in a 600-pixel viewport: width 2000, range 0 to 1400.
  const long long width = static_cast<long long>(zoom_) * doc_.pageWidth / 100;
  const long long height = static_cast<long long>(zoom_) * doc_.pageHeight / 100;
  const QSize client = viewport()->size();
  horizontalScrollBar()->setRange(0, static_cast<int>(std::max(0LL, width - client.width())));
  // The vertical range gets ten extra pixels past the page's zoomed height.
  verticalScrollBar()->setRange(0, static_cast<int>(std::max(0LL, height - client.height()) + 10));
  // Page steps are kept at least 1, even when the viewport is empty.
  horizontalScrollBar()->setPageStep(std::max(client.width(), 1));
  verticalScrollBar()->setPageStep(std::max(client.height(), 1));
  UpdateCaption();
}

// The caption text is chosen in order: title with background, title alone, file name, then "New
// Map".
void TDrawView::UpdateCaption() {
  std::string text;
  if (doc_.mapTitle && doc_.background)
    text = *doc_.mapTitle + " (" + *doc_.background + ")";
  else if (doc_.mapTitle)
    text = *doc_.mapTitle;
  else if (!doc_.GetDocPath().empty())
    text = doc_.GetDocPath().filename().string();
  else
    text = "New Map";
  // A campaign's dungeon map is told apart from another campaign's of the same name.
  if (!doc_.campaignCaption.empty()) text += " - " + doc_.campaignCaption;
  if (zoom_ != 100) {
    // Integer division: zoom 300 shows "3:1", and zoom 50 shows "1:2".
    if (ZoomIndex(zoom_) <= 4)
      text += " " + std::to_string(zoom_ / 100) + ":1";
    else
      text += " 1:" + std::to_string(zoom_ == 0 ? 0 : 100 / zoom_);
  }
  const QString caption = QString::fromStdString(text);
  // captionChanged is emitted only when the text really changes.
  if (caption == caption_) return;
  caption_ = caption;
  emit captionChanged(caption_);
}

// Asks the save question through CanCloseMap.
bool TDrawView::CanClose() { return CanCloseMap(doc_); }

void TDrawView::closeEvent(QCloseEvent* event) {
  // The view closes with its frame, never on its own.
  platform::Ui().MessageBox("Close trapped", kBoxCaption, platform::MB_OK);
  // Ignoring the event keeps the widget alive.
  event->ignore();
}

void TDrawView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // gMapExtent is shared by every view. Whichever view takes focus sets the page whose limits
  // moves and tiling obey.
  gMapExtent.right = doc_.pageWidth;
  gMapExtent.bottom = doc_.pageHeight;
  if (host_) host_->FillFloorList();
}

void TDrawView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The scroll ranges depend on the viewport size.
  UpdateExtent();
}

// The paint code reads the scroll values itself, so the whole viewport is repainted instead of
// moving pixels.
void TDrawView::scrollContentsBy(int, int) { viewport()->update(); }

// An append repaints only the new object. Revert, delete and modify may remove the selection or
// change anything, so the buffer is dropped and everything is repainted.
void TDrawView::OnDocumentEvent(int event, int arg) {
  switch (event) {
    case vnMapAppend: {
      // The index may be a line's or a thing's: both are shown.
      if (TLine* line = doc_.GetLine(arg)) {
        // Bounds are refreshed first so the repainted area covers the whole new line.
        line->UpdateBounds();
        InvalidateObject(*line);
      }
      if (TThing* thing = doc_.GetThing(arg)) InvalidateObject(*thing);
      break;
    }
    case vnMapRevert:
    case vnMapDelete:
    case vnMapModify:
      // Runs before the repaint so a removed object is never drawn as selected.
      DropSelectionIfGone();
      bufferValid_ = false;
      viewport()->update();
      break;
    default:
      break;
  }
  // Sent for every event, including ones the switch ignores.
  emit stateChanged();
}

// The selection is matched by pointer against both lists. If it is in neither, the selection and
// both kind flags are cleared.
void TDrawView::DropSelectionIfGone() {
  if (!selected_) return;
  for (const auto& line : doc_.lines)
    if (line.get() == selected_) return;
  for (const auto& thing : doc_.things)
    if (thing.get() == selected_) return;
  selected_ = nullptr;
  selectionIsLine_ = selectionIsThing_ = false;
}

// Only the list matching the object's kind is searched. 0x7FFFFFFF stands for no selection, or a
// selection found in neither list.
int TDrawView::IndexOfSelected() const {
  if (!selected_) return 0x7FFFFFFF;
  if (selected_->isThing) {
    for (int i = 0; i < doc_.ThingCount(); ++i)
      if (doc_.things[static_cast<std::size_t>(i)].get() == selected_) return i;
  } else {
    for (int i = 0; i < doc_.LineCount(); ++i)
      if (doc_.lines[static_cast<std::size_t>(i)].get() == selected_) return i;
  }
  return 0x7FFFFFFF;
}

// Both the object's kind and the view's flag must agree.
bool TDrawView::IsLineSelected() const { return selected_ && !selected_->isThing && selectionIsLine_; }

bool TDrawView::IsThingSelected() const { return selected_ && selected_->isThing && selectionIsThing_; }

// Scroll values are device pixels, scaled back to map units. Zoom is clamped to 1 so the division
// is never by zero. Scroll 300 at zoom 200 gives 150.
TPoint TDrawView::ScrollOrigin() const {
  const int zoom = std::max(zoom_, 1);
  return {static_cast<int>(static_cast<long long>(horizontalScrollBar()->value()) * 100 / zoom),
          static_cast<int>(static_cast<long long>(verticalScrollBar()->value()) * 100 / zoom)};
}

// The scroll offset is added before scaling. Device x 50 with scroll 100 at zoom 200 gives map x
// 75.
TPoint TDrawView::ToMap(const QPoint& device) const {
  const int zoom = std::max(zoom_, 1);
  return {static_cast<int>((static_cast<long long>(device.x()) + horizontalScrollBar()->value()) * 100 / zoom),
          static_cast<int>((static_cast<long long>(device.y()) + verticalScrollBar()->value()) * 100 / zoom)};
}

// The inverse of ToMap: map x 75 at zoom 200 with scroll 100 gives device x 50.
QPoint TDrawView::ToDevice(const TPoint& map) const {
  return {static_cast<int>(static_cast<long long>(map.x) * zoom_ / 100 - horizontalScrollBar()->value()),
          static_cast<int>(static_cast<long long>(map.y) * zoom_ / 100 - verticalScrollBar()->value())};
}

TRect TDrawView::ToDevice(const TRect& map) const {
  const QPoint topLeft = ToDevice(TPoint{map.left, map.top});
  // The far edge rounds outwards so that a zoomed-out rectangle keeps its last pixel.
  const QPoint bottomRight = ToDevice(TPoint{map.right, map.bottom});
  // A map rectangle 0 to 10 at zoom 100 with no scroll becomes 0 to 11.
  return {topLeft.x(), topLeft.y(), bottomRight.x() + 1, bottomRight.y() + 1};
}

// Tests a device point against the visible viewport, not against the page.
bool TDrawView::InMap(const QPoint& device) const { return viewport()->rect().contains(device); }

}  // namespace dungeons
