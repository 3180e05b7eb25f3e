// The campaign file: the "Campaign-File" document and its elements.
#include <libxml/xmlsave.h>

#include "campaign/campaign.h"
#include "creatures/encounter_tables.h"
#include "generators/communities.h"
#include "generators/generator_xml.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"
#include "platform/text_file.h"
#include "xmldata/character_lists_xml.h"
#include "xmldata/config_folder.h"
#include "xmldata/encounter_records_xml.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/load_report.h"
#include "xmldata/notes_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_holders.h"
#include "xmldata/xml_namespace.h"

namespace {

// A name attribute that is not empty, cut to its field.
void ReadNameAttr(const xmlNode* element, std::string& field, std::size_t width) {
  std::string text;
  if (XmlGetNonEmptyAttr(element, text, "Name")) field = CutToField(text, width);
}

XmlDocPtr NewCampaignDocument(xmlNs*& ns, xmlNode*& root) {
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  root = NewSchemaRoot(doc.get(), "Campaign-File", true, &ns);
  return doc;
}

XmlDocPtr MakeCampaignDocument(Campaign& campaign) {
  xmlNs* ns = nullptr;
  xmlNode* root = nullptr;
  XmlDocPtr doc = NewCampaignDocument(ns, root);
  campaign.WriteXml(ns, root);
  return doc;
}

// The folder of the file the document was read from, where the campaign's
// community files are; for a document not read from a file, the campaign's.
std::filesystem::path ReadFromFolder(const xmlDoc* doc, const Campaign& campaign) {
  const std::filesystem::path file =
      doc && doc->URL ? std::filesystem::path(reinterpret_cast<const char*>(doc->URL)) : std::filesystem::path();
  return file.is_absolute() ? file.parent_path() : CampaignFolder(campaign);
}

}  // namespace

void AdventureEncounter::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Adventure-Encounter");
  XmlSetText(e, "Name", Name);
  XmlSetInt(e, "Type", Type);
  XmlSetInt(e, "Level", Level);
  // The number the group's report shows; a reader without it counts the encounters instead.
  XmlSetOrdinal(e, "Number", Number);
  if (rolled) RGXMLEncounterTables::WriteEncounter(*this, ns, e);
  if (Trap) Trap->WriteXml(ns, e);
  if (Treasure && Treasure->generated) WriteTreasure(*Treasure, ns, e);
  if (Notes && !Notes->Empty()) WriteNotes(*Notes, ns, e);
}

void AdventureEncounter::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  ReadNameAttr(element, Name, kNameWidth);
  ReadIntAttr(element, "Type", Type);
  ReadIntAttr(element, "Level", Level);
  XmlReadOrdinalAttr(element, "Number", Number);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsWantedChild(child, "Treasure", ns)) {
      if (!Treasure) Treasure = std::make_shared<RGTreasure>(1);
      ReadTreasure(doc, *Treasure, ns, child);
      Treasure->generated = true;
    } else if (IsWantedChild(child, "Trap", ns)) {
      if (!Trap) Trap = std::make_shared<RGTrap>();
      Trap->ReadXml(doc, ns, child);
    } else if (IsWantedChild(child, "Notes", ns)) {
      if (!Notes) Notes = std::make_shared<RGDungeonNotes>();
      Notes->Clear();
      ReadNotes(doc, *Notes, ns, child);
    } else if (IsWantedChild(child, "Encounter", ns)) {
      RGXMLEncounterTables::ReadEncounter(doc, *this, ns, child);
      TakeStoredAsRolled();
      environment = nullptr;
    }
  }
}

void RGAdventureEncounters::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Encounter-Group");
  XmlSetText(e, "Name", Name);
  XmlSetInt(e, "Level", Level);
  XmlSetInt(e, "Type", Type);
  XmlSetText(e, "Encounter-Table", EncounterTableText(TableName));
  for (const AdventureEncounter& encounter : Encounters) encounter.WriteXml(ns, e);
  if (Notes && !Notes->Empty()) WriteNotes(*Notes, ns, e);
}

void RGAdventureEncounters::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  ReadNameAttr(element, Name, kNameWidth);
  ReadIntAttr(element, "Level", Level);
  ReadIntAttr(element, "Type", Type);
  std::string tableName;
  XmlGetAttr(element, tableName, "Encounter-Table");
  TableName = HeldEncounterTableName(tableName);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsWantedChild(child, "Notes", ns)) {
      if (!Notes) Notes = std::make_shared<RGDungeonNotes>();
      Notes->Clear();
      ReadNotes(doc, *Notes, ns, child);
    } else if (IsWantedChild(child, "Adventure-Encounter", ns)) {
      AdventureEncounter encounter;
      encounter.Number = Count();
      encounter.ReadXml(doc, ns, child);
      Encounters.push_back(std::move(encounter));
    }
  }
}

void RGEncounterGroups::WriteXml(xmlNs* ns, xmlNode* parent) const {
  for (const RGAdventureEncounters& group : Groups) group.WriteXml(ns, parent);
}

void Campaign::WriteXml(xmlNs* ns, xmlNode* parent) {
  WriteElements(ns, parent);
  // The saved file also names community files that could not be read.
  if (!Communities.Empty() || !Communities.UnreadFiles.empty())
    populationsWritten_ = Communities.WriteXml(ns, parent, CampaignFolder(*this));
}

void Campaign::WriteElements(xmlNs* ns, xmlNode* parent) const {
  xmlNode* info = XmlAddChild(parent, ns, "Info");
  XmlSetText(info, "Name", Name);
  if (!WeatherReport.empty()) XmlSetText(info, "Weather-Report", WeatherReport);
  if (!Notes.Empty()) WriteNotes(Notes, ns, parent);
  for (const Dungeon& dungeon : Dungeons.items) dungeon.WriteXml(ns, parent);
  EncounterGroups.WriteXml(ns, parent);
  if (!CharacterLists.Empty()) WriteCharacterCollection(CharacterLists, ns, parent);
}

void Campaign::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* root) {
  if (!root) {
    root = doc ? xmlDocGetRootElement(doc) : nullptr;
    // The document stays its owner's to free, read or not.
    if (!root) {
      ErrorMessage("empty document\n");
      return;
    }
    ns = FindSchemaNamespace(doc);
  }
  for (xmlNode* child = root->children; child; child = child->next) {
    if (IsWantedChild(child, "Notes", ns)) {
      Notes.Clear();
      ReadNotes(doc, Notes, ns, child);
    } else if (IsWantedChild(child, "Info", ns)) {
      ReadNameAttr(child, Name, kNameWidth);
      std::string report;
      XmlGetAttr(child, report, "Weather-Report");
      WeatherReport = IsSafeOutputFileName(report, "rtf") ? report : std::string();
      if (!report.empty() && WeatherReport.empty())
        LoadReport::NoteRefused(child, "Weather-Report", report,
                                "is not a plain name of a report file in the Exports folder; the link is dropped and "
                                "the weather report is the one named after the campaign");
    } else if (IsWantedChild(child, "Encounter-Group", ns)) {
      RGAdventureEncounters group;
      group.ReadXml(doc, ns, child);
      EncounterGroups.Add(std::move(group));
    } else if (IsWantedChild(child, "Dungeon", ns)) {
      Dungeon dungeon(0, false);
      dungeon.ReadXml(doc, ns, child);
      Dungeons.items.push_back(std::move(dungeon));
    } else if (IsWantedChild(child, "Character-Collection", ns)) {
      ReadCharacterCollection(doc, CharacterLists, ns, child);
    } else if (IsWantedChild(child, "Populations", ns)) {
      Communities.ReadXml(doc, ns, child);
      Communities.ReadIncludedCommunities(child, ReadFromFolder(doc, *this));
    }
  }
  DungeonCount = Dungeons.Count();
}

std::string Campaign::DocumentText() {
  XmlDocPtr doc = MakeCampaignDocument(*this);
  return XmlDocumentText(doc.get());
}

std::string Campaign::ExportText() const {
  xmlNs* ns = nullptr;
  xmlNode* root = nullptr;
  XmlDocPtr doc = NewCampaignDocument(ns, root);
  WriteElements(ns, root);
  // The export shows what was read, each community whole.
  if (!Communities.Empty()) {
    xmlNode* populations = XmlAddChild(root, ns, "Populations");
    for (const RGPopulation& community : Communities.Communities) community.WriteElement(ns, populations);
  }
  return XmlDocumentText(doc.get());
}

bool Campaign::WriteXmlFile(const std::filesystem::path& path, const std::function<bool()>& beforeWrite) {
  // A file that could not be written is not the campaign's: its maps are still
  // looked for beside the file it has.
  const std::string previous = FileName;
  FileName = path.string();
  if (WriteXmlFileNamed(beforeWrite)) return true;
  FileName = previous;
  return false;
}

bool Campaign::WriteXmlFileNamed(const std::function<bool()>& beforeWrite) {
  // A map name given for this save is the campaign's only once the save is
  // written: else the open map would go on drawing into a file its campaign
  // does not name (another campaign's drawing, say).
  std::vector<std::string> mapsBefore;
  for (const Dungeon& dungeon : Dungeons.items) mapsBefore.push_back(dungeon.OwnMapFile());
  const std::vector<std::string> takenBefore = mapsTakenByName_;
  const bool changedBefore = Changed;
  const std::vector<std::filesystem::path> copies = GiveDungeonsOwnMaps(true);
  if (WriteFiles(beforeWrite)) {
    mapsTakenByName_.clear();
    return true;
  }
  for (std::size_t i = 0; i < mapsBefore.size() && i < Dungeons.items.size(); ++i)
    Dungeons.items[i].SetOwnMapFile(mapsBefore[i]);
  mapsTakenByName_ = takenBefore;
  Changed = changedBefore;
  for (const std::filesystem::path& copy : copies) platform::RemoveSavedFile(copy);
  return false;
}

bool Campaign::WriteFiles(const std::function<bool()>& beforeWrite) {
  populationsWritten_ = true;
  // The campaign and its community files are whole only together: a save cut
  // off between them is told when the campaign is next opened.
  EnterConfigFolder();
  platform::FileSetSave set(ResolveXmlPath(FileName), Files, Communities.ChangedOnDisk(CampaignFolder(*this)));
  if (!set.Begun()) return false;
  // Files made in the set are named in its note until the campaign's file is in place.
  if (beforeWrite && !beforeWrite()) return false;
  XmlDocPtr doc = MakeCampaignDocument(*this);
  // A community that could not be written would not come back with the
  // campaign: the save is not complete, and the campaign file is kept.
  if (!populationsWritten_) return false;
  if (!gXmlConfig.SaveDocument(doc.get(), FileName)) return false;
  set.Finish();
  return true;
}
