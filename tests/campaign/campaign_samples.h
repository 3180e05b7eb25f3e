#pragma once
// Small campaign parts the campaign tests share.
#include "campaign/campaign.h"

// "Crypt" with the rooms "Gate" and "Altar".
inline Dungeon CryptOfTwoRooms() {
  Dungeon dungeon;
  dungeon.SetMapName("Crypt");
  for (const char* name : {"Gate", "Altar"}) {
    DungeonRoom room;
    room.name = name;
    room.number = dungeon.GetRoomCount();
    dungeon.rooms.push_back(room);
  }
  return dungeon;
}

// The encounter group "Forest" whose one encounter is "Wolves".
inline RGAdventureEncounters ForestWithWolves() {
  RGAdventureEncounters group;
  group.Name = "Forest";
  AdventureEncounter wolves;
  wolves.Name = "Wolves";
  group.Encounters.push_back(wolves);
  return group;
}
