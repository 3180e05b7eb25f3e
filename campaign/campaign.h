#pragma once
// A campaign: what a game master prepares for play. Its dungeons, its encounter
// groups (adventures and locales) of adventure encounters, its character lists,
// its communities and its note tree, kept in one XML file with the root
// "Campaign-File" (each community in a file of its own).
#include <libxml/tree.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chargen/character_lists.h"
#include "creatures/encounters.h"
#include "creatures/kept_creatures.h"
#include "dungeons/dungeon.h"
#include "dungeons/trap.h"
#include "generators/communities.h"
#include "generators/treasure.h"
#include "platform/known_files.h"
#include "rules/notes.h"

class RGEncounterTable;

// One encounter of an encounter group: an encounter part rolled from a table,
// with its own name, trap, treasure and notes. Copies share the trap, the
// treasure and the notes, as the encounter part's copies share its treasure.
class AdventureEncounter : public EncounterData {
 public:
  static constexpr std::size_t kNameWidth = 127;  // char[128] with its NUL

  AdventureEncounter();

  // The name; empty when the encounter has none.
  std::string GetName() const { return Name; }
  // The level the encounter's treasure is rolled at: once rolled, the level of
  // its monsters plus what its table entry adds for the role; before, its level.
  int OwnTreasureLevel() const;
  // The encounter's own treasure, made at that level when it has none yet: the
  // treasure page rolls into it, and it is saved once rolled.
  RGTreasure* OwnTreasure();
  // Draws an encounter from the table (a second time when the first gives
  // none) at this encounter's level, rolls its monsters and treasure and takes
  // it as the encounter part. Nothing changes without a table or an encounter.
  // An own treasure not yet rolled and not set by hand takes the treasure level.
  void Roll(const RGEncounterTable* table);

  // The "Adventure-Encounter" element.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);
  // Appends the encounter's RTF: heading with number and name, level, notes,
  // the encounter part and the encounter's own treasure once rolled. The name is escaped; notes may hold RTF of their own.
  void WriteRtf(std::string& out);

  std::shared_ptr<RGTrap> Trap = std::make_shared<RGTrap>();
  int Number = 0;  // position in the group when generated or added, from 0
  std::string Name = "New Encounter";
  int Type = 0;
  int Level = 1;
  std::shared_ptr<RGDungeonNotes> Notes = std::make_shared<RGDungeonNotes>();
  std::shared_ptr<RGTreasure> Treasure;  // the encounter's own; none by default
};

// One encounter group: its encounters, a level and type, a name, the table its
// encounters are rolled from and notes.
class RGAdventureEncounters {
 public:
  static constexpr std::size_t kNameWidth = 127;

  RGAdventureEncounters() = default;

  std::string GetName() const { return Name; }
  // The first encounter of that name ignoring case; null for an empty name or none.
  AdventureEncounter* FindByName(std::string_view name);
  // Replaces the encounters by `count` new ones rolled from the table (-1: as
  // many as there are now); false, changing nothing, for a count below 1 or
  // without a table.
  bool GenerateEncounters(int count);
  // Numbers the encounter after the last, sets it to the group's level and appends it.
  bool AddEncounter(const AdventureEncounter& encounter);
  // False for an index outside the list.
  bool RemoveEncounter(int index);
  // Rolls the encounter again at the group's level; nothing without a table.
  void RerollEncounter(int index);
  // The group's encounter level; a chosen table of another level gives way to
  // the table of its family at this one, as a dungeon's does, and stays when
  // its family has none.
  void SetLevel(int level);
  // The mean treasure worth in copper pieces over all encounters (0 for none):
  // the encounter part's treasure and the encounter's own.
  int AverageTreasureValue() const;

  // The table chosen for the group among the configuration's, found by name;
  // null for none or when the configuration has no table of that name.
  RGEncounterTable* Table() const;
  void SetTable(const RGEncounterTable* table);

  // The "Encounter-Group" element.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);
  // The whole group as an RTF document.
  std::string RtfText();
  // Writes RtfText through the safe save; false when the file could not be written.
  bool WriteRtfFile(const std::filesystem::path& path);

  int Count() const { return static_cast<int>(Encounters.size()); }
  bool Empty() const { return Encounters.empty(); }
  AdventureEncounter* At(int index);
  const AdventureEncounter* At(int index) const;

  std::vector<AdventureEncounter> Encounters;
  int Level = 1;
  int Type = 0;
  std::string Name = "New Encounter Group";
  // The chosen table by name, so that no pointer into the configuration is
  // kept; empty for none.
  std::string TableName;
  std::shared_ptr<RGDungeonNotes> Notes = std::make_shared<RGDungeonNotes>();
};

// The campaign's encounter groups.
class RGEncounterGroups {
 public:
  // The first group of that name ignoring case; null for an empty name or none.
  RGAdventureEncounters* FindByName(std::string_view name);
  // One "Encounter-Group" element per group, in order.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;

  int Count() const { return static_cast<int>(Groups.size()); }
  bool Empty() const { return Groups.empty(); }
  RGAdventureEncounters* At(int index);
  const RGAdventureEncounters* At(int index) const;
  RGAdventureEncounters& Add(RGAdventureEncounters group);
  // False for an index outside the list.
  bool Remove(int index);

  std::vector<RGAdventureEncounters> Groups;
};

class Campaign {
 public:
  static constexpr std::size_t kNameWidth = 127;

  // `dungeonCount` dungeons of 25 rooms each, generated; the window passes 0.
  explicit Campaign(int dungeonCount = 0);
  ~Campaign();
  Campaign(const Campaign&) = delete;
  Campaign& operator=(const Campaign&) = delete;

  // The first dungeon of that name ignoring case; null for an empty name or none.
  Dungeon* FindDungeon(std::string_view name);
  // The name of the dungeon at the index; null outside the list.
  const Dungeon::MapSettings* GetDungeonName(int index) const;
  // Appends a new generated dungeon of 10 rooms named `name`, with a map of its own.
  bool AddDungeon(std::string_view name);
  // False for an index outside the list.
  bool RemoveDungeon(int index);
  // A weather report file of the campaign's own, which no other campaign's
  // report has.
  void GiveOwnWeatherReport();
  // Dungeons saved before each had a map file of its own find their drawing by
  // their name, which two dungeons may share: the first of them whose drawing
  // is there takes it as its own, each other one gets a new file of its own
  // (the campaign changed). A drawing another campaign file of the folder
  // already names as its map is that campaign's: the dungeon gets a copy of it
  // under a name of its own. With `all` (a save), so does every dungeon still
  // without one, and a drawing taken by name since the campaign was read that
  // another campaign's save has claimed meanwhile is copied the same way.
  // The copies made, each a file where none stood.
  std::vector<std::filesystem::path> GiveDungeonsOwnMaps(bool all);
  // The encounter tables its dungeons and encounter groups hold that the
  // loaded rules lack, each once, as the Missing Records box names them:
  // encounter table "Bog Table".
  std::vector<std::string> MissingEncounterTables() const;
  // Every encounter of its encounter groups and dungeon rooms, with where it is met.
  std::vector<PlacedEncounter> EncountersMet() const;
  // The dungeons and encounter groups that name the table by its old name take
  // its new one; true (the campaign changed) when any did.
  bool RenameEncounterTable(std::string_view oldName, std::string_view newName);

  // The children of the "Campaign-File" root; the communities go to files of their own.
  void WriteXml(xmlNs* ns, xmlNode* parent);
  // Reads a "Campaign-File" document; without a root element given, the
  // document's root. The document stays the caller's. Its community files are
  // read from beside the file the document was read from (a document read from
  // no file: beside the campaign's file).
  void ReadXml(xmlDoc* doc, xmlNs* ns = nullptr, xmlNode* root = nullptr);
  // The whole document as text (the community files written).
  std::string DocumentText();
  // The document an export is made from: what the campaign's file holds, with
  // each community whole in place of the reference to its own file. Nothing is
  // written: the campaign is exported as it is now.
  std::string ExportText() const;
  // Saves the campaign under the path and makes it the campaign's file name;
  // false (the old file and the campaign's file name kept) when it could not be written.
  // `beforeWrite`, when given, makes files of the save before the campaign's own
  // (a copy's companions); false from it ends the save.
  bool WriteXmlFile(const std::filesystem::path& path, const std::function<bool()>& beforeWrite = {});

  std::string Name = "New Campaign";
  int DungeonCount = 0;
  ::Dungeons Dungeons;
  RGEncounterGroups EncounterGroups;
  RGCharListCollection CharacterLists;
  // The campaign's own communities: its save writes them beside its file and
  // names their files, and no other campaign's or the rules' save does.
  RGPopulationCollection Communities;
  std::string FileName = "New Campaign.cmp";
  // The weather report's file in the Exports folder, given when the campaign is
  // made and kept in its file; empty for a campaign saved before reports had
  // names of their own (see WeatherReportFile).
  std::string WeatherReport;
  RGDungeonNotes Notes;
  bool Changed = false;
  // What the user was told of its encounters' kept creatures that the creature
  // file holds otherwise now (KeptCreatureChanges); not written.
  std::vector<std::string> KeptCreatureChangesTold;
  // The campaign's file as the campaign last read or saved it: a save asks
  // before it replaces what another program (or another window) saved since.
  platform::KnownFiles Files;

 private:
  // Writes the campaign to its file name; a save that fails or is refused
  // leaves its dungeons' maps as they were.
  bool WriteXmlFileNamed(const std::function<bool()>& beforeWrite);
  // Writes the campaign and its community files, the maps named as they are.
  bool WriteFiles(const std::function<bool()>& beforeWrite);
  // The children of the root but the communities.
  void WriteElements(xmlNs* ns, xmlNode* parent) const;

  // Whether every community file of the last write was saved.
  bool populationsWritten_ = true;
  // The map files dungeons took by their names that the campaign's file does
  // not name yet: another campaign may claim them first.
  std::vector<std::string> mapsTakenByName_;
};

// The folder of the campaign's files: its file's folder, or the campaigns folder
// while the campaign's file name is not a full path.
std::filesystem::path CampaignFolder(const Campaign& campaign);
// Where a community of `holder` is written: beside the campaign's file when
// the holder is the campaign's own communities; empty (the rules' Campaigns
// folder) for the rules' communities or without a campaign.
std::filesystem::path CommunitiesFolderOf(const RGPopulationCollection& holder, const Campaign* campaign);

// The map file of a campaign's dungeon, beside the campaign's file (in the
// campaigns folder while the campaign's file name is not a full path): the
// dungeon's own map file, or for a dungeon saved before it had one
// "<dungeon name>.mpd", the name made safe for a file name.
std::filesystem::path DungeonMapFile(const Campaign& campaign, const Dungeon& dungeon);
// The map file of each of the campaign's dungeons, in the dungeons' order.
std::vector<std::filesystem::path> DungeonMapFiles(const Campaign& campaign);

// The campaign's weather report in the Exports folder, where the program's other
// reports go: its own file, or for a campaign saved before it had one
// "<campaign name> Weather.rtf", which the next report leaves to it.
std::filesystem::path WeatherReportFile(const Campaign& campaign);
// The file a new weather report of the campaign goes to: its own, given now
// (and the campaign marked changed) when it was saved before it had one, since
// the file named after it may be another campaign's of the same name.
std::filesystem::path NewWeatherReportFile(Campaign& campaign);

// Saves the campaign as the file at `path`, which becomes its file. A campaign
// kept in another file (`keptInFile`) shares its companion files with that file:
// the copy gets its own, each dungeon's map and the weather report copied under
// new names that the copy's file names, and each community written to a file
// of its own (the files the original could not read stay the original's). A
// campaign of no file yet keeps its names, its maps copied when the folder
// changes. False, with the campaign's names as they were and no copy left, when
// anything could not be written.
bool SaveCampaignAs(Campaign& campaign, const std::filesystem::path& path, bool keptInFile);

// A file in `folder` named after a user's name and an extension ("rtf",
// "XML"...): the name made safe for a file name, so the file stays in that folder.
std::filesystem::path CampaignOutputFile(const std::filesystem::path& folder, std::string_view name,
                                         std::string_view extension);
