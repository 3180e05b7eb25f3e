// Dungeons and rooms as XML: the "Dungeon" and "Dungeon-Room" elements of
// campaign files and the room export document.

#include <filesystem>
#include <system_error>

#include "dungeons/dungeon.h"
#include "generators/generator_xml.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "rules/text_utils.h"
#include "xmldata/config_folder.h"
#include "xmldata/encounter_records_xml.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/load_report.h"
#include "xmldata/notes_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// Feature names are short; a longer text cannot name one.
constexpr std::size_t kFeatureNameChars = 80;

// The treasure is read only from an element of exactly the expected namespace.
bool InExactNamespace(const xmlNode* element, const xmlNs* ns) {
  // Both namespaces missing count as a match and one missing as none; otherwise the same pointer
  // or the same URI matches.
  if (!ns || !element->ns) return !ns && !element->ns;
  return element->ns == ns || xmlStrEqual(element->ns->href, ns->href);
}

void WriteFeatures(xmlNode* e, xmlNs* ns, const char* tag, const std::array<int, DungeonRoom::kFeatureSlots>& slots,
                   std::string_view (*nameOf)(int)) {
  for (int slot : slots) {
    const std::string_view featureName = nameOf(slot);
    // Empty slots and indexes without a name are left out, so only named features are written.
    if (slot != -1 && !featureName.empty()) XmlAddTextChild(e, ns, tag, std::string(featureName));
  }
}

}  // namespace

void DungeonRoom::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Dungeon-Room");
  XmlSetText(e, "Name", name);
  XmlSetOrdinal(e, "Number", number);
  WriteFeatures(e, ns, "Major-Feature", majorFeatures, MajorFeatureName);
  WriteFeatures(e, ns, "Minor-Feature", minorFeatures, MinorFeatureName);
  trap.WriteXml(ns, e);
  if (encounter.rolled) RGXMLEncounterTables::WriteEncounter(encounter, ns, e);
  // A treasure is written only when it is marked generated; the reader sets that mark on every
  // treasure it reads.
  if (treasure && treasure->generated) WriteTreasure(*treasure, ns, e);
  if (!notes->Empty()) WriteNotes(*notes, ns, e);
}

void DungeonRoom::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  // The room is cleared first, so parts missing from the element do not keep values from before.
  Clear(true);
  if (!element) return;
  std::string text;
  // An empty or missing Name leaves the name as Clear set it.
  if (XmlGetNonEmptyAttr(element, text, "Name")) SetName(text);
  XmlReadOrdinalAttr(element, "Number", number);

  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsWantedChild(child, "Major-Feature", ns)) {
      // Features are stored by name lookup; the text is cut to kFeatureNameChars before the
      // lookup.
      AddMajorFeatureByName(XmlNodeText(child, kFeatureNameChars));
    } else if (IsWantedChild(child, "Minor-Feature", ns)) {
      AddMinorFeatureByName(XmlNodeText(child, kFeatureNameChars));
    } else if (IsWantedChild(child, "Trap", ns)) {
      trap.ReadXml(doc, ns, child);
    } else if (IsWantedChild(child, "Treasure", ns)) {
      // Passes over a Treasure element in any other namespace, even one that IsWantedChild
      // accepted.
      if (!InExactNamespace(child, ns)) continue;
      // A treasure already on the room is reused, and a second Treasure element is read into the
      // same object.
      if (!treasure) treasure = std::make_shared<RGTreasure>(1);
      ReadTreasure(doc, *treasure, ns, child);
      treasure->generated = true;
    } else if (IsWantedChild(child, "Notes", ns)) {
      // Clearing first means a later Notes element replaces an earlier one instead of adding to
      // it.
      notes->Clear();
      ReadNotes(doc, *notes, ns, child);
    } else if (IsWantedChild(child, "Encounter", ns)) {
      RGXMLEncounterTables::ReadEncounter(doc, encounter, ns, child);
      encounter.TakeStoredAsRolled();
    }
  }
}

std::filesystem::path DungeonRoom::DefaultExportPath() const {
  // The file goes in the temporary folder, named from the room's name after SafeOutputStem with
  // "_" as its filler.
  return std::filesystem::path(GetTempFolder()) / (SafeOutputStem(name, "_") + ".XML");
}

bool DungeonRoom::ExportXml(std::string_view path) const {
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Export-File", true, &ns);
  WriteXml(ns, root);
  if (!path.empty()) {
    // A given path is resolved with the configuration folder entered.
    EnterConfigFolder();
    return SaveXmlDocument(doc.get(), ResolveXmlPath(path));
  }
  const std::filesystem::path target = DefaultExportPath();
  std::error_code ec;
  // Folder creation errors are ignored; a failed save is reported by SaveXmlDocument's result.
  std::filesystem::create_directories(target.parent_path(), ec);
  return SaveXmlDocument(doc.get(), target);
}

void Dungeon::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Dungeon");
  XmlSetText(e, "Name", mapSettings.name);
  XmlSetInt(e, "Level", level);
  const RGEncounterTable* table = EncounterTable();
  // "None" stands for no table; the reader treats it through IsNone.
  XmlSetText(e, "Encounter-Table", table ? table->name : std::string("None"));
  if (!ownMapFile.empty()) XmlSetText(e, "Map-File", ownMapFile);
  for (const DungeonRoom& room : rooms) room.WriteXml(ns, e);
  if (!notes.Empty()) WriteNotes(notes, ns, e);
}

void Dungeon::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string text;
  if (XmlGetNonEmptyAttr(element, text, "Name")) SetMapName(text);
  XmlGetAttr(element, text, "Level");
  // The level is stored directly and not through SetLevel, so neither the table nor the rooms
  // change here.
  level = XmlAttrToInt(text);
  XmlGetAttr(element, text, "Encounter-Table");
  // A missing or "None" value, or a name the configuration lacks, leaves the dungeon without a
  // table.
  SetEncounterTable(!text.empty() && !IsNone(text) && gConfigData ? gConfigData->FindEncounterTable(text) : nullptr);
  // A dungeon saved without one keeps the map named after it; so does one whose
  // file would lead elsewhere, and the load says so.
  std::string mapFile;
  // This local `mapFile` shadows the member, which keeps the file named after the dungeon that
  // SetMapName set.
  XmlGetNonEmptyAttr(element, mapFile, "Map-File");
  SetOwnMapFile(mapFile);
  // A name given in the file that SetOwnMapFile left empty was refused, and only that case is
  // reported.
  if (!mapFile.empty() && ownMapFile.empty())
    LoadReport::NoteRefused(element, "Map-File", mapFile,
                            "is not a plain name of a map file beside the campaign; the link is dropped and the "
                            "dungeon's map is the one named after the dungeon");

  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsWantedChild(child, "Notes", ns)) {
      notes.Clear();
      ReadNotes(doc, notes, ns, child);
    } else if (IsWantedChild(child, "Dungeon-Room", ns)) {
      DungeonRoom room;
      room.ReadXml(doc, ns, child);
      rooms.push_back(std::move(room));
    }
  }
  // The room count is taken from the rooms read, not from any stored value.
  mapSettings.roomCount = GetRoomCount();
  // XML rooms carry no level, so each takes the dungeon's level when it is at least 1.
  AdoptReadRooms(true);
}
