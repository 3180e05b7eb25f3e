#include "xmldata/encounter_tables_xml.h"

#include <string>
#include <utility>

#include "creatures/creature_source.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"
#include "platform/case_fold.h"
#include "platform/known_files.h"
#include "xmldata/character_lists_xml.h"
#include "xmldata/config_folder.h"
#include "xmldata/encounter_records_xml.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

std::shared_ptr<RGXMLEncounterTables> gEncounterTablesXml;

namespace {

// Whether a line names a creature the creature file on disk holds under another name.
bool NamesRenamedCreature(ICreatureSource& source, const RGEncounterTable& table) {
  for (const EncounterData& entry : table.entries)
    for (const MonsterData& line : entry.monsters)
      if (source.SavedName(line.name) != line.name) return true;
  return false;
}

}  // namespace

bool RGXMLEncounterTables::Write() {
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Encounters", false, &ns);
  ICreatureSource* creatures = LoadedCreatureSource();
  if (gConfigData)
    for (const RGEncounterTable& table : gConfigData->EncounterTables) {
      if (!creatures || !NamesRenamedCreature(*creatures, table)) {
        WriteTable(table, ns, root);
        continue;
      }
      // A creature renamed in the creature file is named in the tables on disk
      // as the creature file on disk names it, until that file is saved with
      // the new name (RenameCreaturesInSavedTables).
      RGEncounterTable saved = table;
      for (EncounterData& entry : saved.entries)
        for (MonsterData& line : entry.monsters) line.name = creatures->SavedName(line.name);
      WriteTable(saved, ns, root);
    }
  document_ = std::move(doc);
  return Save();
}

void RGXMLEncounterTables::Read() {
  xmlNode* root = xmlDocGetRootElement(document_.get());
  if (!root) {
    ErrorMessage("empty document\n");
    document_.reset();
    return;
  }
  xmlNs* ns = FindSchemaNamespace(document_.get());
  if (!ns) {
    ErrorMessage("Document of the wrong type, Namespace not found\n");
    document_.reset();
    return;
  }
  ReadTablesFrom(ns, root);
}

void RGXMLEncounterTables::ReadTablesFrom(xmlNs* ns, xmlNode* element) {
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next)
    if (IsSchemaElement(child, "Encounter-Table", ns)) ReadEncounterTableIntoConfig(document_.get(), ns, child);
}

void ReadEncounterTableIntoConfig(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  if (!gConfigData) return;
  RGEncounterTable table;
  RGXMLEncounterTables::ReadTable(doc, table, ns, element);
  gConfigData->ShowProgress(table.name, PROGRESS_LOADING);
  if (!gConfigData->FindEncounterTable(table.name)) gConfigData->EncounterTables.push_back(std::move(table));
}

void RGXMLEncounterTables::WriteTable(const RGEncounterTable& table, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Encounter-Table");
  XmlSetText(node, "Name", CutToField(table.name, RGEncounterTable::kNameWidth));
  XmlSetInt(node, "EL", table.encounterLevel);
  XmlSetInt(node, "DiceSize", table.diceSize);
  XmlSetInt(node, "MinCR", table.minCR);
  XmlSetInt(node, "MaxCR", table.maxCR);
  for (const RGClimateTerrain& entry : table.environment.Entries) WriteClimateTerrain(entry, ns, node);
  for (const EncounterData& encounter : table.entries) WriteEncounter(encounter, ns, node);
}

void RGXMLEncounterTables::ReadTable(xmlDoc* doc, RGEncounterTable& table, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Name")) table.name = CutToField(value, RGEncounterTable::kNameWidth);
  if (XmlGetAttr(element, value, "EL")) table.encounterLevel = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "DiceSize")) table.diceSize = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "MinCR")) table.minCR = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "MaxCR")) table.maxCR = XmlAttrToInt(value);
  // Room for the encounters the element holds, counted from the elements themselves.
  table.entries.reserve(table.entries.size() + static_cast<std::size_t>(CountEncounters(ns, element)));
  for (xmlNode* child = element->children; child; child = child->next) {
    if (XmlNameIs(child, "Encounter")) {
      EncounterData encounter;
      ReadEncounter(doc, encounter, ns, child);
      encounter.environment = &table.environment;
      table.entries.push_back(std::move(encounter));
    } else if (XmlNameIs(child, "Climate-Terrain")) {
      RGClimateTerrain entry;
      ReadClimateTerrain(doc, entry, ns, child);
      table.environment.SelectEntry(entry);
    }
  }
}

void RGXMLEncounterTables::WriteEncounter(const EncounterData& encounter, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Encounter");
  XmlSetInt(node, "EL", encounter.encounterLevel);
  XmlSetInt(node, "Weight", encounter.weight);
  XmlSetInt(node, "Role", encounter.role);
  XmlSetYesNo(node, "Rolled", encounter.rolled);
  XmlSetInt(node, "TreasurePercent", encounter.treasurePercent);
  XmlSetInt(node, "TreasureEL", encounter.treasureLevel);
  if (encounter.HasNotes()) {
    std::string text = encounter.notes;
    ParagraphBreaksToRtf(text);
    NormalizeLineBreaks(text);
    XmlAddTextChild(node, ns, "Notes", text);
  }
  WriteCharacterCollection(encounter.characterLists, ns, node);
  for (const MonsterData& monster : encounter.monsters) WriteMonster(monster, ns, node, encounter.rolled);
  if (encounter.treasure && encounter.treasure->generated) WriteTreasure(*encounter.treasure, ns, node);
}

void RGXMLEncounterTables::ReadEncounter(xmlDoc* doc, EncounterData& encounter, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "EL")) encounter.encounterLevel = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Weight")) encounter.weight = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Role")) encounter.role = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Rolled")) encounter.rolled = XmlAttrToBool(value);
  if (XmlGetAttr(element, value, "TreasurePercent")) encounter.treasurePercent = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "TreasureEL")) encounter.treasureLevel = XmlAttrToInt(value);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsSchemaElement(child, "Notes", ns)) {
      encounter.notes = TextFromNormalizedLines(XmlNodeText(child));
    } else if (IsSchemaElement(child, "Character-Collection", ns)) {
      ReadCharacterCollection(doc, encounter.characterLists, ns, child);
    } else if (IsSchemaElement(child, "Monster", ns)) {
      MonsterData monster;  // rated 1, one die of one side, none rolled
      ReadMonster(doc, monster, ns, child);
      encounter.monsters.push_back(std::move(monster));
    } else if (IsSchemaElement(child, "Treasure", ns)) {
      if (!encounter.treasure) encounter.treasure = std::make_shared<RGTreasure>(encounter.treasureLevel);
      ReadTreasure(doc, *encounter.treasure, ns, child);
      encounter.treasure->generated = true;
    }
  }
}

int RGXMLEncounterTables::CountEncounters(xmlNs* ns, xmlNode* element) {
  return CountChildren("Encounter", ns, element);
}

namespace {

// Renames the monster lines of the document that name a creature by an old name; how many.
int RenameMonsterLines(xmlNode* node, const std::vector<std::pair<std::string, std::string>>& renames) {
  int renamed = 0;
  for (xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    std::string name;
    if (XmlNameIs(child, "Monster") && XmlGetAttr(child, name, "Name")) {
      for (const auto& [from, to] : renames)
        if (platform::EqualsNoCase(name, from)) {
          XmlSetText(child, "Name", CutToField(to, MonsterData::kNameWidth));
          // The creature a rolled line keeps is the renamed one.
          for (xmlNode* kept = child->children; kept; kept = kept->next)
            if (XmlNameIs(kept, "Creature")) XmlSetText(kept, "Name", to);
          ++renamed;
          break;
        }
      continue;
    }
    renamed += RenameMonsterLines(child, renames);
  }
  return renamed;
}

// One tables file renamed so and saved; true when it needs nothing or was written.
bool RenameInTablesFile(const std::filesystem::path& path, platform::KnownFiles* files,
                        const std::vector<std::pair<std::string, std::string>>& renames) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return true;
  if (files && files->ChangedOnDisk(path)) return false;
  const platform::DocumentFiles scope(files);
  XmlParseResult parsed = ParseXmlFile(path);
  if (!parsed.doc) return false;
  if (RenameMonsterLines(reinterpret_cast<xmlNode*>(parsed.doc.get()), renames) == 0) return true;
  return SaveXmlDocument(parsed.doc.get(), path);
}

}  // namespace

bool RenameCreaturesInSavedTables(const std::vector<std::pair<std::string, std::string>>& renames) {
  if (renames.empty() || !gConfigData || gConfigData->EncounterTablesPath.empty()) return true;
  TConfigData& c = *gConfigData;
  EnterConfigFolder();
  // The copy beside the main file is no file the configuration reads.
  const bool tables = RenameInTablesFile(ResolveXmlPath(c.EncounterTablesPath), &c.Files, renames);
  const bool copy = RenameInTablesFile(ResolveXmlPath("EncounterTables.xml"), nullptr, renames);
  return tables && copy;
}
