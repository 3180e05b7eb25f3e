#pragma once
// The item tree of the campaign editor window. It shows the window-free tree
// through RGTreeItemModel and keeps the view's selection and expansion in step
// with it. A right click selects the item under the cursor and opens the
// context menu of its kind; the menu's commands come back to the tree, which
// hands them to the tree commands. Escape, Enter and Alt+letter go to the page
// shown, as if it had the focus.
#include <QMenu>
#include <QTreeView>

#include "campaign/campaign_editor.h"
#include "controls/key_preprocessing.h"
#include "platform/qt/response_table.h"

class RGTreeItemModel;
class TCampaignMDIChild;

class RGTreeWindow : public QTreeView, public platform::qt::CommandTarget, public controls::KeyPreProcessor {
  Q_OBJECT
 public:
  static constexpr int kControlId = 252;

  RGTreeWindow(TCampaignMDIChild* window, RGCampaignEditor& editor, QWidget* parent);
  ~RGTreeWindow() override;

  RGTreeItemModel& Model() const { return *model_; }
  TCampaignMDIChild* CampaignWindow() const { return window_; }
  RGCampaignEditor& Editor() const { return editor_; }
  // The context menu as last filled.
  QMenu& PopupMenu() { return popupMenu_; }

  // A right click at the point (the viewport's coordinates): selects the item
  // there and opens its menu; false when no menu opens.
  bool EvContextMenu(const QPoint& point);
  // Refills the menu with the selected item's entries; false when it has none.
  bool FillPopupMenu();
  // The view rectangle of the item (the viewport's coordinates).
  QRect ItemRect(const RGTreeItem* item) const;
  // The width that shows the labels of the items now shown without cutting them.
  int ShownItemsWidth() const;

  bool PreProcessKey(QKeyEvent& key, bool dryRun) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void RegisterCommands();
  void FollowTreeSelection(const QModelIndex& selected);
  void FollowTreeExpansion(const QModelIndex& item, bool expanded);

  TCampaignMDIChild* window_;
  RGCampaignEditor& editor_;
  RGTreeItemModel* model_;
  QMenu popupMenu_;
  int following_ = 0;  // the view is being set from the tree: its signals are not the user's
};
