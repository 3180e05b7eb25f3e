#pragma once
// The window in which the user draws and edits a map: tools, zoom, grid,
// floors, things, references, labels, random dungeons, the clipboard and drag
// and drop. The map is painted into a picture of the whole page at 100 %, which
// the window shows zoomed and scrolled; edits redraw only what they changed.
#include <QAbstractScrollArea>
#include <QImage>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dungeons/map_document.h"
#include "dungeons/ui/map_renderer.h"
#include "platform/qt/response_table.h"

class QMenu;
class QMimeData;

namespace dungeons {

class MapViewHost;
class TDrawLinkView;

class TDrawView : public QAbstractScrollArea, public platform::qt::CommandTarget {
  Q_OBJECT
 public:
  enum Tool : int { ToolSelect = 0, ToolPen = 1, ToolLine = 2, ToolBox = 3, ToolPolygon = 4, ToolErase = 5 };
  // Zooms in percent, largest first.
  static constexpr std::array<int, 15> ZoomSteps{800, 600, 500, 400, 200, 100, 50, 33, 25, 20, 17, 14, 12, 10, 5};
  static constexpr const char* kViewName = "Draw View";

  // The pictures are read from `pictureFolder` (the program folder); a missing
  // one is reported and then not drawn.
  TDrawView(TDrawDocument& doc, MapViewHost* host, const std::filesystem::path& pictureFolder,
            QWidget* parent = nullptr);
  ~TDrawView() override;

  TDrawDocument& Document() const { return doc_; }

  // ---- State ----
  int CurrentTool() const { return tool_; }
  int GridStep() const { return gridStep_; }
  bool GridShown() const { return showGrid_; }
  bool FractalizeOn() const { return fractalize_; }
  bool BackgroundDrawOn() const { return backgroundDraw_; }
  int Zoom() const { return zoom_; }
  // The position of a zoom in ZoomSteps; a zoom not there counts as 100 %.
  static int ZoomIndex(int zoom);
  // Sets the zoom, then the extent, scroll ranges and caption.
  void SetZoom(int percent);
  // The map's extent, the scroll ranges for the zoomed map and the caption.
  void UpdateExtent();
  void UpdateCaption();
  const QString& Caption() const { return caption_; }
  const TLine& WorkingLine() const { return workingLine_; }
  bool PolygonOpen() const { return polygonOpen_; }

  // ---- Selection ----
  // The object under a map point: the topmost thing, else the topmost line;
  // `code` gets its hit code (4 inside, a handle's number on its frame).
  RGMapObject* HitTest(const TPoint& p, int* code = nullptr);
  void SelectLine(TLine* line);
  void SelectThing(TThing* thing);
  void ClearSelection();
  RGMapObject* Selected() const { return selected_; }
  bool IsLineSelected() const;
  bool IsThingSelected() const;

  // ---- Commands (also reachable by their ids) ----
  void CmZoomIn();
  void CmZoomOut();
  void CmGridUp();
  void CmGridDown();
  // 335 turns the selected thing by +90 degrees, 336 by -90, 337 by 180.
  void CmRotate(int id);
  void CmFractalize();
  void CmPlaceThing();
  void CmMoveToTop();
  void CmRandomDungeon();
  void CmSetupReference();
  void CmEditLabel();
  void CmPenSize();
  void CmPenColor();
  void CmDungeonFloor();
  void CmCut();
  void CmCopy();
  // The Delete key: the selected object goes as it does with Cut, the clipboard kept.
  void CmDelete();
  void CmPaste();
  void CmBackgroundImage();
  // Asks to save a changed map; false keeps the window open.
  bool CanClose() override;

  // ---- Painting ----
  // The picture of the whole map, drawn first when it is not up to date.
  const QImage& Picture();
  bool BufferValid() const { return bufferValid_; }
  // Redraws a rectangle of map units in the picture and shows it at once.
  void RepaintRect(TRect rect);
  void RepaintAll();
  // Redraws the object (with room for its selection handles) and shows it.
  void InvalidateObject(RGMapObject& object);
  MapDrawState DrawState() const;

  // ---- Coordinates: device points are pixels of the window's viewport ----
  TPoint ToMap(const QPoint& device) const;
  QPoint ToDevice(const TPoint& map) const;
  TRect ToDevice(const TRect& map) const;
  // The map point at the window's top-left corner.
  TPoint ScrollOrigin() const;
  bool InMap(const QPoint& device) const;

  QMenu* ContextMenu() const { return contextMenu_; }

  // ---- Transfer ----
  // The selected object as transfer data: its "RodiVaz" text and a picture.
  std::unique_ptr<QMimeData> SelectionData();
  // Reads "RodiVaz" data into the map, moved by the drop point when one is
  // given; false when the data holds none.
  bool ReadTransferData(const QMimeData& data, const TPoint* dropPoint);
  // Drags the data out of the window and answers how it was dropped; tests
  // replace it.
  std::function<Qt::DropAction(QMimeData* data)> runDrag;

  // ---- Answers to programs that link to the map ----
  // The selected object's index in its list as text; without a selection
  // request, "content"; empty when nothing is selected.
  std::string ItemName(bool aboutSelection) const;
  // The size of what is shown: a line's bounds grown by 30, else two inches square.
  TRect PartSize(bool aboutSelection, const std::string* moniker, RGMapObject* object);
  // A link to the line named by the moniker; it lives as long as the view.
  TDrawLinkView& SetLink(const std::string& moniker);
  // Draws a copied line with its bounds at (15, 15); false without one.
  bool PaintSelection(QPainter& p, RGMapObject* object);
  // "All" paints the whole map; another moniker names a line.
  bool PaintLink(QPainter& p, const std::string& moniker);

 signals:
  void captionChanged(const QString& caption);
  // Tools, grid, zoom or selection changed: command states may differ.
  void stateChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LoadPictures(const std::filesystem::path& folder);
  void SetupWindow();
  void RegisterCommands();
  void RegisterObjectCommands();
  void BuildContextMenu();
  void OnDocumentEvent(int event, int arg);
  void SetTool(int tool);
  void ResetWorkingLine();
  void UpdateCursor();
  // The selection is let go when its object left the document.
  void DropSelectionIfGone();
  // Drops the selection without touching a deleted object.
  void DropSelection();
  // Deletes the selected object (at `index` of its list) on Delete, after a cut
  // or a move out of the window; nothing is selected afterwards.
  void DeleteSelected(bool wasThing, int index);
  // Shows a thing that was turned where it lay (`before`) and where it lies now;
  // the map is changed.
  void ThingTurned(TThing& thing, const TRect& before);
  void NotifyReference();
  int IndexOfSelected() const;
  // Redraws the picture of the whole map when it is not up to date.
  void BuildPicture();
  void ShowPictureRect(const TRect& rect);
  // The mouse, in the order the window gets it.
  bool Select(const TPoint& point);
  void EvLButtonDown(const QPoint& device);
  void EvMouseMove(const QPoint& device);
  void EvLButtonUp(const QPoint& device);
  void EvRButtonDown(const QPoint& global);
  void FinishPolygonOrLine(const TPoint& point, int chosenFloor);
  void FinishBox(const TPoint& point, int chosenFloor, const QPoint& device);
  void FinishMove(const TPoint& point, const QPoint& device);
  void DragSelectionOut();
  // Tiles a room drawn in background-draw mode into the picture only.
  void PaintIntoBackground(TLine& room);
  // Moves the selected object and records the change in the document.
  void MoveSelectionBy(TPoint delta);
  // The selected object's position in the line list; 0x7FFFFFFF when it is not a line there.
  int LineIndexOfSelected() const;
  void PaintFeedback(QPainter& p);

  TDrawDocument& doc_;
  MapViewHost* host_;
  int listenerId_ = 0;
  MapPictures pictures_;
  TLine workingLine_;
  RGMapObject* selected_ = nullptr;
  int tool_ = ToolPen;
  std::unique_ptr<TPoint> anchorPoint_;
  std::unique_ptr<TPoint> lastVertex_;
  bool polygonOpen_ = false;
  bool fractalize_ = false;
  bool showGrid_ = false;
  bool monochrome_ = false;
  bool selectionIsLine_ = false;
  bool selectionIsThing_ = false;
  int gridStep_ = 0;
  int zoom_ = 100;
  QImage picture_;
  bool bufferValid_ = false;
  bool backgroundDraw_ = false;
  bool dragging_ = false;
  bool moved_ = false;
  bool buttonDown_ = false;  // the window holds the mouse for a tool
  TRect rubberRect_;
  int dragHit_ = -1;
  TPoint dragStart_;
  TPoint cursorPoint_;       // the last mouse point in map units
  QMenu* contextMenu_ = nullptr;
  QString caption_;
  std::vector<std::unique_ptr<TDrawLinkView>> links_;
};

}  // namespace dungeons
