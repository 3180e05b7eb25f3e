// Steps the item commands share: the creature database they need, the
// category choice, the rebuild that keeps a neighbour selected, the changed
// marks and the look-ups from an item to its records.
#include "campaign/tree_commands.h"

#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

// Positions from `branch` down to `item`; empty when the item is not below it.
std::vector<int> PathBelow(const RGTreeItem* branch, const RGTreeItem* item) {
  // Walks up from the item, putting each position in front, so an item at child 2 of child 0 of
  // the branch gives {0, 2}.
  std::vector<int> path;
  for (; item && item != branch; item = item->Parent()) path.insert(path.begin(), item->Position());
  // Reaching null means the walk passed the top without meeting the branch; the branch itself also
  // gives an empty path.
  if (item != branch) path.clear();
  return path;
}

RGTreeItem* ItemAtPath(RGTreeItem* branch, const std::vector<int>& path) {
  // Follows the positions down from the branch: an empty path answers the branch, and a missing
  // child at any step ends in null.
  RGTreeItem* item = branch;
  for (int position : path) {
    if (!item) return nullptr;
    item = item->Child(position);
  }
  return item;
}

// The characters in memory that hold a record of the kind, by their names.
std::vector<std::string> CharactersHolding(ReferredKind kind, const std::string& name) {
  // Only kinds that have a held rule kind are looked up among the characters; for any other kind
  // the list stays empty.
  const std::optional<HeldRuleKind> held = HeldRuleKindOf(kind);
  std::vector<std::string> holders;
  if (held)
    for (const std::string& who : CharactersUsing(*held, name)) holders.push_back("character \"" + who + "\"");
  return holders;
}

}  // namespace

bool RGTreeCommands::RequireCreatures() {
  if (!CreatureDatabase) {
    if (RequireCreatureFile("No creature file loaded.  Load one now?") != platform::IDYES) return false;
    // A Yes can still leave no database, when loading did not open one, so it is checked again.
    if (!CreatureDatabase) return false;
  }
  // The list is built only when the database has none yet.
  if (!CreatureDatabase->List()) CreatureDatabase->BuildList();
  return true;
}

std::optional<std::string> RGTreeCommands::ChooseCategory(const std::string& caption, const RGStrings& categories) {
  RGStrings offered;
  categories.AppendTo(offered);
  std::vector<std::string> items(offered.begin(), offered.end());
  const int result =
      platform::Ui().EditableInputBox(1004, items, caption, "Select one of the following:", false);
  if (result == platform::IDCANCEL) return std::nullopt;
  // The box answers 10 plus the chosen position, so 13 picks the fourth category.
  const int position = result - 10;
  if (position >= 0 && position < static_cast<int>(items.size())) return items[static_cast<std::size_t>(position)];
  return std::string();
}

void RGTreeCommands::RebuildWithNeighbour(RGTreeItem* node, RGTreeItem* branch,
                                          const std::function<void(RGTreeItem*)>& fill) {
  // The builder re-creates every item of the branch, so the neighbour is found
  // again by its place: the previous sibling keeps its own, the next one moves
  // up into the removed item's.
  const int kind = RGEditorTree::GetNodeKind(node);
  // The previous sibling's path stays valid after the rebuild; with no previous sibling the node's
  // own path is kept, since its next sibling moves up into it. An only child leaves the path
  // empty, and the builder's selection stands.
  std::vector<int> path;
  if (RGTreeItem* previous = node->PreviousSibling())
    path = PathBelow(branch, previous);
  else if (node->NextSibling())
    path = PathBelow(branch, node);
  fill(branch);
  if (path.empty()) return;
  RGTreeItem* again = ItemAtPath(branch, path);
  // The kind check keeps an item of another kind that now sits at that place from being selected.
  if (again && RGEditorTree::GetNodeKind(again) == kind) tree_.Tree.Select(again);
}

bool RGTreeCommands::ClearReferencesTo(const ReferredRecord& record, const char* kind, const std::string& name) {
  const std::vector<std::string> places = FindReferences(*tree_.Config, record);
  if (!AskToClearPlaces(places, kind, name, CharactersHolding(record.kind, name))) return false;
  // Holders alone need only the question: nothing names the record, so no page is released and
  // nothing is removed.
  if (places.empty()) return true;
  // Pages let go before the references are taken out, so none shows a record while it changes.
  ReleasePages();
  RemoveReferences(*tree_.Config, record);
  return true;
}

bool RGTreeCommands::AskToClearPlaces(const std::vector<std::string>& places, const char* kind,
                                      const std::string& name, const std::vector<std::string>& holders) {
  if (places.empty() && holders.empty()) return true;
  // A long list is cut so that the box still fits on the screen.
  constexpr std::size_t kMostPlacesShown = 15;
  const auto list = [](std::string& text, const std::vector<std::string>& lines) {
    // At most 15 lines are shown: 20 places give 15 lines and "... and 5 more".
    for (std::size_t i = 0; i < lines.size() && i < kMostPlacesShown; ++i) text += "\n" + lines[i];
    if (lines.size() > kMostPlacesShown)
      text += "\n... and " + std::to_string(lines.size() - kMostPlacesShown) + " more";
  };
  const std::string record = "The " + std::string(kind) + " \"" + name + "\"";
  std::string text;
  if (!places.empty()) {
    text = record + " is named in these places:\n";
    list(text, places);
    text += "\n\n";
  }
  if (!holders.empty()) {
    // When the places paragraph has already named the record, this paragraph starts with "It".
    text += (places.empty() ? record : std::string("It")) +
            " is held by these open characters, who keep it by its name:\n";
    list(text, holders);
    text += "\n\n";
  }
  text += places.empty() ? "Delete it?" : "Delete it and take it out of these places?";
  return platform::Ui().MessageBox(text, "Delete", platform::MB_YESNO | platform::MB_ICONWARNING) == platform::IDYES;
}

bool RGTreeCommands::DeleteCurrentCreature() {
  RGCreature* creature = CreatureDatabase ? CreatureDatabase->CurrentCreature() : nullptr;
  if (!creature || !tree_.Config) return false;
  const std::string name = creature->Name();
  const std::vector<std::string> places = FindCreatureReferences(*tree_.Config, name);
  if (places.empty()) {
    if (platform::Ui().MessageBox("Are you sure you wish to delete this creature?", "Delete Creature",
                                  platform::MB_YESNO) != platform::IDYES)
      return false;
  } else if (!AskToClearPlaces(places, "creature", name)) {
    return false;
  }
  // The tables on disk keep its lines while the creature file on disk holds it.
  const std::string savedName = CreatureDatabase->SavedNameOf(name);
  const bool kept = CreatureDatabase->SavedFileHolds(savedName);
  ReleasePages();
  if (!CreatureDatabase->DeleteCurrent()) return false;
  // Tables are rebuilt and the configuration marked only when some table named the creature.
  if (!places.empty()) {
    RemoveCreatureReferences(*tree_.Config, name, kept ? &savedName : nullptr);
    RefillEncounterTables();
    MarkConfigChanged();
  }
  return true;
}

void RGTreeCommands::ReleasePages() {
  tree_.ReleasePages();
  // othersLetGo_ makes the other editors let go only once per outermost command, until
  // CommandScope clears it; without the hook nothing more happens.
  if (othersLetGo_ || !otherEditorsLetGo) return;
  othersLetGo_ = true;
  otherEditorsLetGo();
}

RGTreeCommands::CommandScope::CommandScope(RGTreeCommands& commands) : commands_(commands) { ++commands_.commandDepth_; }

RGTreeCommands::CommandScope::~CommandScope() {
  // Only the end of the outermost scope acts, and only when the other editors let go during it:
  // with two nested scopes, the inner end drops the depth to 1 and returns.
  if (--commands_.commandDepth_ > 0 || !commands_.othersLetGo_) return;
  commands_.othersLetGo_ = false;
  if (commands_.otherEditorsShowAgain) commands_.otherEditorsShowAgain();
}

void RGTreeCommands::RefillEncounterTables() {
  // Every top-level item of the encounter tables kind is searched, and each table item under it is
  // rebuilt.
  for (RGTreeItem* root = tree_.Tree.Root()->FirstChild(); root; root = root->NextSibling())
    if (RGEditorTree::GetNodeKind(root) == NK_ENCOUNTER_TABLES)
      for (RGTreeItem* table = root->FirstChild(); table; table = table->NextSibling()) tree_.RefillEncounterTable(table);
}

void RGTreeCommands::ConfigListsChanged() {
  MarkConfigChanged();
  platform::Ui().ConfigChanged();
}

void RGTreeCommands::MarkConfigChanged() {
  // Notes and lists of the campaign's own branch, and the communities, are
  // saved with the campaign: closing must ask to save the campaign, not the configuration.
  const RGTreeItem* selected = tree_.Tree.Selected();
  if (tree_.SavedWithCampaign(selected)) {
    MarkCampaignChanged();
    return;
  }
  // PartOf names the top item over the selection, so only that part of the rules is marked
  // changed.
  if (tree_.Config) tree_.Config->MarkChanged(tree_.PartOf(selected));
}

void RGTreeCommands::MarkCampaignChanged() {
  if (tree_.TheCampaign) tree_.TheCampaign->Changed = true;
}

RGTreeItem* RGTreeCommands::FindGearRoot(RGTreeItem* node) const {
  // The search starts at the parent, so the node itself is never answered, even when it is a Gear
  // item.
  RGTreeItem* up = node ? node->Parent() : nullptr;
  for (int level = 0; up && level < 10; ++level, up = up->Parent())
    if (RGEditorTree::GetNodeKind(up) == NK_GEAR) return up;
  return nullptr;
}

RGAdventureEncounters* RGTreeCommands::GroupOfEncounterItem(RGTreeItem* encounterItem) const {
  RGTreeItem* groupItem = encounterItem ? encounterItem->Parent() : nullptr;
  RGTreeItem* groupsItem = groupItem ? groupItem->Parent() : nullptr;
  // The groups item's object is the encounter groups collection, and the group item's index is the
  // group's position in it; a missing parent or object gives null.
  auto* groups = static_cast<RGEncounterGroups*>(RGEditorTree::GetNodeObject(groupsItem));
  return groups ? groups->At(RGEditorTree::GetNodeIndex(groupItem)) : nullptr;
}

void RGTreeCommands::ShowCurrentCreature(RGTreeItem* select) {
  // When the window has not filled the hook, nothing is shown.
  if (showCurrentCreature) showCurrentCreature(select);
}

Dungeon* RGTreeCommands::DungeonAt(int position) const {
  if (!tree_.TheCampaign || position < 0 || position >= tree_.TheCampaign->Dungeons.Count()) return nullptr;
  return &tree_.TheCampaign->Dungeons.items[static_cast<std::size_t>(position)];
}

DungeonRoom* RGTreeCommands::RoomOfItem(RGTreeItem* roomItem) const {
  if (!roomItem) return nullptr;
  // The parent item's index is the dungeon's position, and the room item's index is the room
  // number passed to GetRoom.
  Dungeon* dungeon = DungeonAt(RGEditorTree::GetNodeIndex(roomItem->Parent()));
  return dungeon ? dungeon->GetRoom(RGEditorTree::GetNodeIndex(roomItem)) : nullptr;
}
