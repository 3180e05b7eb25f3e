/*
 * Maps each node kind of the editor tree to its context menu, as a fixed table of command ids and
 * texts that TreeMenuEntries looks up. The table is built once, on the first lookup, and handed
 * out by reference, and each lookup copies the entries of the first row whose kind matches. Races
 * are chosen apart from the table by their index, and a kind without a row gets only the About
 * entry. The ids 254 to 256 mean different actions for different kinds, so the ids in a row must
 * agree with what the command handlers do for that kind.
 */
#include "campaign/tree_menus.h"

#include "campaign/tree_model.h"

namespace {

// Separator rows have empty text, and their id lets them be removed by command like other entries.
constexpr TreeMenuEntry kSeparator{kTreeMenuSeparator, {}};
constexpr TreeMenuEntry kAbout{CM_TREEABOUT, "About"};

// One row of the table: a node kind and its entries in display order.
struct KindMenu {
  int kind;
  std::vector<TreeMenuEntry> entries;
};

// The outside map program is named by what it is, not by its product name.
const std::vector<KindMenu>& Menus() {
  // A function-local static, so it is built on the first call and never rebuilt. Ids depend on the
  // kind: 254 adds a note on NK_NOTE_GROUP but deletes one on NK_NOTE, and 256 on NK_FEAT,
  // NK_OBJECT or NK_LIST_GENERATOR reaches RGTreeCommands::CmCopyItem, which moves the record to
  // another category. Some rows, such as NK_ENCOUNTER_TABLES, NK_DUNGEON and NK_MONSTER, have no
  // About entry.
  static const std::vector<KindMenu> menus = {
      {NK_NOTE_GROUP, {{254, "Add Notes"}, {27602, "Paste a copied note"}}},
      {NK_NOTE,
       {{255, "Add new Note"},
        {256, "Attach a chart to this note"},
        kSeparator,
        {27601, "Copy this Note for pasting"},
        {27602, "Paste a copied note"},
        {254, "Delete Selected Note"},
        kSeparator,
        kAbout}},
      {NK_DUNGEONS, {{880, "Add a new dungeon"}, kAbout}},
      {NK_CHARACTER_LISTS, {{254, "Add a character list"}, kAbout}},
      {NK_ENCOUNTER_GROUP,
       {{254, "Reroll this group"},
        {255, "Delete this group"},
        {256, "Add an Encounter to this group"},
        kSeparator,
        {27712, "Export as rich text..."},
        kSeparator,
        {27605, "Send this encounter group to the map program"},
        kSeparator,
        kAbout}},
      {NK_ENCOUNTER_TABLES, {{254, "Add Table"}}},
      {NK_ENCOUNTER_TABLE, {{255, "Delete Table"}, {254, "Add Encounter"}}},
      {NK_ENCOUNTER_ENTRY, {{254, "Add Monster"}, {255, "Delete Encounter"}}},
      {NK_SKILLS, {{254, "Add a new skill"}, kAbout}},
      {NK_FEATS, {{254, "Add a new feat"}, kAbout}},
      {NK_GEAR, {{254, "Add a new item"}, kAbout}},
      {NK_CLASSES, {{254, "Add a new class"}, kAbout}},
      {NK_RACES, {{254, "Add a new race"}, {255, "Add a new race from a creature..."}, kAbout}},
      {NK_PROFESSIONS, {{254, "Add a new profession"}, kAbout}},
      {NK_DOMAINS, {{254, "Add a new Domain"}, kAbout}},
      {NK_DEITIES, {{254, "Add a new Deity"}, kAbout}},
      {NK_GAME_TABLES, {{254, "Add new Table Group"}, kAbout}},
      {NK_PROFESSION, {{254, "Delete selected profession"}, {255, "Copy selected profession"}, kAbout}},
      {NK_MAGIC_ITEM_TABLE, {{254, "Add a new entry"}, kAbout}},
      {NK_MAGIC_SPECIAL, {{254, "Delete selected entry"}, kAbout}},
      {NK_TABLE_GROUP, {{254, "Add New Table"}, {255, "Delete selected Table Group"}, kAbout}},
      {NK_TABLE, {{254, "Delete selected Table"}, {255, "Copy selected Table"}, kAbout}},
      {NK_ENCOUNTER_GROUPS, {{254, "Add a new Encounter Group"}, kAbout}},
      {NK_CHARACTER_LIST, {{254, "Delete this character list"}, kAbout}},
      {NK_ADVENTURE_ENCOUNTER,
       {{254, "Reroll this encounter"},
        {255, "Remove this encounter"},
        kSeparator,
        {27605, "Send this encounter to the map program"},
        kSeparator,
        kAbout}},
      {NK_TREASURE, {{27605, "Send this treasure to the map program"}, kSeparator, kAbout}},
      {NK_SKILL, {{255, "Remove this skill"}, {254, "Copy this skill"}, kAbout}},
      {NK_FEAT, {{254, "Delete this feat"}, {255, "Copy this feat"}, {256, "Move this feat to group..."}, kAbout}},
      {NK_DOMAIN, {{254, "Delete this Domain"}, kAbout}},
      {NK_DEITY, {{254, "Delete this Deity"}, kAbout}},
      {NK_OBJECT, {{254, "Delete this item"}, {255, "Copy this item"}, {256, "Move this item to group..."}, kAbout}},
      {NK_CLASS, {{254, "Delete this class"}, {255, "Copy this class"}, kAbout}},
      {NK_DUNGEON,
       {{881, "Delete this dungeon"},
        {254, "Generate this dungeon randomly"},
        {255, "Add new room to this dungeon"},
        kSeparator,
        {27712, "Export as rich text..."},
        kSeparator,
        {27605, "Send this dungeon to the map program"}}},
      {NK_ROOM,
       {{254, "Re-Generate this Room"},
        {255, "Remove this Room"},
        kSeparator,
        {27711, "View Export..."},
        kSeparator,
        {27605, "Send this room to the map program"},
        kSeparator,
        kAbout}},
      {NK_TRAP, {{27605, "Send this trap to the map program"}, kSeparator, kAbout}},
      {NK_MONSTER, {{255, "Delete Monster"}}},
      {NK_CHARTS, {{254, "Add a new Chart"}, kAbout}},
      {NK_CHART, {{254, "Delete selected Chart"}, {255, "Copy selected Chart"}, kAbout}},
      {NK_CHART_REFERENCE, {{254, "Delete this chart reference"}, kAbout}},
      {NK_LIST_GENERATION, {{254, "Add a new table"}, kAbout}},
      {NK_LIST_GENERATOR,
       {{254, "Delete this table"}, {255, "Copy this table"}, {256, "Move this table to group..."}, kAbout}},
      {NK_CREATURES,
       {{254, "Delete current creature"},
        {255, "Add new creature"},
        {27603, "Copy current creature"},
        kSeparator,
        {256, "Add attack to creature"},
        {27604, "Apply template to creature"},
        kSeparator,
        kAbout}},
      {NK_CREATURE_ATTACK, {{254, "Delete current attack"}, kAbout}},
      {NK_MATERIALS, {{254, "Add a new material"}, kAbout}},
      {NK_MATERIAL, {{254, "Delete selected Material"}, kAbout}},
      {NK_DEMOGRAPHICS, {{254, "Add a new Demographic Table"}, kAbout}},
      {NK_DEMOGRAPHIC_TABLE, {{254, "Delete selected Demographics Table"}, kAbout}},
      {NK_COMMUNITIES, {{254, "Add a new Community"}, kAbout}},
      {NK_COMMUNITY,
       {{254, "Delete selected Community"},
        kSeparator,
        {27605, "Send this Community to the map program"},
        kSeparator,
        kAbout}},
  };
  // Every call returns the same table object.
  return menus;
}

}  // namespace

std::vector<TreeMenuEntry> TreeMenuEntries(const RGNodeData* data) {
  // When ValidNodeData gives back null, the result is an empty list and no menu opens.
  data = RGEditorTree::ValidNodeData(const_cast<RGNodeData*>(data));
  if (!data) return {};
  // A creature's own race (index -1) cannot be deleted or copied from here.
  if (data->kind == NK_RACE) {
    // Races have no row in the table because their menu depends on the index, not only on the
    // kind: a race at index 0 or above gets delete and copy.
    if (data->index >= 0) return {{254, "Delete this race"}, {255, "Copy this race"}, kAbout};
    return {kAbout};
  }
  // A linear scan that returns a copy of the first row whose kind matches.
  for (const KindMenu& menu : Menus())
    if (menu.kind == data->kind) return menu.entries;
  // A kind with no row still gets an About entry, so its menu is never empty.
  return {kAbout};
}
