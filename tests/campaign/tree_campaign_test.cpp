/*
 * Checks how RGCampaignTree lays out a campaign as a tree of typed items and keeps those items in
 * step with the records behind them. Each test builds a campaign with MakeCampaign and fills
 * either the whole tree or one branch. It then compares the result with Outline text, where each
 * line gives the label, the node kind, two numbers and the index the item carries, indented two
 * spaces per level. Other tests check which item ends up selected, when the recorded pages hear of
 * a selection, and what happens when records go before their items.
 */
#include <gtest/gtest.h>

#include "tests/campaign/tree_fixture.h"

namespace {

using CampaignTreeTest = TreeTest;

// Expected outline of a full build: the campaign branch with dungeons, adventures, character
// lists, notes and weather, followed by four more roots. Folders tied to no single record carry
// -1. A room's features, trap, encounter and treasures carry the room's own index, so Altar's Pit
// carries 1, like Altar.
const char* const kCampaignOutline =
    "Campaign | NK_CAMPAIGN | 27/27 | -1\n"
    "  Dungeons | NK_DUNGEONS | 0/0 | -1\n"
    "    Crypt | NK_DUNGEON | 0/0 | 0\n"
    "      Dungeon Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "      Gate | NK_ROOM | 0/0 | 0\n"
    "        Room Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "        Features | NK_ROOM_FEATURES | 0/0 | 0\n"
    "        No Trap | NK_TRAP | 5/5 | 0\n"
    "        Encounter | NK_ROOM_ENCOUNTER | 6/6 | 0\n"
    "          Creature Treasure | NK_TREASURE | 7/7 | 0\n"
    "        Character Lists | NK_CHARACTER_LISTS | 12/12 | -1\n"
    "        Treasure | NK_TREASURE | 7/7 | 0\n"
    "      Altar | NK_ROOM | 0/0 | 1\n"
    "        Room Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "        Features | NK_ROOM_FEATURES | 0/0 | 1\n"
    "        Pit | NK_TRAP | 5/5 | 1\n"
    "        Encounter | NK_ROOM_ENCOUNTER | 6/6 | 1\n"
    "          Creature Treasure | NK_TREASURE | 7/7 | 1\n"
    "        Character Lists | NK_CHARACTER_LISTS | 12/12 | -1\n"
    "        Treasure | NK_TREASURE | 7/7 | 1\n"
    "  Adventures | NK_ADVENTURES | 8/8 | -1\n"
    "    Locales | NK_ENCOUNTER_GROUPS | 12/12 | -1\n"
    "      Forest | NK_ENCOUNTER_GROUP | 12/12 | 0\n"
    "        Group Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "        Wolves | NK_ADVENTURE_ENCOUNTER | 6/6 | 0\n"
    "          Encounter Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "          Character Lists | NK_CHARACTER_LISTS | 12/12 | -1\n"
    "          No Trap | NK_TRAP | 5/5 | 0\n"
    "          Treasure | NK_TREASURE | 7/7 | -1\n"
    "  Character Lists | NK_CHARACTER_LISTS | 12/12 | -1\n"
    "    Party | NK_CHARACTER_LIST | 12/12 | 0\n"
    "      Character List Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "  Notes | NK_NOTE_GROUP | 25/25 | -1\n"
    "    Lore | NK_NOTE | 26/26 | 0\n"
    "      Weather Chart | NK_CHART_REFERENCE | 26/26 | 0\n"
    "      Detail | NK_NOTE | 26/26 | 0\n"
    "    Rumours | NK_NOTE | 26/26 | 1\n"
    "  Weather | NK_WEATHER | 23/23 | -1\n"
    "Demographics | NK_DEMOGRAPHICS | 20/20 | -1\n"
    "Communities | NK_COMMUNITIES | 20/20 | -1\n"
    "Tips, Hints and FAQs | NK_NOTE_GROUP | 25/25 | -1\n"
    "Credits | NK_NOTE_GROUP | 25/25 | -1\n";

TEST_F(CampaignTreeTest, CampaignOutline) {
  auto campaign = MakeCampaign();
  RGCampaignTree tree(0, config, campaign.get());
  tree.BuildRoots();
  // Outline with no argument prints every root and everything below it.
  EXPECT_EQ(tree.Tree.Outline(), kCampaignOutline);
  EXPECT_EQ(tree.Tree.Selected(), nullptr);  // nothing is selected before set-up is done
}

// With AlphabeticalSort on, the items inside each room are sorted by label, yet Gate still comes
// before Altar, so the rooms keep their record order.
TEST_F(CampaignTreeTest, SortedRoomsKeepTheirOrderWhileTheirItemsAreSorted) {
  auto campaign = MakeCampaign();
  config->AlphabeticalSort = 1;
  RGCampaignTree tree(0, config, campaign.get());
  // A bare NK_DUNGEONS item with no parent and no object is enough for FillDungeons, which adds
  // the Crypt item and its rooms below it.
  RGTreeItem* dungeons = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_DUNGEONS, "Dungeons", 0, 0, -1);
  tree.FillDungeons(dungeons);
  // Outline of an item prints only what lies below it, starting unindented, so Crypt's children
  // appear one level further left than in the full outline.
  EXPECT_EQ(tree.Tree.Outline(dungeons->Child(0)),
            "Dungeon Notes | NK_NOTE_GROUP | 25/25 | -1\n"
            "Gate | NK_ROOM | 0/0 | 0\n"
            "  Character Lists | NK_CHARACTER_LISTS | 12/12 | -1\n"
            "  Encounter | NK_ROOM_ENCOUNTER | 6/6 | 0\n"
            "    Creature Treasure | NK_TREASURE | 7/7 | 0\n"
            "  Features | NK_ROOM_FEATURES | 0/0 | 0\n"
            "  No Trap | NK_TRAP | 5/5 | 0\n"
            "  Room Notes | NK_NOTE_GROUP | 25/25 | -1\n"
            "  Treasure | NK_TREASURE | 7/7 | 0\n"
            "Altar | NK_ROOM | 0/0 | 1\n"
            "  Character Lists | NK_CHARACTER_LISTS | 12/12 | -1\n"
            "  Encounter | NK_ROOM_ENCOUNTER | 6/6 | 1\n"
            "    Creature Treasure | NK_TREASURE | 7/7 | 1\n"
            "  Features | NK_ROOM_FEATURES | 0/0 | 1\n"
            "  Pit | NK_TRAP | 5/5 | 1\n"
            "  Room Notes | NK_NOTE_GROUP | 25/25 | -1\n"
            "  Treasure | NK_TREASURE | 7/7 | 1\n");
}

// Room indices past the end or negative, a dungeon index with no dungeon, and a dungeon index 3
// each add nothing; the dungeon comes first and the room second in AddRoomNode.
TEST_F(CampaignTreeTest, RoomsOutsideTheDungeonAddNothing) {
  auto campaign = MakeCampaign();
  RGCampaignTree tree(0, config, campaign.get());
  RGTreeItem* dungeons = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_DUNGEONS, "Dungeons", 0, 0, -1);
  tree.FillDungeons(dungeons);
  RGTreeItem* crypt = dungeons->Child(0);
  // Count covers every item in the tree, so any stray add would show here.
  const int before = tree.Tree.Count();
  tree.AddRoomNode(0, 2, crypt);
  tree.AddRoomNode(0, -1, crypt);
  tree.AddRoomNode(1, 0, crypt);
  tree.AddDungeonNode(3, dungeons);
  EXPECT_EQ(tree.Tree.Count(), before);
  // Without a campaign, BuildRoots still makes the folders. Root() is a hidden root, so
  // Child(0)->Child(0) is the Dungeons folder under Campaign, and it stays empty.
  RGCampaignTree noCampaign(0, config, nullptr);
  noCampaign.BuildRoots();  // builds the empty folders without touching any campaign
  EXPECT_EQ(noCampaign.Tree.Root()->Child(0)->Child(0)->ChildCount(), 0);
}

// FillNotes adds items only for notes from the start index on, so earlier items survive. With its
// last argument true, it selects the last item it added.
TEST_F(CampaignTreeTest, NotesAppendFromAStartIndexAndSelectTheLast) {
  auto campaign = MakeCampaign();
  RGCampaignTree tree(0, config, campaign.get());
  RGTreeItem* notes = tree.Tree.InsertTreeNode(nullptr, &campaign->Notes, NK_NOTE_GROUP, "Notes", 25, 25, -1);
  // First fill, without selecting, adds Lore and Rumours.
  tree.FillNotes(&campaign->Notes, notes, 0, false);
  RGTreeItem* lore = notes->Child(0);
  // The new record is third in the list, so filling again from index 2 adds only its item.
  campaign->Notes.Notes.push_back(Note("Pasted"));
  // Selection by FillNotes does not wait for set-up.
  EXPECT_TRUE(tree.FillNotes(&campaign->Notes, notes, 2, true));
  ASSERT_EQ(notes->ChildCount(), 3);
  EXPECT_EQ(notes->Child(0), lore);  // kept, not rebuilt
  EXPECT_EQ(notes->Child(2)->Label(), "Pasted");
  EXPECT_EQ(notes->Child(2)->Data()->index, 2);
  EXPECT_EQ(tree.Tree.Selected(), notes->Child(2));
  // Nothing to add: the item itself is selected.
  EXPECT_TRUE(tree.FillNotes(nullptr, lore, 0, true));
  EXPECT_EQ(tree.Tree.Selected(), lore);
  EXPECT_EQ(lore->ChildCount(), 0);
}

// A note with an empty title gets no item, and neither does its child note. The notes after it
// keep their own positions: Third carries index 2, not 1.
TEST_F(CampaignTreeTest, NoteWithoutTitleLeavesItsSiblingsAlone) {
  RGDungeonNotes notes;
  notes.Notes.push_back(Note("First"));
  RGDungeonNote nameless = Note("");
  nameless.ChildNotes().Notes.push_back(Note("Child"));
  notes.Notes.push_back(std::move(nameless));
  notes.Notes.push_back(Note("Third"));
  // Built without a campaign; the notes live only in this test.
  RGCampaignTree tree(6, config);
  RGTreeItem* group = tree.Tree.InsertTreeNode(nullptr, &notes, NK_NOTE_GROUP, "Game Rules", 25, 25, -1);
  tree.FillNotes(&notes, group, 0, false);
  EXPECT_EQ(tree.Tree.Outline(group),
            "First | NK_NOTE | 26/26 | 0\n"
            "Third | NK_NOTE | 26/26 | 2\n");
}

// Before SetUpDone, building the tree tells the pages nothing. Once it is set, refilling the
// locales selects each group and its last encounter in turn, and the pages hear of the selection.
TEST_F(CampaignTreeTest, LocalesRebuildSelectsAfterSetUp) {
  auto campaign = MakeCampaign();
  RGAdventureEncounters second;
  second.Name = "Swamp";
  // A second group with no encounters, so it is selected on its own.
  campaign->EncounterGroups.Add(std::move(second));
  RGCampaignTree tree(0, config, campaign.get());
  RecordedPages pages;
  pages.Attach(tree);
  tree.BuildRoots();
  EXPECT_TRUE(pages.selections.empty());
  tree.SetUpDone = true;
  // Hidden root, then Campaign, then Adventures, then the Locales folder.
  RGTreeItem* locales = tree.Tree.Root()->Child(0)->Child(1)->Child(0);
  ASSERT_EQ(locales->Label(), "Locales");
  std::vector<std::string> selected;
  // onSelChanging is called for every selection in order, including those that a later one
  // replaces.
  tree.Tree.onSelChanging = [&](RGTreeItem*, RGTreeItem* item) { selected.push_back(item->Label()); };
  tree.FillEncounterGroups(&campaign->EncounterGroups, locales);
  // Each group first selects itself, then its last encounter; the last group wins.
  EXPECT_EQ(selected, (std::vector<std::string>{"Forest", "Wolves", "Swamp"}));
  EXPECT_EQ(tree.Tree.Selected()->Label(), "Swamp");
  ASSERT_FALSE(pages.selections.empty());
  // The last selection, Swamp, shows the page recorded as DungeonPage.
  EXPECT_EQ(pages.selections.back().page, "DungeonPage");
}

}  // namespace

namespace {

// After a room record is erased and the remaining room renumbered, RefillDungeon rebuilds the
// dungeon's items. Altar's item and its children then carry index 0 and point at the moved record.
TEST_F(CampaignTreeTest, RemovedRoomLeavesNoItemWithAStaleNumber) {
  auto campaign = MakeCampaign();
  RGCampaignTree tree(0, config, campaign.get());
  RGTreeItem* dungeons = tree.Tree.InsertTreeNode(nullptr, nullptr, NK_DUNGEONS, "Dungeons", 0, 0, -1);
  tree.FillDungeons(dungeons);
  RGTreeItem* crypt = dungeons->Child(0);
  Dungeon& dungeon = campaign->Dungeons.items[0];
  // Erasing shifts Altar to position 0 of the vector, so an item still holding index 1 or the old
  // address would be stale.
  dungeon.rooms.erase(dungeon.rooms.begin());
  dungeon.rooms[0].number = 0;
  EXPECT_TRUE(tree.RefillDungeon(crypt));
  ASSERT_EQ(crypt->ChildCount(), 2);  // notes and the one room left
  RGTreeItem* altar = crypt->Child(1);
  EXPECT_EQ(altar->Label(), "Altar");
  EXPECT_EQ(altar->Data()->index, 0);
  EXPECT_EQ(altar->Data()->object, &dungeon.rooms[0]);
  EXPECT_EQ(altar->Child(1)->Data()->index, 0);  // "Features"
  EXPECT_FALSE(tree.RefillDungeon(dungeons));    // not a dungeon item
}

TEST_F(CampaignTreeTest, DeletingTheSelectedItemHidesThePagesInsteadOfBinding) {
  for (const char* name : {"Adamantine", "Cold Iron", "Mithral"}) {
    RGMaterial material;
    material.SetName(name);
    // Three materials, so that the middle one has a neighbour after it when it is deleted.
    config->Materials.Items.push_back(material);
  }
  RGCampaignTree tree(4, config);
  RecordedPages pages;
  pages.Attach(tree);
  tree.BuildRoots();
  tree.SetUpDone = true;
  // In the tree built with 4, the third root below the hidden root is the Materials folder.
  RGTreeItem* materials = tree.Tree.Root()->Child(2);
  ASSERT_EQ(materials->Label(), "Materials");
  // Selecting Cold Iron after set-up shows the MaterialEdit page once.
  tree.Tree.Select(materials->Child(1));
  ASSERT_EQ(pages.selections.size(), 1u);
  EXPECT_EQ(pages.selections[0].page, "MaterialEdit");
  // The record goes first, then its item.
  config->Materials.Items.erase(config->Materials.Items.begin() + 1);
  tree.Tree.DeleteItem(materials->Child(1));
  // The selection moves to the next item, whose record now sits at Cold Iron's old position 1.
  EXPECT_EQ(tree.Tree.Selected()->Label(), "Mithral");
  ASSERT_EQ(pages.selections.size(), 2u);
  EXPECT_EQ(pages.selections[1].outcome, PageSelection::HidePages);
  // The tree still tracks the newly selected item's data as current, even with the pages hidden.
  EXPECT_EQ(tree.CurrentItemData, tree.Tree.Selected()->Data());
  // Selecting it afterwards binds it as usual.
  tree.FillMaterials(materials);
  tree.Tree.Select(materials->Child(1));
  EXPECT_EQ(pages.selections.back().args, std::vector<PageArg>{PageArg::Object(&config->Materials.Items[1])});
  // Releasing the pages ends with them hidden.
  tree.ReleasePages();
  EXPECT_EQ(pages.selections.back().outcome, PageSelection::HidePages);
}

}  // namespace
