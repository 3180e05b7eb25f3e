// Branches of the treasure and table configurations: materials, magic item
// tables with their specials, random table groups and charts.
#include "campaign/tree_branches.h"
#include "rules/config_data.h"

// Unlike the character branches, the branch is not named before its children are deleted.
bool RGCampaignTree::FillMaterials(RGTreeItem* branch, RGTreeItem* select) {
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < Config->Materials.Count(); ++i) {
    RGMaterial* material = Config->Materials.At(i);
    RGTreeItem* item = Insert(branch, material, NK_MATERIAL, material->GetName(), 9, 10, i);
    Insert(item, &material->GetAffects(), NK_AFFECTS, "Affects", 9, 10);
    last = item;
  }
  SelectWhenSetUp(select ? select : last);
  return true;
}

bool RGCampaignTree::FillMagicItemTables(RGTreeItem* branch) {
  if (!Tree.DeleteChildren(branch)) return false;
  for (int i = 0; i < Config->MagicTables.Count(); ++i) {
    RGMagicSpecials& table = Config->MagicTables.Tables[static_cast<std::size_t>(i)];
    // A table with an empty name gets no item, and its position is left out of the indices.
    if (table.name.empty()) continue;
    RGTreeItem* item = Insert(branch, &table, NK_MAGIC_ITEM_TABLE, table.name, 9, 10, i);
    // A table that fails to fill stops the whole branch. Tables before it keep their items and
    // later ones get none, yet the caller sees only false.
    if (!FillMagicTable(item, i)) return false;
  }
  return true;
}

bool RGCampaignTree::FillMagicTable(RGTreeItem* tableItem, int tablePosition) {
  if (!Tree.DeleteChildren(tableItem)) return false;
  // A position out of range is not an error here. The table item is just left empty.
  if (tablePosition < 0 || tablePosition >= Config->MagicTables.Count()) return true;
  RGMagicSpecials& table = Config->MagicTables.Tables[static_cast<std::size_t>(tablePosition)];
  RGTreeItem* last = nullptr;
  for (int j = 0; j < table.Count(); ++j) {
    RGMagicSpecial& special = table.Entries[static_cast<std::size_t>(j)];
    // The special's item stands for its table; the index finds the special.
    RGTreeItem* item = Insert(tableItem, &table, NK_MAGIC_SPECIAL, special.FormatName(false), 9, 10, j);
    Insert(item, &special.affects, NK_AFFECTS, "Affects", 9, 10);
    InsertNotes(item, &special.notes, "Magic Notes");
    last = item;
  }
  SelectWhenSetUp(last);
  return true;
}

// Groups are filled one by one through `FillTableGroup`, and a failing group stops the branch the
// same way a failing magic table does.
bool RGCampaignTree::FillGameTables(RGTreeItem* branch) {
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < Config->Tables.Count(); ++i) {
    RGTableGroup& group = Config->Tables.Groups[static_cast<std::size_t>(i)];
    RGTreeItem* item = Insert(branch, &group, NK_TABLE_GROUP, group.Name, 28, 28, i);
    if (!FillTableGroup(item, i)) return false;
    // The notes item must come after `FillTableGroup`, which deletes every child of the group
    // item. Notes inserted before that call would be removed.
    InsertNotes(item, &group.Notes, "Group Notes");
    last = item;
  }
  SelectWhenSetUp(last);
  return true;
}

bool RGCampaignTree::FillTableGroup(RGTreeItem* groupItem, int groupPosition) {
  if (!Tree.DeleteChildren(groupItem)) return false;
  // As with magic tables, a position out of range leaves the group item empty and still returns
  // true.
  if (groupPosition < 0 || groupPosition >= Config->Tables.Count()) return true;
  RGTableGroup& group = Config->Tables.Groups[static_cast<std::size_t>(groupPosition)];
  RGTreeItem* last = nullptr;
  for (int j = 0; j < static_cast<int>(group.Tables.size()); ++j) {
    RGTableClass& table = group.Tables[static_cast<std::size_t>(j)];
    RGTreeItem* item = Insert(groupItem, &table, NK_TABLE, table.Name, 9, 10, j);
    InsertNotes(item, &table.Notes, "Table Notes");
    last = item;
  }
  SelectWhenSetUp(last);
  return true;
}

bool RGCampaignTree::FillCharts(RGTreeItem* branch, RGCharts* charts) {
  if (!Tree.DeleteChildren(branch)) return false;
  // With no charts, the branch is emptied, true is returned and nothing is selected.
  if (!charts) return true;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < charts->Count(); ++i) {
    RGChart& chart = (*charts)[static_cast<std::size_t>(i)];
    last = Insert(branch, &chart, NK_CHART, chart.Name, 9, 10, i);
  }
  SelectWhenSetUp(last);
  return true;
}
