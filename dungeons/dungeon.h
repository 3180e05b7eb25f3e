#pragma once
// A dungeon: a numbered list of generated rooms at one encounter level, the
// encounter table its rooms roll on, a name and notes; and a campaign's list of
// dungeons.
#include <libxml/tree.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "dungeons/room.h"
#include "platform/tagged_reader.h"
#include "rules/notes.h"

class RGEncounterTable;

class Dungeon {
 public:
  static constexpr int kMostRooms = 100;  // generation makes at most this many
  static constexpr std::size_t kNameWidth = 127;
  static constexpr std::size_t kMapFileWidth = 259;

  struct MapSettings {
    std::string name;   // the dungeon's name
    int roomCount = 0;  // as last set by generation, StoreRoomCount or a reader
  };

  // `count` rooms (at most kMostRooms), generated when asked; a generated
  // dungeon is named "New Dungeon", has level 1 and the level-1 table.
  explicit Dungeon(int count = 0, bool generate = false);
  // Copies and moves keep the rooms that belonged to the dungeon pointing at the new one.
  Dungeon(const Dungeon& other);
  Dungeon& operator=(const Dungeon& other);
  Dungeon(Dungeon&& other) noexcept;
  Dungeon& operator=(Dungeon&& other) noexcept;
  ~Dungeon() = default;

  // Generates every room again at the dungeon's level (at least 1); names and
  // numbers stay.
  void RegenerateRooms();
  // Generates the room at the index again at the dungeon's level, on the
  // dungeon's table; its name and number stay. False for an index outside the list.
  bool RegenerateRoom(int index);
  // The short room list; false when the file could not be written.
  bool WriteRoomList(const std::filesystem::path& fileName);
  // The RTF report; false when the file could not be written (an old file stays).
  bool WriteRtf(const std::filesystem::path& fileName);
  // The whole report as text.
  std::string RtfText();
  int GetRoomCount() const { return static_cast<int>(rooms.size()); }
  // Makes the dungeon hold `count` rooms (at most kMostRooms): all new when
  // regenerating, otherwise new rooms appended or rooms cut off at the end.
  void SetRoomCount(int count, bool regenerate);
  void StoreRoomCount(int count) { mapSettings.roomCount = count; }
  // False for an index outside the list.
  bool RemoveRoom(int index);
  // Removes that room of the list, or else the first with its number and name;
  // false when none matches.
  bool RemoveRoomNumbered(const DungeonRoom& room);
  // Inserts a copy of the room; an index past the end appends, a negative one is refused.
  bool InsertRoom(int index, const DungeonRoom& room);
  // Stores the level and passes it to every room. A table chosen for another
  // encounter level gives way to the configuration's table of the new level (none
  // when there is none), so that the rooms' encounters follow the level.
  void SetLevel(int newLevel);
  // The name (cut to its field) and the map file named after it.
  void SetMapName(std::string_view text);
  // Gives the dungeon a map file of its own: its name and a token no other
  // dungeon's map file has, so that no two dungeons draw on one map.
  void GiveOwnMapFile();
  // Takes a map file name read from a file when it is a plain, safe file name
  // of a map; anything else leaves the dungeon without one of its own.
  void SetOwnMapFile(std::string_view fileName);
  // The map file given to the dungeon; empty for a dungeon saved before dungeons
  // had maps of their own, whose map is the file named after it (`mapFile`).
  const std::string& OwnMapFile() const { return ownMapFile; }
  void SetMapTitle(std::string_view text) { SetMapName(text); }
  DungeonRoom* GetRoom(int index);
  const DungeonRoom* GetRoom(int index) const;
  DungeonRoom* GetRoomAt(int index) { return GetRoom(index); }
  // The first room of that name ignoring case; null for an empty name or none.
  DungeonRoom* FindRoom(std::string_view roomName);
  const MapSettings& GetMapSettings() const { return mapSettings; }
  int GetLevel() const { return level; }

  // Appends one new room generated at the dungeon's level, numbered after the
  // highest number in the list and named after its number.
  bool AddRoom();
  // The number a new room gets: one past the highest number in the list, so
  // that no two rooms share one even after a room was removed.
  int NextRoomNumber() const;
  // The configuration's encounter table at that index; none past the list.
  void SetEncounterTableIndex(int index);
  void SetEncounterTable(const RGEncounterTable* table);
  // The configuration's table chosen for the dungeon; null for none (each
  // encounter then rolls on the table of its own level).
  RGEncounterTable* EncounterTable() const;
  // The mean worth of the rooms' and their encounters' treasure in copper pieces.
  int AverageTreasure() const;

  // The "<dungeon>" block; the reader reads the "<dungeon>" line itself.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);
  // The "Dungeon" element.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  std::vector<DungeonRoom> rooms;
  std::string mapFile;
  std::string ownMapFile;
  MapSettings mapSettings;
  int level = 0;  // set by generation or a reader
  // The chosen table by name, so that no pointer into the configuration is
  // kept; empty for none.
  std::string encounterTableName;
  RGDungeonNotes notes;

 private:
  // A room generated at the level with the number, named after it.
  DungeonRoom NewRoom(int roomNumber, int roomLevel);
  // Rooms read from a file belong to the dungeon (whose table they roll on) and,
  // when their format keeps no level of their own, take the dungeon's level.
  void AdoptReadRooms(bool takeLevel);
  void AdoptRooms(const Dungeon* previous);
};

// A campaign's dungeons.
class Dungeons {
 public:
  // `count` dungeons of 25 rooms each, generated when asked.
  explicit Dungeons(int count = 0, bool generate = false);
  // The first dungeon of that name ignoring case; null for an empty name or none.
  Dungeon* FindDungeon(std::string_view dungeonName);
  int Count() const { return static_cast<int>(items.size()); }

  std::vector<Dungeon> items;
};
