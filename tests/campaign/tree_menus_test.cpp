/*
 * Checks the context menu TreeMenuEntries gives for a tree item, which it chooses from the item
 * record's kind and, for races, its index. MenuLine turns a menu into one comparable string; the
 * tests compare it for each kind, for races at three indices, and for items with no record or no
 * kind.
 */
#include "campaign/tree_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/tree_model.h"

namespace {

// The menu as one line: "254 Add Notes | 27602 Paste a copied note", "-" for a separator.
std::string MenuLine(int kind, int index = 0) {
  // Only kind and index are set; the rest of the record keeps its defaults.
  RGNodeData data;
  data.kind = kind;
  data.index = index;
  std::string line;
  for (const TreeMenuEntry& entry : TreeMenuEntries(&data)) {
    if (!line.empty()) line += " | ";
    // Separators show as "-" instead of an id and text.
    line += entry.id == kTreeMenuSeparator ? std::string("-") : std::to_string(entry.id) + " " + std::string(entry.text);
  }
  return line;
}

TEST(TreeMenus, EntriesFollowTheItemsKind) {
  // The same id means different commands in different menus, 254 being Add Notes for a note group
  // but Delete Selected Note for a note, so a handler must look at the kind as well as the id;
  // kinds such as the campaign get About alone.
  const std::vector<std::pair<int, std::string>> cases = {
      {NK_NOTE_GROUP, "254 Add Notes | 27602 Paste a copied note"},
      {NK_NOTE,
       "255 Add new Note | 256 Attach a chart to this note | - | 27601 Copy this Note for pasting | 27602 Paste a "
       "copied note | 254 Delete Selected Note | - | 2009 About"},
      {NK_DUNGEONS, "880 Add a new dungeon | 2009 About"},
      {NK_ENCOUNTER_TABLES, "254 Add Table"},
      {NK_ENCOUNTER_TABLE, "255 Delete Table | 254 Add Encounter"},
      {NK_ENCOUNTER_ENTRY, "254 Add Monster | 255 Delete Encounter"},
      {NK_SKILL, "255 Remove this skill | 254 Copy this skill | 2009 About"},
      {NK_PROFESSION, "254 Delete selected profession | 255 Copy selected profession | 2009 About"},
      {NK_DUNGEON,
       "881 Delete this dungeon | 254 Generate this dungeon randomly | 255 Add new room to this dungeon | - | 27712 "
       "Export as rich text... | - | 27605 Send this dungeon to the map program"},
      {NK_ROOM,
       "254 Re-Generate this Room | 255 Remove this Room | - | 27711 View Export... | - | 27605 Send this room to the "
       "map program | - | 2009 About"},
      {NK_MONSTER, "255 Delete Monster"},
      {NK_CREATURES,
       "254 Delete current creature | 255 Add new creature | 27603 Copy current creature | - | 256 Add attack to "
       "creature | 27604 Apply template to creature | - | 2009 About"},
      {NK_COMMUNITY, "254 Delete selected Community | - | 27605 Send this Community to the map program | - | 2009 About"},
      {NK_CAMPAIGN, "2009 About"},
      {NK_SIZE_AND_SPEED, "2009 About"},
  };
  // The kind's name is streamed into any failure, naming the case that failed.
  for (const auto& [kind, expected] : cases) EXPECT_EQ(MenuLine(kind), expected) << NodeKindName(kind);
}

TEST(TreeMenus, ACreaturesOwnRaceOffersOnlyAbout) {
  // Index 0 counts as a listed race like any positive index; only a negative index, the creature's
  // own race, drops Delete and Copy.
  EXPECT_EQ(MenuLine(NK_RACE, 3), "254 Delete this race | 255 Copy this race | 2009 About");
  EXPECT_EQ(MenuLine(NK_RACE, 0), "254 Delete this race | 255 Copy this race | 2009 About");
  EXPECT_EQ(MenuLine(NK_RACE, -1), "2009 About");
}

TEST(TreeMenus, AnItemThatStandsForNothingHasNoMenu) {
  // A null record, a kind of NK_NONE and a plain 0 all give an empty menu.
  EXPECT_TRUE(TreeMenuEntries(nullptr).empty());
  RGNodeData label;
  label.kind = NK_NONE;
  EXPECT_TRUE(TreeMenuEntries(&label).empty());
  label.kind = 0;
  EXPECT_TRUE(TreeMenuEntries(&label).empty());
}

}  // namespace
