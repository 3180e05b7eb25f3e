#pragma once
// The small dungeon the campaign tests share: "Crypt" with the rooms "Gate" and "Altar".
#include "campaign/campaign.h"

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
