/*
 * Tests RGEditorTree, the item tree the editor builds: inserting items with their records and
 * images, sorted insertion by the sort flag and the item kind, reading records back, moving the
 * selection when items are deleted, bringing back open and selected items after a branch or the
 * whole tree is rebuilt, and searching by label, object or ancestor kind. Each test builds a small
 * tree with InsertTreeNode and checks labels, selection, notifications or counts. The selection
 * and deletion callbacks are set as members of the tree and are called from Select, DeleteItem and
 * DeleteChildren.
 */
#include "campaign/tree_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Labels of a parent's direct children, in order.
std::vector<std::string> Labels(const RGTreeItem* parent) {
  std::vector<std::string> out;
  for (int i = 0; i < parent->ChildCount(); ++i) out.push_back(parent->Child(i)->Label());
  return out;
}

TEST(TreeModel, EmptyLabelInsertsNothingAndAnswersTheParent) {
  RGEditorTree tree;
  RGTreeItem* folder = tree.InsertTreeNode(nullptr, nullptr, NK_SKILLS, "Skills", 13, 14, -1);
  // The record handed over with the empty label makes no item either, and the folder stays
  // childless.
  EXPECT_EQ(tree.InsertTreeNode(folder, std::make_unique<RGNodeData>(), NK_SKILL, "", 13, 14, 4, false), folder);
  EXPECT_EQ(folder->ChildCount(), 0);
  // What a builder adds next under the answer lands under the parent.
  RGTreeItem* notes = tree.InsertTreeNode(folder, nullptr, NK_NOTE_GROUP, "Skill Notes", 25, 25, -1);
  EXPECT_EQ(notes->Parent(), folder);
  // Count covers every item but the root: here the folder and the notes group.
  EXPECT_EQ(tree.Count(), 2);
}

TEST(TreeModel, RecordIsFilledAndNegativeIndexKeepsIt) {
  RGEditorTree tree;
  int object = 0;
  auto record = std::make_unique<RGNodeData>();
  // With index -1 passed to InsertTreeNode, the index already in the record (7) is kept, while
  // name and kind still come from the call and secondIndex keeps its default -1.
  record->index = 7;
  record->object = &object;
  RGTreeItem* item = tree.InsertTreeNode(nullptr, std::move(record), NK_FEAT, "Dodge", 13, 14, -1, false);
  ASSERT_NE(item->Data(), nullptr);
  EXPECT_EQ(item->Data()->name, "Dodge");
  EXPECT_EQ(item->Data()->kind, NK_FEAT);
  EXPECT_EQ(item->Data()->index, 7);
  EXPECT_EQ(item->Data()->secondIndex, -1);
  EXPECT_EQ(item->Data()->object, &object);
  // Image and selected image are stored as passed, 13 and 14.
  EXPECT_EQ(item->Image(), 13);
  EXPECT_EQ(item->SelectedImage(), 14);
}

struct SortCase {
  // Value the tree reads as its sort flag; kind is given to every inserted item, forceAppend to
  // every insert, and expected lists the root's labels after the five inserts.
  int sortFlag;
  int kind;
  bool forceAppend;
  std::vector<std::string> expected;
};

class TreeSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(TreeSortTest, SortedInsertionFollowsFlagKindAndForceAppend) {
  const SortCase& c = GetParam();
  int flag = c.sortFlag;
  // The tree is given the flag's address; flag is declared first, so it outlives the tree.
  RGEditorTree tree(&flag);
  for (const char* label : {"Troll", "ant", "Zombie", "Bear", "Ant"})
    tree.InsertTreeNode(nullptr, nullptr, c.kind, label, 0, 0, -1, c.forceAppend);
  EXPECT_EQ(Labels(tree.Root()), c.expected);
}

// The order the labels are inserted in, and what the unsorted cases expect.
const std::vector<std::string> kInsertionOrder{"Troll", "ant", "Zombie", "Bear", "Ant"};
// Equal labels (ignoring case) keep their insertion order: "ant" before "Ant".
const std::vector<std::string> kSorted{"ant", "Ant", "Bear", "Troll", "Zombie"};

// With the flag on, feats and category labels (NK_NONE) are sorted, while force-append and the
// kinds for notes, tables, entries, encounters, rooms, attacks, alignments and environments keep
// insertion order; with the flag off nothing is sorted.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TreeSortTest,
    ::testing::Values(SortCase{0, NK_FEAT, false, kInsertionOrder}, SortCase{1, NK_FEAT, false, kSorted},
                      SortCase{1, NK_FEAT, true, kInsertionOrder}, SortCase{1, NK_NOTE, false, kInsertionOrder},
                      SortCase{1, NK_ENCOUNTER_TABLE, false, kInsertionOrder},
                      SortCase{1, NK_ENCOUNTER_ENTRY, false, kInsertionOrder},
                      SortCase{1, NK_ADVENTURE_ENCOUNTER, false, kInsertionOrder},
                      SortCase{1, NK_ROOM, false, kInsertionOrder},
                      SortCase{1, NK_CREATURE_ATTACK, false, kInsertionOrder},
                      SortCase{1, NK_CREATURE_ALIGNMENTS, false, kInsertionOrder},
                      SortCase{1, NK_CREATURE_ENVIRONMENT, false, kInsertionOrder},
                      SortCase{1, NK_NONE, false, kSorted}));

TEST(TreeModel, SortedItemGoesBeforeTheFirstGreaterSiblingEvenAmongAppendedOnes) {
  int flag = 1;
  RGEditorTree tree(&flag);
  // Rooms keep their order; a sorted item then goes before the first greater one.
  for (const char* room : {"Mid", "Zed", "Aft"}) tree.InsertTreeNode(nullptr, nullptr, NK_ROOM, room, 0, 0, -1);
  tree.InsertTreeNode(nullptr, nullptr, NK_NOTE_GROUP, "Notes", 25, 25, -1);
  // Notes is compared with each sibling in turn: Mid is smaller and Zed greater, so it goes in
  // before Zed and ends up ahead of Aft, which sorts before it.
  EXPECT_EQ(Labels(tree.Root()), (std::vector<std::string>{"Mid", "Notes", "Zed", "Aft"}));
}

TEST(TreeModel, NodeDataOnlyForKindsAboveZero) {
  RGEditorTree tree;
  int object = 0;
  // An index of 3 and an object are passed for a category label, but a kind of NK_NONE gets no
  // record, so the getters answer 0 and null for it.
  RGTreeItem* category = tree.InsertTreeNode(nullptr, &object, NK_NONE, "General", 13, 14, 3);
  RGTreeItem* feat = tree.InsertTreeNode(category, &object, NK_FEAT, "Dodge", 13, 14, 3);
  EXPECT_EQ(RGEditorTree::GetNodeData(category), nullptr);
  EXPECT_EQ(RGEditorTree::GetNodeKind(category), 0);
  EXPECT_EQ(RGEditorTree::GetNodeIndex(category), 0);
  EXPECT_EQ(RGEditorTree::GetNodeObject(category), nullptr);
  // The getters accept a null item and answer as for an item without a record; the root has no
  // object.
  EXPECT_EQ(RGEditorTree::GetNodeKind(nullptr), 0);
  EXPECT_EQ(RGEditorTree::GetNodeObject(tree.Root()), nullptr);
  EXPECT_EQ(RGEditorTree::GetNodeKind(feat), NK_FEAT);
  EXPECT_EQ(RGEditorTree::GetNodeIndex(feat), 3);
  EXPECT_EQ(RGEditorTree::GetNodeObject(feat), &object);
}

// Which item is selected after the selected one is deleted, and what the
// "selection changed" notifications said.
struct DeleteCase {
  // Name of the case, also used for the generated test name.
  const char* name;
  int deleteChild;  // child of the folder deleted; -1 deletes the folder
  int selectChild;  // child selected before; -1 selects the folder
  const char* expected;  // label selected afterwards, "" for none
};

class TreeDeleteTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(TreeDeleteTest, SelectionMovesWhenTheSelectedItemGoes) {
  const DeleteCase& c = GetParam();
  RGEditorTree tree;
  RGTreeItem* folder = tree.InsertTreeNode(nullptr, nullptr, NK_DUNGEONS, "Dungeons", 0, 0, -1);
  tree.InsertTreeNode(nullptr, nullptr, NK_WEATHER, "Weather", 23, 23, -1);
  // A deleteChild of 9 picks the only-child case: one child is built and child 0 is deleted.
  const int children = c.deleteChild == 9 ? 1 : 3;
  for (int i = 0; i < children; ++i)
    tree.InsertTreeNode(folder, nullptr, NK_DUNGEON, std::string(1, static_cast<char>('A' + i)), 0, 0, i);
  // Selected before the callback is set, so this first change is not counted.
  tree.Select(c.selectChild < 0 ? folder : folder->Child(c.selectChild));
  std::vector<std::string> changed;
  tree.onSelChanged = [&](RGTreeItem*, RGTreeItem* item) { changed.push_back(item ? item->Label() : ""); };
  ASSERT_TRUE(tree.DeleteItem(c.deleteChild < 0 ? folder : folder->Child(c.deleteChild == 9 ? 0 : c.deleteChild)));
  const std::string selected = tree.Selected() ? tree.Selected()->Label() : "";
  EXPECT_EQ(selected, c.expected);
  // Deleting sends exactly one change notice, naming the new selection.
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TreeDeleteTest,
                         ::testing::Values(DeleteCase{"next sibling", 1, 1, "C"},
                                           DeleteCase{"previous sibling when last", 2, 2, "B"},
                                           DeleteCase{"parent when only child", 9, 0, "Dungeons"},
                                           DeleteCase{"ancestor deleted: its next sibling", -1, 1, "Weather"}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// A branch built again takes back the open items and the selection by their
// places under it; a selected place that is gone leaves the branch selected,
// and a selection outside the branch is left alone.
TEST(TreeModel, ABranchBuiltAgainTakesBackItsShape) {
  struct Case {
    const char* what;
    int selectChild;  // child of the group selected before; -1 the group, -2 the other top item
    int rebuilt;      // children built again
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"an encounter", 1, 3, "B"},
      {"the group", -1, 3, "Group"},
      {"a place gone", 2, 2, "Group"},
      {"elsewhere", -2, 3, "Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RGEditorTree tree;
    RGTreeItem* group = tree.InsertTreeNode(nullptr, nullptr, NK_ENCOUNTER_GROUP, "Group", 12, 12, 0);
    RGTreeItem* other = tree.InsertTreeNode(nullptr, nullptr, NK_WEATHER, "Other", 23, 23, -1);
    // Builds count encounters labelled A, B, C... under the group, each with a Treasure child.
    const auto build = [&](int count) {
      for (int i = 0; i < count; ++i) {
        RGTreeItem* item = tree.InsertTreeNode(group, nullptr, NK_ADVENTURE_ENCOUNTER, std::string(1, 'A' + i), 6, 6, i);
        tree.InsertTreeNode(item, nullptr, NK_TREASURE, "Treasure", 7, 7, -1);
      }
    };
    build(3);
    tree.Expand(group, true);
    tree.Expand(group->Child(1), true);
    // -2 selects the other top item, -1 the group, and any other value that child of the group.
    tree.Select(c.selectChild == -2 ? other : c.selectChild < 0 ? group : group->Child(c.selectChild));
    // The shape is taken before the selection moves away and the children are deleted, so Restore
    // has only the saved shape to go by.
    const RGEditorTree::BranchShape shape = tree.ShapeOf(group);
    tree.Select(other);
    ASSERT_TRUE(tree.DeleteChildren(group));
    build(c.rebuilt);
    // Open items and the selection come back by their places under the group: place 1 is B again,
    // a selected place 2 with only two rebuilt falls back to the group, and a selection outside
    // the branch stays on Other.
    tree.Restore(group, shape);
    ASSERT_NE(tree.Selected(), nullptr);
    EXPECT_EQ(tree.Selected()->Label(), c.expected);
    EXPECT_TRUE(group->Expanded());
    // Only the places open before, the group and child 1, are open again; child 0 stays closed.
    EXPECT_FALSE(group->Child(0)->Expanded());
    EXPECT_TRUE(group->Child(1)->Expanded());
  }
}

// The whole tree built again from other records finds its open and selected
// items by their labels: by place among siblings of the same label, in another
// order, or, for an item gone, its nearest ancestor still there.
TEST(TreeModel, TheTreeBuiltAgainOpensAndSelectsTheItemsOfTheSameLabels) {
  struct Case {
    const char* what;
    std::vector<std::string> classes;  // the classes of the rules built again
    std::vector<std::string> selected;  // the labels down to the item selected after
  };
  const std::vector<Case> cases = {
      {"the same classes", {"Bard", "Wizard", "Wizard"}, {"Classes", "Wizard", "Features"}},
      {"another order", {"Wizard", "Cleric", "Wizard", "Bard"}, {"Classes", "Wizard", "Features"}},
      {"the second wizard gone", {"Bard", "Wizard"}, {"Classes"}},
      {"no classes", {}, {"Classes"}},
  };
  // Builds Skills and then Classes at the top, one class item per name under Classes, each with a
  // Features child.
  const auto build = [](RGEditorTree& tree, const std::vector<std::string>& classes) {
    tree.InsertTreeNode(nullptr, nullptr, NK_SKILLS, "Skills", 13, 14, -1);
    RGTreeItem* branch = tree.InsertTreeNode(nullptr, nullptr, NK_CLASSES, "Classes", 15, 15, -1);
    for (const std::string& name : classes) {
      RGTreeItem* item = tree.InsertTreeNode(branch, nullptr, NK_CLASS, name, 22, 22, -1);
      tree.InsertTreeNode(item, nullptr, NK_FEATURES, "Features", 16, 16, -1);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RGEditorTree tree;
    build(tree, {"Bard", "Wizard", "Wizard"});
    RGTreeItem* branch = tree.Root()->Child(1);
    // The second of the two wizards is open, its features selected.
    tree.Expand(branch, true);
    tree.Expand(branch->Child(2), true);
    tree.Select(branch->Child(2)->Child(0));
    // The shape holds labels rather than items, so it survives Clear, which removes every item.
    const RGEditorTree::LabelShape shape = tree.LabelShapeOf();
    tree.Clear();
    build(tree, c.classes);
    tree.RestoreLabels(shape);
    std::vector<std::string> selected;
    // Walks up from the selection, stopping below the root, so the path begins with a top item's
    // label.
    for (const RGTreeItem* item = tree.Selected(); item && item->Parent(); item = item->Parent())
      selected.insert(selected.begin(), item->Label());
    EXPECT_EQ(selected, c.selected);
    // Fetched again because Clear removed the item the earlier pointer named.
    branch = tree.Root()->Child(1);
    EXPECT_TRUE(branch->Expanded());
    // Only the second wizard opens again.
    int wizards = 0;
    for (int i = 0; i < branch->ChildCount(); ++i) {
      if (branch->Child(i)->Label() == "Wizard") ++wizards;
      // Matching counts siblings of the same label: in {Wizard, Cleric, Wizard, Bard} the open
      // item is the second Wizard, at child 2, and the first stays closed.
      EXPECT_EQ(branch->Child(i)->Expanded(), branch->Child(i)->Label() == "Wizard" && wizards == 2) << i;
    }
  }
}

TEST(TreeModel, DeletingTheOnlyTopItemLeavesNothingSelected) {
  RGEditorTree tree;
  RGTreeItem* only = tree.InsertTreeNode(nullptr, nullptr, NK_CAMPAIGN, "Campaign", 27, 27, -1);
  tree.Select(only);
  ASSERT_TRUE(tree.DeleteItem(only));
  EXPECT_EQ(tree.Selected(), nullptr);
  // Count is 0 once the only top item is gone; the root is not counted.
  EXPECT_EQ(tree.Count(), 0);
}

TEST(TreeModel, RefusedDeletionStopsDeleteChildren) {
  RGEditorTree tree;
  RGTreeItem* folder = tree.InsertTreeNode(nullptr, nullptr, NK_SKILLS, "Skills", 13, 14, -1);
  for (const char* label : {"A", "B", "C"}) tree.InsertTreeNode(folder, nullptr, NK_SKILL, label, 13, 14, -1);
  tree.refuseDelete = [](const RGTreeItem& item) { return item.Label() == "B"; };
  // Deletion stops at the first refused child rather than skipping it: A goes, B and C stay, and
  // the call answers false; a Count of 3 is the folder plus B and C.
  EXPECT_FALSE(tree.DeleteChildren(folder));
  EXPECT_EQ(Labels(folder), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(tree.Count(), 3);
}

TEST(TreeModel, SelectingTheSelectedItemAgainNotifiesNothing) {
  RGEditorTree tree;
  RGTreeItem* item = tree.InsertTreeNode(nullptr, nullptr, NK_WEATHER, "Weather", 23, 23, -1);
  int changing = 0, changed = 0;
  tree.onSelChanging = [&](RGTreeItem*, RGTreeItem*) { ++changing; };
  tree.onSelChanged = [&](RGTreeItem*, RGTreeItem*) { ++changed; };
  // The first Select fires both callbacks once; the repeat fires neither.
  tree.Select(item);
  tree.Select(item);
  EXPECT_EQ(changing, 1);
  EXPECT_EQ(changed, 1);
}

TEST(TreeModel, DeletedItemsAreReportedWithTheirRecords) {
  RGEditorTree tree;
  RGTreeItem* folder = tree.InsertTreeNode(nullptr, nullptr, NK_SKILLS, "Skills", 13, 14, -1);
  tree.InsertTreeNode(folder, nullptr, NK_SKILL, "Climb", 13, 14, 0);
  std::vector<std::string> gone;
  tree.onItemDeleted = [&](const RGTreeItem& item) { gone.push_back(item.Data()->name); };
  // Children are reported before their parent, with their records still readable inside the
  // callback.
  tree.DeleteItem(folder);
  EXPECT_EQ(gone, (std::vector<std::string>{"Climb", "Skills"}));
}

class TreeSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Campaign holds Dungeons > Crypt > Gate > Room Notes and then Notes; Gear, a category label,
    // and Credits follow at the top. Each int only supplies a distinct address to search for.
    RGTreeItem* campaign = tree.InsertTreeNode(nullptr, &campaignObject, NK_CAMPAIGN, "Campaign", 27, 27, -1);
    RGTreeItem* dungeons = tree.InsertTreeNode(campaign, nullptr, NK_DUNGEONS, "Dungeons", 0, 0, -1);
    RGTreeItem* dungeon = tree.InsertTreeNode(dungeons, &dungeonObject, NK_DUNGEON, "Crypt", 0, 0, 0);
    RGTreeItem* room = tree.InsertTreeNode(dungeon, &roomObject, NK_ROOM, "Gate", 0, 0, 0);
    tree.InsertTreeNode(room, &roomNotes, NK_NOTE_GROUP, "Room Notes", 25, 25, -1);
    notes = tree.InsertTreeNode(campaign, &campaignNotes, NK_NOTE_GROUP, "Notes", 25, 25, -1);
    category = tree.InsertTreeNode(nullptr, &categoryObject, NK_NONE, "Gear", 21, 21, -1);
    tree.InsertTreeNode(nullptr, nullptr, NK_NOTE_GROUP, "Credits", 25, 25, -1);
  }
  RGEditorTree tree;
  int campaignObject = 0, dungeonObject = 0, roomObject = 0, roomNotes = 0, campaignNotes = 0, categoryObject = 0;
  RGTreeItem* notes = nullptr;
  RGTreeItem* category = nullptr;
};

TEST_F(TreeSearchTest, LabelsMatchWholeIgnoringCaseFirstDepthFirst) {
  EXPECT_TRUE(tree.SelectNodeByLabel("notes"));
  EXPECT_EQ(tree.Selected(), notes);  // never "Room Notes", though it comes first
  EXPECT_TRUE(tree.SelectNodeByLabel("GATE"));
  EXPECT_EQ(tree.Selected()->Label(), "Gate");
  // A partial label fails and leaves the selection where it was.
  EXPECT_FALSE(tree.SelectNodeByLabel("Gat"));
  EXPECT_EQ(tree.Selected()->Label(), "Gate");
}

TEST_F(TreeSearchTest, ObjectsMatchOnlyThroughNodeData) {
  EXPECT_TRUE(tree.SelectNodeByObject(&roomObject));
  EXPECT_EQ(tree.Selected()->Label(), "Gate");
  // A category label's record does not count.
  EXPECT_FALSE(tree.SelectNodeByObject(&categoryObject));
  // A null object matches nothing, though Dungeons and Credits were inserted with none.
  EXPECT_FALSE(tree.SelectNodeByObject(nullptr));
}

TEST_F(TreeSearchTest, SubtreeSearchTestsItsStartAndKeepsToItsBranch) {
  RGTreeItem* found = nullptr;
  const std::string gear = "gear";
  // The start item is tested itself, its label matched ignoring case.
  EXPECT_TRUE(tree.SearchSubtree(category, found, &gear, nullptr));
  EXPECT_EQ(found, category);
  const std::string credits = "Credits";
  // Credits lies outside the Notes branch, so it is not found, and found is left on notes, the
  // start item.
  EXPECT_FALSE(tree.SearchSubtree(notes, found, &credits, nullptr));
  EXPECT_EQ(found, notes);
  // A null start answers false.
  EXPECT_FALSE(tree.SearchSubtree(nullptr, found, &credits, nullptr));
}

TEST_F(TreeSearchTest, AnEmptyLabelEndsTheWholeSearch) {
  RGTreeItem* dungeon = tree.Root()->Child(0)->Child(0)->Child(0);
  // SetLabel accepts an empty label, which InsertTreeNode would refuse.
  tree.SetLabel(dungeon, "");
  // "Credits" comes after the nameless item, in another branch.
  EXPECT_FALSE(tree.SelectNodeByLabel("Credits"));
  // Nothing is selected, before or after the failed search.
  EXPECT_EQ(tree.Selected(), nullptr);
}

TEST_F(TreeSearchTest, AncestorOfOtherKind) {
  RGEditorTree t;
  RGTreeItem* top = t.InsertTreeNode(nullptr, nullptr, NK_NOTE_GROUP, "Notes", 25, 25, -1);
  RGTreeItem* a = t.InsertTreeNode(top, nullptr, NK_NOTE, "A", 26, 26, 0);
  RGTreeItem* b = t.InsertTreeNode(a, nullptr, NK_NOTE, "B", 26, 26, 0);
  RGTreeItem* ancestor = nullptr;
  // B's parent A is a note too, so the search goes on to the group Notes and answers 1.
  EXPECT_EQ(t.FindAncestorOfOtherKind(b, ancestor), 1);
  EXPECT_EQ(ancestor, top);
  RGTreeItem* other = t.InsertTreeNode(nullptr, nullptr, NK_NOTE_GROUP, "More", 25, 25, -1);
  RGTreeItem* same = t.InsertTreeNode(other, nullptr, NK_NOTE_GROUP, "Inner", 25, 25, -1);
  // Inner's only ancestor is a group of the same kind, so the call answers -1 and leaves ancestor
  // on that last ancestor, More.
  EXPECT_EQ(t.FindAncestorOfOtherKind(same, ancestor), -1);
  EXPECT_EQ(ancestor, other);
  EXPECT_EQ(t.FindAncestorOfOtherKind(top, ancestor), -1);
  // A top item has no ancestor to check: -1 and a null ancestor.
  EXPECT_EQ(ancestor, nullptr);
}

}  // namespace
