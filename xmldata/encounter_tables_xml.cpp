#include "xmldata/encounter_tables_xml.h"

#include <algorithm>
#include <deque>
#include <optional>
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
#include "xmldata/creature_database.h"
#include "xmldata/encounter_records_xml.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

std::shared_ptr<RGXMLEncounterTables> gEncounterTablesXml;

namespace {

// A line the user chose a creature for, which the creature file on disk lacks:
// the creature was added since that file was saved.
bool NamesAddedCreature(ICreatureSource& source, const MonsterData& line) {
  return !line.IsUnchosen() && source.AddedSinceSaved(line.name);
}

// The monster lines of an encounter as the tables on disk hold them, naming
// creatures as the creature file on disk does: a line of a creature added since
// it was saved left out, one of a creature deleted since back at its place, a
// renamed creature under its saved name. A line alike there is the line in
// memory itself, so that the hit points rolled while it is written stay with it.
class LinesOnDisk {
 public:
  LinesOnDisk(ICreatureSource& source, const EncounterData& encounter) {
    struct Line {
      const MonsterData* line;
      bool taken;
    };
    std::vector<Line> all;
    for (const MonsterData& line : encounter.monsters) all.push_back({&line, false});
    // Put back in the reverse order they were taken, each where it was: a place
    // counts the lines of creatures added since, so those go only afterwards.
    for (auto taken = encounter.takenLines.rbegin(); taken != encounter.takenLines.rend(); ++taken)
      if (source.SavedFileHolds(taken->line.name))
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(std::min(taken->place, all.size())),
                   {&taken->line, true});
    for (const auto& [line, taken] : all) {
      // A taken line keeps the name the file on disk holds already.
      if (taken) {
        lines_.push_back(line);
        continue;
      }
      if (NamesAddedCreature(source, *line)) continue;
      std::string saved = source.SavedName(line->name);
      if (saved == line->name) {
        lines_.push_back(line);
        continue;
      }
      MonsterData& renamed = renamed_.emplace_back(*line);
      renamed.name = std::move(saved);
      lines_.push_back(&renamed);
    }
  }
  const std::vector<const MonsterData*>& Lines() const { return lines_; }

 private:
  std::deque<MonsterData> renamed_;  // a deque, so that the lines pointing into it stay valid
  std::vector<const MonsterData*> lines_;
};

}  // namespace

bool RGXMLEncounterTables::Write() {
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Encounters", false, &ns);
  ICreatureSource* creatures = LoadedCreatureSource();
  // The tables on disk name only creatures the creature file on disk holds,
  // as it names them, until that file is saved (TakeCreatureFileSaveToTables).
  if (gConfigData)
    for (const RGEncounterTable& table : gConfigData->EncounterTables) WriteTable(table, ns, root, creatures);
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

void RGXMLEncounterTables::WriteTable(const RGEncounterTable& table, xmlNs* ns, xmlNode* parent,
                                      ICreatureSource* onDisk) {
  xmlNode* node = XmlAddChild(parent, ns, "Encounter-Table");
  XmlSetText(node, "Name", CutToField(table.name, RGEncounterTable::kNameWidth));
  XmlSetInt(node, "EL", table.encounterLevel);
  XmlSetInt(node, "DiceSize", table.diceSize);
  XmlSetInt(node, "MinCR", table.minCR);
  XmlSetInt(node, "MaxCR", table.maxCR);
  for (const RGClimateTerrain& entry : table.environment.Entries) WriteClimateTerrain(entry, ns, node);
  for (const EncounterData& encounter : table.entries) WriteEncounter(encounter, ns, node, onDisk);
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

void RGXMLEncounterTables::WriteEncounter(const EncounterData& encounter, xmlNs* ns, xmlNode* parent,
                                          ICreatureSource* onDisk) {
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
  if (onDisk) {
    const LinesOnDisk lines(*onDisk, encounter);
    for (const MonsterData* monster : lines.Lines()) WriteMonster(*monster, ns, node, encounter.rolled);
  } else {
    for (const MonsterData& monster : encounter.monsters) WriteMonster(monster, ns, node, encounter.rolled);
  }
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
    MonsterData line;  // its name read, to tell a line not yet chosen, which names no creature
    if (XmlNameIs(child, "Monster") && XmlGetAttr(child, line.name, "Name")) {
      if (line.IsUnchosen()) continue;
      for (const auto& [from, to] : renames)
        if (platform::EqualsNoCase(line.name, from)) {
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

bool NamedAmong(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(), [name](const std::string& n) { return platform::EqualsNoCase(n, name); });
}

// Takes out the monster lines of the document that name one of the creatures; how many.
int RemoveMonsterLines(xmlNode* node, const std::vector<std::string>& names) {
  int removed = 0;
  for (xmlNode* child = node ? node->children : nullptr; child;) {
    xmlNode* next = child->next;
    MonsterData line;  // its name read, to tell a line not yet chosen, which names no creature
    if (child->type == XML_ELEMENT_NODE && XmlNameIs(child, "Monster")) {
      if (XmlGetAttr(child, line.name, "Name") && !line.IsUnchosen() && NamedAmong(names, line.name)) {
        // The line's indentation goes with it.
        if (child->prev && child->prev->type == XML_TEXT_NODE && xmlIsBlankNode(child->prev)) {
          const XmlNodePtr blank(child->prev);
        }
        const XmlNodePtr line(child);
        ++removed;
      }
    } else if (child->type == XML_ELEMENT_NODE) {
      removed += RemoveMonsterLines(child, names);
    }
    child = next;
  }
  return removed;
}

std::vector<xmlNode*> ChildrenNamed(xmlNode* parent, const char* name) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE && XmlNameIs(child, name)) children.push_back(child);
  return children;
}

// Moves a line just written at the end of its encounter element next to
// `neighbour` (before or after it), indented as the neighbour is.
void PlaceBeside(xmlNode* line, xmlNode* neighbour, bool before) {
  xmlUnlinkNode(line);
  xmlNode* blank = neighbour->prev && neighbour->prev->type == XML_TEXT_NODE && xmlIsBlankNode(neighbour->prev)
                       ? xmlCopyNode(neighbour->prev, 1)
                       : nullptr;
  if (before) {
    xmlAddPrevSibling(neighbour, line);
    if (blank) xmlAddPrevSibling(neighbour, blank);
  } else {
    xmlNode* placed = xmlAddNextSibling(neighbour, line);
    if (blank) xmlAddPrevSibling(placed, blank);
  }
}

bool NamesAdded(const MonsterData& line, const std::vector<std::string>& added) {
  return !line.IsUnchosen() && NamedAmong(added, line.name);
}

// Puts each line of the tables in memory that names a creature the creature
// file now holds into the document, at its place; how many, or nothing when
// the document's tables are not those in memory without these lines.
std::optional<int> AddMonsterLines(xmlDoc* doc, const std::vector<std::string>& added) {
  int placed = 0;
  xmlNs* ns = FindSchemaNamespace(doc);
  const std::vector<xmlNode*> tables = ChildrenNamed(xmlDocGetRootElement(doc), "Encounter-Table");
  for (const RGEncounterTable& table : gConfigData->EncounterTables) {
    const bool names = std::any_of(table.entries.begin(), table.entries.end(), [&added](const EncounterData& e) {
      return std::any_of(e.monsters.begin(), e.monsters.end(), [&added](const MonsterData& l) { return NamesAdded(l, added); });
    });
    if (!names) continue;
    // Edited since the tables were saved, they are the configuration's next save's to write.
    if (gConfigData->Changed) return std::nullopt;
    const std::string tableName = CutToField(table.name, RGEncounterTable::kNameWidth);
    const auto held = std::find_if(tables.begin(), tables.end(), [&tableName](xmlNode* t) {
      std::string name;
      return XmlGetAttr(t, name, "Name") && name == tableName;
    });
    if (held == tables.end()) return std::nullopt;
    const std::vector<xmlNode*> entries = ChildrenNamed(*held, "Encounter");
    if (entries.size() != table.entries.size()) return std::nullopt;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const EncounterData& entry = table.entries[i];
      std::vector<xmlNode*> lines = ChildrenNamed(entries[i], "Monster");
      const auto adding = static_cast<std::size_t>(std::count_if(
          entry.monsters.begin(), entry.monsters.end(), [&added](const MonsterData& l) { return NamesAdded(l, added); }));
      if (adding == 0) continue;
      if (lines.size() + adding != entry.monsters.size()) return std::nullopt;
      for (std::size_t j = 0; j < entry.monsters.size(); ++j) {
        if (!NamesAdded(entry.monsters[j], added)) continue;
        WriteMonster(entry.monsters[j], ns, entries[i], entry.rolled);
        xmlNode* line = xmlGetLastChild(entries[i]);
        if (j < lines.size()) PlaceBeside(line, lines[j], true);
        else if (!lines.empty()) PlaceBeside(line, lines.back(), false);
        else if (const std::vector<xmlNode*> treasure = ChildrenNamed(entries[i], "Treasure"); !treasure.empty())
          PlaceBeside(line, treasure.front(), true);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(j), line);
        ++placed;
      }
    }
  }
  return placed;
}

// One tables file brought to the creature file saved and written; true when
// it needs nothing or was written.
bool TakeSaveToTablesFile(const std::filesystem::path& path, platform::KnownFiles* files,
                          const CreatureNamesSaved& saved) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return true;
  if (files && files->ChangedOnDisk(path)) return false;
  const platform::DocumentFiles scope(files);
  XmlParseResult parsed = ParseXmlFile(path);
  if (!parsed.doc) return false;
  xmlNode* doc = reinterpret_cast<xmlNode*>(parsed.doc.get());
  int changed = RenameMonsterLines(doc, saved.renames) + RemoveMonsterLines(doc, saved.removed);
  const std::optional<int> added = AddMonsterLines(parsed.doc.get(), saved.added);
  changed += added.value_or(0);
  if (changed > 0 && !SaveXmlDocument(parsed.doc.get(), path)) return false;
  return added.has_value();
}

}  // namespace

bool TakeCreatureFileSaveToTables(const CreatureNamesSaved& saved) {
  if (!gConfigData) return true;
  TConfigData& c = *gConfigData;
  // The creature file on disk holds no creature deleted now.
  for (RGEncounterTable& table : c.EncounterTables)
    for (EncounterData& entry : table.entries) entry.takenLines.clear();
  if (c.EncounterTablesPath.empty() || (saved.renames.empty() && saved.removed.empty() && saved.added.empty()))
    return true;
  EnterConfigFolder();
  // The copy beside the main file is no file the configuration reads.
  const bool tables = TakeSaveToTablesFile(ResolveXmlPath(c.EncounterTablesPath), &c.Files, saved);
  const bool copy = TakeSaveToTablesFile(ResolveXmlPath("EncounterTables.xml"), nullptr, saved);
  return tables && copy;
}
