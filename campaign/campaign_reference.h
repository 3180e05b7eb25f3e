#pragma once
// A link from a map line (or from notes) to an object of a campaign: its kind and
// the names that find it. Also the field splitter of the map program's mailbox texts.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class TaggedReader;
}

class Campaign;
class Dungeon;
class DungeonRoom;
class RGAdventureEncounters;
class AdventureEncounter;
class RGEncounterTable;

// The names of the reference kinds in kind order; a position in this list is a kind.
inline constexpr std::array<std::string_view, 6> ReferenceKindNames = {
    "None", "Dungeon", "Dungeon Room", "Locales", "Encounter", "Encounter Table"};

// What a reference found: the one pointer of its kind is set; all are null for none.
struct RGReferenceTarget {
  Dungeon* dungeon = nullptr;
  DungeonRoom* room = nullptr;
  RGAdventureEncounters* group = nullptr;
  AdventureEncounter* encounter = nullptr;
  RGEncounterTable* table = nullptr;

  explicit operator bool() const { return dungeon || room || group || encounter || table; }
};

class RGCampaignReference {
 public:
  enum Kind { None = 0, DungeonRef = 1, DungeonRoomRef = 2, LocalesRef = 3, EncounterRef = 4, EncounterTableRef = 5 };

  RGCampaignReference() = default;
  RGCampaignReference(int kind, std::optional<std::string> link, std::optional<std::string> group)
      : kind(kind), link(std::move(link)), group(std::move(group)) {}

  // The object the names find in the campaign (encounter tables in the
  // configuration); none when a name is missing or matches nothing.
  RGReferenceTarget Resolve(Campaign& campaign) const;

  // The block "<reference>", the kind, "<link>"/"<group>" with their names when
  // present, "<\reference>"; lines end in LF.
  void WriteText(std::string& out) const;
  // Reads what follows the "<reference>" line, up to an empty line or "<\reference>".
  void ReadText(platform::TaggedReader& in);

  int kind = None;
  std::optional<std::string> link;
  std::optional<std::string> group;
};

// Field n (from 0) of a mailbox text whose fields each end in "~", with "~"
// stripped from both ends, and true. When the text has fewer separators, the
// text from the last separator found (included) to the end, or the whole text
// when it has none, and false.
bool GetIntercomField(std::string_view message, int n, std::string& out);
// A name made fit to be a field of a mailbox text: each "~" becomes "-", so the
// name cannot shift the fields after it.
std::string IntercomFieldText(std::string_view name);
// The most characters a mailbox message carries.
inline constexpr std::size_t kIntercomMessageChars = 1023;
// Appends the name and its "~" to a mailbox text; false, leaving the text as it
// was, when the result would be longer than a message carries.
bool AppendIntercomField(std::string& message, std::string_view name);
