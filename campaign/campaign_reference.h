#pragma once
// A link from a map line (or from notes) to an object of a campaign: its kind and
// the names that find it.
#include <optional>
#include <string>

namespace platform {
class TaggedReader;
}

class RGCampaignReference {
 public:
  enum Kind { None = 0, DungeonRef = 1, DungeonRoomRef = 2, LocalesRef = 3, EncounterRef = 4, EncounterTableRef = 5 };

  RGCampaignReference() = default;
  RGCampaignReference(int kind, std::optional<std::string> link, std::optional<std::string> group)
      : kind(kind), link(std::move(link)), group(std::move(group)) {}

  // The block "<reference>", the kind, "<link>"/"<group>" with their names when
  // present, "<\reference>"; lines end in LF.
  void WriteText(std::string& out) const;
  // Reads what follows the "<reference>" line, up to an empty line or "<\reference>".
  void ReadText(platform::TaggedReader& in);

  int kind = None;
  std::optional<std::string> link;
  std::optional<std::string> group;
};
