// The dungeon's printed forms: the RTF report and the short room list.
#include <sstream>
#include <string>

#include "dungeons/dungeon.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "rules/rtf.h"

namespace {

// The names of the slots from the first up to the first empty one, each
// passed to `emit`; the number of names.
template <typename Emit>
int ForEachListedFeature(const std::array<int, DungeonRoom::kFeatureSlots>& slots, std::string_view (*nameOf)(int),
                         Emit emit) {
  // Stops at the first negative slot; `written` is passed to `emit` so that it can tell the first
  // name from the ones after it.
  int written = 0;
  for (int slot : slots) {
    if (slot < 0) break;
    emit(nameOf(slot), written++);
  }
  return written;
}

std::filesystem::path InCurrentFolder(const std::filesystem::path& path) {
  // A relative path is taken against the current folder at the time of writing; an absolute path
  // stays as it is.
  return path.is_relative() ? platform::CurrentFolder() / path : path;
}

}  // namespace

void DungeonRoom::WriteRtf(std::ostream& out) {
  // The report shows room numbers counted from 1, widened first so that INT_MAX plus one cannot
  // overflow.
  out << " \\b " << static_cast<long long>(number) + 1 << ") " << RtfEscape(name) << " \\b0 \\par" << '\n';
  notes->WriteRtf(out, "", false, 0);
  // Announced before whatever waits in the room, as the room's page shows it.
  trap.WriteRtf(out);
  // An encounter is written once it has been rolled or holds character lists; otherwise the room's
  // entry has no encounter.
  if (encounter.rolled || encounter.characterLists.Count() > 0) {
    std::string text;
    encounter.WriteRtf(text);
    out << text << '\n';
  }
  if (treasure) {
    const std::string text = treasure->WriteRtf();
    if (!text.empty()) out << text << '\n';
  }
  auto joined = [&out](std::string_view featureName, int index) {
    if (index > 0) out << ", ";
    out << RtfEscape(featureName);
  };
  // Major features share one comma-separated line that ends in a paragraph break only when there
  // was at least one; the minor features follow on the next line.
  if (ForEachListedFeature(majorFeatures, MajorFeatureName, joined) > 0) out << " \\par " << '\n';
  ForEachListedFeature(minorFeatures, MinorFeatureName, joined);
  // Two paragraph breaks end each room's entry whether or not it has any features.
  out << "\\par \\par";
}

std::string Dungeon::RtfText() {
  std::ostringstream out;
  WriteRtfHeader(out);
  out << "\\deflang1033\\pard\\plain\\f4\\fs26\\cf0\\i " << RtfEscape(mapSettings.name) << '\n'
      << " \\plain\\f1\\fs20\\cf0\\par" << '\n';
  notes.WriteRtf(out, "", false, 0);
  for (DungeonRoom& room : rooms) room.WriteRtf(out);
  WriteRtfTrailer(out);
  return std::move(out).str();
}

bool Dungeon::WriteRtf(const std::filesystem::path& fileName) {
  // An empty name is refused before any folder is joined to it.
  if (fileName.empty()) return false;
  return SaveRtfDocument(InCurrentFolder(fileName), RtfText());
}

void DungeonRoom::WriteShortText(std::ostream& out) const {
  // The short list numbers rooms from 0, not from 1 as the RTF report does.
  out << number << ") " << name << '\n';
  // Monster rolls are listed up to the first negative one.
  for (int roll : monsterRolls) {
    if (roll < 0) break;
    out << "Monster: " << roll << ".\n";
  }
  auto line = [&out](std::string_view featureName, int) { out << featureName << '\n'; };
  ForEachListedFeature(majorFeatures, MajorFeatureName, line);
  ForEachListedFeature(minorFeatures, MinorFeatureName, line);
  out << "\n\n";
}

bool Dungeon::WriteRoomList(const std::filesystem::path& fileName) {
  if (fileName.empty()) return false;
  std::ostringstream out;
  for (const DungeonRoom& room : rooms) room.WriteShortText(out);
  // The list is built in full in memory and then handed over in a single call to
  // SaveFileAtomically.
  return platform::SaveFileAtomically(InCurrentFolder(fileName), out.str());
}
