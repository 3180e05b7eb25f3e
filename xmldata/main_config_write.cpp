// Writing the configuration as a main file with its per-item sub-files, and
// tidying files of the old flat layout into their sub-folders.
//
// The main file and its sub-files are whole only together. A note beside the
// main file, on disk before any file is written, tells a later start that a
// save was cut off; the sub-files are on disk before the main file is written,
// and the note goes once the main file is.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "chargen/race_names.h"
#include "rules/config_data.h"
#include "xmldata/config_folder.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/main_config_paths.h"
#include "xmldata/shipped_rules_mark.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "xmldata/notes_xml.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

xmlNode* RGXMLConfig::WriteCount(const char* name, int count, xmlNs* ns, xmlNode* root) {
  xmlNode* e = XmlAddChild(root, ns, name);
  XmlSetInt(e, "Total", count);
  return e;
}

xmlNode* RGXMLConfig::WriteInclude(std::string_view path, xmlNs* xi, xmlNode* parent) {
  xmlNode* e = xmlNewChild(parent, xi, XmlChars("include"), nullptr);
  XmlSetText(e, "href", std::string(path));
  return e;
}

bool RGXMLConfig::WriteMainConfig(bool subFiles) {
  if (!gConfigData) return false;
  TConfigData& c = *gConfigData;
  platform::ForgetSaveFailure();
  EnterConfigFolder();
  const fs::path folder = platform::CurrentFolder();
  // A folder that vanished is not made again, with none of the files that were in it.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    platform::NoteSaveFailure(fs::exists(folder, ec) ? platform::SaveError::FileInTheWay
                                                     : platform::SaveError::NoSuchFolder,
                              folder);
    return false;
  }
  const fs::path mainFile = folder / (c.ConfigName + ".xml");
  // Asked once the sub-files are written: the question then names those that
  // would replace files this copy never read (another copy made them since).
  platform::FileSetSave set(mainFile, c.Files, c.Populations.ChangedOnDisk(),
                            platform::FileSetSave::Ask::BeforeReplacing);
  if (!set.Begun()) return false;
  std::optional<platform::DeferredSync> subFileSync(std::in_place);
  // Thousands of sub-files go into new folders: each folder is listed once.
  std::optional<platform::FolderListingScope> listings(std::in_place);
  ResetSubFilePaths();
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Main-Config", true, &ns);

  xmlNode* info = XmlAddChild(root, ns, "Info");
  XmlSetText(info, "Name", c.RuleSetName);
  XmlSetText(info, "Source", c.RuleSetSource);
  WriteShippedRulesMark(c, ns, root);

  WriteStats(ns, root);
  WriteSaves(ns, root);
  WriteAlignments(ns, root);
  WriteLanguages(c.Languages, "Languages", ns, root);
  WriteLanguages(c.ExclusiveLanguages, "Exclusive-Languages", ns, root);
  WriteDamageCategories(c.DamageCategories, "Damage-Categories", ns, root);
  for (const RGCreatureType& t : c.CreatureTypes.Rows) WriteCreatureType(t, ns, root, subFiles);
  WriteAffects(c.GeneralAffects, ns, root);
  for (const RGStack& s : c.BonusTypes) WriteStackType(s, ns, root);
  for (const RGClimateTerrain& t : c.ClimateTerrains.Entries) WriteClimateTerrain(t, ns, root);
  if (!c.Materials.Empty()) c.Materials.WriteXml(ns, root);
  if (!c.StandardFeatures.Empty()) WriteFeatures(c.StandardFeatures, ns, root, "Standard-Features");
  WriteCount("Skill-Count", c.SkillCount(), ns, root);
  for (const RGSkillClass& s : c.Skills) WriteSkill(s, ns, root, subFiles);
  WriteCount("Feat-Count", c.Feats.Count(), ns, root);
  for (const FeatData& f : c.Feats) WriteFeat(f, ns, root, subFiles);
  WriteCount("Object-Count", c.ObjectCount(), ns, root);
  for (const Obj_Data& o : c.Objects) WriteObject(o, ns, root, subFiles);
  if (!c.Coins.Empty()) WriteCoins(c.Coins, "Standard", ns, root);
  if (!c.Traps.Empty()) c.Traps.WriteXml(ns, root);
  WriteCount("Class-Count", c.ClassCount(), ns, root);
  for (class_data& cls : c.Classes) WriteClass(cls, ns, root, subFiles);
  if (!c.Races.empty()) {
    // Every race's sample names come from one name generator, bound once for the save.
    const RaceSampleNames generator;
    for (race_data& r : c.Races) WriteRace(r, ns, root, subFiles);
  }
  for (const RGCustomPoint& p : c.CustomPoints) WriteCustomPoint(p, ns, root);
  WritePointBuy(c.PointBuyTable, ns, root);
  WriteMethods(c.PointMethods, ns, root);
  WriteOwnedMethods(c, ns, root);
  WriteDomains(c.Domains, ns, root, subFiles);
  for (const RGDeity& d : c.Deities) WriteDeity(d, ns, root, subFiles);
  for (const RGListGen& g : c.ListGens) WriteListGen(g, ns, root, subFiles);
  WriteCount("Profession-Count", c.Professions.Count(), ns, root);
  for (const Profession& p : c.Professions) WriteProfession(p, ns, root, subFiles);
  WriteSpellGroups(c.SpellGroups, ns, root);
  for (const RGTableGroup& g : c.Tables.Groups) WriteTableGroup(g, ns, root, subFiles);
  for (const RGChart& ch : c.Charts) WriteChart(ch, ns, root, subFiles);
  for (const RGChart& ch : c.SpellCharts) WriteSpellChart(ch, ns, root, subFiles);
  for (const RGMagicSpecials& t : c.MagicTables.Tables) WriteMagicTable(t, ns, root, subFiles);
  if (!c.Demographics.Empty()) {
    if (subFiles)
      WriteItemSubFile(root, "Tables", "Demographics", "", &c.Demographics, true,
                       [&c](xmlNs* fileNs, xmlNode* fileRoot) { c.Demographics.WriteXml(fileNs, fileRoot); });
    else
      c.Demographics.WriteXml(ns, root);
  }
  if (!c.Populations.Empty()) c.Populations.WriteXml(ns, root);
  for (std::string_view type : kNamedNoteTrees)
    if (const RGDungeonNotes* notes = NamedNotesTree(type)) WriteNamedNotes(type, *notes, ns, root);

  listings.reset();
  const bool tablesSaved = WriteEncounterTables(root);
  // A main file naming sub-files that were not written would lose their
  // records at the next load: the previous main file is kept instead.
  if (!tablesSaved || FailedSubFileSaves() > 0) return false;
  // The sub-files replace theirs, and are on disk, before the main file names
  // them; No, or a disk that cannot say so, keeps the previous main file.
  if (!platform::DeferredSync::FlushNow()) return false;
  subFileSync.reset();
  {
    platform::FlushedSaves flushed;
    if (!SaveDocument(doc.get(), platform::ToStoredPath(mainFile))) return false;
  }
  set.Finish();
  // Files of the old layout move only once the main file no longer needs them.
  MoveLegacyFiles();
  return true;
}

bool RGXMLConfig::WriteEncounterTables(xmlNode* root) {
  TConfigData& c = *gConfigData;
  EnterConfigFolder();
  const fs::path folder = platform::CurrentFolder();
  std::error_code ec;
  fs::create_directories(folder / "Tables", ec);
  const std::string tablesPath = platform::ToStoredPath(folder / "Tables" / ("Encounters" + c.ConfigName + ".xml"));
  auto tables = std::make_shared<RGXMLEncounterTables>(tablesPath);
  const bool written = tables->Write();
  // The second copy beside the main file; it becomes the object's file name.
  // It is the tables' copy, no file the configuration reads: the configuration
  // neither notes it nor asks after it as a file another copy made.
  {
    const platform::DocumentFiles tablesCopy(nullptr);
    tables->Save("EncounterTables.xml");
  }
  gEncounterTablesXml = std::move(tables);
  c.EncounterTablesPath = tablesPath;
  xmlNs* xi = xmlSearchNsByHref(root->doc, root, XmlChars(kXIncludeNamespaceUri));
  // Named from the configuration's folder, as the other sub-files are, so that
  // the configuration still finds its tables after its folder has moved.
  WriteInclude(".\\Tables\\Encounters" + c.ConfigName + ".xml", xi, root);
  return written;
}

void RGXMLConfig::MoveLegacyFiles() {
  EnterConfigFolder();
  const fs::path folder = platform::CurrentFolder();
  // Only the files the configuration read included from its own folder: any
  // other file there (another configuration among them) is not this one's.
  std::vector<fs::path> flat;
  flat.swap(FlatIncludedFiles());
  for (const fs::path& from : flat) {
    const std::string name = from.filename().string();
    const std::string_view layoutFolder = LayoutFolderOf(name);
    std::error_code ec;
    if (layoutFolder.empty() || !fs::equivalent(from.parent_path(), folder, ec) || !fs::is_regular_file(from, ec))
      continue;
    // A file that is itself a configuration's main file stays where it is named from.
    if (ClassifyXmlFile(platform::ToStoredPath(from)) == kXmlMainConfig) continue;
    const fs::path into = folder / layoutFolder;
    fs::create_directories(into, ec);
    platform::MoveFileNoReplace(from, into / from.filename());
  }
}
