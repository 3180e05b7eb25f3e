#pragma once
// The campaign editor's tree as plain data: items with a label, two images and
// an RGNodeData record, sorted or appended insertion, deletion that the tree may
// refuse, one selected item with "selection changed" notifications, and the
// searches by label and by object. A window only mirrors it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/node_kinds.h"

// What an item stands for. The item owns its record; the object is not owned.
struct RGNodeData {
  std::string name = "None";  // the label as inserted
  int kind = NK_NONE;         // -1: a plain label that stands for nothing
  int index = -1;             // position of the data in its owning list, -1 none
  int secondIndex = -1;       // carried, never used
  void* object = nullptr;     // the data the item stands for
};

class RGTreeItem {
 public:
  const std::string& Label() const { return label_; }
  int Image() const { return image_; }
  int SelectedImage() const { return selectedImage_; }
  // The item data; may be a record of kind 0 or less, or none at all.
  RGNodeData* Data() const { return data_.get(); }
  RGTreeItem* Parent() const { return parent_; }
  bool Expanded() const { return expanded_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  RGTreeItem* Child(int position) const;
  RGTreeItem* FirstChild() const { return Child(0); }
  RGTreeItem* LastChild() const { return Child(ChildCount() - 1); }
  RGTreeItem* NextSibling() const;
  RGTreeItem* PreviousSibling() const;
  // Position among the parent's children; -1 for the root.
  int Position() const;

 private:
  friend class RGEditorTree;
  // Where the item was last found among its siblings; checked before it is used.
  mutable int positionHint_ = 0;
  std::string label_;
  int image_ = 0;
  int selectedImage_ = 0;
  bool expanded_ = false;
  std::unique_ptr<RGNodeData> data_;
  RGTreeItem* parent_ = nullptr;
  std::vector<std::unique_ptr<RGTreeItem>> children_;
};

// Follows every change of a tree as it happens, so that a view of the tree
// changes with it item by item instead of being built again.
class RGEditorTreeObserver {
 public:
  virtual ~RGEditorTreeObserver() = default;
  // Around one item going in at `position` among `parent`'s children.
  virtual void ItemAboutToBeInserted(RGTreeItem* parent, int position) = 0;
  virtual void ItemInserted(RGTreeItem* item) = 0;
  // Around one item and everything below it going away.
  virtual void ItemAboutToBeRemoved(RGTreeItem* item) = 0;
  virtual void ItemRemoved(RGTreeItem* parent, int position) = 0;
  // Around the whole tree being emptied.
  virtual void TreeAboutToBeCleared() = 0;
  virtual void TreeCleared() = 0;
  // Label or images changed.
  virtual void ItemChanged(RGTreeItem* item) = 0;
  // The selected item changed (before the owner's selection notifications run).
  virtual void SelectionChanged(RGTreeItem* selected) = 0;
  // The item was expanded or collapsed by the program.
  virtual void ItemExpansionChanged(RGTreeItem* item, bool expanded) = 0;
};

class RGEditorTree {
 public:
  // `sortFlag` is the configuration's alphabetical-sort setting, read at every
  // insertion (non-zero: sort); null never sorts. Not owned.
  explicit RGEditorTree(const int* sortFlag = nullptr);
  RGEditorTree(const RGEditorTree&) = delete;
  RGEditorTree& operator=(const RGEditorTree&) = delete;

  // The invisible root: top-level items are its children. It has no label or data.
  RGTreeItem* Root() { return &root_; }
  const RGTreeItem* Root() const { return &root_; }
  bool IsRoot(const RGTreeItem* item) const { return item == &root_; }

  // Fills the record (name, kind, and the index unless `index` is negative),
  // attaches it and inserts the item under `parent` (null: the root). The item
  // goes in sorted position when sorting is on, the kind is sortable and
  // `forceAppend` is clear: before the first sibling whose label collates after
  // the text, so equal labels keep their insertion order. An empty text inserts
  // nothing and answers `parent` itself.
  RGTreeItem* InsertTreeNode(RGTreeItem* parent, std::unique_ptr<RGNodeData> record, int kind, std::string_view text,
                             int image, int selectedImage, int index, bool forceAppend);
  // The same with a new record whose object is given.
  RGTreeItem* InsertTreeNode(RGTreeItem* parent, void* object, int kind, std::string_view text, int image,
                             int selectedImage, int index, bool forceAppend = false);

  // Deletes the item and everything below it; false (nothing deleted) when the
  // refusal hook refuses it or the item is the root. When the selected item is
  // among those deleted, the selection moves to the deleted item's next sibling,
  // else its previous sibling, else its parent (none at the top level), with the
  // usual notifications.
  bool DeleteItem(RGTreeItem* item);
  // Deletes the children one by one from the first; false at the first refusal.
  bool DeleteChildren(RGTreeItem* item);
  // Everything; never refused.
  void Clear();

  void SetLabel(RGTreeItem* item, std::string_view text);
  void SetImages(RGTreeItem* item, int image, int selectedImage);
  // Expands or collapses the item and notifies when its state changed.
  void Expand(RGTreeItem* item, bool expand);

  // ---- Selection ----
  RGTreeItem* Selected() const { return selected_; }
  // Makes the item (null: none) the selected one. Selecting the item that is
  // already selected does nothing; otherwise "changing" and then "changed" are
  // notified. The root cannot be selected.
  void Select(RGTreeItem* item);
  // True while the notifications run for a selection that moved because the
  // selected item was being deleted; the data of the new item may then be stale
  // until its branch is rebuilt.
  bool SelectionMovedByDeletion() const { return movingAfterDelete_; }

  // ---- A branch's shape across a rebuild ----
  // The open items below a branch and the selected item, each by its positions
  // under the branch; no selected place when the selection lies elsewhere.
  struct BranchShape {
    std::vector<std::vector<int>> open;
    std::optional<std::vector<int>> selected;
  };
  BranchShape ShapeOf(const RGTreeItem* branch) const;
  // Opens the items at the same places in the branch built again and selects the
  // item at the selected place, or the branch itself when that place is gone.
  void Restore(RGTreeItem* branch, const BranchShape& shape);

  // ---- The whole tree's shape across a rebuild from other records ----
  // The open items and the selected item, each by the labels on the way down
  // from the top (with the place of a label among equal ones), so that records
  // put in place of others of the same names are found again.
  struct LabelStep {
    std::string label;
    int occurrence = 0;  // 0 for the first sibling of that label
    bool operator==(const LabelStep&) const = default;
  };
  using LabelPath = std::vector<LabelStep>;
  struct LabelShape {
    std::vector<LabelPath> open;
    LabelPath selected;  // empty: nothing selected
  };
  LabelShape LabelShapeOf() const;
  // Opens the items found again and selects the selected item, or the deepest
  // item on its way that is still there; nothing when none is.
  void RestoreLabels(const LabelShape& shape);

  // ---- Records ----
  // The item's record when it has one of a kind above 0, else null.
  static RGNodeData* GetNodeData(const RGTreeItem* item);
  // The record when it is one of a kind above 0, else null.
  static RGNodeData* ValidNodeData(RGNodeData* data) { return data && data->kind > 0 ? data : nullptr; }
  // Kind, index and object of GetNodeData; 0, 0 and null without one.
  static int GetNodeKind(const RGTreeItem* item);
  static int GetNodeIndex(const RGTreeItem* item);
  static void* GetNodeObject(const RGTreeItem* item);

  // ---- Searches ----
  // Depth first below `start` (the root: the whole tree). Unless `start` is the
  // root it is tested itself first. An item matches when (no label is given or
  // its label equals it ignoring case) and (no object is given or its record of
  // a kind above 0 stands for that object). An item with an empty label ends the
  // whole search unsuccessfully. On success `found` is the first match.
  bool SearchSubtree(RGTreeItem* start, RGTreeItem*& found, const std::string* label, const void* object);
  // Search from the root and select the match; true when one was selected.
  bool SelectNodeByLabel(std::string_view label);
  // The first item after `after` (null: from the top), depth first and going
  // round to the top again, whose label holds the text ignoring case; `after`
  // itself comes last. Null when no label holds it or the text is empty.
  RGTreeItem* FindLabelContaining(std::string_view text, const RGTreeItem* after = nullptr);
  bool SelectNodeByObject(const void* object);
  // Going up from the item, the first item whose node kind differs from its
  // kind: 1. None up to the top: the item's parent (null at the top level) and -1.
  int FindAncestorOfOtherKind(RGTreeItem* item, RGTreeItem*& ancestor) const;

  // One observer at a time (not owned); null for none.
  void SetObserver(RGEditorTreeObserver* observer) { observer_ = observer; }
  RGEditorTreeObserver* Observer() const { return observer_; }

  // Items in the whole tree (the root not counted).
  int Count() const { return count_; }
  // One line per item below `from` (null: the root), children indented by two
  // blanks: label, kind name, image/selected image and record index, "|" between.
  std::string Outline(const RGTreeItem* from = nullptr) const;

  // ---- Hooks the owner installs ----
  // Answers true to refuse deleting the item (the platform's tree may refuse).
  std::function<bool(const RGTreeItem&)> refuseDelete;
  // Before and after the selection changes: (old item, new item).
  std::function<void(RGTreeItem*, RGTreeItem*)> onSelChanging;
  std::function<void(RGTreeItem*, RGTreeItem*)> onSelChanged;
  // After an item was expanded (true) or collapsed (false).
  std::function<void(RGTreeItem*, bool)> onItemExpanded;
  // For every item of a deleted subtree, just before it and its record go.
  std::function<void(const RGTreeItem&)> onItemDeleted;

 private:
  bool Contains(const RGTreeItem* ancestor, const RGTreeItem* item) const;
  int CountBelow(const RGTreeItem* item) const;
  void NotifyDeleted(const RGTreeItem& item);
  enum class Search { Found, NotFound, Abort };
  Search SearchBelow(RGTreeItem* parent, RGTreeItem*& found, const std::string* label, const void* object);
  static bool Matches(const RGTreeItem& item, const std::string* label, const void* object);
  void OutlineBelow(const RGTreeItem* item, int depth, std::string& out) const;

  const int* sortFlag_;
  RGEditorTreeObserver* observer_ = nullptr;
  RGTreeItem root_;
  RGTreeItem* selected_ = nullptr;
  bool movingAfterDelete_ = false;
  int count_ = 0;
};
