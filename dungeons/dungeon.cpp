/*
 * Builds and edits a dungeon's room list and keeps each room's `dungeon` pointer aimed at the
 * Dungeon that holds it, through copies and moves too. NewRoom sets a room's level, numbered name
 * and owner before calling Generate, and RegenerateRoom sets the owner again before Generate in
 * the same way. The encounter table is stored only by name and looked up in gConfigData on each
 * call to EncounterTable. SetLevel passes the level to every room through the room's own SetLevel,
 * while readers write `room.level` directly through AdoptReadRooms.
 */
#include "dungeons/dungeon.h"

#include <algorithm>
#include <climits>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/xml_config.h"

namespace {

// Keeps the count between 0 and kMostRooms: -5 becomes 0 and 250 becomes 100.
int RoomCountAsked(int count) { return std::clamp(count, 0, Dungeon::kMostRooms); }

}  // namespace

Dungeon::Dungeon(int count, bool generate) {
  count = RoomCountAsked(count);
  // A dungeon that is not generated starts with no rooms, level 0 and roomCount 0, whatever count
  // was asked.
  if (!generate) return;
  // The table is chosen before any room exists, so NewRoom's Generate already runs with it; with
  // no configuration loaded the dungeon has no table.
  SetEncounterTable(gConfigData ? gConfigData->EncounterTableById(1) : nullptr);
  rooms.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rooms.push_back(NewRoom(i, 1));
  mapSettings.roomCount = count;
  SetMapName("New Dungeon");
  // Follows SetMapName so that the unique file name is built from "New Dungeon".
  GiveOwnMapFile();
  level = 1;
}

// The copied rooms still name `other` as their owner until AdoptRooms runs below.
Dungeon::Dungeon(const Dungeon& other)
    : rooms(other.rooms),
      mapFile(other.mapFile),
      ownMapFile(other.ownMapFile),
      mapSettings(other.mapSettings),
      level(other.level),
      encounterTableName(other.encounterTableName),
      notes(other.notes) {
  // Only rooms owned by `other` are pointed here; a room whose pointer names some other dungeon
  // keeps it.
  AdoptRooms(&other);
}

Dungeon& Dungeon::operator=(const Dungeon& other) {
  if (this != &other) {
    // The copy constructor points the rooms at `copy`, and the move assignment then points them
    // from `copy` to this, which is why AdoptRooms matches on the previous owner.
    Dungeon copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Dungeon::Dungeon(Dungeon&& other) noexcept
    : rooms(std::move(other.rooms)),
      mapFile(std::move(other.mapFile)),
      ownMapFile(std::move(other.ownMapFile)),
      mapSettings(std::move(other.mapSettings)),
      level(other.level),
      encounterTableName(std::move(other.encounterTableName)),
      notes(std::move(other.notes)) {
  AdoptRooms(&other);
}

Dungeon& Dungeon::operator=(Dungeon&& other) noexcept {
  if (this != &other) {
    rooms = std::move(other.rooms);
    mapFile = std::move(other.mapFile);
    ownMapFile = std::move(other.ownMapFile);
    mapSettings = std::move(other.mapSettings);
    level = other.level;
    encounterTableName = std::move(other.encounterTableName);
    notes = std::move(other.notes);
    // The moved rooms still name `other`, so they are pointed at this dungeon here.
    AdoptRooms(&other);
  }
  return *this;
}

void Dungeon::AdoptRooms(const Dungeon* previous) {
  for (DungeonRoom& room : rooms)
    if (room.dungeon == previous) room.dungeon = this;
}

DungeonRoom Dungeon::NewRoom(int roomNumber, int roomLevel) {
  DungeonRoom room;
  room.SetLevel(roomLevel);
  room.name = DungeonRoom::NumberedName(roomNumber);
  room.dungeon = this;
  room.Generate(roomNumber);
  return room;
}

void Dungeon::RegenerateRooms() {
  // A level of 0 or less, as a dungeon that was not generated has, goes through SetLevel, so the
  // table and every room follow the new level as well.
  if (GetLevel() <= 0) SetLevel(1);
  for (int i = 0; i < GetRoomCount(); ++i) RegenerateRoom(i);
}

bool Dungeon::RegenerateRoom(int index) {
  DungeonRoom* room = GetRoom(index);
  if (!room) return false;
  // Clearing gives the room a new treasure at its level: the old one is not rolled again first.
  room->level = level < 1 ? 1 : level;
  room->Clear(false);
  room->dungeon = this;
  // The room's number is kept, so its numbered name and its place in the list stay the same.
  room->Generate(room->number);
  return true;
}

void Dungeon::AdoptReadRooms(bool takeLevel) {
  for (DungeonRoom& room : rooms) {
    room.dungeon = this;
    // Set directly: a room's SetLevel would roll its treasure again.
    if (takeLevel && level >= 1) room.level = level;
  }
}

void Dungeon::SetRoomCount(int count, bool regenerate) {
  count = RoomCountAsked(count);
  // Raised on the dungeon only, so rooms added below are never generated at level 0; the rooms
  // already in the list keep their levels.
  if (level < 1) level = 1;
  if (regenerate) {
    mapSettings.roomCount = count;
    // Regenerating throws every room away and renumbers the new ones 0 to count-1.
    rooms.clear();
    for (int i = 0; i < count; ++i) rooms.push_back(NewRoom(i, level));
    return;
  }
  // Growth counts from the stored roomCount, not from the list size: with roomCount 25 and 20
  // rooms left after removals, asking for 30 appends rooms 25 to 29, for 25 rooms.
  if (count >= mapSettings.roomCount) {
    for (int i = mapSettings.roomCount; i < count; ++i) rooms.push_back(NewRoom(i, level));
  } else if (count < GetRoomCount()) {
    rooms.erase(rooms.begin() + count, rooms.end());
  }
  // Records the count that was asked for, whether or not the list now holds that many rooms.
  mapSettings.roomCount = count;
}

bool Dungeon::RemoveRoom(int index) {
  if (index < 0 || index >= GetRoomCount()) return false;
  rooms.erase(rooms.begin() + index);
  return true;
}

bool Dungeon::RemoveRoomNumbered(const DungeonRoom& room) {
  auto it = std::find_if(rooms.begin(), rooms.end(), [&](const DungeonRoom& r) { return &r == &room; });
  // The first search matches this very object; the fallback matches a copy of the room by its
  // number and name.
  if (it == rooms.end())
    it = std::find_if(rooms.begin(), rooms.end(),
                      [&](const DungeonRoom& r) { return r.number == room.number && r.name == room.name; });
  if (it == rooms.end()) return false;
  rooms.erase(it);
  return true;
}

bool Dungeon::InsertRoom(int index, const DungeonRoom& room) {
  if (index < 0) return false;
  DungeonRoom copy(room);
  // An index past the end appends: index 50 with 10 rooms inserts at 10.
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(index), rooms.size());
  rooms.insert(rooms.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
  return true;
}

void Dungeon::SetLevel(int newLevel) {
  // A non-null table means gConfigData is set, because EncounterTable returns null without it; the
  // table changes before the level is stored.
  if (const RGEncounterTable* table = EncounterTable())
    SetEncounterTable(gConfigData->TableFollowingLevel(table, newLevel));
  level = newLevel;
  // Each room's SetLevel rolls its treasure again at the new level.
  for (DungeonRoom& room : rooms) room.SetLevel(newLevel);
}

void Dungeon::SetMapName(std::string_view text) {
  std::string flat(text);
  // Line breaks become spaces because the text format writes the name on a line of its own.
  std::replace_if(flat.begin(), flat.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  mapSettings.name = CutToField(flat, kNameWidth);
  // The map file name comes from the already cut name plus ".mpd", and is then cut to its own
  // width.
  mapFile = CutToField(mapSettings.name + ".mpd", kMapFileWidth);
}

void Dungeon::GiveOwnMapFile() { ownMapFile = UniqueOutputFileName(mapSettings.name, "mpd"); }

void Dungeon::SetOwnMapFile(std::string_view fileName) {
  ownMapFile = IsSafeOutputFileName(fileName, "mpd") ? std::string(fileName) : std::string();
}

DungeonRoom* Dungeon::GetRoom(int index) {
  return index >= 0 && index < GetRoomCount() ? &rooms[static_cast<std::size_t>(index)] : nullptr;
}

// The const overload reuses the non-const lookup, which changes nothing.
const DungeonRoom* Dungeon::GetRoom(int index) const { return const_cast<Dungeon*>(this)->GetRoom(index); }

DungeonRoom* Dungeon::FindRoom(std::string_view roomName) {
  if (roomName.empty()) return nullptr;
  for (DungeonRoom& room : rooms)
    if (platform::EqualsNoCase(room.name, roomName)) return &room;
  return nullptr;
}

bool Dungeon::AddRoom() {
  rooms.push_back(NewRoom(NextRoomNumber(), level));
  return true;
}

int Dungeon::NextRoomNumber() const {
  int next = 0;
  for (const DungeonRoom& room : rooms)
    if (room.number < INT_MAX) next = std::max(next, room.number + 1);
  return next;
}

void Dungeon::SetEncounterTableIndex(int index) {
  // Without a configuration, or for an index outside its table list, the dungeon gets no table.
  const bool inList = gConfigData && index >= 0 && index < static_cast<int>(gConfigData->EncounterTables.size());
  SetEncounterTable(inList ? &gConfigData->EncounterTables[static_cast<std::size_t>(index)] : nullptr);
}

void Dungeon::SetEncounterTable(const RGEncounterTable* table) { encounterTableName = table ? table->name : ""; }

RGEncounterTable* Dungeon::EncounterTable() const {
  if (encounterTableName.empty() || !gConfigData) return nullptr;
  return gConfigData->FindEncounterTable(encounterTableName);
}

int Dungeon::AverageTreasure() const {
  if (rooms.empty()) return 0;
  // Summed as long long so that the treasure of up to 100 rooms cannot overflow an int.
  long long total = 0;
  for (const DungeonRoom& room : rooms) {
    if (room.treasure) total += room.treasure->TotalValue();
    if (room.encounter.treasure) total += room.encounter.treasure->TotalValue();
  }
  // Rooms without treasure still count, and the division truncates: totals of 10, 0 and 5 give 15
  // / 3 = 5.
  return static_cast<int>(total / static_cast<long long>(rooms.size()));
}

Dungeons::Dungeons(int count, bool generate) {
  // The 25 is each dungeon's room count, so generated dungeons get 25 rooms apiece.
  for (int i = 0; i < count; ++i) items.emplace_back(25, generate);
}

Dungeon* Dungeons::FindDungeon(std::string_view dungeonName) {
  if (dungeonName.empty()) return nullptr;
  for (Dungeon& dungeon : items)
    if (platform::EqualsNoCase(dungeon.GetMapSettings().name, dungeonName)) return &dungeon;
  return nullptr;
}
