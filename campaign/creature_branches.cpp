// Branches of the creature information: encounter tables with their entries
// labelled by their ranges on the table's roll, and the current creature of
// the open creature database.
#include "campaign/tree_branches.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "platform/ui_services.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

// "5" for a weight of 1, else "start-end" over the weight.
// Counted wide: a relabel adds weights whatever their size.
std::string RangeLabel(long long start, long long weight) {
  // With start 3 and weight 4 the result is "3-6": the end is start plus weight minus one, so the
  // labels of consecutive entries meet without overlapping.
  if (weight == 1) return std::to_string(start);
  return std::to_string(start) + "-" + std::to_string(start + weight - 1);
}

// Only weights from 1 to 100 move the start of later entries when AddEncounterNode counts the
// entries before one; a weight of 0 or 150 is passed over.
bool CountsOnRoll(int weight) { return weight >= 1 && weight <= 100; }

// Null for any item whose kind is not NK_ENCOUNTER_TABLE, so the methods below stop early on any
// other item.
RGEncounterTable* TableOfItem(const RGTreeItem* item) {
  return RGEditorTree::GetNodeKind(item) == NK_ENCOUNTER_TABLE
             ? static_cast<RGEncounterTable*>(RGEditorTree::GetNodeObject(item))
             : nullptr;
}

}  // namespace

bool RGCampaignTree::AddEncounterTableNode(int tablePosition, RGTreeItem* tablesItem) {
  // A position outside the configuration's tables adds nothing, yet still reports success, as
  // every path of this method does.
  if (tablePosition < 0 || tablePosition >= static_cast<int>(Config->EncounterTables.size())) return true;
  RGEncounterTable& table = Config->EncounterTables[static_cast<std::size_t>(tablePosition)];
  // A table without a name gets no item, so its entries never land under
  // "Encounter Tables" and read that list as their table.
  if (table.name.empty()) return true;
  RGTreeItem* item = Insert(tablesItem, &table, NK_ENCOUNTER_TABLE, table.name, 6, 6, tablePosition);
  for (int i = 0; i < table.Count(); ++i) AddEncounterNode(i, item);
  return true;
}

int RGCampaignTree::AddEncounterNode(int entryPosition, RGTreeItem* tableItem) {
  RGEncounterTable* table = TableOfItem(tableItem);
  // Returns 0 without inserting when the item is no table or the position has no entry; 1 means an
  // item was added.
  if (!table || entryPosition < 0 || entryPosition >= table->Count()) return 0;
  // The range starts after the weights of the entries before this one: with earlier weights 2, 0
  // and 3 the start is 1 + 2 + 3 = 6, the 0 being skipped.
  int start = 1;
  for (int i = 0; i < entryPosition; ++i) {
    const int weight = table->entries[static_cast<std::size_t>(i)].weight;
    if (CountsOnRoll(weight)) start += weight;
  }
  EncounterData& entry = table->entries[static_cast<std::size_t>(entryPosition)];
  RGTreeItem* item = Insert(tableItem, &entry, NK_ENCOUNTER_ENTRY, RangeLabel(start, entry.weight), 12, 12,
                            entryPosition, true);
  // The tree shows the entry as it is: an entry without lines (its creature
  // deleted) is given none, which would change the user's table unasked.
  for (int i = 0; i < static_cast<int>(entry.monsters.size()); ++i) AddMonsterNode(i, item);
  return 1;
}

int RGCampaignTree::AddMonsterNode(int linePosition, RGTreeItem* entryItem) {
  if (RGEditorTree::GetNodeKind(entryItem) != NK_ENCOUNTER_ENTRY) return 0;
  auto* entry = static_cast<EncounterData*>(RGEditorTree::GetNodeObject(entryItem));
  MonsterData* line = nullptr;
  if (entry && linePosition >= 0 && linePosition < static_cast<int>(entry->monsters.size()))
    line = &entry->monsters[static_cast<std::size_t>(linePosition)];
  // A position outside the entry's lines still inserts an item, with no object and the label
  // "Invalid Monster", and still returns 1.
  Insert(entryItem, line, NK_MONSTER, line ? std::string_view(line->name) : "Invalid Monster", 6, 6, linePosition);
  return 1;
}

int RGCampaignTree::RelabelEncounterNodes(int firstPosition, RGTreeItem* tableItem) {
  // Returns 0 for a missing, childless or non-table item; children are matched to entries by
  // position, so they are taken to be in the table's order.
  if (!tableItem || tableItem->ChildCount() == 0) return 0;
  RGEncounterTable* table = TableOfItem(tableItem);
  if (!table) return 0;
  long long start = 1;
  RGTreeItem* child = tableItem->FirstChild();
  // Stops at the shorter of the entries and the children, so surplus entries or items keep their
  // old labels.
  for (int i = 0; i < table->Count() && child; ++i, child = child->NextSibling()) {
    const int weight = table->entries[static_cast<std::size_t>(i)].weight;
    // Entries before firstPosition keep their labels and only push the start forward, counted the
    // way AddEncounterNode counts them.
    if (i < firstPosition) {
      if (CountsOnRoll(weight)) start += weight;
      continue;
    }
    const std::string label = RangeLabel(start, weight);
    Tree.SetLabel(child, label);
    if (child->Data()) child->Data()->name = label;
    start += weight;
  }
  return 1;
}

bool RGCampaignTree::RefillEncounterTable(RGTreeItem* tableItem) {
  RGEncounterTable* table = TableOfItem(tableItem);
  if (!table) return false;
  if (!Tree.DeleteChildren(tableItem)) return false;
  for (int i = 0; i < table->Count(); ++i) AddEncounterNode(i, tableItem);
  return true;
}

int RGCampaignTree::FillCreature(RGTreeItem* creatureItem, RGTreeItem* select) {
  // Counted before any early return, so fills that end with 0 are counted too.
  ++creatureBranchFills;
  SelectWhenSetUp(creatureItem);
  if (!Tree.DeleteChildren(creatureItem)) return 0;
  if (!CreatureDatabase) {
    const int answer = RequireCreatureFile("No creature file loaded.  Load one now?");
    if (answer != platform::IDYES || !CreatureDatabase) return 0;
  }
  if (!CreatureDatabase->List()) CreatureDatabase->BuildList();
  RGCreature* creature = CreatureDatabase->CurrentCreature();
  // A creature without a race is replaced by the database's first one; if that one also lacks a
  // race it is kept, and only the race item is left out.
  if (!creature || !creature->race) {
    CreatureDatabase->SelectFirst(false);
    creature = CreatureDatabase->CurrentCreature();
  }
  if (!creature) return 0;

  Tree.SetLabel(creatureItem, "Creature: " + creature->Name());
  // Attack items carry no object, only their index; SelectPageFor finds the attack again at that
  // index in the current creature.
  for (int i = 0; i < creature->attacks.Count(); ++i)
    Insert(creatureItem, nullptr, NK_CREATURE_ATTACK, creature->attacks.Items[static_cast<std::size_t>(i)].name, 6, 6,
           i, true);
  Insert(creatureItem, &creature->alignments, NK_CREATURE_ALIGNMENTS, "Alignments", 16, 16, -1, true);
  Insert(creatureItem, &creature->climates, NK_CREATURE_ENVIRONMENT, "Environment", 16, 16, -1, true);
  Insert(creatureItem, &creature->feats, NK_STRING_LIST, "Feats", 16, 16, -1, true);
  Insert(creatureItem, &creature->skills, NK_STRING_LIST, "Skills", 13, 14, -1, true);
  if (race_data* race = creature->race.get()) {
    // Index -1 makes SelectPageFor bind the current creature's race rather than a race of the
    // configuration.
    RGTreeItem* raceItem = Insert(creatureItem, race, NK_RACE, "Creature Race", 20, 20, -1, true);
    AddRaceItems(raceItem, race, -1);
  }
  SelectWhenSetUp(select ? select : creatureItem);
  return 1;
}
