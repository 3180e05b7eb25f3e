// Branches of the campaign itself: dungeons and their rooms, encounter groups
// and their encounters, character lists, demographics and communities.
#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/tree_branches.h"
#include "rules/config_data.h"

// Builds the whole tree from TheCampaign. Without a campaign, every branch is still made, holding
// null objects and no children. Demographics and Communities are top-level roots rather than
// children of the Campaign item.
void RGCampaignTree::BuildCampaignRoots() {
  Campaign* c = TheCampaign;
  RGTreeItem* campaignItem = Insert(nullptr, c, NK_CAMPAIGN, "Campaign", 27, 27);
  FillDungeons(Insert(campaignItem, nullptr, NK_DUNGEONS, "Dungeons", 0, 0));
  RGTreeItem* adventures = Insert(campaignItem, nullptr, NK_ADVENTURES, "Adventures", 8, 8);
  FillCampaignCharacterLists(
      Insert(campaignItem, c ? &c->CharacterLists : nullptr, NK_CHARACTER_LISTS, "Character Lists", 12, 12));
  InsertNotes(campaignItem, c ? &c->Notes : nullptr, "Notes");
  Insert(campaignItem, nullptr, NK_WEATHER, "Weather", 23, 23);
  FillDemographics(Insert(nullptr, nullptr, NK_DEMOGRAPHICS, "Demographics", 20, 20));
  FillCommunities(Insert(nullptr, nullptr, NK_COMMUNITIES, "Communities", 20, 20));
  RGEncounterGroups* groups = c ? &c->EncounterGroups : nullptr;
  // Locales sits under Adventures and is filled last; its items point into the campaign's
  // EncounterGroups.
  FillEncounterGroups(groups, Insert(adventures, groups, NK_ENCOUNTER_GROUPS, "Locales", 12, 12));
}

bool RGCampaignTree::FillDungeons(RGTreeItem* branch) {
  // A failed clear stops the fill and returns false, so the branch keeps whatever children it had.
  if (!Tree.DeleteChildren(branch)) return false;
  const int count = TheCampaign ? TheCampaign->Dungeons.Count() : 0;
  // Each dungeon item is identified by its position in the campaign's list, which RefillDungeon
  // later reads back.
  for (int i = 0; i < count; ++i) AddDungeonNode(i, branch);
  return true;
}

void RGCampaignTree::AddDungeonNode(int position, RGTreeItem* dungeonsItem) {
  // An out-of-range position adds nothing, so callers need not check the count first.
  if (!TheCampaign || position < 0 || position >= TheCampaign->Dungeons.Count()) return;
  Dungeon& dungeon = TheCampaign->Dungeons.items[static_cast<std::size_t>(position)];
  RGTreeItem* item = Insert(dungeonsItem, &dungeon, NK_DUNGEON, dungeon.GetMapSettings().name, 0, 0, position);
  InsertNotes(item, &dungeon.notes, "Dungeon Notes");
  // Rooms are numbered from 0 to GetRoomCount()-1; AddRoomNode skips any number GetRoom returns
  // null for.
  for (int room = 0; room < dungeon.GetRoomCount(); ++room) AddRoomNode(position, room, item);
}

void RGCampaignTree::AddRoomNode(int dungeonPosition, int roomNumber, RGTreeItem* dungeonItem) {
  if (!TheCampaign || dungeonPosition < 0 || dungeonPosition >= TheCampaign->Dungeons.Count()) return;
  Dungeon& dungeon = TheCampaign->Dungeons.items[static_cast<std::size_t>(dungeonPosition)];
  DungeonRoom* room = dungeon.GetRoom(roomNumber);
  if (!room) return;
  // Under the room item go notes, then Features, trap, encounter, character lists and treasure.
  // Features uses the same room object as the room item, told apart only by its kind.
  RGTreeItem* item = Insert(dungeonItem, room, NK_ROOM, room->name, 0, 0, roomNumber, true);
  InsertNotes(item, room->notes.get(), "Room Notes");
  Insert(item, room, NK_ROOM_FEATURES, "Features", 0, 0, roomNumber);
  Insert(item, &room->trap, NK_TRAP, room->trap.name, 5, 5, roomNumber);
  RGTreeItem* encounter = Insert(item, &room->encounter, NK_ROOM_ENCOUNTER, "Encounter", 6, 6, roomNumber);
  // The room keeps its character lists with its encounter.
  FillCharacterLists(Insert(item, &room->encounter.characterLists, NK_CHARACTER_LISTS, "Character Lists", 12, 12),
                     &room->encounter.characterLists);
  // The creature treasure hangs under the Encounter item. The room's own treasure sits beside it
  // under the room.
  Insert(encounter, room->encounter.treasure.get(), NK_TREASURE, "Creature Treasure", 7, 7, roomNumber);
  Insert(item, room->treasure.get(), NK_TREASURE, "Treasure", 7, 7, roomNumber);
}

bool RGCampaignTree::RefillDungeon(RGTreeItem* dungeonItem) {
  // Only dungeon items can be refilled. Any other kind returns false before the children are
  // touched.
  if (RGEditorTree::GetNodeKind(dungeonItem) != NK_DUNGEON) return false;
  // The position is read before the children are cleared, because it is the only link back to the
  // dungeon.
  const int position = RGEditorTree::GetNodeIndex(dungeonItem);
  if (!Tree.DeleteChildren(dungeonItem)) return false;
  // A position no longer in the list leaves the item empty but still counts as success.
  if (!TheCampaign || position < 0 || position >= TheCampaign->Dungeons.Count()) return true;
  Dungeon& dungeon = TheCampaign->Dungeons.items[static_cast<std::size_t>(position)];
  // The item is pointed again at the dungeon now at its position. It therefore follows the
  // position, not an address taken when it was first filled.
  dungeonItem->Data()->object = &dungeon;
  InsertNotes(dungeonItem, &dungeon.notes, "Dungeon Notes");
  for (int room = 0; room < dungeon.GetRoomCount(); ++room) AddRoomNode(position, room, dungeonItem);
  return true;
}

bool RGCampaignTree::FillEncounterGroups(RGEncounterGroups* groups, RGTreeItem* branch) {
  if (!Tree.DeleteChildren(branch)) return false;
  if (!groups) return true;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < groups->Count(); ++i) {
    RGAdventureEncounters* group = groups->At(i);
    // Insert returns the branch itself when it makes no item, which is how a nameless group shows
    // here.
    RGTreeItem* item = Insert(branch, group, NK_ENCOUNTER_GROUP, group->GetName(), 12, 12, i);
    // A group without a name has no item to hold its encounters.
    if (item != branch && !FillEncounterGroup(group, item)) return false;
    if (item != branch) last = item;
  }
  // Selects the last group that got an item; last stays null when no group was shown.
  SelectWhenSetUp(last);
  return true;
}

bool RGCampaignTree::FillEncounterGroup(RGAdventureEncounters* group, RGTreeItem* groupItem, RGTreeItem* select) {
  // The group item is marked first, so it is chosen when the later call passes no select and no
  // encounter was shown.
  SelectWhenSetUp(groupItem);
  if (!Tree.DeleteChildren(groupItem)) return false;
  if (!group) return true;
  InsertNotes(groupItem, group->Notes.get(), "Group Notes");
  RGTreeItem* last = nullptr;
  for (int i = 0; i < group->Count(); ++i) {
    AdventureEncounter& encounter = *group->At(i);
    // Nameless encounters get no item. The others keep their vector index i, so item indices match
    // At().
    if (encounter.Name.empty()) continue;
    RGTreeItem* item = Insert(groupItem, &encounter, NK_ADVENTURE_ENCOUNTER, encounter.Name, 6, 6, i);
    InsertNotes(item, encounter.Notes.get(), "Encounter Notes");
    FillCharacterLists(Insert(item, &encounter.characterLists, NK_CHARACTER_LISTS, "Character Lists", 12, 12),
                       &encounter.characterLists);
    if (encounter.Trap) Insert(item, encounter.Trap.get(), NK_TRAP, encounter.Trap->name, 5, 5, i);
    // OwnTreasure creates the encounter's own treasure when it has none. Filling the tree can
    // therefore add a treasure to an encounter.
    Insert(item, encounter.OwnTreasure(), NK_TREASURE, "Treasure", 7, 7);
    last = item;
  }
  SelectWhenSetUp(select ? select : last);
  return true;
}

bool RGCampaignTree::RefillEncounterGroup(RGAdventureEncounters* group, RGTreeItem* groupItem) {
  // The expand shape and selection are captured before the refill clears the group's children.
  const RGEditorTree::BranchShape shape = Tree.ShapeOf(groupItem);
  const bool groupSelected = Tree.Selected() == groupItem;
  // Passing groupItem as select keeps the group selected rather than its last encounter.
  if (!FillEncounterGroup(group, groupItem, groupItem)) return false;
  Tree.Restore(groupItem, shape);
  // The pages were let go for the roll; a group that stayed selected shows its page again.
  if (groupSelected && Tree.Selected() == groupItem) TvnSelChanged(groupItem);
  return true;
}

bool RGCampaignTree::FillCampaignCharacterLists(RGTreeItem* branch) {
  return FillCharacterLists(branch, TheCampaign ? &TheCampaign->CharacterLists : nullptr);
}

bool RGCampaignTree::FillCharacterLists(RGTreeItem* branch, RGCharListCollection* lists) {
  if (!Tree.DeleteChildren(branch)) return false;
  if (!lists) return true;
  RGTreeItem* last = nullptr;
  for (int i = 0; i < lists->Count(); ++i) {
    RGCharList* list = lists->At(i);
    RGTreeItem* item = Insert(branch, list, NK_CHARACTER_LIST, list->name, 12, 12, i);
    // A list Insert made no item for gets neither notes nor a place as the selection.
    if (item == branch) continue;
    InsertNotes(item, &list->notes, "Character List Notes");
    last = item;
  }
  SelectWhenSetUp(last);
  return true;
}

bool RGCampaignTree::FillDemographics(RGTreeItem* branch, RGTreeItem* select) {
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  auto& tables = Config->Demographics.Tables;
  // Each table's item carries its index in Config's Demographics tables.
  for (int i = 0; i < static_cast<int>(tables.size()); ++i)
    last = Insert(branch, &tables[static_cast<std::size_t>(i)], NK_DEMOGRAPHIC_TABLE,
                  tables[static_cast<std::size_t>(i)].Name, 20, 20, i);
  SelectWhenSetUp(select ? select : last);
  return true;
}

bool RGCampaignTree::FillCommunities(RGTreeItem* branch, RGTreeItem* select) {
  if (!Tree.DeleteChildren(branch)) return false;
  RGTreeItem* last = nullptr;
  const auto insert = [&](RGPopulation& community, int position) {
    // Positions count within each collection separately. A campaign community and a rules
    // community can share a position, so CommunitiesHolding tells them apart by address.
    RGTreeItem* item = Insert(branch, &community, NK_COMMUNITY, community.Name, 20, 20, position);
    if (item == branch) return;
    // Communities hold no encounter groups of their own yet: the folder stays empty.
    FillEncounterGroups(nullptr, Insert(item, nullptr, NK_ENCOUNTER_GROUPS, "Encounters", 12, 12));
    last = item;
  };
  // The campaign's own, then the rules' whose names the campaign's do not have.
  if (TheCampaign) {
    auto& own = TheCampaign->Communities.Communities;
    // The campaign's own communities come first, in their list order.
    for (std::size_t i = 0; i < own.size(); ++i) insert(own[i], static_cast<int>(i));
  }
  if (Config) {
    auto& rules = Config->Populations.Communities;
    for (std::size_t i = 0; i < rules.size(); ++i)
      if (!TheCampaign || TheCampaign->Communities.FindByName(rules[i].Name) < 0) insert(rules[i], static_cast<int>(i));
  }
  SelectWhenSetUp(select ? select : last);
  return true;
}

// Finds which collection owns a community by comparing element addresses, not names. The
// campaign's collection is checked first, and null is returned for null or an unknown pointer.
RGPopulationCollection* RGCampaignTree::CommunitiesHolding(const void* community) const {
  const auto holds = [community](RGPopulationCollection& collection) {
    return std::any_of(collection.Communities.begin(), collection.Communities.end(),
                       [community](const RGPopulation& held) { return &held == community; });
  };
  if (!community) return nullptr;
  if (TheCampaign && holds(TheCampaign->Communities)) return &TheCampaign->Communities;
  if (Config && holds(Config->Populations)) return &Config->Populations;
  return nullptr;
}

RGPopulationCollection* RGCampaignTree::NewCommunitiesHolder() const {
  // New communities go to the campaign when one is open, otherwise to the rules' collection.
  if (TheCampaign) return &TheCampaign->Communities;
  return Config ? &Config->Populations : nullptr;
}
