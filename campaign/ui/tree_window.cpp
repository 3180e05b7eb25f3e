/*
 * A QTreeView over RGTreeItemModel that treats the editor tree as the authority for selection and
 * expansion. Changes the user makes in the view are pushed into the tree, and the tree's notices
 * come back through the model's signals to set the view. following_ marks the times when the view
 * is being set from the tree, so the view signals that result are not sent back; the model's
 * Changing flag does the same during inserts and removals. Commands from the context menu are
 * routed back to this window, whose response table hands them to the editor's tree commands.
 */
#include "campaign/ui/tree_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/tree_item_model.h"
#include "campaign/ui/tree_pictures.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"

RGTreeWindow::RGTreeWindow(TCampaignMDIChild* window, RGCampaignEditor& editor, QWidget* parent)
    : QTreeView(parent), window_(window), editor_(editor), model_(new RGTreeItemModel(editor.Tree.Tree, this)) {
  setObjectName(QStringLiteral("RGTreeWindow"));
  controls::SetControlId(this, kControlId);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // The icon size matches one picture cell, so the pictures are shown unscaled.
  setIconSize(QSize(kTreeImageWidth, kTreeImageHeight));
  setExpandsOnDoubleClick(true);
  setModel(model_);
  setGeometry(5, 5, 150, 250);
  controls::InstallKeyPreProcessing();

  // The selection, not the focus mark, is the tree's selected item: the view
  // moves its focus mark to the first item when it gains the focus.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Without these guards, Select would notify the model, and the model would call
    // FollowTreeSelection while the view is already being set or while rows are changing.
    if (following_ || model_->Changing()) return;
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    // In single selection mode the list holds at most one index; an empty selection makes the tree
    // select nothing.
    editor_.Tree.Tree.Select(chosen.isEmpty() ? nullptr : model_->ItemOf(chosen.first()));
  });
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (!following_) editor_.Tree.Tree.Expand(model_->ItemOf(index), true);
  });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
    if (!following_) editor_.Tree.Tree.Expand(model_->ItemOf(index), false);
  });
  connect(model_, &RGTreeItemModel::treeSelectionChanged, this, &RGTreeWindow::FollowTreeSelection);
  connect(model_, &RGTreeItemModel::treeExpansionChanged, this, &RGTreeWindow::FollowTreeExpansion);
  // A removed row can move the view's selection; the tree's own stays the authority.
  connect(model_, &QAbstractItemModel::rowsRemoved, this,
          [this] { FollowTreeSelection(model_->IndexOf(editor_.Tree.Tree.Selected())); });
  connect(&popupMenu_, &QMenu::triggered, this, [this](QAction* action) {
    // The action's data is the command id that FillPopupMenu stored, routed as a command from this
    // window.
    platform::qt::RouteCommand(this, action->data().toInt());
  });
  RegisterCommands();
}

int RGTreeWindow::ShownItemsWidth() const {
  // The widest label shown, with its icon, plus both frame borders and room for a vertical scroll
  // bar.
  return sizeHintForColumn(0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

// Cuts every model connection to this view first, so that no model signal reaches it while the
// view's base parts are destroyed and the child model is deleted.
RGTreeWindow::~RGTreeWindow() { disconnect(model_, nullptr, this, nullptr); }

void RGTreeWindow::RegisterCommands() {
  auto& r = Responses();
  RGTreeCommands& commands = editor_.Commands;
  // The lambdas keep a reference to the editor's commands, so the editor must outlive this window.
  r.OnCommand(CM_TREEADDITEM, [&commands] { commands.CmAddItem(); });
  r.OnCommand(CM_TREEDELETEITEM, [&commands] { commands.CmDeleteItem(); });
  r.OnCommand(CM_TREECOPYITEM, [&commands] { commands.CmCopyItem(); });
  r.OnCommand(CM_TREEVIEWROOMEXPORT, [&commands] { commands.CmViewRoomExport(); });
  r.OnCommand(CM_TREECOPYNOTE, [&commands] { commands.CmCopyNote(); });
  r.OnCommand(CM_TREEPASTENOTE, [&commands] { commands.CmPasteNote(); });
  r.OnCommand(CM_TREECOPYCREATURE, [&commands] { commands.CmCopyCreature(); });
  r.OnCommand(CM_TREEAPPLYTEMPLATE, [&commands] { commands.CmApplyTemplate(); });
  r.OnCommand(CM_TREESENDTOMAP, [&commands] { commands.CmSendToMap(); });
  r.OnCommand(resources::CM_EDITFIND, [this] { editor_.Tree.CmFind(); });
  r.OnCommand(resources::CM_EDITFINDNEXT, [this] { editor_.Tree.CmFindNext(); });
}

void RGTreeWindow::FollowTreeSelection(const QModelIndex& selected) {
  // Does nothing when the view's current index is already the tree's choice and is selected, or
  // when both are empty, so repeated notices are harmless.
  if (selectionModel()->currentIndex() == selected && (!selected.isValid() || selectionModel()->isSelected(selected)))
    return;
  ++following_;
  if (selected.isValid()) {
    // ClearAndSelect makes the index current and the only selected one in one step; scrollTo then
    // brings it into view.
    selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    scrollTo(selected);
  } else {
    selectionModel()->clear();
  }
  --following_;
}

void RGTreeWindow::FollowTreeExpansion(const QModelIndex& item, bool expanded) {
  // Skips invalid indexes and items already in the requested state, so expanded and collapsed are
  // not raised for nothing.
  if (!item.isValid() || isExpanded(item) == expanded) return;
  ++following_;
  setExpanded(item, expanded);
  --following_;
}

QRect RGTreeWindow::ItemRect(const RGTreeItem* item) const { return visualRect(model_->IndexOf(item)); }

bool RGTreeWindow::FillPopupMenu() {
  popupMenu_.clear();
  // The entries depend on the node data of the tree's selected item, which is why EvContextMenu
  // selects the item before calling this.
  const std::vector<TreeMenuEntry> entries = TreeMenuEntries(RGEditorTree::GetNodeData(editor_.Tree.Tree.Selected()));
  for (const TreeMenuEntry& entry : entries) {
    QAction* action = entry.id == kTreeMenuSeparator ? popupMenu_.addSeparator()
                                                     : popupMenu_.addAction(QString::fromUtf8(entry.text.data(),
                                                                                              static_cast<int>(entry.text.size())));
    // Separators also carry kTreeMenuSeparator as their data.
    action->setData(entry.id);
  }
  return !entries.empty();
}

bool RGTreeWindow::EvContextMenu(const QPoint& point) {
  // The item under the cursor becomes the selected item first, as a left click would.
  // A click on empty space opens no menu.
  const QModelIndex at = indexAt(point);
  if (!at.isValid()) return false;
  setFocus(Qt::MouseFocusReason);
  // The item is selected through the tree and not the view, so the tree's notice moves the view's
  // selection as well.
  editor_.Tree.Tree.Select(model_->ItemOf(at));
  if (!FillPopupMenu()) return false;
  // The menu opens with its right edge at the cursor.
  const QPoint global = viewport()->mapToGlobal(point);
  // With a menu 120 wide and the cursor at global (500, 300), the menu opens at (380, 300).
  popupMenu_.popup(global - QPoint(popupMenu_.sizeHint().width(), 0));
  return true;
}

void RGTreeWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // Right presses are not passed to QTreeView, so the base class does not change the current
    // item or selection on its own; only the tree does, through EvContextMenu.
    EvContextMenu(event->position().toPoint());
    event->accept();
    return;
  }
  QTreeView::mousePressEvent(event);
}

void RGTreeWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The menu key: the selected item's menu at the item.
  if (event->reason() != QContextMenuEvent::Mouse) {
    const QRect rect = ItemRect(editor_.Tree.Tree.Selected());
    // With no selected item the rectangle is invalid, and the point (0, 0) is used instead.
    EvContextMenu(rect.isValid() ? rect.center() : QPoint(0, 0));
  }
  event->accept();
}

void RGTreeWindow::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  // The campaign window lays out its pages again whenever the tree's size changes.
  if (window_) window_->LayoutPages();
}

bool RGTreeWindow::PreProcessKey(QKeyEvent& key, bool dryRun) {
  // Only Escape, Enter and mnemonic keys are considered; every other key is left to normal
  // handling.
  if (!controls::IsEscapeKey(key) && !controls::IsEnterKey(key) && !controls::MnemonicKeyOf(key)) return false;
  QWidget* page = window_ ? window_->GetShownPage() : nullptr;
  // With dryRun, PressButtonForKey is still asked about the key, with dryRun passed along; false
  // when the window shows no page.
  return page && controls::PressButtonForKey(page, key, dryRun);
}
