#pragma once
// The context menu of an item of the campaign editor's tree: its entries by the
// item's node kind, as command ids and texts. The tree window shows them; the
// commands mean different actions for different kinds (see RGTreeCommands).
#include <string_view>
#include <vector>

struct RGNodeData;

struct TreeMenuEntry {
  int id = 0;
  std::string_view text;  // empty for a separator
  bool operator==(const TreeMenuEntry&) const = default;
};

// Separators carry this id so that they can be removed by command like entries.
inline constexpr int kTreeMenuSeparator = 27600;

// The commands the menus send besides the item commands 254 to 256.
enum TreeMenuCommand : int {
  CM_TREEADDITEM = 254,
  CM_TREEDELETEITEM = 255,
  CM_TREECOPYITEM = 256,
  CM_TREENEWDUNGEON = 880,
  CM_TREEDELETEDUNGEON = 881,
  CM_TREEABOUT = 2009,
  CM_TREECOPYNOTE = 27601,
  CM_TREEPASTENOTE = 27602,
  CM_TREECOPYCREATURE = 27603,
  CM_TREEAPPLYTEMPLATE = 27604,
  CM_TREESENDTOMAP = 27605,
  CM_TREEVIEWROOMEXPORT = 27711,
  // Sent on to the page shown for the item (the dungeon page's rich-text export).
  CM_TREEEXPORTRTF = 27712,
};

// The entries, in order, for an item with this record; none for an item
// without a record of a kind above 0 (no menu opens).
std::vector<TreeMenuEntry> TreeMenuEntries(const RGNodeData* data);
