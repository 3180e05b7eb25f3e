#pragma once
// The campaign editor's tree as a Qt item model: it answers from the items of
// the window-free tree and follows each change of it item by item, so that a
// branch rebuilt by a builder changes the view without the rest of the tree
// being read again.
#include <QAbstractItemModel>

#include "campaign/tree_model.h"

class RGTreeItemModel : public QAbstractItemModel, public RGEditorTreeObserver {
  Q_OBJECT
 public:
  explicit RGTreeItemModel(RGEditorTree& tree, QObject* parent = nullptr);
  ~RGTreeItemModel() override;

  RGEditorTree& Tree() const { return tree_; }
  QModelIndex IndexOf(const RGTreeItem* item) const;
  // The item of the index; null for an invalid index (the invisible root).
  RGTreeItem* ItemOf(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // True while the tree itself is adding or removing items.
  bool Changing() const { return changing_ > 0; }

 signals:
  // The tree selected an item (an invalid index for none), or expanded or
  // collapsed one: the view follows.
  void treeSelectionChanged(const QModelIndex& selected);
  void treeExpansionChanged(const QModelIndex& item, bool expanded);

 private:
  void ItemAboutToBeInserted(RGTreeItem* parent, int position) override;
  void ItemInserted(RGTreeItem* item) override;
  void ItemAboutToBeRemoved(RGTreeItem* item) override;
  void ItemRemoved(RGTreeItem* parent, int position) override;
  void TreeAboutToBeCleared() override;
  void TreeCleared() override;
  void ItemChanged(RGTreeItem* item) override;
  void SelectionChanged(RGTreeItem* selected) override;
  void ItemExpansionChanged(RGTreeItem* item, bool expanded) override;

  RGEditorTree& tree_;
  int changing_ = 0;
};
