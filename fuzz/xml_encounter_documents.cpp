// Feeds arbitrary XML to the readers of the encounter tables document, its
// encounter, monster, treasure, magic item and character list elements, and of
// spells documents; writes what was read and reads that again. Counts in the
// data must not drive allocation, and nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/xml_element_walk.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/spells_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

struct Records {
  std::vector<EncounterData> encounters;
  std::vector<RGTreasure> treasures;
  RGCharListCollection lists;
};

void ReadAll(xmlDoc* doc, Records& r) {
  xmlNs* ns = FindSchemaNamespace(doc);
  WalkElements(doc, [&](xmlNode* node) {
    auto is = [&](const char* name) { return XmlNameIs(node, name); };
    if (is("Encounter-Table")) {
      ReadEncounterTableIntoConfig(doc, ns, node);
    } else if (is("Encounter")) {
      RGXMLEncounterTables::ReadEncounter(doc, r.encounters.emplace_back(), ns, node);
    } else if (is("Monster")) {
      MonsterData monster;
      gXmlConfig.ReadMonster(doc, monster, ns, node);
      r.encounters.emplace_back().monsters.push_back(monster);
    } else if (is("Treasure")) {
      gXmlConfig.ReadTreasure(doc, r.treasures.emplace_back(), ns, node);
    } else if (is("Magic-Item")) {
      RGMagicItem item;
      gXmlConfig.ReadMagicItem(doc, item, ns, node);
      r.treasures.emplace_back().items.Add(item);
    } else if (is("Character-Collection")) {
      gXmlConfig.ReadCharacterCollection(doc, r.lists, ns, node);
    } else if (is("Character-List")) {
      RGCharList list;
      gXmlConfig.ReadCharacterList(doc, list, ns, node);
      r.lists.AppendList(std::move(list));
    } else if (is("SpellChart")) {
      ReadSpellChartIntoConfig(*gConfigData, doc, ns, node);
    } else {
      return false;
    }
    return true;
  });
}

std::string WriteAll(const Records& r) {
  XmlDocPtr out(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(out.get(), "Encounters", false, &ns);
  for (const RGEncounterTable& table : gConfigData->EncounterTables) RGXMLEncounterTables::WriteTable(table, ns, root);
  for (const EncounterData& encounter : r.encounters) RGXMLEncounterTables::WriteEncounter(encounter, ns, root);
  for (const RGTreasure& treasure : r.treasures) gXmlConfig.WriteTreasure(treasure, ns, root);
  gXmlConfig.WriteCharacterCollection(r.lists, ns, root);
  for (const RGChart& chart : gConfigData->SpellCharts) gXmlConfig.WriteSpellChart(chart, ns, root, false);
  return XmlDocumentText(out.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static TConfigData* config = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    gConfigData->ClimateTerrains.AddDefaults();
    // An open creature file without creatures: lines find only what they kept.
    auto* creatures = new RGXMLCreatures;
    creatures->NewDocument();
    InstallCreatureDatabase(creatures);
    return gConfigData;
  }();
  ui.calls.clear();
  config->EncounterTables.clear();
  config->SpellCharts.Clear();

  XmlParseResult parsed = ParseXmlMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.doc) return 0;
  // The whole document as a tables file and as a spells file, then element by element.
  RGXMLEncounterTables tables("fuzz.xml");
  tables.Adopt(XmlDocPtr(xmlCopyDoc(parsed.doc.get(), 1)));
  tables.Read();
  ReadSpellChartDocument(*config, XmlDocPtr(xmlCopyDoc(parsed.doc.get(), 1)));
  Records first;
  ReadAll(parsed.doc.get(), first);
  // A rolled line shows the creature it kept: the open creature file reads the element kept with it.
  for (const EncounterData& encounter : first.encounters)
    for (const MonsterData& line : encounter.monsters) MonsterData::EncounterLineRtf(line);
  const std::string text = WriteAll(first);
  config->EncounterTables.clear();
  config->SpellCharts.Clear();
  XmlParseResult again = ParseXmlMemory(text);
  if (!again.doc) return 0;
  Records second;
  ReadAll(again.doc.get(), second);
  return 0;
}
