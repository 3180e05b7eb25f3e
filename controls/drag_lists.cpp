/*
 * Gives each list a hand-made drag and a popup menu that both end in commands routed to the list's
 * parent page. A left press records the row and position, a move past the start distance begins
 * the drag and picks a cursor from Dragging, and the release hands the row to Dropped. A drop
 * counts only when ControlIdAt finds the partner's id under the pointer. Double click, Return and
 * Delete go through SendToPage, which first asks the page's enabler. The subclasses fix the
 * partner, the drop command, the menu entries and the key commands; the editor list turns dragging
 * off and greys its menu by the enablers.
 */
#include "controls/drag_lists.h"

#include <QApplication>
#include <QMouseEvent>

#include "controls/command_menu.h"
#include "controls/list_keys.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"

namespace controls {
namespace {

constexpr int kReadAboutFeat = 217;
constexpr int kEntryTextChars = 127;
// Every list stores its id under this property, so ControlIdAt can find the control under a point
// by walking up through the widgets there.
const char* const kControlIdProperty = "controlId";

}  // namespace

RGDragList::RGDragList(QWidget* parent, int id, int x, int y, int width, int height, int dropTarget, int dropCommand)
    : QListWidget(parent), id_(id), dropTarget_(dropTarget), dropCommand_(dropCommand), popup_(this) {
  setObjectName(QStringLiteral("RGDragList"));
  setProperty(kControlIdProperty, id);
  setGeometry(x, y, width, height);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);  // the drag below is our own: it ends in a command, not a data transfer
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A double click sends the activate command; SendToPage drops it when that command is 0 or the
  // page's enabler refuses it.
  connect(this, &QListWidget::itemDoubleClicked, this, [this] { SendToPage(activateCommand_); });
  // The key handlers answer false with no current entry, so Return or Delete on an empty or
  // unselected list goes unused.
  GiveListKeys(*this, {.activate = [this] { return currentItem() && SendToPage(activateCommand_); },
                       .remove = [this] { return currentItem() && SendToPage(removeCommand_); },
                       .openMenu = [this](const QPoint& point) { OpenMenuAt(point); }});
}

void RGDragList::SetKeyCommands(int activateCommand, int removeCommand) {
  activateCommand_ = activateCommand;
  removeCommand_ = removeCommand;
}

bool RGDragList::SendToPage(int command) {
  if (command == 0 || !platform::qt::RouteEnabler(parentWidget(), command).enabled) return false;
  return platform::qt::RouteCommand(parentWidget(), command);
}

void RGDragList::OpenMenuAt(const QPoint& point) {
  QListWidgetItem* item = itemAt(point);
  // A right click on blank space shows the menu only where RightClickOnNothing allows it;
  // otherwise the selection stays as it was.
  if (!item && !RightClickOnNothing()) return;
  if (item) setCurrentItem(item);
  PrepareMenu();
  PopupRightAligned(popup_, viewport()->mapToGlobal(point));
}

void RGDragList::AddCommand(int id, const std::string& text, bool enabled) {
  AppendCommand(popup_, id, text, parentWidget(), enabled);
}

void RGDragList::AddSeparator() { AppendSeparator(popup_); }

bool RGDragList::BeginDrag(int, const QPoint&) { return true; }

int RGDragList::ControlIdAt(const QPoint& globalPoint) {
  // Only the first visible top-level window whose frame holds the point is searched; if no widget
  // up its chain has a control id the answer is 0, and later windows in the list are not tried.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || !top->frameGeometry().contains(globalPoint)) continue;
    QWidget* at = top->childAt(top->mapFromGlobal(globalPoint));
    // With no child under the point the top-level window itself is checked, then each parent in
    // turn.
    for (QWidget* w = at ? at : top; w; w = w->parentWidget()) {
      QVariant id = w->property(kControlIdProperty);
      if (id.isValid()) return id.toInt();
    }
    return 0;
  }
  return 0;
}

bool RGDragList::DropsOnPartner(const QPoint& globalPoint) const {
  return dropTarget_ != 0 && ControlIdAt(globalPoint) == dropTarget_;
}

int RGDragList::Dragging(int, const QPoint& point) { return DropsOnPartner(point) ? DL_COPYCURSOR : DL_STOPCURSOR; }

void RGDragList::Dropped(int, const QPoint& point) {
  // Unlike key and double-click commands, the drop command is routed without asking the enabler
  // first.
  if (DropsOnPartner(point)) platform::qt::RouteCommand(parentWidget(), dropCommand_);
}

void RGDragList::mousePressEvent(QMouseEvent* event) {
  QPoint point = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    OpenMenuAt(point);
    return;
  }
  // The base handler runs first, so the pressed entry is selected before its row is recorded.
  QListWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) {
    QListWidgetItem* item = itemAt(point);
    // A press on empty space stores -1, which keeps mouseMoveEvent from starting a drag.
    pressRow_ = item ? row(item) : -1;
    pressPos_ = point;
  }
}

void RGDragList::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || pressRow_ < 0) {
    QListWidget::mouseMoveEvent(event);
    return;
  }
  QPoint global = event->globalPosition().toPoint();
  if (!dragging_) {
    // Example: with a start distance of 10, a press at (5, 5) and a move to (9, 8) gives 4 + 3 =
    // 7, so no drag starts yet.
    if ((event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
    // A list that refuses the drag clears the row, so the rest of this press never asks again.
    if (!BeginDrag(pressRow_, global)) {
      pressRow_ = -1;
      return;
    }
    dragging_ = true;
  }
  // Each move asks Dragging afresh, so the cursor switches as the pointer enters or leaves the
  // partner.
  setCursor(Dragging(pressRow_, global) == DL_COPYCURSOR ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
}

void RGDragList::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && event->button() == Qt::LeftButton) {
    dragging_ = false;
    unsetCursor();
    // The row is taken and cleared before Dropped runs, so the drag state is reset even if the
    // page's command changes the list.
    int item = pressRow_;
    pressRow_ = -1;
    Dropped(item, event->globalPosition().toPoint());
    return;
  }
  // A release without a drag still forgets the pressed row.
  pressRow_ = -1;
  QListWidget::mouseReleaseEvent(event);
}

// ---- the family ----

TListFeats::TListFeats(QWidget* parent, int id, int x, int y, int width, int height)
    : RGDragList(parent, id, x, y, width, height, 289, 211) {
  AddCommand(211, "Add Selected Feat");
  SetKeyCommands(211, 0);
}

void TListFeats::PrepareMenu() {
  // The read-about entry is rebuilt on each opening: the previous one is removed and deleted
  // later, then appended again with fresh enabling, so it appears once and stays last.
  if (QAction* old = FindCommand(PopupMenu(), kReadAboutFeat)) {
    PopupMenu().removeAction(old);
    old->deleteLater();
  }
  bool readable = false;
  if (QListWidgetItem* item = currentItem(); item && gConfigData) {
    // The entry text is cut to 127 characters before it is looked up among the configuration's
    // feats.
    std::string text = item->text().left(kEntryTextChars).toStdString();
    const FeatData* feat = gConfigData->Feats.Find(text);
    // Reading is offered only when a configuration exists, the feat is found and it has notes.
    readable = feat && !feat->Notes.Empty();
  }
  AddCommand(kReadAboutFeat, "Read about Selected Feat...", readable);
}

RGListCharFeats::RGListCharFeats(QWidget* parent, int id, int x, int y, int width, int height)
    : RGDragList(parent, id, x, y, width, height, 288, 294) {
  AddCommand(294, "Remove Selected Feat");
  // Return and Delete both send the remove command here.
  SetKeyCommands(294, 294);
}

RGListSpells::RGListSpells(QWidget* parent, int id, int x, int y, int width, int height)
    : RGDragList(parent, id, x, y, width, height, 291, 214) {
  AddCommand(214, "Add Selected Spell");
  SetKeyCommands(214, 0);
}

RGListCharSpells::RGListCharSpells(QWidget* parent, int id, int x, int y, int width, int height)
    : RGDragList(parent, id, x, y, width, height, 296, 215) {
  AddCommand(215, "Remove Selected Spell");
  SetKeyCommands(215, 215);
}

RGListClassFeatures::RGListClassFeatures(QWidget* parent, int id, int x, int y, int width, int height)
    : RGDragList(parent, id, x, y, width, height, 0, 0) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  AddCommand(214, "Add a feature");
  AddCommand(215, "Remove selected feature");
  AddSeparator();
  AddCommand(24326, "Clear all features");
  AddSeparator();
  AddCommand(24323, "Copy selected feature");
  AddCommand(24329, "Copy all features");
  AddCommand(24322, "Cut selected feature");
  AddCommand(24324, "Paste copied feature(s)");
  AddSeparator();
  AddCommand(37160, "Update affects for selected feature...");
  // No activate command, so double click and Return do nothing; Delete sends the remove command.
  SetKeyCommands(0, 215);
}

void RGListClassFeatures::PrepareMenu() {
  // Each non-separator action is enabled by the page's enabler for the command id it carries in
  // its data.
  for (QAction* action : PopupMenu().actions())
    if (!action->isSeparator())
      action->setEnabled(platform::qt::RouteEnabler(parentWidget(), action->data().toInt()).enabled);
}

}  // namespace controls
