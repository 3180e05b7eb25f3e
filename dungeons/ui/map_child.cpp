/*
 * Builds the document window for a map view: a column with an optional tool bar above the view.
 * The tool bar is made only when the view is a drawing view. Its buttons are built from a fixed
 * table, send their commands to the view, and are re-enabled from the view's command enablers
 * after each command and each state change. Save commands go to the map document, closing asks the
 * view or the document, and printing draws either the view's picture or a fresh rendering of the
 * document scaled to the page.
 */
#include "dungeons/ui/map_child.h"

#include <QAction>
#include <QCloseEvent>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "dungeons/ui/map_command_pictures.h"
#include "dungeons/ui/map_commands.h"
#include "dungeons/ui/map_list_view.h"
#include "dungeons/ui/map_save.h"
#include "dungeons/ui/map_view.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"

namespace dungeons {

namespace {

// Command ids of Save and Save As, which this window answers itself instead of the view.
constexpr int kFileSave = 24333;
constexpr int kFileSaveAs = 24334;

// The map tool bar: the command and its short text; 0 is a separator.
struct MapButton {
  int id;
  const char* tip;
};

// The table's order is the tool bar's order from left to right; each entry with id 0 becomes a
// separator.
constexpr MapButton kMapButtons[] = {
    {CM_MAPSELECT, "Select an object"},
    {CM_MAPPEN, "Freehand Draw"},
    {CM_MAPLINE, "Draw a Line"},
    {CM_MAPBOX, "Draw a Box"},
    {CM_MAPPOLYGON, "Draw a Polygon"},
    {0, nullptr},
    {CM_MAPPENSIZE, "Pen Size"},
    {CM_MAPPENCOLOR, "Pen Color"},
    {CM_MAPFLOOR, "Dungeon Floor"},
    {0, nullptr},
    {CM_MAPSHOWGRID, "Show Grid"},
    {CM_MAPGRIDUP, "Increase Grid"},
    {CM_MAPGRIDDOWN, "Decrease Grid"},
    {0, nullptr},
    {CM_MAPZOOMIN, "Zoom In"},
    {CM_MAPZOOMOUT, "Zoom Out"},
    {CM_MAPZOOM100, "Zoom 100%"},
    {0, nullptr},
    {CM_MAPFRACTALIZE, "Fractalize Toggle"},
    {CM_MAPPLACETHING, "Place a Door"},
    {CM_MAPROTATE90, "Rotate +90"},
    {CM_MAPROTATEBACK90, "Rotate -90"},
    {CM_MAPROTATE180, "Rotate 180"},
    {CM_MAPMOVETOTOP, "Move to Top"},
    {0, nullptr},
    {CM_MAPRANDOMDUNGEON, "Random Dungeon in Bound"},
    {CM_MAPSETUPREFERENCE, "Setup Reference"},
    {CM_MAPEDITLABEL, "Edit Label"},
    {CM_MAPBACKGROUND, "Background Image"},
    {CM_MAPDRAWTOOL, "Draw Tool"},
    {CM_MAPERASE, "Erase"},
    {0, nullptr},
    {CM_MAPLINELIST, "Line List"},
};

}  // namespace

TMapMDIChild::TMapMDIChild(TDrawDocument& doc, QWidget* view, QWidget* parent)
    : QWidget(parent), doc_(doc), view_(view) {
  setObjectName(QStringLiteral("TMapMDIChild"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The tool bar is added to the layout before the view, so it sits above the view. A line list
  // gets no tool bar, and actions_ stays empty for it.
  if (DrawView()) BuildToolBar();
  layout->addWidget(view_);
  // Keyboard focus given to the window passes on to the view.
  setFocusProxy(view_);
  if (TDrawView* drawing = DrawView()) {
    setWindowTitle(drawing->Caption());
    connect(drawing, &TDrawView::captionChanged, this, [this](const QString& caption) { setWindowTitle(caption); });
    // Any state change in the view re-reads every button's enabled and checked state.
    connect(drawing, &TDrawView::stateChanged, this, [this] { RefreshToolBar(); });
  } else {
    setWindowTitle(QStringLiteral("Line List"));
  }
  auto& r = Responses();
  r.OnCommand(kFileSave, [this] { Save(false); });
  r.OnCommand(kFileSaveAs, [this] { Save(true); });
}

TDrawView* TMapMDIChild::DrawView() const { return qobject_cast<TDrawView*>(view_); }

void TMapMDIChild::BuildToolBar() {
  toolBar_ = new QToolBar(QStringLiteral("Map"), this);
  toolBar_->setObjectName(QStringLiteral("MapToolBar"));
  toolBar_->setIconSize(QSize(24, 24));
  for (const MapButton& button : kMapButtons) {
    if (button.id == 0) {
      toolBar_->addSeparator();
      continue;
    }
    const int id = button.id;
    // Each button's icon is drawn from its command id, with the tip as its text and tooltip.
    QAction* action = toolBar_->addAction(QIcon(QPixmap::fromImage(DrawMapCommandPicture(id))),
                                          QString::fromLatin1(button.tip));
    action->setToolTip(QString::fromLatin1(button.tip));
    connect(action, &QAction::triggered, this, [this, id] {
      platform::qt::RouteCommand(view_, id);
      // A command can change which tools are on or enabled, so the buttons are refreshed straight
      // after it runs.
      RefreshToolBar();
    });
    // Only real commands are kept; separators have no entry, so ToolAction gives null for id 0.
    actions_[id] = action;
  }
  static_cast<QVBoxLayout*>(layout())->addWidget(toolBar_);
  RefreshToolBar();
}

QAction* TMapMDIChild::ToolAction(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void TMapMDIChild::RefreshToolBar() {
  for (const auto& [id, action] : actions_) {
    const platform::qt::CommandEnabler state = platform::qt::RouteEnabler(view_, id);
    action->setEnabled(state.enabled);
    // The checkable flag is set before the check state, because an action that is not checkable
    // takes no check.
    action->setCheckable(state.checkable);
    if (state.checkable) action->setChecked(state.checked);
  }
}

// Commands the window does not handle go on to the view, when the view is a command target.
platform::qt::CommandTarget* TMapMDIChild::RouteClient() { return dynamic_cast<platform::qt::CommandTarget*>(view_); }

bool TMapMDIChild::CanClose() {
  auto* target = dynamic_cast<platform::qt::CommandTarget*>(view_);
  // A view that can be asked about closing decides; otherwise the document decides whether a
  // changed map may close.
  return target ? target->CanClose() : CanCloseMap(doc_);
}

void TMapMDIChild::closeEvent(QCloseEvent* event) {
  if (CanClose())
    event->accept();
  else
    event->ignore();
}

void TMapMDIChild::Save(bool choose) {
  SaveMapDocument(doc_, choose);
  // Saving can give the map a new name, so the caption of the drawing view is updated.
  if (TDrawView* drawing = DrawView()) drawing->UpdateCaption();
}

QSize TMapMDIChild::PrintSize() const { return {doc_.pageWidth, doc_.pageHeight}; }

void TMapMDIChild::PaintForPrint(QPainter& painter, const QRect& page) {
  TDrawView* drawing = DrawView();
  QImage picture;
  if (drawing) {
    picture = drawing->Picture();
  } else {
    // A line list has no picture of its own, so the whole page extent of the document is rendered
    // with the map pictures from the program folder.
    const MapPictures pictures = MapPictures::Load(platform::ProgramFolder());
    MapDrawState state;
    state.pictures = &pictures;
    state.extent = {0, 0, doc_.pageWidth, doc_.pageHeight};
    picture = RenderMapPicture(doc_, state);
  }
  if (picture.isNull() || page.isEmpty()) return;
  // The whole map fills the page's width or height, keeping its shape.
  const double scale = std::min(static_cast<double>(page.width()) / picture.width(),
                                static_cast<double>(page.height()) / picture.height());
  const QRect target(page.topLeft(), QSize(static_cast<int>(picture.width() * scale),
                                           static_cast<int>(picture.height() * scale)));
  painter.drawImage(target, picture);
}

}  // namespace dungeons
