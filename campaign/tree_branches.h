#pragma once
// The tree side of the campaign editor window: the roots of each mode, the
// builders that fill and rebuild their branches, the page selection that
// follows the tree's selection, and Find / Find next. The window mirrors the
// tree and carries out the page selections it is handed.
#include <functional>
#include <string>

#include "campaign/page_dispatch.h"
#include "campaign/tree_model.h"

class TConfigData;
class Campaign;
class RGDungeonNotes;
class RGStrings;
class RGCharts;
class race_data;
class RGEncounterGroups;
class RGAdventureEncounters;
class RGCharListCollection;
class RGPopulationCollection;

class RGCampaignTree {
 public:
  // Modes: 0 campaign, 1 character configuration, 2 creature information,
  // 3 tables, 4 treasure, 5 spells, 6 rules notes.
  RGCampaignTree(int mode, TConfigData* config, Campaign* campaign = nullptr);
  RGCampaignTree(const RGCampaignTree&) = delete;
  RGCampaignTree& operator=(const RGCampaignTree&) = delete;

  // The roots of the mode, each filled by its builder, then "Tips, Hints and
  // FAQs" and "Credits". Selects nothing while SetUpDone is clear.
  void BuildRoots();

  // ---- Notifications of the tree ----
  // The page selection for the new item, handed to onPageSelection; nothing
  // before SetUpDone.
  void TvnSelChanged(RGTreeItem* item);
  // Items with image 0 or 9 show 1 or 10 while expanded, and back.
  void TvnItemExpanded(RGTreeItem* item, bool expanded);
  // Hides every page, so that none stays bound to a record about to be
  // destroyed. When the selected item is deleted the selection moves on (see
  // RGEditorTree::DeleteItem) and the pages are hidden the same way instead of
  // being bound to data that may be stale until the branch is rebuilt.
  void ReleasePages();

  // ---- Builders shared by every mode ----
  // Notes of one collection under the item; start index 0 rebuilds the item's
  // children, a later one appends from there. Selects the last note inserted at
  // this level (the item when none) when asked, whatever SetUpDone says.
  bool FillNotes(RGDungeonNotes* notes, RGTreeItem* item, int start, bool select);
  // Rebuilds a note item's children (its chart reference and sub-notes) after
  // its sub-note list changed, since the other sub-note items may point at
  // notes that moved. Selects the last sub-note (the item when none) when asked.
  bool RefillNoteItem(RGTreeItem* noteItem, bool select);

  // ---- Character configuration (mode 1) ----
  bool FillSkills(RGTreeItem* branch, RGTreeItem* select = nullptr);
  bool FillFeats(RGTreeItem* branch, RGTreeItem* select = nullptr);
  bool FillListGeneration(RGTreeItem* branch);
  bool FillGear(RGTreeItem* branch, RGTreeItem* select = nullptr);
  // One object (negative position: the last) under its category; false without objects.
  bool AddGearNode(RGTreeItem* branch, int position);
  bool FillClasses(RGTreeItem* branch, RGTreeItem* select = nullptr);
  bool FillRaces(RGTreeItem* branch, RGTreeItem* select = nullptr);
  bool FillProfessions(RGTreeItem* branch, RGTreeItem* select = nullptr);
  bool FillDomains(RGTreeItem* branch);
  bool FillDeities(RGTreeItem* branch);

  // ---- Treasure (mode 4) and tables (modes 3 and 5) ----
  bool FillMaterials(RGTreeItem* branch, RGTreeItem* select = nullptr);
  bool FillMagicItemTables(RGTreeItem* branch);
  bool FillMagicTable(RGTreeItem* tableItem, int tablePosition);
  bool FillGameTables(RGTreeItem* branch);
  bool FillTableGroup(RGTreeItem* groupItem, int groupPosition);
  bool FillCharts(RGTreeItem* branch, RGCharts* charts);

  // ---- Creature information (mode 2) ----
  bool AddEncounterTableNode(int tablePosition, RGTreeItem* tablesItem);
  int AddEncounterNode(int entryPosition, RGTreeItem* tableItem);
  int AddMonsterNode(int linePosition, RGTreeItem* entryItem);
  int RelabelEncounterNodes(int firstPosition, RGTreeItem* tableItem);
  // Rebuilds the entry items of one table item from the table, so that their
  // records hold the entries' current positions after an entry was removed.
  bool RefillEncounterTable(RGTreeItem* tableItem);
  int FillCreature(RGTreeItem* creatureItem, RGTreeItem* select = nullptr);
  // How many times the creature branch has been built: a window that hears its
  // creature go knows by it whether the branch was built again since.
  int creatureBranchFills = 0;

  // ---- Campaign (mode 0) ----
  bool FillDungeons(RGTreeItem* branch);
  void AddDungeonNode(int position, RGTreeItem* dungeonsItem);
  void AddRoomNode(int dungeonPosition, int roomNumber, RGTreeItem* dungeonItem);
  // Rebuilds one dungeon item's children (notes and rooms), so that its room
  // items hold the rooms' current numbers after a room was removed.
  bool RefillDungeon(RGTreeItem* dungeonItem);
  bool FillEncounterGroups(RGEncounterGroups* groups, RGTreeItem* branch);
  bool FillEncounterGroup(RGAdventureEncounters* group, RGTreeItem* groupItem, RGTreeItem* select = nullptr);
  // The same for a group rolled again: the items the user had open open again,
  // and the item that was selected in the branch (the group or an encounter) stays so.
  bool RefillEncounterGroup(RGAdventureEncounters* group, RGTreeItem* groupItem);
  bool FillCampaignCharacterLists(RGTreeItem* branch);
  bool FillCharacterLists(RGTreeItem* branch, RGCharListCollection* lists);
  bool FillDemographics(RGTreeItem* branch, RGTreeItem* select = nullptr);
  // The campaign's own communities, then the rules' whose names the campaign's
  // do not have; each item's index is its place in the list that holds it.
  bool FillCommunities(RGTreeItem* branch, RGTreeItem* select = nullptr);
  // Who holds the community an item stands for: the campaign or the rules; null for neither.
  RGPopulationCollection* CommunitiesHolding(const void* community) const;
  // Where a community added in this tree goes: the campaign's, or the rules'
  // in a tree without a campaign.
  RGPopulationCollection* NewCommunitiesHolder() const;

  // Whether the item lies in the branch of the window's campaign (below the
  // "Campaign" item): its records are the campaign's, not the configuration's.
  bool InCampaignBranch(const RGTreeItem* item) const;
  // Whether an edit of the item is the campaign's to save: it lies in the
  // campaign's branch, or it is the communities' item or one of the campaign's
  // own communities (a community of the rules is the rules' to save).
  bool SavedWithCampaign(const RGTreeItem* item) const;
  // The label of the top item the item lies under ("Classes", "Demographics"):
  // the part of the rules an edit of it changes; empty for none.
  std::string PartOf(const RGTreeItem* item) const;
  // Whether the item lies below the "Creatures" item: it shows a part of the
  // creature being edited (its attacks, lists, race), kept in the creature file.
  bool InCreatureBranch(const RGTreeItem* item) const;

  // ---- Search ----
  // Asks for a text ("Find", "Enter Search Text:") and selects the first item
  // whose label holds it, ignoring case; "Search not Found" tells when there is none.
  void CmFind();
  // The next item after the selected one whose label holds the last text, going
  // round to the top; Find when nothing was searched yet.
  void CmFindNext();

  RGEditorTree Tree;
  int Mode;
  TConfigData* Config;
  Campaign* TheCampaign;
  bool SetUpDone = false;
  // The record of the item selected last (whatever its kind); valid only while
  // that item exists.
  RGNodeData* CurrentItemData = nullptr;
  std::string SearchText = "-No Search-";
  // Carries out a page selection (the window shows, hides and binds its pages).
  std::function<void(const PageSelection&)> onPageSelection;

 private:
  RGTreeItem* Insert(RGTreeItem* parent, void* object, int kind, std::string_view text, int image, int selectedImage,
                     int index = -1, bool forceAppend = false);
  // An item that shows a notes collection, filled at once.
  RGTreeItem* InsertNotes(RGTreeItem* parent, RGDungeonNotes* notes, std::string_view text);
  // The items of the notes from `start` on, appended under the item; the last
  // one inserted at this level, or null.
  RGTreeItem* AddNoteItems(RGDungeonNotes* notes, RGTreeItem* item, int start);
  void SelectWhenSetUp(RGTreeItem* item);
  void AddRaceItems(RGTreeItem* raceItem, race_data* race, int index);
  void BuildCampaignRoots();
  void AddNotesRoot(RGDungeonNotes* notes, std::string_view text);
  // Selects the next item after `after` (null: from the top) whose label holds
  // SearchText, or says that none does.
  void SearchLabel(RGTreeItem* after);
};
