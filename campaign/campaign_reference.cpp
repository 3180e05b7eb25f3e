/*
 * Writes and reads a campaign reference as a tagged text block, resolves its names to an object by
 * kind, and splits and builds the map program's mailbox texts. ReadText expects the "<reference>"
 * line to be consumed already, and a kind it cannot read becomes None.
 */
#include "campaign/campaign_reference.h"

#include <charconv>
#include <system_error>

#include "campaign/campaign.h"
#include "creatures/encounter_tables.h"
#include "platform/text_codec.h"
#include "platform/tagged_reader.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

void RGCampaignReference::WriteText(std::string& out) const {
  out += "<reference>\n";
  out += std::to_string(kind);
  out += '\n';
  if (link) out += "<link>\n" + *link + "\n";
  if (group) out += "<group>\n" + *group + "\n";
  out += "<\\reference>\n";
}

namespace {

// The kind on its line: a number of the kind list, anything else (letters, a
// number out of range) no reference. Read as a line, so a damaged kind does not
// stop the reading of what follows the reference.
int KindFromLine(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return RGCampaignReference::None;
  line.remove_prefix(first);
  int kind = RGCampaignReference::None;
  // from_chars does not skip blanks, hence the trim above; it stops at the first non-digit, so
  // "3x" still reads as kind 3.
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), kind);
  if (error != std::errc() || end == line.data()) return RGCampaignReference::None;
  // Only 0 to 5 pass, as the list holds 6 names: 9 or -1 become None.
  return kind >= 0 && kind < static_cast<int>(ReferenceKindNames.size()) ? kind : RGCampaignReference::None;
}

}  // namespace

void RGCampaignReference::ReadText(platform::TaggedReader& in) {
  std::string line;
  if (!in.ReadLine(line, 512)) return;
  kind = KindFromLine(line);
  // The block also ends at an empty line or the end of input; lines other than the two tags are
  // skipped.
  while (in.ReadLine(line, 512) && !line.empty()) {
    if (IsExactTag(line, "<\\reference>")) break;
    if (IsExactTag(line, "<link>")) {
      link = StripLineBreaks(in.ReadLine(512));
    } else if (IsExactTag(line, "<group>")) {
      group = StripLineBreaks(in.ReadLine(512));
    }
  }
}

RGReferenceTarget RGCampaignReference::Resolve(Campaign& campaign) const {
  RGReferenceTarget target;
  switch (kind) {
    case DungeonRef:
      if (link) target.dungeon = campaign.FindDungeon(*link);
      break;
    case DungeonRoomRef:
      // For a room the group names the dungeon and the link names the room; if either name is
      // missing, the target stays empty.
      if (link && group)
        if (Dungeon* dungeon = campaign.FindDungeon(*group)) target.room = dungeon->FindRoom(*link);
      break;
    case LocalesRef:
      if (link) target.group = campaign.EncounterGroups.FindByName(*link);
      break;
    case EncounterRef:
      if (link && group)
        if (RGAdventureEncounters* found = campaign.EncounterGroups.FindByName(*group))
          target.encounter = found->FindByName(*link);
      break;
    case EncounterTableRef:
      if (link && gConfigData) target.table = gConfigData->FindEncounterTable(*link);
      break;
    default:
      break;
  }
  return target;
}

bool GetIntercomField(std::string_view message, int n, std::string& out) {
  std::size_t start = 0;  // where the current field begins (its separator included after the first)
  int found = 0;
  // For "Saga~Keep~Room~" and n 1: the first "~" (at 4) bumps found to 1 and sets start to 4; the
  // second (at 9) gives "~Keep", stripped to "Keep", and true. For n 3 the loop ends with start 16
  // and returns "~" with false.
  for (std::size_t sep = message.find('~'); sep != std::string_view::npos; sep = message.find('~', sep + 1)) {
    if (found == n) {
      std::string_view field = message.substr(start, sep - start);
      const std::size_t first = field.find_first_not_of('~');
      field = first == std::string_view::npos ? std::string_view() : field.substr(first);
      const std::size_t last = field.find_last_not_of('~');
      field = last == std::string_view::npos ? std::string_view() : field.substr(0, last + 1);
      out.assign(field);
      return true;
    }
    ++found;
    start = sep;
  }
  out.assign(message.substr(start));
  return false;
}

std::string IntercomFieldText(std::string_view name) {
  std::string text(name);
  for (char& c : text)
    if (c == '~') c = '-';
  return text;
}

bool AppendIntercomField(std::string& message, std::string_view name) {
  const std::string field = IntercomFieldText(name);
  // Lengths are counted in UTF-8 characters, and the +1 is the separator, so a message may reach
  // exactly 1023 characters.
  if (platform::Utf8Length(message) + platform::Utf8Length(field) + 1 > kIntercomMessageChars) return false;
  message += field;
  message += '~';
  return true;
}
