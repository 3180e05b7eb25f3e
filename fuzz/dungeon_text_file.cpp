// Feeds arbitrary bytes to the "<dungeon>" reader, then writes what was read as
// text, XML, the RTF report and the room list, and regenerates it. Names must
// keep to their fields, feature slots to the name tables, the report must stay
// well formed RTF, and writing and reading again must settle on the same text
// from the second writing on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "dungeons/dungeon.h"
#include "fuzz/fuzz_session.h"
#include "fuzz/saved_text.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "tests/rules/rtf_check.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

std::string TextOf(const Dungeon& dungeon) {
  std::ostringstream out;
  dungeon.WriteText(out);
  return out.str();
}

Dungeon Reread(const std::string& text) {
  platform::TaggedReader in(AsSavedText(text));
  Dungeon dungeon(1, false);
  dungeon.ReadText(in);
  return dungeon;
}

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

void CheckLimits(const Dungeon& dungeon) {
  if (platform::Utf8Length(dungeon.GetMapSettings().name) > Dungeon::kNameWidth) Fail("dungeon name", "");
  for (const DungeonRoom& room : dungeon.rooms) {
    if (platform::Utf8Length(room.name) > DungeonRoom::kNameWidth) Fail("room name", room.name);
    for (const auto* slots : {&room.majorFeatures, &room.minorFeatures})
      for (int slot : *slots)
        if (slot < -1 || slot >= kFeatureNameCount) Fail("feature slot", std::to_string(slot));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput([](TConfigData& config) {
    RGTrap trap;
    trap.name = "Pit {deep}";
    config.Traps.Add(trap);
  });

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  platform::TaggedReader in(platform::DecodeLegacyText(bytes));
  for (int rounds = 0; !in.AtEnd() && rounds < 100; ++rounds) {
    Dungeon dungeon(1, false);
    dungeon.ReadText(in);
    CheckLimits(dungeon);

    const std::string second = TextOf(Reread(TextOf(dungeon)));
    const std::string third = TextOf(Reread(second));
    if (second != third) Fail("text does not settle", second + "\n----\n" + third);

    const std::string rtf = dungeon.RtfText();
    if (std::string problem = RtfProblem(rtf); !problem.empty()) Fail("report", problem);
    std::ostringstream list;
    for (const DungeonRoom& room : dungeon.rooms) room.WriteShortText(list);

    XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
    xmlNs* ns = nullptr;
    xmlNode* root = NewSchemaRoot(doc.get(), "Campaign", false, &ns);
    dungeon.WriteXml(ns, root);
    Dungeon fromXml(1, false);
    fromXml.ReadXml(doc.get(), ns, root->children);
    CheckLimits(fromXml);

    dungeon.AverageTreasure();
    dungeon.RegenerateRooms();
    dungeon.AddRoom();
    CheckLimits(dungeon);
  }
  return 0;
}
