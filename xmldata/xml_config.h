#pragma once
// The configuration document object: classification of any file of the XML
// family, the document slot that hands a classified document on, the path
// helpers of the XML layer and the XSL transform. The one instance is gXmlConfig.
#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "character/affects_xml.h"
#include "platform/known_files.h"
#include "xmldata/character_lists_xml.h"
#include "xmldata/classes_xml.h"
#include "xmldata/coins_xml.h"
#include "xmldata/creature_types_xml.h"
#include "xmldata/domains_xml.h"
#include "xmldata/encounter_records_xml.h"
#include "xmldata/feats_xml.h"
#include "xmldata/features_xml.h"
#include "xmldata/magic_tables_xml.h"
#include "xmldata/notes_xml.h"
#include "xmldata/objects_xml.h"
#include "xmldata/points_xml.h"
#include "xmldata/races_xml.h"
#include "xmldata/requirements_xml.h"
#include "xmldata/skills_xml.h"
#include "xmldata/tables_charts_xml.h"
#include "xmldata/text_lists_xml.h"
#include "xmldata/transform_watch.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/xml_holders.h"

// What a file is, by its first line or its root element.
enum XmlFileKind : int {
  // A file of the family that is not well formed: refused, and already reported
  // with its line (it is never taken as what the repair could save of it).
  kXmlDamaged = -3,
  kXmlOldTextConfig = -2,  // first line "<config>" or "<import config>"
  kXmlNotOfFamily = -1,    // no name, unreadable, no root, or no schema namespace
  kXmlOtherRoot = 0,
  kXmlMainConfig = 1,      // "Main-Config"
  kXmlEncounters = 2,      // "Encounters"
  kXmlCreatures = 3,       // "Creatures"
  kXmlSpells = 4,          // "Spells"
  kXmlConfig = 5,          // "Config"
  kXmlCharacter = 6,       // "Character-File"
  kXmlCommunity = 7,       // "Community-File"
  kXmlCampaign = 8,        // "Campaign-File"
  kXmlExport = 9,          // "Export-File"
};

class RGXMLConfig {
 public:
  // Makes the configuration folder current and classifies the file. The slot is
  // emptied first; it then holds the parsed document for every code but -3, -2
  // and an unreadable file (also for -1 from a missing root or namespace).
  int LoadAndClassify(std::string_view path);
  // The same for a file whose path is already resolved (an include's real path).
  int LoadAndClassifyFile(const std::filesystem::path& file);
  // The code of a parsed document: -1, 0 or 1 to 6 and 9 ("Community-File" and
  // "Campaign-File" give 0 here).
  static int ClassifyDocument(xmlDoc* doc);
  // LoadAndClassify without keeping the document, with ClassifyDocument's codes.
  static int ClassifyXmlFile(std::string_view path);

  // 0 for an empty path; otherwise sets the configuration name and folder of
  // gConfigData from the path and gives 1.
  static int SetConfigPath(std::string_view path);
  // Children of the parent named exactly `name` that pass the namespace test.
  static int CountChildren(const char* name, const xmlNs* ns, const xmlNode* parent);
  // Whether anything matches the path; its file name may hold wildcards.
  static bool FileExists(std::string_view path);

  // Makes the configuration folder current, takes a non-empty path as the file
  // name and saves the document (which stays the caller's) indented under it;
  // false when nothing was written.
  bool SaveDocument(xmlDoc* doc, std::string_view path);
  // The same for text already serialized (a transform's output).
  bool SaveText(std::string_view text, std::string_view path);

  // Applies the stylesheet to the document in the slot (which stays there) and
  // saves the result under `outputPath` through SaveDocument. The stylesheet may
  // read files only below the program, configuration and stylesheet folders and
  // may neither write files, create folders nor use the network. False, with no
  // file written, when the slot is empty, the stylesheet cannot be read, the
  // transform fails or is refused, or the save fails. The transform runs on a
  // thread of its own under CurrentTransformLimits while the ui services wait
  // (the window goes on handling its events); one past a limit is stopped.
  bool TransformToFile(std::string_view stylesheetPath, std::string_view outputPath);
  // Why the last transform was stopped, or None.
  TransformStop LastTransformStop() const { return transformStop_; }

  // Builds the whole configuration as a "Main-Config" document and saves it as
  // "<configuration name>.xml" in the configuration folder. With `subFiles` every
  // record of the per-item kinds goes to its own file, pulled in by an include.
  // False when a sub-file, the encounter tables or the main file could not be
  // saved; the main file is then not written over, so the previous one stays.
  bool WriteMainConfig(bool subFiles);
  // Reads a "Main-Config", "Config" or "Encounters" document into gConfigData,
  // following its includes; `doc` is used when given, else the file is parsed.
  // 1, or -1 unreadable, -2 no root, -3 no namespace, -4 wrong root.
  int ReadMainConfig(std::string_view path, XmlDocPtr doc = nullptr);
  // Reads a configuration document as ReadMainConfig does, but only adds the
  // records the loaded rules lack: no record present is replaced, no list or
  // setting of the rules changes, the configuration keeps its name, and included
  // encounter tables and creature databases are not taken up. For files that
  // come with a document (a character's includes), which must not replace the rules.
  int AddFromConfig(std::string_view path, XmlDocPtr doc = nullptr);
  // Merges a configuration and what it includes into one "Main-Config" file.
  int BuildExpanded(std::string_view sourcePath, std::string_view outputPath);
  // Deletes a configuration's main file and the sub-files its includes name
  // that RemovableFiles lists. 1 done, 0 refused, negative as the read.
  int RemoveFiles(std::string_view path);
  // The sub-files the removal of a configuration would delete: the files its
  // includes name that are sub-files of the kind their place names, inside the
  // main file's folder (ConfigSubFileRecordOf), and the configuration's own
  // (NotOwnSubFileReason: not named by another main file, not named as another
  // configuration's, no copy). Includes outside the folder, missing or naming
  // any other file, and files not its own, are reported and left out. 1 with the list
  // filled, 0 for an empty path or the open configuration (reported), negative
  // as the read.
  int RemovableFiles(std::string_view path, std::vector<std::filesystem::path>& subFiles);
  // Moves files of the old flat layout into their sub-folders.
  static void MoveLegacyFiles();
  // Reads a "Spells" file (a given path becomes the file name) into the
  // configuration's spell charts, charts of names present left as they are, and
  // keeps its document as gSpellChartDoc. 1, or -1 unreadable, -2 no root, -3 no
  // namespace, -4 another root; on failure no spells document is held.
  int ReadSpellChartFile(std::string_view path);
  // A count element ("Total") and an include element ("href").
  static xmlNode* WriteCount(const char* name, int count, xmlNs* ns, xmlNode* root);
  static xmlNode* WriteInclude(std::string_view path, xmlNs* xi, xmlNode* parent);

  // The document slot: the last classified document, for the caller to hand on.
  xmlDoc* Document() const { return document_.get(); }
  // Hands the slot's document over to its one consumer; the slot is then empty.
  XmlDocPtr TakeDocument() { return std::move(document_); }
  void SetDocument(XmlDocPtr doc) { document_ = std::move(doc); }
  // The file the last classified document was read from, as it was read (its
  // main file): the document that takes it over knows its file from there.
  // Empty when the last classification read no file.
  const platform::KnownFiles& HeldFile() const { return heldFile_; }

  // The shared record elements, under the names other documents call them by
  // on gXmlConfig; each forwards to the element's own writer or reader.
  void WriteStats(xmlNs* ns, xmlNode* parent) { ::WriteStats(ns, parent); }
  void ReadStats(xmlDoc* doc, xmlNs* ns, xmlNode* e) { ::ReadStats(doc, ns, e); }
  void WriteSaves(xmlNs* ns, xmlNode* parent) { ::WriteSaves(ns, parent); }
  void ReadSaves(xmlDoc* doc, xmlNs* ns, xmlNode* e) { ::ReadSaves(doc, ns, e); }
  void WriteAlignments(xmlNs* ns, xmlNode* parent) { ::WriteAlignments(ns, parent); }
  void ReadAlignments(xmlDoc* doc, xmlNs* ns, xmlNode* e) { ::ReadAlignments(doc, ns, e); }
  void ReadAlignmentTexts(xmlDoc* doc, RGStrings& list, xmlNs* ns, xmlNode* parent) {
    ::ReadAlignmentTexts(doc, list, ns, parent);
  }
  void WriteStackType(const RGStack& s, xmlNs* ns, xmlNode* parent) { ::WriteStackType(s, ns, parent); }
  void ReadStackType(xmlDoc* doc, RGStack& s, xmlNs* ns, xmlNode* e) { ::ReadStackType(doc, s, ns, e); }
  void WriteClimateTerrain(const RGClimateTerrain& c, xmlNs* ns, xmlNode* parent) {
    ::WriteClimateTerrain(c, ns, parent);
  }
  void ReadClimateTerrain(xmlDoc* doc, RGClimateTerrain& c, xmlNs* ns, xmlNode* e) {
    ::ReadClimateTerrain(doc, c, ns, e);
  }
  void WriteSpellGroups(const RGSpellGroups& g, xmlNs* ns, xmlNode* parent) { ::WriteSpellGroups(g, ns, parent); }
  void ReadSpellGroups(xmlDoc* doc, RGSpellGroups& g, xmlNs* ns, xmlNode* e) { ::ReadSpellGroups(doc, g, ns, e); }
  xmlNode* WriteAffect(const RGAffect& a, xmlNs* ns, xmlNode* parent) { return ::WriteAffect(a, ns, parent); }
  int WriteAffects(const RGAffects& a, xmlNs* ns, xmlNode* parent) { return ::WriteAffects(a, ns, parent); }
  int WriteAffectsAs(const RGAffects& a, const char* name, xmlNs* ns, xmlNode* parent) {
    return ::WriteAffectsAs(a, name, ns, parent);
  }
  int WriteAffectChoices(const RGAffects& a, xmlNs* ns, xmlNode* parent) { return ::WriteAffectChoices(a, ns, parent); }
  void ReadAffects(xmlDoc* doc, RGAffects& a, xmlNs* ns, xmlNode* e) { ::ReadAffects(doc, a, ns, e); }
  void ReadAffect(xmlDoc* doc, RGAffect& a, xmlNs* ns, xmlNode* e) { ::ReadAffect(doc, a, ns, e); }
  int WriteNotes(const RGDungeonNotes& n, xmlNs* ns, xmlNode* parent) { return ::WriteNotes(n, ns, parent); }
  void WriteNamedNotes(std::string_view type, const RGDungeonNotes& n, xmlNs* ns, xmlNode* parent) {
    ::WriteNamedNotes(type, n, ns, parent);
  }
  void ReadNotes(xmlDoc* doc, RGDungeonNotes& n, xmlNs* ns, xmlNode* e) { ::ReadNotes(doc, n, ns, e); }
  void ReadNote(xmlDoc* doc, RGDungeonNote& n, xmlNs* ns, xmlNode* e) { ::ReadNote(doc, n, ns, e); }
  int WriteRequirements(const CharacterRequirements& r, xmlNs* ns, xmlNode* parent) {
    return ::WriteRequirements(r, ns, parent);
  }
  void ReadRequirements(xmlDoc* doc, CharacterRequirements& r, xmlNs* ns, xmlNode* e) {
    ::ReadRequirements(doc, r, ns, e);
  }
  void ReadRequirement(xmlDoc* doc, CharacterRequirement& r, xmlNs* ns, xmlNode* e) {
    ::ReadRequirement(doc, r, ns, e);
  }
  void WriteFeature(const RGClassFeature& f, int count, xmlNs* ns, xmlNode* parent) {
    ::WriteFeature(f, count, ns, parent);
  }
  int WriteFeatures(const RGClassFeatures& f, xmlNs* ns, xmlNode* parent, const char* name) {
    return ::WriteFeatures(f, ns, parent, name);
  }
  void ReadFeatures(xmlDoc* doc, RGClassFeatures& f, xmlNs* ns, xmlNode* e) { ::ReadFeatures(doc, f, ns, e); }
  void ReadFeature(xmlDoc* doc, RGClassFeature& f, xmlNs* ns, xmlNode* e) { ::ReadFeature(doc, f, ns, e); }

  // The rule sections of the configuration, each forwarding to its section's
  // writer or reader.
  void WriteSkill(const RGSkillClass& s, xmlNs* ns, xmlNode* parent, bool subFile) {
    ::WriteSkill(s, ns, parent, subFile);
  }
  void ReadSkill(xmlDoc* doc, RGSkillClass& s, xmlNs* ns, xmlNode* e) { ::ReadSkill(doc, s, ns, e); }
  void WriteClass(class_data& c, xmlNs* ns, xmlNode* parent, bool subFile) { ::WriteClass(c, ns, parent, subFile); }
  void ReadClass(xmlDoc* doc, class_data& c, xmlNs* ns, xmlNode* e) { ::ReadClass(doc, c, ns, e); }
  void ReadClassLevel(xmlDoc* doc, class_data& c, int level, xmlNs* ns, xmlNode* e) {
    ::ReadClassLevel(doc, c, level, ns, e);
  }
  void WriteClassSpell(const ClassSpellInfo& s, xmlNs* ns, xmlNode* parent) { ::WriteClassSpell(s, ns, parent); }
  void ReadClassSpell(xmlDoc* doc, ClassSpellInfo& s, xmlNs* ns, xmlNode* e) { ::ReadClassSpell(doc, s, ns, e); }
  void ReadClassUpdate(xmlDoc* doc, xmlNs* ns, xmlNode* e) { ::ReadClassUpdate(doc, ns, e); }
  void WriteRaceElement(race_data& r, xmlNs* ns, xmlNode* parent, bool sampleNames) {
    ::WriteRaceElement(r, ns, parent, sampleNames);
  }
  void WriteRace(race_data& r, xmlNs* ns, xmlNode* parent, bool subFile) { ::WriteRace(r, ns, parent, subFile); }
  void ReadRace(xmlDoc* doc, race_data& r, xmlNs* ns, xmlNode* e) { ::ReadRace(doc, r, ns, e); }
  void ReadRaceUpdate(xmlDoc* doc, xmlNs* ns, xmlNode* e) { ::ReadRaceUpdate(doc, ns, e); }
  void WriteCustomPoint(const RGCustomPoint& p, xmlNs* ns, xmlNode* parent) { ::WriteCustomPoint(p, ns, parent); }
  void ReadCustomPoint(xmlDoc* doc, RGCustomPoint& p, xmlNs* ns, xmlNode* e) { ::ReadCustomPoint(doc, p, ns, e); }
  void WritePointBuy(const RGPointBuyTable& t, xmlNs* ns, xmlNode* parent) { ::WritePointBuy(t, ns, parent); }
  void ReadPointBuy(xmlDoc* doc, RGPointBuyTable& t, xmlNs* ns, xmlNode* e) { ::ReadPointBuy(doc, t, ns, e); }
  void WriteMethods(const RGMethods& t, xmlNs* ns, xmlNode* parent) { ::WriteMethods(t, ns, parent); }
  void WriteMethod(const RGMethod& m, xmlNs* ns, xmlNode* parent) { ::WriteMethod(m, ns, parent); }
  void WritePointMethod(const RGPointMethod& r, xmlNs* ns, xmlNode* parent) { ::WritePointMethod(r, ns, parent); }
  void ReadMethods(xmlDoc* doc, RGMethods& t, xmlNs* ns, xmlNode* e) { ::ReadMethods(doc, t, ns, e); }
  void ReadMethod(xmlDoc* doc, RGMethod& m, xmlNs* ns, xmlNode* e) { ::ReadMethod(doc, m, ns, e); }
  void ReadPointMethod(xmlDoc* doc, RGPointMethod& r, xmlNs* ns, xmlNode* e) { ::ReadPointMethod(doc, r, ns, e); }

  void WriteCreatureType(const RGCreatureType& t, xmlNs* ns, xmlNode* parent, bool subFile) {
    ::WriteCreatureType(t, ns, parent, subFile);
  }
  void ReadCreatureType(xmlDoc* doc, RGCreatureType& t, xmlNs* ns, xmlNode* e) { ::ReadCreatureType(doc, t, ns, e); }
  void WriteListGen(const RGListGen& g, xmlNs* ns, xmlNode* parent, bool subFile) {
    ::WriteListGen(g, ns, parent, subFile);
  }
  void ReadListGen(xmlDoc* doc, RGListGen& g, xmlNs* ns, xmlNode* e) { ::ReadListGen(doc, g, ns, e); }
  void WriteListGenItem(const RGListGenItem& i, xmlNs* ns, xmlNode* parent) { ::WriteListGenItem(i, ns, parent); }
  void ReadListGenItem(xmlDoc* doc, RGListGenItem& i, xmlNs* ns, xmlNode* e) { ::ReadListGenItem(doc, i, ns, e); }
  void WriteObject(const Obj_Data& o, xmlNs* ns, xmlNode* parent, bool subFile) { ::WriteObject(o, ns, parent, subFile); }
  void ReadObject(xmlDoc* doc, Obj_Data& o, xmlNs* ns, xmlNode* e) { ::ReadObject(doc, o, ns, e); }
  void ReadWeaponStats(xmlDoc* doc, Obj_Data& o, xmlNs* ns, xmlNode* e) { ::ReadWeaponStats(doc, o, ns, e); }
  void ReadArmorStats(xmlDoc* doc, Obj_Data& o, xmlNs* ns, xmlNode* e) { ::ReadArmorStats(doc, o, ns, e); }
  void WriteCoin(const RGCoin& c, xmlNs* ns, xmlNode* parent) { ::WriteCoin(c, ns, parent); }
  void ReadCoin(xmlDoc* doc, RGCoin& c, xmlNs* ns, xmlNode* e) { ::ReadCoin(doc, c, ns, e); }
  int WriteCoins(const RGCoins& p, std::string_view label, xmlNs* ns, xmlNode* parent) {
    return ::WriteCoins(p, label, ns, parent);
  }
  void ReadCoins(xmlDoc* doc, RGCoins& p, xmlNs* ns, xmlNode* e) { ::ReadCoins(doc, p, ns, e); }
  void WriteFeat(const FeatData& f, xmlNs* ns, xmlNode* parent, bool subFile) { ::WriteFeat(f, ns, parent, subFile); }
  void ReadFeat(xmlDoc* doc, FeatData& f, xmlNs* ns, xmlNode* e) { ::ReadFeat(doc, f, ns, e); }
  void WriteProfession(const Profession& p, xmlNs* ns, xmlNode* parent, bool subFile) {
    ::WriteProfession(p, ns, parent, subFile);
  }
  void ReadProfession(xmlDoc* doc, Profession& p, xmlNs* ns, xmlNode* e) { ::ReadProfession(doc, p, ns, e); }
  void WriteMagicTable(const RGMagicSpecials& t, xmlNs* ns, xmlNode* parent, bool subFile) {
    ::WriteMagicTable(t, ns, parent, subFile);
  }
  void ReadMagicTable(xmlDoc* doc, RGMagicSpecials& t, xmlNs* ns, xmlNode* e) { ::ReadMagicTable(doc, t, ns, e); }
  void WriteMagicRoll(const RGMagicSpecial& m, xmlNs* ns, xmlNode* parent) { ::WriteMagicRoll(m, ns, parent); }
  void ReadMagicRoll(xmlDoc* doc, RGMagicSpecial& m, xmlNs* ns, xmlNode* e) { ::ReadMagicRoll(doc, m, ns, e); }
  void WriteDomain(const RGDomain& d, xmlNs* ns, xmlNode* parent, bool subFile) { ::WriteDomain(d, ns, parent, subFile); }
  int WriteDomains(const RGDomains& d, xmlNs* ns, xmlNode* parent, bool subFile) {
    return ::WriteDomains(d, ns, parent, subFile);
  }
  void ReadDomain(xmlDoc* doc, RGDomain& d, xmlNs* ns, xmlNode* e) { ::ReadDomain(doc, d, ns, e); }
  void ReadGrantedPowers(xmlDoc* doc, RGDomain& d, xmlNs* ns, xmlNode* e) { ::ReadGrantedPowers(doc, d, ns, e); }
  void ReadDomains(xmlDoc* doc, RGDomains& d, xmlNs* ns, xmlNode* e) { ::ReadDomains(doc, d, ns, e); }
  void ReadDomainSpellUpdate(xmlDoc* doc, xmlNs* ns, xmlNode* e) { ::ReadDomainSpellUpdate(doc, ns, e); }
  void WriteDeity(const RGDeity& d, xmlNs* ns, xmlNode* parent, bool subFile) { ::WriteDeity(d, ns, parent, subFile); }
  void ReadDeity(xmlDoc* doc, RGDeity& d, xmlNs* ns, xmlNode* e) { ::ReadDeity(doc, d, ns, e); }
  void WriteTableGroup(const RGTableGroup& g, xmlNs* ns, xmlNode* parent, bool subFile) {
    ::WriteTableGroup(g, ns, parent, subFile);
  }
  void WriteTable(const RGTableClass& t, xmlNs* ns, xmlNode* parent) { ::WriteTable(t, ns, parent); }
  void WriteTableRoll(const RGTableRoll& r, xmlNs* ns, xmlNode* parent) { ::WriteTableRoll(r, ns, parent); }
  void ReadTableGroup(xmlDoc* doc, RGTableGroup& g, xmlNs* ns, xmlNode* e) { ::ReadTableGroup(doc, g, ns, e); }
  void ReadTable(xmlDoc* doc, RGTableClass& t, xmlNs* ns, xmlNode* e) { ::ReadTable(doc, t, ns, e); }
  void WriteChart(const RGChart& c, xmlNs* ns, xmlNode* parent, bool subFile) { ::WriteChart(c, ns, parent, subFile); }
  void WriteSpellChart(const RGChart& c, xmlNs* ns, xmlNode* parent, bool subFile) {
    ::WriteSpellChart(c, ns, parent, subFile);
  }
  void ReadChart(xmlDoc* doc, RGChart& c, xmlNs* ns, xmlNode* e) { ::ReadChart(doc, c, ns, e); }
  void ReadSpellChart(xmlDoc* doc, RGChart& c, xmlNs* ns, xmlNode* e) { ::ReadSpellChart(doc, c, ns, e); }
  void ReadChartCells(xmlDoc* doc, RGStrings& cells, xmlNs* ns, xmlNode* e) { ::ReadChartCells(doc, cells, ns, e); }
  int WriteLanguages(const RGStrings& l, const char* name, xmlNs* ns, xmlNode* parent) {
    return ::WriteLanguages(l, name, ns, parent);
  }
  int WriteDamageCategories(const RGStrings& l, const char* name, xmlNs* ns, xmlNode* parent) {
    return ::WriteDamageCategories(l, name, ns, parent);
  }
  void ReadLanguages(xmlDoc* doc, RGStrings& l, xmlNs* ns, xmlNode* e) { ::ReadLanguages(doc, l, ns, e); }
  void ReadDamageCategories(xmlDoc* doc, RGStrings& l, xmlNs* ns, xmlNode* e) { ::ReadDamageCategories(doc, l, ns, e); }

  // The records campaigns, encounters, dungeon rooms and characters share.
  void WriteMonster(const MonsterData& m, xmlNs* ns, xmlNode* parent, bool rolled) { ::WriteMonster(m, ns, parent, rolled); }
  void ReadMonster(xmlDoc* doc, MonsterData& m, xmlNs* ns, xmlNode* e) { ::ReadMonster(doc, m, ns, e); }
  void WriteMagicItem(const RGMagicItem& i, xmlNs* ns, xmlNode* parent) { ::WriteMagicItem(i, ns, parent); }
  void ReadMagicItem(xmlDoc* doc, RGMagicItem& i, xmlNs* ns, xmlNode* e) { ::ReadMagicItem(doc, i, ns, e); }
  void WriteTreasure(const RGTreasure& t, xmlNs* ns, xmlNode* parent) { ::WriteTreasure(t, ns, parent); }
  void ReadTreasure(xmlDoc* doc, RGTreasure& t, xmlNs* ns, xmlNode* e) { ::ReadTreasure(doc, t, ns, e); }
  int WriteCharacterCollection(const RGCharListCollection& c, xmlNs* ns, xmlNode* parent) {
    return ::WriteCharacterCollection(c, ns, parent);
  }
  void ReadCharacterCollection(xmlDoc* doc, RGCharListCollection& c, xmlNs* ns, xmlNode* e) {
    ::ReadCharacterCollection(doc, c, ns, e);
  }
  int WriteCharacterList(const RGCharList& l, xmlNs* ns, xmlNode* parent) { return ::WriteCharacterList(l, ns, parent); }
  void ReadCharacterList(xmlDoc* doc, RGCharList& l, xmlNs* ns, xmlNode* e) { ::ReadCharacterList(doc, l, ns, e); }
  void WriteCharListItem(const RGCharListItem& i, xmlNs* ns, xmlNode* parent) { ::WriteCharListItem(i, ns, parent); }
  void ReadCharListItem(xmlDoc* doc, RGCharListItem& i, xmlNs* ns, xmlNode* e) { ::ReadCharListItem(doc, i, ns, e); }

  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view name) { fileName_.assign(name); }

 private:
  // Saves the configuration's encounter tables document twice (under Tables and
  // beside the main file), makes it gEncounterTablesXml and appends its include;
  // false when the copy under Tables could not be saved.
  bool WriteEncounterTables(xmlNode* root);
  int ReadConfig(std::string_view path, XmlDocPtr doc, bool adding);

  XmlDocPtr document_;
  platform::KnownFiles heldFile_;
  std::string fileName_ = "Test.xml";
  TransformStop transformStop_ = TransformStop::None;
};

extern RGXMLConfig gXmlConfig;

// True for a null path; otherwise whether the file's first line (at most 99
// characters, without its line end) is "<config>" or "<import config>" ignoring
// case. A file that cannot be read, or whose first line is empty, gives false.
bool IsOldTextConfig(const char* path);
// The same test on the start of a file's bytes.
bool IsOldTextConfigLine(std::string_view text);
// Every '.', '/', ':', blank, '\', apostrophe and typographic apostrophe (U+2019)
// becomes "_", so that an item name can be part of a file name.
void MakeSafeFileName(std::string& text);
// A user's name (character, campaign, room...) as the stem of an output file:
// what MakeSafeFileName leaves, with control characters also replaced, cut to a
// length every file system takes (never inside a UTF-8 sequence); `fallback`
// when nothing is left. The file then stays in the folder it is made for.
std::string SafeOutputStem(std::string_view name, std::string_view fallback);
// A file name of its own for something named `name`: the start of the name and
// a token no other such name has, made safe as above, with the extension ("mpd").
std::string UniqueOutputFileName(std::string_view name, std::string_view extension);
// Whether a file name read from a file is one UniqueOutputFileName could have
// made: a plain, safe name with that extension that stays in its folder.
bool IsSafeOutputFileName(std::string_view fileName, std::string_view extension);
