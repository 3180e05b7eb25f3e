// The tagged text blocks of dungeons and rooms, as campaign text files hold them.
#include <algorithm>
#include <climits>
#include <ostream>
#include <string>

#include "dungeons/dungeon.h"
#include "platform/tagged_writer.h"
#include "platform/text_codec.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kDungeonNameLine = 1024;  // names are cut to their field afterwards
constexpr std::size_t kTagLine = 256;
// The highest feature index that has a name; ReadSlots checks against it.
constexpr int kMostFeatureIndex = kFeatureNameCount - 1;

void WriteSlots(std::ostream& out, const std::array<int, DungeonRoom::kFeatureSlots>& slots) {
  // Every slot is written, empty ones as -1 too, so the reader always finds exactly kFeatureSlots
  // numbers on the line.
  for (int slot : slots) out << slot << ' ';
  out << '\n';
}

// An index outside the name table would be looked up by every writer: it reads as an empty slot.
void ReadSlots(platform::TaggedReader& in, std::array<int, DungeonRoom::kFeatureSlots>& slots) {
  for (int& slot : slots) {
    platform::ReadIntInto(in, slot);
    if (slot < 0 || slot > kMostFeatureIndex) slot = -1;
  }
  // Drops the rest of the line after the last slot, so the next read starts on a fresh line.
  in.SkipLine();
}

}  // namespace

void DungeonRoom::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<dungeon room>");
  platform::WriteLine(out, name);
  // The reserved values are written back as they were read.
  out << number << ' ' << level << ' ' << reserved1 << ' ' << reserved2 << '\n';
  WriteSlots(out, majorFeatures);
  WriteSlots(out, minorFeatures);
  // The encounter is written only once rolled and the treasure only when present; the notes are
  // always written.
  if (encounter.rolled) encounter.WriteText(out);
  if (treasure) treasure->WriteText(out);
  notes->WriteText(out);
  platform::WriteLine(out, "<\\dungeon room>");
}

void DungeonRoom::ReadText(platform::TaggedReader& in) {
  // The name line may be long here because SetName cuts it to the room's field afterwards.
  SetName(in.ReadLine(kDungeonNameLine));
  platform::ReadIntInto(in, number);
  platform::ReadIntInto(in, level);
  platform::ReadIntInto(in, reserved1);
  platform::ReadIntInto(in, reserved2);
  in.SkipLine();
  // A level below 1 read from the file becomes 1.
  if (level < 1) level = 1;
  ReadSlots(in, majorFeatures);
  ReadSlots(in, minorFeatures);

  std::string line;
  while (in.ReadLine(line, kTagLine)) {
    // Reading ends at the closing tag, or at a line shorter than two characters, such as an empty
    // line.
    if (platform::Utf8ShorterThan(line, 2) || IsLenientTag(line, "<\\dungeon room>")) break;
    if (IsLenientTag(line, "<Encounter>")) {
      encounter.ReadText(in);
      encounter.TakeStoredAsRolled();
    } else if (IsLenientTag(line, "<notes>")) {
      notes->ReadText(in);
    } else if (IsLenientTag(line, "<treasure>")) {
      // Each "<treasure>" block replaces the room's treasure with a new one, so the last block in
      // the room wins.
      treasure = std::make_shared<RGTreasure>(1);
      treasure->ReadText(in);
    }
  }
}

void Dungeon::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<dungeon>");
  platform::WriteLine(out, mapSettings.name);
  // The stored roomCount is written, not the list size; the reader takes it back unchanged.
  out << level << ' ' << mapSettings.roomCount << '\n';
  if (!ownMapFile.empty()) {
    platform::WriteLine(out, "<map file>");
    platform::WriteLine(out, ownMapFile);
  }
  for (const DungeonRoom& room : rooms) room.WriteText(out);
  notes.WriteText(out);
  platform::WriteLine(out, "<\\dungeon>");
}

void Dungeon::ReadText(platform::TaggedReader& in) {
  // Reads the "<dungeon>" line itself, as the header says.
  in.ReadLine(kTagLine);
  SetMapName(in.ReadLine(kDungeonNameLine));
  platform::ReadIntInto(in, level);
  platform::ReadIntInto(in, mapSettings.roomCount);
  in.SkipLine();
  // A dungeon saved without one keeps the map named after it.
  ownMapFile.clear();

  std::string line;
  while (in.ReadLine(line, kTagLine)) {
    // The end tag must match exactly here, while the room and notes tags are matched leniently.
    if (line.empty() || IsExactTag(line, "<\\dungeon>")) break;
    if (IsExactTag(line, "<map file>")) {
      SetOwnMapFile(in.ReadLine(kTagLine));
    } else if (IsLenientTag(line, "<dungeon room>")) {
      DungeonRoom room;
      room.ReadText(in);
      // Rooms are appended to whatever the list already holds; nothing is cleared first.
      rooms.push_back(std::move(room));
    } else if (IsLenientTag(line, "<notes>")) {
      notes.ReadText(in);
    }
  }
  // Text rooms keep a level of their own, so the dungeon's level is not given to them.
  AdoptReadRooms(false);
}
