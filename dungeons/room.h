#pragma once
// A dungeon room: its name and number, its encounter level, up to eight major
// and eight minor features, a trap, a monster encounter, hidden treasure and
// notes, and the rolls that fill it from the game master's dungeon tables.
#include <libxml/tree.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "creatures/encounters.h"
#include "dungeons/trap.h"
#include "generators/treasure.h"
#include "platform/tagged_reader.h"
#include "rules/notes.h"

class Dungeon;

// The feature names a d% roll picks directly (roll n gives entry n); entry 0
// "Nothing" is only ever chosen by hand.
inline constexpr int kFeatureNameCount = 101;
extern const std::array<std::string_view, kFeatureNameCount> MajorFeatureNames;
extern const std::array<std::string_view, kFeatureNameCount> MinorFeatureNames;

// The index of the first entry of the table equal to the name ignoring case;
// -1 for an empty name or none.
int FindMajorFeature(std::string_view name);
int FindMinorFeature(std::string_view name);
// The entry's name; empty for an index outside the table.
std::string_view MajorFeatureName(int index);
std::string_view MinorFeatureName(int index);

// The encounter level of a room encounter from a d% roll against the room's level.
int DungeonEncounterLevel(int roll, int level);

// What a room holds, from the d% room contents roll.
struct RoomContents {
  bool monster = false;
  bool features = false;
  bool treasure = false;
  bool trap = false;
};
RoomContents RoomContentsFor(int roll);

class DungeonRoom {
 public:
  static constexpr std::size_t kNameWidth = 59;
  static constexpr int kFeatureSlots = 8;
  static constexpr int kMonsterRollSlots = 4;

  DungeonRoom();
  // A copy refers to the same treasure and notes as the room it was made from;
  // the encounter follows the encounter's own copy rules.
  DungeonRoom(const DungeonRoom&) = default;
  DungeonRoom& operator=(const DungeonRoom&) = default;
  DungeonRoom(DungeonRoom&&) noexcept = default;
  DungeonRoom& operator=(DungeonRoom&&) noexcept = default;
  ~DungeonRoom() = default;

  // Slots 0..count-1 get a d% each, the others are emptied (-1).
  void RollMajorFeatures(int count);
  void RollMinorFeatures(int count);
  void RollMonsters(int count);
  // The features step of a room's roll: a d% picks minor features only (1-40),
  // major only (41-80) or both (81-100), each 1d4 of them. With `emptyOther`
  // the list that is not rolled is emptied, else it is left as it was.
  void RollFeatures(bool emptyOther);

  // Rolls the room's monster encounter on the dungeon's table, else on the
  // configuration's table of the rolled level; unchanged when neither gives one.
  void GenerateEncounter();
  // Stores the number and rolls the room's contents.
  void Generate(int number);
  // Names the room "Dungeon Room" when asked; empties the encounter, the
  // feature and monster lists and the notes; gives it a new, unrolled treasure
  // at the room's level and that level's find DC, and "No Trap".
  void Clear(bool setName);
  // Stores the level; a treasure whose level was not fixed by hand follows it
  // (find DC level + 20) and is rolled again when it had been rolled.
  void SetLevel(int newLevel);
  int GetLevel() const { return level; }
  // The find DC of a room's treasure at the level: level + 20.
  static int TreasureFindDc(int roomLevel);
  // The name a generated room gets: "Room" and its number as reports show it
  // (counted from 1), so that rooms found by name are told apart.
  static std::string NumberedName(int roomNumber);

  // The name cut to its field; line breaks become blanks.
  void SetName(std::string_view text);
  // The first empty slot gets the name's index (-1 for a name not in the
  // table); dropped when every slot is in use.
  void AddMajorFeatureByName(std::string_view featureName);
  void AddMinorFeatureByName(std::string_view featureName);

  // The "<dungeon room>" block; the reader starts after that line.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);
  // The "Dungeon-Room" element.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);
  // The room alone as an "Export-File" document; an empty path saves it in the
  // program's Temp folder under the room's name. False when it was not saved.
  bool ExportXml(std::string_view path) const;
  // Where ExportXml saves for an empty path.
  std::filesystem::path DefaultExportPath() const;

  // The room's part of the dungeon report and of the short room list.
  void WriteRtf(std::ostream& out);
  void WriteShortText(std::ostream& out) const;

  std::string name = "Dungeon Room";
  std::array<int, kFeatureSlots> majorFeatures;
  std::array<int, kFeatureSlots> minorFeatures;
  std::shared_ptr<RGTreasure> treasure;  // shared with the room's copies
  RGTrap trap;
  EncounterData encounter;  // exists when its rolled flag is set
  int number = 0;           // counted from 0; reports show it plus 1
  int level = 1;
  std::array<int, kMonsterRollSlots> monsterRolls;
  int reserved1 = 0;
  int reserved2 = 0;
  Dungeon* dungeon = nullptr;             // whose encounter table is used; not owned
  std::shared_ptr<RGDungeonNotes> notes;  // shared with the room's copies

 private:
  // A treasure at the room's level with that level's find DC, not rolled.
  std::shared_ptr<RGTreasure> NewTreasure() const;
};
