#pragma once
// What the dungeon fuzz targets hold every dungeon they read to: names within
// their fields and feature slots within the name tables. A breach stops the run.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dungeons/dungeon.h"
#include "dungeons/room.h"
#include "platform/text_codec.h"

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

inline void CheckLimits(const Dungeon& dungeon) {
  if (platform::Utf8Length(dungeon.GetMapSettings().name) > Dungeon::kNameWidth) Fail("dungeon name", "");
  for (const DungeonRoom& room : dungeon.rooms) {
    if (platform::Utf8Length(room.name) > DungeonRoom::kNameWidth) Fail("room name", room.name);
    for (const auto* slots : {&room.majorFeatures, &room.minorFeatures})
      for (int slot : *slots)
        if (slot < -1 || slot >= kFeatureNameCount) Fail("feature slot", std::to_string(slot));
  }
}
