/*
 * Builds pick lists of names from the campaign or the configuration, lets the user choose one, and
 * turns the answer back into a position. Each Choose function gathers its names in the order of
 * the container they come from, so the position it answers indexes that same container when
 * EditReference reads it. EditReference asks for a kind first, then goes down one or two lists,
 * and writes into the reference only after every choice on the way succeeded.
 */
#include "campaign/reference_choice.h"

#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

constexpr int kPickListResource = 1003;
constexpr int kFirstPick = 10;  // a pick list answers 10 plus the chosen position

// Turns the box's answer back into a position: with three names, an answer of 12 gives position 2,
// while 13 gives 3, which lies past the end, so -1 is answered, as for any answer below 10.
int PickReference(const std::vector<std::string>& items, const char* caption, const char* message) {
  const int answer = platform::Ui().InputBox(kPickListResource, items, caption, message, false);
  const int position = answer - kFirstPick;
  return position >= 0 && position < static_cast<int>(items.size()) ? position : -1;
}

}  // namespace

int ChooseReferenceType() {
  // EditReference compares the position answered here directly with RGCampaignReference kind
  // values, so each name must sit at the position equal to its kind's value.
  std::vector<std::string> kinds(ReferenceKindNames.begin(), ReferenceKindNames.end());
  return PickReference(kinds, "Reference Type Selection", "Choose the Reference Type:");
}

int ChooseDungeonReference(const Campaign& campaign) {
  std::vector<std::string> names;
  for (const Dungeon& dungeon : campaign.Dungeons.items) names.push_back(dungeon.GetMapSettings().name);
  return PickReference(names, "Dungeon Selection", "Choose the Dungeon Reference:");
}

int ChooseRoomReference(const Dungeon& dungeon) {
  std::vector<std::string> names;
  for (const DungeonRoom& room : dungeon.rooms) names.push_back(room.name);
  return PickReference(names, "Dungeon Selection", "Choose the Dungeon Room Reference:");
}

int ChooseLocaleReference(const Campaign& campaign) {
  std::vector<std::string> names;
  for (const RGAdventureEncounters& group : campaign.EncounterGroups.Groups) names.push_back(group.Name);
  return PickReference(names, "Locale Selection", "Choose the Locale Reference:");
}

int ChooseEncounterReference(const RGAdventureEncounters& group) {
  std::vector<std::string> names;
  for (const AdventureEncounter& encounter : group.Encounters) names.push_back(encounter.GetName());
  return PickReference(names, "Encounter Selection", "Choose the Encounter Reference:");
}

int ChooseEncounterTableReference() {
  std::vector<std::string> names;
  // Without a configuration the list stays empty, and every answer then gives -1.
  if (gConfigData)
    for (const RGEncounterTable& table : gConfigData->EncounterTables) names.push_back(table.name);
  return PickReference(names, "Encounter Table Selection", "Choose the Encounter Table Reference:");
}

void EditReference(RGCampaignReference& reference, Campaign& campaign) {
  switch (ChooseReferenceType()) {
    case RGCampaignReference::DungeonRef: {
      const int d = ChooseDungeonReference(campaign);
      // Nothing is written to the reference until every choice the kind needs has succeeded, so a
      // cancel at any step leaves it untouched.
      if (d < 0) return;
      reference.kind = RGCampaignReference::DungeonRef;
      reference.link = campaign.Dungeons.items[static_cast<std::size_t>(d)].GetMapSettings().name;
      return;
    }
    case RGCampaignReference::DungeonRoomRef: {
      const int d = ChooseDungeonReference(campaign);
      if (d < 0) return;
      // The chosen dungeon is held so that the room list offered next and the group name written
      // afterwards both come from the entry the user picked.
      const Dungeon& dungeon = campaign.Dungeons.items[static_cast<std::size_t>(d)];
      const int r = ChooseRoomReference(dungeon);
      if (r < 0) return;
      reference.kind = RGCampaignReference::DungeonRoomRef;
      reference.group = dungeon.GetMapSettings().name;
      reference.link = dungeon.rooms[static_cast<std::size_t>(r)].name;
      return;
    }
    case RGCampaignReference::LocalesRef: {
      const int g = ChooseLocaleReference(campaign);
      if (g < 0) return;
      reference.kind = RGCampaignReference::LocalesRef;
      reference.link = campaign.EncounterGroups.Groups[static_cast<std::size_t>(g)].Name;
      return;
    }
    case RGCampaignReference::EncounterRef: {
      const int g = ChooseLocaleReference(campaign);
      if (g < 0) return;
      const RGAdventureEncounters& group = campaign.EncounterGroups.Groups[static_cast<std::size_t>(g)];
      const int e = ChooseEncounterReference(group);
      if (e < 0) return;
      reference.kind = RGCampaignReference::EncounterRef;
      reference.group = group.Name;
      reference.link = group.Encounters[static_cast<std::size_t>(e)].GetName();
      return;
    }
    case RGCampaignReference::EncounterTableRef: {
      const int t = ChooseEncounterTableReference();
      // The configuration is checked again because the chosen position indexes its table directly.
      if (t < 0 || !gConfigData) return;
      reference.kind = RGCampaignReference::EncounterTableRef;
      reference.link = gConfigData->EncounterTables[static_cast<std::size_t>(t)].name;
      return;
    }
    default:
      return;  // Cancel or "None"
  }
}
