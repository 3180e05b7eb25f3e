/*
 * Adapts the editor tree to Qt's item model: each index carries its tree item as the internal
 * pointer, the invisible root maps to the invalid index, and a row is the item's position under
 * its parent in the single column. The model makes itself the tree's observer and turns each
 * before and after notice into the matching begin and end call of QAbstractItemModel. It counts
 * open changes in changing_ so that the view can ignore its own selection signals meanwhile.
 * Content changes become dataChanged, and selection and expansion changes become the model's own
 * signals.
 */
#include "campaign/ui/tree_item_model.h"

#include "campaign/ui/tree_pictures.h"

RGTreeItemModel::RGTreeItemModel(RGEditorTree& tree, QObject* parent) : QAbstractItemModel(parent), tree_(tree) {
  tree_.SetObserver(this);
}

RGTreeItemModel::~RGTreeItemModel() {
  // The observer is cleared only when it is still this model, so another observer set on the same
  // tree stays in place.
  if (tree_.Observer() == this) tree_.SetObserver(nullptr);
}

QModelIndex RGTreeItemModel::IndexOf(const RGTreeItem* item) const {
  // A null item and the root both give the invalid index, which Qt treats as the invisible top; a
  // negative position gives it too.
  if (!item || tree_.IsRoot(item)) return {};
  const int row = item->Position();
  if (row < 0) return {};
  return createIndex(row, 0, const_cast<RGTreeItem*>(item));
}

RGTreeItem* RGTreeItemModel::ItemOf(const QModelIndex& index) const {
  return index.isValid() ? static_cast<RGTreeItem*>(index.internalPointer()) : nullptr;
}

QModelIndex RGTreeItemModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0) return {};
  const RGTreeItem* above = parent.isValid() ? ItemOf(parent) : tree_.Root();
  RGTreeItem* child = above ? above->Child(row) : nullptr;
  return child ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex RGTreeItemModel::parent(const QModelIndex& child) const {
  const RGTreeItem* item = ItemOf(child);
  return item ? IndexOf(item->Parent()) : QModelIndex();
}

int RGTreeItemModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  const RGTreeItem* item = parent.isValid() ? ItemOf(parent) : tree_.Root();
  return item ? item->ChildCount() : 0;
}

int RGTreeItemModel::columnCount(const QModelIndex&) const { return 1; }

bool RGTreeItemModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant RGTreeItemModel::data(const QModelIndex& index, int role) const {
  const RGTreeItem* item = ItemOf(index);
  if (!item) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return QString::fromStdString(item->Label());
    case Qt::DecorationRole:
      return TreeItemIcon(item->Image(), item->SelectedImage());
    default:
      return {};
  }
}

// Qt needs beginInsertRows before the tree adds the item at position and endInsertRows after, so
// the tree must send this notice first and ItemInserted second. Each pair leaves changing_ where
// it started.
void RGTreeItemModel::ItemAboutToBeInserted(RGTreeItem* parent, int position) {
  ++changing_;
  beginInsertRows(IndexOf(parent), position, position);
}

void RGTreeItemModel::ItemInserted(RGTreeItem*) {
  endInsertRows();
  --changing_;
}

void RGTreeItemModel::ItemAboutToBeRemoved(RGTreeItem* item) {
  ++changing_;
  // The row is read before the removal, while the item still holds its position under its parent.
  const int row = item->Position();
  beginRemoveRows(IndexOf(item->Parent()), row, row);
}

void RGTreeItemModel::ItemRemoved(RGTreeItem*, int) {
  endRemoveRows();
  --changing_;
}

void RGTreeItemModel::TreeAboutToBeCleared() {
  ++changing_;
  beginResetModel();
}

void RGTreeItemModel::TreeCleared() {
  endResetModel();
  --changing_;
}

void RGTreeItemModel::ItemChanged(RGTreeItem* item) {
  const QModelIndex at = IndexOf(item);
  // Only the item's one cell changed; the roles listed are the three that data() answers.
  emit dataChanged(at, at, {Qt::DisplayRole, Qt::ToolTipRole, Qt::DecorationRole});
}

void RGTreeItemModel::SelectionChanged(RGTreeItem* selected) { emit treeSelectionChanged(IndexOf(selected)); }

void RGTreeItemModel::ItemExpansionChanged(RGTreeItem* item, bool expanded) {
  emit treeExpansionChanged(IndexOf(item), expanded);
}
