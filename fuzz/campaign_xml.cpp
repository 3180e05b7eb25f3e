// Feeds arbitrary XML to the campaign reader. Names must keep to their fields,
// the dungeon count to the dungeons, every group's RTF must stay well formed,
// and the file must settle: what a read of the written file writes again equals
// what the next read writes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "campaign/campaign.h"
#include "fuzz/dungeon_limits.h"
#include "fuzz/fuzz_session.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "tests/rules/rtf_check.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

void CheckCampaign(Campaign& campaign) {
  if (platform::Utf8Length(campaign.Name) > Campaign::kNameWidth) Fail("campaign name", campaign.Name);
  if (campaign.DungeonCount != campaign.Dungeons.Count()) Fail("dungeon count", std::to_string(campaign.DungeonCount));
  for (const Dungeon& dungeon : campaign.Dungeons.items) CheckLimits(dungeon);
  for (RGAdventureEncounters& group : campaign.EncounterGroups.Groups) {
    if (platform::Utf8Length(group.Name) > RGAdventureEncounters::kNameWidth) Fail("group name", group.Name);
    for (const AdventureEncounter& e : group.Encounters)
      if (platform::Utf8Length(e.Name) > AdventureEncounter::kNameWidth) Fail("encounter name", e.Name);
    if (std::string problem = RtfProblem(group.RtfText()); !problem.empty()) Fail("group RTF", problem);
    group.AverageTreasureValue();
  }
}

// Note trees whose titles repeat are placed anew on every read, so the note
// trees are read on every pass but left out of what must settle.
void DropNotes(Campaign& campaign) {
  campaign.Notes.Clear();
  for (Dungeon& dungeon : campaign.Dungeons.items) {
    dungeon.notes.Clear();
    for (DungeonRoom& room : dungeon.rooms)
      if (room.notes) room.notes->Clear();
  }
  for (RGAdventureEncounters& group : campaign.EncounterGroups.Groups) {
    if (group.Notes) group.Notes->Clear();
    for (AdventureEncounter& e : group.Encounters)
      if (e.Notes) e.Notes->Clear();
  }
}

// Reads a campaign file's text into a fresh campaign and writes it again. The
// campaign's communities are read but not written: writing them makes files.
std::string Reread(const std::string& text) {
  XmlParseResult parsed = ParseXmlMemory(text);
  if (!parsed.doc) Fail("written XML does not parse", text);
  Campaign campaign;
  campaign.ReadXml(parsed.doc.get());
  campaign.Communities.Clear();
  DropNotes(campaign);
  return campaign.DocumentText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput([](TConfigData& config) {
    RGEncounterTable table;
    table.name = "Caves";
    table.diceSize = 1;
    table.AddDefaultEntry();
    config.EncounterTables.push_back(table);
  });

  XmlParseResult parsed = ParseXmlMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.doc) return 0;
  Campaign campaign;
  campaign.ReadXml(parsed.doc.get());
  // A root given by the caller, with and without a namespace.
  if (xmlNode* root = xmlDocGetRootElement(parsed.doc.get())) {
    campaign.ReadXml(parsed.doc.get(), nullptr, root);
    campaign.ReadXml(parsed.doc.get(), FindSchemaNamespace(parsed.doc.get()), root);
  }
  campaign.Communities.Clear();
  CheckCampaign(campaign);
  if (campaign.Dungeons.Count() > 0) campaign.RemoveDungeon(0);
  const std::string first = campaign.DocumentText();
  const std::string second = Reread(first);
  const std::string third = Reread(second);
  if (second != third) Fail("campaign file does not settle", second + "\n----\n" + third);
  return 0;
}
