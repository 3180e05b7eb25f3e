/*
 * Holds the editor's tree as owned items: each RGTreeItem owns its children and its record, and
 * RGEditorTree owns a hidden root, the selection and a running count of items. RGEditorTree makes
 * every change to structure, labels, images, expansion and selection, telling the observer before
 * and after and calling the optional callbacks, so that a view can mirror the tree. Items can be
 * inserted in collated order when the sort flag is set, and found by label, by object or by a
 * piece of text. The open and selected items can be saved as positions or as labels and restored
 * after a branch is refilled. A record of kind 0 or below counts as no record for the node-data
 * getters.
 */
#include "campaign/tree_model.h"

#include <string>

#include "platform/case_fold.h"
#include "platform/collate.h"

// A position outside the range gives null, so callers can step past either end without a separate
// check.
RGTreeItem* RGTreeItem::Child(int position) const {
  if (position < 0 || position >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(position)].get();
}

// The cached hint makes repeated calls constant time while siblings keep their order, and a full
// scan runs only when the hint is stale. The result is -1 for the root, which has no parent.
int RGTreeItem::Position() const {
  if (!parent_) return -1;
  const auto& siblings = parent_->children_;
  // Views ask for positions all the time: the last one found is tried first.
  const auto hint = static_cast<std::size_t>(positionHint_);
  if (hint < siblings.size() && siblings[hint].get() == this) return positionHint_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) {
      positionHint_ = static_cast<int>(i);
      return positionHint_;
    }
  return -1;
}

RGTreeItem* RGTreeItem::NextSibling() const { return parent_ ? parent_->Child(Position() + 1) : nullptr; }

RGTreeItem* RGTreeItem::PreviousSibling() const {
  if (!parent_) return nullptr;
  const int position = Position();
  // Position 0 has no previous sibling. The test also turns a -1 position into null.
  return position > 0 ? parent_->Child(position - 1) : nullptr;
}

// The flag is read through the pointer at each insert, so a change to it affects only later
// inserts. A null pointer means items are never sorted.
RGEditorTree::RGEditorTree(const int* sortFlag) : sortFlag_(sortFlag) {}

RGTreeItem* RGEditorTree::InsertTreeNode(RGTreeItem* parent, std::unique_ptr<RGNodeData> record, int kind,
                                         std::string_view text, int image, int selectedImage, int index,
                                         bool forceAppend) {
  // A null parent means the top level, under the hidden root.
  if (!parent) parent = &root_;
  // Empty text inserts nothing and returns the parent, so the caller still gets a usable item to
  // add under.
  if (text.empty()) return parent;
  if (!record) record = std::make_unique<RGNodeData>();
  record->name = std::string(text);
  record->kind = kind;
  // A negative index keeps the index the record already had.
  if (index >= 0) record->index = index;

  auto item = std::make_unique<RGTreeItem>();
  item->label_ = std::string(text);
  item->image_ = image;
  item->selectedImage_ = selectedImage;
  item->data_ = std::move(record);
  item->parent_ = parent;

  auto& siblings = parent->children_;
  auto at = siblings.end();
  // A sorted insert goes before the first sibling that collates after the new label, so equal
  // labels land after the ones already there. Example: with siblings "Axe" and "Sword", inserting
  // "Bow" stops at "Sword" and takes position 1. With forceAppend, a zero flag or an unsortable
  // kind, the item is appended.
  if (sortFlag_ && *sortFlag_ && IsSortableNodeKind(kind) && !forceAppend) {
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
      if (platform::CollateNames(text, (*it)->label_) < 0) {
        at = it;
        break;
      }
    }
  }
  const int position = static_cast<int>(at - siblings.begin());
  // Seeding the hint with the insert position lets the first Position call succeed without a scan.
  item->positionHint_ = position;
  // The observer gets the parent and position before the insert and the new item after it, in that
  // order.
  if (observer_) observer_->ItemAboutToBeInserted(parent, position);
  RGTreeItem* inserted = siblings.insert(at, std::move(item))->get();
  // count_ counts every item except the root. FindLabelContaining uses it to bound its wrap-around
  // walk.
  ++count_;
  if (observer_) observer_->ItemInserted(inserted);
  return inserted;
}

RGTreeItem* RGEditorTree::InsertTreeNode(RGTreeItem* parent, void* object, int kind, std::string_view text, int image,
                                         int selectedImage, int index, bool forceAppend) {
  auto record = std::make_unique<RGNodeData>();
  record->object = object;
  // Only the object pointer is set here; the other overload fills in the name, the kind and the
  // index.
  return InsertTreeNode(parent, std::move(record), kind, text, image, selectedImage, index, forceAppend);
}

bool RGEditorTree::Contains(const RGTreeItem* ancestor, const RGTreeItem* item) const {
  // An item counts as inside its own subtree.
  for (; item; item = item->parent_)
    if (item == ancestor) return true;
  return false;
}

// Counts the descendants, not the item itself. Example: two children, one of which has three
// children, gives 5.
int RGEditorTree::CountBelow(const RGTreeItem* item) const {
  int n = 0;
  for (const auto& child : item->children_) n += 1 + CountBelow(child.get());
  return n;
}

bool RGEditorTree::DeleteItem(RGTreeItem* item) {
  // The root and items without a parent cannot be deleted. refuseDelete can veto before anything
  // changes.
  if (!item || IsRoot(item) || !item->parent_) return false;
  if (refuseDelete && refuseDelete(*item)) return false;
  if (selected_ && Contains(item, selected_)) {
    // The selection leaves the subtree before it goes, as a tree control moves it.
    RGTreeItem* next = item->NextSibling();
    if (!next) next = item->PreviousSibling();
    if (!next && !IsRoot(item->parent_)) next = item->parent_;
    // The flag is set only during this Select, so selection callbacks can tell that a delete
    // caused the move.
    movingAfterDelete_ = true;
    Select(next);
    movingAfterDelete_ = false;
    // A notification that selected back into the subtree must not leave the
    // selection on an item about to go.
    if (selected_ && Contains(item, selected_)) selected_ = nullptr;
  }
  RGTreeItem* parent = item->parent_;
  const int position = item->Position();
  // The position is taken after the selection change, since callbacks may have changed the tree.
  if (position < 0) return false;
  // The count drops by the whole subtree before the items are destroyed.
  count_ -= 1 + CountBelow(item);
  // onItemDeleted sees every item of the subtree while it still exists.
  NotifyDeleted(*item);
  if (observer_) observer_->ItemAboutToBeRemoved(item);
  // Erasing the owning pointer destroys the item, its children and their records. Pointers to any
  // of them are dangling after this.
  parent->children_.erase(parent->children_.begin() + position);
  if (observer_) observer_->ItemRemoved(parent, position);
  return true;
}

bool RGEditorTree::DeleteChildren(RGTreeItem* item) {
  // A null item means the whole tree. The first child is deleted each time, and a refused delete
  // ends the loop, leaving the remaining children in place.
  if (!item) item = &root_;
  while (RGTreeItem* child = item->FirstChild())
    if (!DeleteItem(child)) return false;
  return true;
}

void RGEditorTree::NotifyDeleted(const RGTreeItem& item) {
  if (!onItemDeleted) return;
  // Children are reported before their parent, depth first.
  for (const auto& child : item.children_) NotifyDeleted(*child);
  onItemDeleted(item);
}

// The selection is dropped without onSelChanging. onSelChanged(nullptr, nullptr) is called only
// when something was selected.
void RGEditorTree::Clear() {
  RGTreeItem* old = selected_;
  selected_ = nullptr;
  for (const auto& child : root_.children_) NotifyDeleted(*child);
  if (observer_) observer_->TreeAboutToBeCleared();
  root_.children_.clear();
  count_ = 0;
  if (observer_) observer_->TreeCleared();
  if (old && onSelChanged) onSelChanged(nullptr, nullptr);
}

void RGEditorTree::SetLabel(RGTreeItem* item, std::string_view text) {
  // The hidden root's label and images never change.
  if (!item || IsRoot(item)) return;
  item->label_ = std::string(text);
  if (observer_) observer_->ItemChanged(item);
}

void RGEditorTree::SetImages(RGTreeItem* item, int image, int selectedImage) {
  if (!item || IsRoot(item)) return;
  item->image_ = image;
  item->selectedImage_ = selectedImage;
  if (observer_) observer_->ItemChanged(item);
}

void RGEditorTree::Expand(RGTreeItem* item, bool expand) {
  // Nothing is notified when the state is already the requested one.
  if (!item || IsRoot(item) || item->expanded_ == expand) return;
  item->expanded_ = expand;
  if (observer_) observer_->ItemExpansionChanged(item, expand);
  if (onItemExpanded) onItemExpanded(item, expand);
}

namespace {

// Each path lists child positions down from the branch. Every expanded descendant is added in
// depth-first order, parents first. Example: an expanded second child of the first child gives {0,
// 1}.
void CollectOpen(const RGTreeItem* item, std::vector<int>& path, std::vector<std::vector<int>>& open) {
  for (int i = 0; i < item->ChildCount(); ++i) {
    const RGTreeItem* child = item->Child(i);
    path.push_back(i);
    if (child->Expanded()) open.push_back(path);
    CollectOpen(child, path, open);
    path.pop_back();
  }
}

RGTreeItem* ItemAt(RGTreeItem* branch, const std::vector<int>& path) {
  // Once a position is missing, the result stays null; Expand and Select then do nothing or clear
  // the selection.
  for (int position : path) branch = branch ? branch->Child(position) : nullptr;
  return branch;
}

// The occurrence counts the earlier siblings with the same label, which keeps duplicate labels
// apart. Example: the third of three "Goblin" siblings gives {"Goblin", 2}. The item must have a
// parent.
RGEditorTree::LabelStep StepTo(const RGTreeItem* item) {
  RGEditorTree::LabelStep step{item->Label(), 0};
  for (const RGTreeItem* before = item->Parent()->FirstChild(); before && before != item; before = before->NextSibling())
    if (before->Label() == step.label) ++step.occurrence;
  return step;
}

RGEditorTree::LabelPath LabelPathOf(const RGTreeItem* item) {
  RGEditorTree::LabelPath path;
  // The path runs from the top level down and leaves out the root. A null item gives an empty
  // path.
  for (; item && item->Parent(); item = item->Parent()) path.push_back(StepTo(item));
  return {path.rbegin(), path.rend()};
}

void CollectOpenLabels(const RGTreeItem* item, std::vector<RGEditorTree::LabelPath>& open) {
  for (int i = 0; i < item->ChildCount(); ++i) {
    const RGTreeItem* child = item->Child(i);
    if (child->Expanded()) open.push_back(LabelPathOf(child));
    CollectOpenLabels(child, open);
  }
}

// The child of that label and place among its equals; null when there is none.
RGTreeItem* ChildAt(RGTreeItem* parent, const RGEditorTree::LabelStep& step) {
  int seen = 0;
  for (RGTreeItem* child = parent->FirstChild(); child; child = child->NextSibling())
    if (child->Label() == step.label && seen++ == step.occurrence) return child;
  return nullptr;
}

}  // namespace

// Positions restore correctly only if the branch is refilled in the same order. The selection
// stays unset when it lies outside the branch, and is an empty path when the branch itself is
// selected.
RGEditorTree::BranchShape RGEditorTree::ShapeOf(const RGTreeItem* branch) const {
  BranchShape shape;
  if (!branch) return shape;
  std::vector<int> path;
  CollectOpen(branch, path, shape.open);
  std::vector<int> up;
  for (const RGTreeItem* item = selected_; item; item = item->Parent()) {
    if (item == branch) {
      shape.selected = std::vector<int>(up.rbegin(), up.rend());
      break;
    }
    up.push_back(item->Position());
  }
  return shape;
}

void RGEditorTree::Restore(RGTreeItem* branch, const BranchShape& shape) {
  if (!branch) return;
  for (const std::vector<int>& path : shape.open) Expand(ItemAt(branch, path), true);
  // With no saved selection, the current selection is left alone.
  if (!shape.selected) return;
  RGTreeItem* selected = ItemAt(branch, *shape.selected);
  // If the saved position is gone, the branch itself is selected.
  Select(selected ? selected : branch);
}

// Labels survive a reorder, such as a sorted refill, which positions do not.
RGEditorTree::LabelShape RGEditorTree::LabelShapeOf() const {
  LabelShape shape;
  CollectOpenLabels(&root_, shape.open);
  shape.selected = LabelPathOf(selected_);
  return shape;
}

void RGEditorTree::RestoreLabels(const LabelShape& shape) {
  // The deepest item of the path that is still there (the root when none is).
  auto deepest = [this](const LabelPath& path, bool whole) -> RGTreeItem* {
    RGTreeItem* item = &root_;
    for (const LabelStep& step : path) {
      RGTreeItem* child = ChildAt(item, step);
      if (!child) return whole ? nullptr : item;
      item = child;
    }
    return item;
  };
  for (const LabelPath& path : shape.open) Expand(deepest(path, true), true);
  if (!shape.selected.empty()) Select(deepest(shape.selected, false));
}

void RGEditorTree::Select(RGTreeItem* item) {
  // The root can never be selected. Passing it clears the selection.
  if (item && IsRoot(item)) item = nullptr;
  if (item == selected_) return;
  RGTreeItem* old = selected_;
  // onSelChanging runs before selected_ changes, so it sees both the old and the new item.
  if (onSelChanging) onSelChanging(old, item);
  selected_ = item;
  if (observer_) observer_->SelectionChanged(item);
  if (onSelChanged) onSelChanged(old, item);
}

RGNodeData* RGEditorTree::GetNodeData(const RGTreeItem* item) {
  // A record of kind 0 or below is treated as absent. The getters below then give 0, 0 and null.
  if (!item || !item->data_ || item->data_->kind <= 0) return nullptr;
  return item->data_.get();
}

int RGEditorTree::GetNodeKind(const RGTreeItem* item) {
  const RGNodeData* data = GetNodeData(item);
  return data ? data->kind : 0;
}

int RGEditorTree::GetNodeIndex(const RGTreeItem* item) {
  const RGNodeData* data = GetNodeData(item);
  return data ? data->index : 0;
}

void* RGEditorTree::GetNodeObject(const RGTreeItem* item) {
  const RGNodeData* data = GetNodeData(item);
  return data ? data->object : nullptr;
}

bool RGEditorTree::Matches(const RGTreeItem& item, const std::string* label, const void* object) {
  // A null criterion is not checked, so with both null every item matches. Labels are compared
  // without regard to case.
  if (label && !platform::EqualsNoCase(item.label_, *label)) return false;
  if (object) {
    const RGNodeData* data = GetNodeData(&item);
    if (!data || data->object != object) return false;
  }
  return true;
}

RGEditorTree::Search RGEditorTree::SearchBelow(RGTreeItem* parent, RGTreeItem*& found, const std::string* label,
                                               const void* object) {
  for (const auto& owned : parent->children_) {
    RGTreeItem* child = owned.get();
    // An empty label ends the whole search, not just this branch, because Abort is passed up
    // through every level.
    if (child->label_.empty()) return Search::Abort;
    if (Matches(*child, label, object)) {
      found = child;
      return Search::Found;
    }
    if (!child->children_.empty()) {
      const Search below = SearchBelow(child, found, label, object);
      if (below != Search::NotFound) return below;
    }
  }
  return Search::NotFound;
}

bool RGEditorTree::SearchSubtree(RGTreeItem* start, RGTreeItem*& found, const std::string* label, const void* object) {
  if (!start) return false;
  // When nothing matches, found is left as the start item.
  found = start;
  // The hidden root is searched below but never matched itself.
  if (!IsRoot(start)) {
    if (start->label_.empty()) return false;
    if (Matches(*start, label, object)) return true;
  }
  if (SearchBelow(start, found, label, object) == Search::Found) return true;
  found = start;
  return false;
}

bool RGEditorTree::SelectNodeByLabel(std::string_view label) {
  const std::string text(label);
  RGTreeItem* found = nullptr;
  if (!SearchSubtree(&root_, found, &text, nullptr)) return false;
  Select(found);
  // This is false when a selection callback moved the selection somewhere else.
  return selected_ == found;
}

namespace {

// The item after `item` depth first: its first child, else the next sibling of
// it or of its nearest ancestor that has one; null after the last item.
RGTreeItem* NextDepthFirst(const RGTreeItem* item) {
  if (RGTreeItem* child = item->FirstChild()) return child;
  for (; item; item = item->Parent())
    if (RGTreeItem* next = item->NextSibling()) return next;
  return nullptr;
}

}  // namespace

// A case-insensitive substring search. It starts after `after`, or at the top when there is none,
// and wraps around, visiting at most count_ items. Example: with items A, B, C and after set to B,
// the order is C, A, B.
RGTreeItem* RGEditorTree::FindLabelContaining(std::string_view text, const RGTreeItem* after) {
  if (text.empty() || root_.children_.empty()) return nullptr;
  const std::string wanted = platform::FoldCase(text);
  RGTreeItem* item = after && !IsRoot(after) ? NextDepthFirst(after) : root_.FirstChild();
  // Once round the whole tree: from after the start to the end, then from the top.
  for (int count = 0; count < count_; ++count) {
    // A null item means the walk passed the last item, so it restarts at the first.
    if (!item) item = root_.FirstChild();
    if (platform::FoldCase(item->label_).find(wanted) != std::string::npos) return item;
    item = NextDepthFirst(item);
  }
  return nullptr;
}

bool RGEditorTree::SelectNodeByObject(const void* object) {
  // A null object would match every item, so it is refused.
  if (!object) return false;
  RGTreeItem* found = nullptr;
  if (!SearchSubtree(&root_, found, nullptr, object)) return false;
  Select(found);
  return selected_ == found;
}

// Gives 1 and the nearest ancestor below the root whose kind differs from the item's kind,
// counting a missing record as kind 0. Otherwise it gives -1, with ancestor set to the parent, or
// to null when the parent is the root. A null item or the root gives -1 and null.
int RGEditorTree::FindAncestorOfOtherKind(RGTreeItem* item, RGTreeItem*& ancestor) const {
  ancestor = nullptr;
  if (!item || item == &root_) return -1;
  const int kind = GetNodeKind(item);
  for (RGTreeItem* up = item->parent_; up && up != &root_; up = up->parent_) {
    if (GetNodeKind(up) != kind) {
      ancestor = up;
      return 1;
    }
  }
  ancestor = item->parent_ == &root_ ? nullptr : item->parent_;
  return -1;
}

void RGEditorTree::OutlineBelow(const RGTreeItem* item, int depth, std::string& out) const {
  for (const auto& owned : item->children_) {
    const RGTreeItem& child = *owned;
    // Each line is indented two spaces per level, then shows the label, the kind name or "-", the
    // two images and the index, or -1 without a record. Example: "  Axe | <kind> | 3/4 | 2".
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += child.label_;
    out += " | ";
    out += child.data_ ? NodeKindName(child.data_->kind) : std::string_view("-");
    out += " | " + std::to_string(child.image_) + "/" + std::to_string(child.selectedImage_);
    out += " | " + std::to_string(child.data_ ? child.data_->index : -1);
    out += '\n';
    OutlineBelow(&child, depth + 1, out);
  }
}

std::string RGEditorTree::Outline(const RGTreeItem* from) const {
  std::string out;
  // Null means the whole tree. The starting item itself is not listed, only the items below it.
  OutlineBelow(from ? from : &root_, 0, out);
  return out;
}
