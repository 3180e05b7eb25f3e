// Room export to HTML and the texts sent to the outside map program.
#include <filesystem>
#include <string>

#include "campaign/campaign.h"
#include "campaign/tree_commands.h"
#include "generators/communities.h"
#include "platform/ui_services.h"
#include "rules/messages.h"
#include "rules/program_folders.h"
#include "xmldata/xml_config.h"

void RGTreeCommands::CmViewRoomExport() {
  RGTreeItem* node = tree_.Tree.Selected();
  if (RGEditorTree::GetNodeKind(node) != NK_ROOM) return;
  if (!RequireCreatures()) return;
  const DungeonRoom* room = RoomOfItem(node);
  if (!room) return;
  const std::string stylesheet = MakeStylesheetsPath("Dungeon Room 35.XSL");
  const std::string output = CampaignOutputFile(GetExportsFolder(), room->name, "HTML").string();
  const std::string xml = room->DefaultExportPath().string();
  std::error_code ignored;
  std::filesystem::create_directories(GetExportsFolder(), ignored);
  room->ExportXml("");
  if (gXmlConfig.LoadAndClassify(xml) < 0) ErrorMessage("%s is not a Vellumar Expanded XML file.", xml.c_str());
  // The transform reports its own failure; an old page of the same name is not shown as if new.
  if (transformXml && !transformXml(xml, stylesheet, output)) return;
  if (shellOpen) shellOpen(output);
}

namespace {

// The longest text one mailbox message of the shell carries.
constexpr std::size_t kMostMapText = 1023;

// The fields of a mailbox text, each followed by "~".
std::string Fields(std::initializer_list<std::string_view> fields) {
  std::string text;
  for (std::string_view field : fields) {
    text += field;
    text += '~';
  }
  return text;
}

}  // namespace

std::optional<std::string> RGTreeCommands::MapText(RGTreeItem* node) {
  Campaign* campaign = tree_.TheCampaign;
  if (!campaign) return std::nullopt;
  const std::string& name = campaign->Name;
  RGTreeItem* parent = node->Parent();
  auto encounterText = [&](RGTreeItem* encounterItem, std::string_view tail) -> std::optional<std::string> {
    RGAdventureEncounters* group = GroupOfEncounterItem(encounterItem);
    const AdventureEncounter* encounter = group ? group->At(RGEditorTree::GetNodeIndex(encounterItem)) : nullptr;
    if (!encounter) return std::nullopt;
    return Fields({name, group->Name, encounter->Name}) + std::string(tail);
  };
  auto roomText = [&](RGTreeItem* roomItem, std::string_view tail) -> std::optional<std::string> {
    const Dungeon* dungeon = DungeonAt(RGEditorTree::GetNodeIndex(roomItem->Parent()));
    const DungeonRoom* room = RoomOfItem(roomItem);
    if (!dungeon || !room) return std::nullopt;
    return Fields({name, dungeon->GetMapSettings().name, room->name}) + std::string(tail);
  };
  switch (RGEditorTree::GetNodeKind(node)) {
    case NK_ENCOUNTER_GROUP: {
      auto* groups = static_cast<RGEncounterGroups*>(RGEditorTree::GetNodeObject(parent));
      const RGAdventureEncounters* group = groups ? groups->At(RGEditorTree::GetNodeIndex(node)) : nullptr;
      if (!group) return std::nullopt;
      return Fields({name, group->Name});
    }
    case NK_ADVENTURE_ENCOUNTER:
      return encounterText(node, "");
    case NK_DUNGEON: {
      const auto* dungeon = static_cast<const Dungeon*>(RGEditorTree::GetNodeObject(node));
      if (!dungeon) return std::nullopt;
      return Fields({name, dungeon->GetMapSettings().name});
    }
    case NK_ROOM:
      return roomText(node, "");
    case NK_TREASURE:
    case NK_TRAP: {
      const std::string_view tail = RGEditorTree::GetNodeKind(node) == NK_TRAP ? "Trap~" : "Treasure~";
      if (RGEditorTree::GetNodeKind(parent) == NK_ROOM) return roomText(parent, tail);
      if (RGEditorTree::GetNodeKind(parent) == NK_ADVENTURE_ENCOUNTER) return encounterText(parent, tail);
      return std::nullopt;
    }
    case NK_COMMUNITY: {
      const auto* community = static_cast<const RGPopulation*>(RGEditorTree::GetNodeObject(node));
      if (!community) return std::nullopt;
      return Fields({name, "Community", community->Name});
    }
    default:
      return std::nullopt;
  }
}

void RGTreeCommands::CmSendToMap() {
  RGTreeItem* node = tree_.Tree.Selected();
  if (!node) return;
  // The texts come from the campaign in memory: nothing is saved on the way.
  // A dungeon sent to the map program also opens its own map.
  bool mapOpened = false;
  if (RGEditorTree::GetNodeKind(node) == NK_DUNGEON && openDungeonMap)
    if (auto* dungeon = static_cast<Dungeon*>(RGEditorTree::GetNodeObject(node))) mapOpened = openDungeonMap(*dungeon);
  const std::optional<std::string> text = MapText(node);
  if (!text) return;
  // The peer splits the text at every "~": a name holding one would shift
  // every field after it and make the map program pick the wrong object.
  std::size_t tildes = 0;
  for (char c : *text) tildes += c == '~';
  std::size_t fields = 0;
  switch (RGEditorTree::GetNodeKind(node)) {
    case NK_ENCOUNTER_GROUP:
    case NK_DUNGEON:
      fields = 2;
      break;
    case NK_TREASURE:
    case NK_TRAP:
      fields = 4;
      break;
    default:
      fields = 3;
  }
  if (tildes != fields) {
    platform::Ui().MessageBox("A name sent to the map program may not contain \"~\".", "Send to map",
                              platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  if (text->size() > kMostMapText) {
    platform::Ui().MessageBox("The names are too long to send to the map program.", "Send to map",
                              platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  if (!sendToMap) return;
  // The mailbox holds one message for a program that is there to take it: the
  // user learns whether it went, and that the dungeon's own map opened either way.
  const std::string what = "\"" + node->Label() + "\"";
  const bool sent = sendToMap(kSendToMapCode, *text);
  if (sent && mapOpened)
    platform::Ui().StatusText("Sent " + what + " to the map program and opened its map");
  else if (sent)
    platform::Ui().StatusText("Sent " + what + " to the map program");
  else if (mapOpened)
    platform::Ui().StatusText("Opened the map of " + what + "; no outside map program is ready to take it");
  else
    platform::Ui().StatusText("Nothing was sent: no map program is ready to take " + what);
}
