#pragma once
// The rules configuration database: one object owning every list of rule
// records and every rule setting of the loaded configuration.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "chargen/chargen_settings.h"
#include "chargen/list_generators.h"
#include "creatures/climate_terrain.h"
#include "creatures/creature_types.h"
#include "creatures/encounter_tables.h"
#include "dungeons/trap.h"

#include "platform/known_files.h"
#include "platform/tagged_reader.h"
#include "rules/coins.h"
#include "character/affects.h"
#include "character/bonus_stacks.h"
#include "chargen/custom_points.h"
#include "chargen/point_buy.h"
#include "chargen/point_methods.h"
#include "editors/deities.h"
#include "editors/domains.h"
#include "editors/professions.h"
#include "generators/charts.h"
#include "generators/communities.h"
#include "generators/demographics.h"
#include "generators/magic_tables.h"
#include "generators/random_tables.h"
#include "rules/class_data.h"
#include "rules/class_features.h"
#include "rules/feats.h"
#include "rules/materials.h"
#include "rules/object_data.h"
#include "rules/notes.h"
#include "rules/race_data.h"
#include "rules/rg_strings.h"
#include "rules/skill.h"
#include "rules/spell_groups.h"

class CResFile;
class ObjectNameIndex;
class RecordNameIndex;
class RGMonsterStats;

// Kinds of the item held in the editors' clipboard.
enum ClipboardKinds : int {
  CLIP_NOTHING = 1,
  CLIP_CLASS_FEATURE = 2,       // one RGClassFeature
  CLIP_CLASS_FEATURES = 3,      // an RGClassFeatures list
  CLIP_AFFECT = 4,              // one affect
  CLIP_AFFECTS = 5,             // an affect list
  CLIP_DEMOGRAPHICS_ROW = 6,    // one demographics row
  CLIP_DEMOGRAPHICS_TABLE = 7,  // a demographics table
};

// Kinds of progress text shown on the splash window.
enum ProgressKinds : int {
  PROGRESS_LOADING = 0,
  PROGRESS_IMPORTING = 1,
  PROGRESS_XML = 2,
  PROGRESS_BUILDING = 3,
  PROGRESS_TRANSFORMING = 4,
};

class CategoryLister;

// The edition of the rules Vellumar ships, the mark of rules made from them.
inline constexpr const char* kShippedRulesEdition = "3.5";

class TConfigData {
 public:
  TConfigData();
  ~TConfigData();
  TConfigData(const TConfigData&) = delete;
  TConfigData& operator=(const TConfigData&) = delete;

  // Empties the rule record lists before a full load; keeps the stat, save and
  // alignment names, the category lists, general affects, standard features,
  // the character-generation settings and every flag.
  void ClearAll();

  // ---- Lookups on the string lists ----
  int LanguageCount() const { return Languages.Count(); }
  // The language at the position; an empty text past the end.
  const std::string& LanguageAt(int position) const;
  bool IsExclusiveLanguage(std::string_view text) const;
  // Position in SaveNames, else in SaveAbbrevs; -1 for an empty text or none.
  int FindSave(std::string_view text) const;
  // Score / StatModDivisor + StatModOffset; 0 for a zero divisor or a negative score.
  int StatModifier(int score) const;
  // Replaces the list by the names of the alignments whose bit (position modulo
  // 32) is set; returns the number of alignments.
  int GetAlignmentNames(RGStrings& list, std::uint32_t mask) const;
  // "Name (Choice)": 0 for an empty text; 1 without "(" (choice "None"); 2 otherwise,
  // the name trimmed before "(" and the choice trimmed and stripped of the
  // parentheses at its ends.
  static int SplitNameAndChoice(std::string_view text, std::string& name, std::string& choice);
  // The level of the first phrase "at 1st Level" ... "at 20th Level" the text
  // holds; 0 for none.
  static int LevelFromText(std::string_view text);

  // ConfigName: the path without folder and extension.
  void SetConfigName(std::string_view path);
  // ConfigFolder: the path's folder; the program folder for a bare name.
  void SetConfigFolder(std::string_view path);

  // Shows "Loading: %s" and its kin on the open splash window; nothing when no
  // splash is open or it already shows that text (ignoring case).
  void ShowProgress(std::string_view text, int kind) const;

  // Domains and deities by position (null past the end) and by name (ignoring case; null when none).
  RGDomain* DomainAt(int position) const { return Domains.At(position); }
  RGDeity* DeityAt(int position) const { return Deities.At(position); }
  RGDomain* DomainByName(std::string_view name) const { return Domains.Find(name); }
  RGDeity* DeityByName(std::string_view name) const { return Deities.Find(name); }

  // ---- Skill lookups (names compare ignoring case; -1 or null when none) ----
  // The first skill whose display name ("Parent (Name)" or Name) equals the text.
  int FindSkill(std::string_view text) const;
  // The first skill whose name equals the text, or that has a parent and whose
  // display name equals it.
  int FindSkillByDisplayName(std::string_view text) const;
  RGSkillClass* FirstSkillByDisplayName(std::string_view text);
  // "Knowledge (arcana)" is looked up as "Knowledge"; a text without "(" as a whole.
  int FindSkillByBaseName(std::string_view text) const;
  int SkillCount() const { return static_cast<int>(Skills.size()); }

  // ---- Object and feat lookups (names compare ignoring case; -1 or null when none) ----
  int ObjectCount() const { return static_cast<int>(Objects.size()); }
  // The first object of that name whose second-head flag equals `secondHead`.
  int FindObject(std::string_view text, bool secondHead) const;
  int FindObjectAny(std::string_view text) const;
  Obj_Data* ObjectAt(int position);
  const Obj_Data* ObjectAt(int position) const;
  Obj_Data* ObjectByName(std::string_view text);
  const Obj_Data* ObjectByName(std::string_view text) const;
  Obj_Data* ObjectByName2(std::string_view text) { return ObjectByName(text); }
  const Obj_Data* ObjectByName2(std::string_view text) const { return ObjectByName(text); }
  // Values 0 to 19 for stat numbers 0 to 19, the icon for 20, value 0 for any
  // other number; -1 for a position outside the list.
  int ObjectStat(int position, int stat) const;
  // A double weapon needs a head of its name with the same second-head flag.
  bool HasObject(const Obj_Data& object) const;
  // The other head of a double weapon; -1 for none or a single weapon.
  int FindDoubleWeaponTwin(const Obj_Data& object) const;
  FeatData* FeatAt(int position) { return Feats.At(position); }
  const FeatData* FeatAt(int position) const { return Feats.At(position); }
  // Appends a copy of the record; a non-empty category replaces the copy's. A
  // copied object without a new category gets its proficiency group again.
  // The copy, or null for a position outside the list.
  FeatData* DuplicateFeat(int position, std::string_view category);
  Obj_Data* DuplicateObject(int position, std::string_view category);
  // Appends every category not yet listed ("None" never), emptying the list first
  // when asked; each record's category index is looked up again.
  void RebuildFeatCategories(bool emptyFirst);
  void RebuildObjectCategories(bool emptyFirst);
  // Lists the record's category (see CategoryLister) and keeps its position in the record.
  static int ListFeatCategory(CategoryLister& categories, FeatData& feat);
  static int ListObjectCategory(CategoryLister& categories, Obj_Data& object);

  // ---- Text configuration file (rules/text_config_reader.cpp, text_config_writer.cpp) ----
  // Reads a text configuration: `path`, or TextConfigPath when it is empty, which a
  // path that opens replaces. A file whose first line is "<import config>" merges
  // even when a full load was asked for. True when the file was read to
  // "<\endfile>"; false when it cannot be opened (nothing changes) or is flawed
  // (reported). A flawed full load leaves the previous configuration in place.
  bool ReadTextConfig(std::string_view path, bool fullLoad);
  // Merges the text configuration at `path` into the loaded rules, which keep
  // their own path, name and folder; false when it could not be read.
  bool MergeTextConfig(std::string_view path);
  // Whether the text configuration at `path` is one meant for merging: its
  // first line is "<import config>".
  static bool IsImportTextConfig(std::string_view path);
  // The same on text already read; `path` names the configuration.
  bool ReadTextConfigText(std::string text, std::string_view path, bool fullLoad);
  // The same from a reader at its start.
  bool ReadTextConfigFrom(platform::TaggedReader in, std::string_view path, bool fullLoad);
  // Writes the configuration to `path` (stored as TextConfigPath) or, for an
  // empty one, to TextConfigPath, then SysData.dat. False when either failed.
  bool WriteTextConfig(std::string_view path);
  // The whole text form of the configuration.
  void WriteTextConfig(std::ostream& out) const;
  // Writes the configuration and reads it back as a full load, in memory; the
  // configuration's path and names stay as they were.
  bool ReloadViaScratchFile();
  // A full load of "default.cnf" in the current folder.
  bool LoadDefaultTextConfig();
  // The number of sections from the start of the data to "<\endfile>" or the first
  // empty line, for a progress total; the reader is left at the start.
  static int CountTextConfigEntries(platform::TaggedReader& in);

  // ---- Sections of the text file (rules/*_section.cpp, rules/definition_sections.cpp) ----
  // Readers start after the section's tag line. ReadRace, ReadClass and ReadObject
  // add the record read unless one of its name is there (an "<object v2>",
  // version 2, replaces it); ReadSkill leaves that to its caller.
  void ReadSkill(platform::TaggedReader& in, RGSkillClass& skill) const;
  void WriteSkill(std::ostream& out, const RGSkillClass& skill) const;
  void ReadRaceHead(platform::TaggedReader& in, race_data& race) const;
  void ReadRace(platform::TaggedReader& in);
  // The same, finding a race of its name through `names` (see RecordNameIndex).
  void ReadRace(platform::TaggedReader& in, RecordNameIndex& names);
  // A whole race record after its tag line, not added to the list.
  void ReadRaceRecord(platform::TaggedReader& in, race_data& race);
  void WriteRace(std::ostream& out, const race_data& race) const;
  void ReadClassHead(platform::TaggedReader& in, class_data& data) const;
  void ReadClass(platform::TaggedReader& in);
  // The same, finding a class of its name through `names` (see RecordNameIndex).
  void ReadClass(platform::TaggedReader& in, RecordNameIndex& names);
  // A whole class record after its tag line, not added to the list.
  void ReadClassRecord(platform::TaggedReader& in, class_data& data);
  void WriteClass(std::ostream& out, const class_data& data) const;
  // "<spells per day>" after its tag; WriteSpellsPerDay also writes "<level progression>".
  void ReadSpellsPerDay(class_data& data, platform::TaggedReader& in) const;
  void WriteSpellsPerDay(const class_data& data, std::ostream& out) const;
  // "<level progression>" after its tag.
  void ReadLevelProgression(class_data& data, platform::TaggedReader& in) const;
  void ReadObjectHead(platform::TaggedReader& in, Obj_Data& object) const;
  void ReadObject(platform::TaggedReader& in, int version);
  // The same, finding the objects present through `index` (see ObjectNameIndex).
  void ReadObject(platform::TaggedReader& in, int version, ObjectNameIndex& index);
  void WriteObject(std::ostream& out, const Obj_Data& object) const;
  // A string-list body up to "<\endstrings>" (or any leading part of it) or an
  // empty line; a text already listed (ignoring case) is skipped unless kept.
  static void ReadStringList(platform::TaggedReader& in, RGStrings& list, bool keepDuplicates = false);
  // Notes blocks of the configuration: "<note>" blocks after the tag, then "<\notes>".
  static void ReadNotesBlock(RGDungeonNotes& notes, platform::TaggedReader& in);
  // Nothing for an empty list.
  static void WriteNotesBlock(std::string_view tag, const RGDungeonNotes& notes, std::ostream& out);
  void ReadCreditsNotes(platform::TaggedReader& in) { ReadNotesBlock(Credits, in); }
  void ReadRulesNotes(platform::TaggedReader& in) { ReadNotesBlock(GameRules, in); }
  void WriteCreditsNotes(std::ostream& out) const { WriteNotesBlock("<credits>", Credits, out); }
  // "<rules>", "<hazards>", "<creature notes>", "<tips>", "<spell notes>", "<custom statblocks>".
  void WriteRulesNotes(std::ostream& out) const;

  // ---- SysData.dat (rules/sysdata.cpp) ----
  // True when "<\sysconfig>" was reached; settings read before a damaged end
  // stay. `charGenRead`, when given, says whether the file held the
  // character-generation settings.
  bool ReadSysData(bool* charGenRead = nullptr);
  // False when the file could not be saved.
  bool WriteSysData() const;

  // ---- Creature records of the text file (rules/short_monster.cpp) ----
  // Reads one "<short monster>" record (version 100 or 101) after its tag. With
  // no creature database open the record is passed over; returns 0 then.
  int ReadShortMonster(platform::TaggedReader& in, int version);
  // A new default current creature of that name, not yet stored.
  bool NewCurrentCreature(std::string_view name);
  // ---- The old creature archive and templates (rules/creature_import.cpp) ----
  // Each makes a copy of an archive record the current creature, its hit die
  // set from its type; false when the record is missing or lacks a type or name.
  bool LoadCreature(std::string_view name, CResFile* archive);
  bool LoadCreatureById(int id, CResFile* archive);
  bool LoadFirstCreature(CResFile* archive);
  bool AddNewCreature(CResFile* archive);
  bool StoreCurrentCreature(CResFile* archive);
  // New current creatures built from records of CreatureArchive; 0 when a
  // record is missing, otherwise the result of saving the archive.
  int ApplyTemplate(std::string_view baseName, std::string_view templateName);
  int MakeAnthroTemplate(std::string_view name);

  // ---- Sorting and refreshing (rules/config_sort.cpp) ----
  // Stable sorts by kind or category position, then name (ignoring case); each
  // shows its progress text on an open splash window. False, changing nothing,
  // for fewer than two entries.
  bool SortClasses();
  bool SortFeats();
  bool SortListGens();
  bool SortObjects();
  bool SortSkills();
  bool SortRaces();
  // Rebuilds the three category lists and sorts classes, feats, list generators and objects.
  void RefreshAfterLoad();

  // Exchanges, or copies, every member that holds rule data or a setting with
  // another configuration: not the creature archive, the current creature, the
  // clipboard, the copied note or the changed flag. A new member of that kind
  // belongs in their list (rules/config_data.cpp).
  void SwapRules(TConfigData& other);
  void CopyRulesFrom(const TConfigData& other);

  // ---- Skills and professions added by the editors; each appends at the end ----
  RGSkillClass* AddNewSkill();
  // Copies; null for a position outside the list.
  RGSkillClass* DuplicateSkill(int position);
  Profession* DuplicateProfession(int position);

  // Stores a new clipboard item, releasing the one it replaces.
  void SetClipboard(int kind, std::shared_ptr<void> item);

  // ---- Record lists and their settings (each added by the record's own files) ----
  // Encounter tables and list generators. Tables are found by name ignoring
  // case, or by an id that is a table's average encounter level; null when none.
  RGEncounterTable* FindEncounterTable(std::string_view name);
  RGEncounterTable* EncounterTableById(int id);
  const RGEncounterTable* EncounterTableById(int id) const;
  // A copy of that table for the caller to own.
  std::unique_ptr<RGEncounterTable> CopyEncounterTableById(int id) const;
  // The table a chosen table gives way to when the encounter level of what
  // uses it changes: the table named as the chosen one with the new level's
  // number ("Forest EL 3" for "Forest EL 1"); else the chosen one itself (or
  // none when none was chosen), whose encounters are then of another level.
  const RGEncounterTable* TableFollowingLevel(const RGEncounterTable* chosen, int level) const;
  // An encounter rolled on the first table of that level, for the caller to own;
  // null when there is no such table or the roll finds nothing.
  std::unique_ptr<EncounterData> RollEncounterTableByLevel(int level) const;
  // Appends a copy of the generator; a non-empty category replaces the copy's.
  // The copy, or null for a position outside the list.
  RGListGen* DuplicateListGen(int position, std::string_view category);
  // Appends every generator category not yet listed ("None" never), emptying the
  // list first when asked; each generator's category index is looked up again.
  void RebuildListGenCategories(bool emptyFirst);
  std::vector<RGEncounterTable> EncounterTables;
  RGListGenCollection ListGens;
  // Races and classes (rules/config_classes_races.cpp). Positions count from 0;
  // names compare ignoring case; -1 or null when none.
  int RaceCount() const { return static_cast<int>(Races.size()); }
  int FindRace(std::string_view name) const;
  race_data* RaceAt(int position);
  const race_data* RaceAt(int position) const;
  race_data* RaceByName(std::string_view name);
  int ClassCount() const { return static_cast<int>(Classes.size()); }
  // By name, or with byAbbreviation set also by abbreviation.
  int FindClass(std::string_view text, bool byAbbreviation) const;
  class_data* ClassAt(int position);
  const class_data* ClassAt(int position) const;
  class_data* ClassByName(std::string_view text, bool byAbbreviation);
  // Whether the class lists the skill's plain name or its "Parent (Name)" form.
  bool IsClassSkill(int classPosition, int skillPosition) const;
  // Each appends at the end of its list and gives the new record ("New Class"
  // with abbreviation "New", "New Race", or a copy); null for a position past the end.
  class_data* AddNewClass();
  race_data* AddNewRace();
  class_data* DuplicateClass(int position);
  race_data* DuplicateRace(int position);
  void DeleteClass(int position);
  void DeleteRace(int position);
  std::vector<race_data> Races;
  RecordList<class_data> Classes;
  RGSpellGroups SpellGroups;
  TStatConfig StatConfig;  // holds nothing
  RGStrings Languages;
  RGStrings ExclusiveLanguages;
  RGStrings DamageCategories;
  RGCharGen CharGen;                  // character-generation settings (kept by ClearAll)
  RGClimateTerrains ClimateTerrains;  // the master climate and terrain list
  RGCreatureTypes CreatureTypes;
  RGAffects GeneralAffects;  // affects that apply to every character, list name "None"
  RGStacks BonusTypes;       // bonus types and their stacking
  RGCoins Coins;  // coin types, ascending worth
  RGCustomPoints CustomPoints;    // custom point types
  RGMethods PointMethods;         // the general custom point method table ("All")
  RGPointBuyTable PointBuyTable;  // prices of ability scores
  RGProfessions Professions;
  RGDomains Domains;    // kept where references to them stay valid
  RGDeities Deities;    // kept where references to them stay valid
  RGTableCollection Tables;       // random table groups
  RGCharts Charts;
  RGCharts SpellCharts{1};        // carries the spell-chart mark
  RGMagicTables MagicTables;      // magic item tables
  RGDemographicCollection Demographics;  // demographics tables
  RGPopulationCollection Populations;    // communities
  RGTraps Traps;                         // example traps that dungeon rooms roll
  RGDungeonNotes Credits;
  RGDungeonNotes GameRules;
  RGDungeonNotes Hazards;
  RGDungeonNotes CreatureNotes;
  RGDungeonNotes Tips;
  RGDungeonNotes SpellNotes;
  RGDungeonNotes CustomStatblocks;
  RGDungeonNote* CopiedNote = nullptr;  // the note last copied in a campaign tree; not owned
  std::vector<RGSkillClass> Skills;   // skill definitions
  RecordList<Obj_Data> Objects;      // weapons, armour, shields and gear
  RGMaterials Materials;
  FeatsData Feats;
  RGClassFeatures StandardFeatures;   // standard features (kept by ClearAll)

  // ---- Rule vocabulary ----
  int StatModDivisor = 0;
  int StatModOffset = 0;
  RGStrings StatNames;
  RGStrings StatAbbrevs;
  RGStrings SaveNames{"Fortitude", "Reflex", "Will"};
  RGStrings SaveAbbrevs{"Fort", "Refl", "Will"};
  RGStrings SaveStats{"Strength", "Dexterity", "Wisdom"};
  RGStrings AlignmentNames;
  RGStrings AlignmentAbbrevs;
  RGStrings FeatCategories;
  RGStrings ObjectCategories;
  RGStrings ListGenCategories;

  // ---- Settings ----
  std::uint32_t Color1 = 0;
  std::uint32_t Color2 = 0x0000FFFF;  // red 255, green 255, blue 0 as 0x00BBGGRR
  int GraphicalInterface = 0;
  int AlphabeticalSort = 0;
  bool AutoImport = true;
  bool FirstRun = true;
  bool Changed = false;
  // The parts of the rules edited since they were last loaded or saved, by the
  // names the editors show them under ("Classes", "Demographics"), each once; an
  // edit made where no part is known sets Changed and names none.
  std::vector<std::string> ChangedParts;
  // Sets Changed and names the part edited (an empty part names none).
  void MarkChanged(std::string_view part);
  // Clears Changed and forgets the parts: the rules are as their file holds them.
  void ClearChanged();

  std::string ConfigName;
  std::string ConfigFolder;
  std::string EncounterTablesPath;
  std::string CreatureFilePath;
  std::string RuleSetSource = "SRD 3.0";
  std::string RuleSetName = "Vellumar Classic";
  // True when the rule set is the older edition, 3.0, whose rules keep a few
  // tables of their own (a monk's unarmed damage): its source names 3.0 and its
  // skills are not the 3.5 list.
  bool FollowsOlderEdition() const;
  // The shipped text rules are the 3.5 rule set: their source says so, whatever
  // a text configuration (which names no source) or an earlier conversion left,
  // and they carry the mark of rules made from them.
  void NameShippedRuleSet();
  // The mark of rules made from Vellumar's shipped rules: the edition they were
  // made from ("3.5"), empty for rules of the user's own. The shipped rule
  // updates reach marked rules alone, each once: the ids of those they had are
  // kept with the rules, so that what the user removed or renamed since stays so.
  std::string ShippedEdition;
  // Rules a save marked as the user's own: never taken for the shipped rules,
  // whatever their file is named. Rules an earlier version saved carry neither mark.
  bool OwnRules = false;
  std::vector<std::string> AppliedRuleUpdates;
  bool HadRuleUpdate(std::string_view id) const;
  std::string TextConfigPath;
  // The configuration's files (its main file and sub-files, as one set) as the
  // rules were last read from or saved to them; a save asks before it replaces
  // one another program changed since. They go with the rules: a load that
  // fails keeps the files of the rules it keeps.
  platform::KnownFiles Files;

  // The old creature archive that creature import works on; not owned.
  CResFile* CreatureArchive = nullptr;
  // The working creature of creature import: deleted with the configuration
  // when OwnsCurrentCreature is set, otherwise held by the creature archive.
  RGMonsterStats* CurrentCreature = nullptr;
  bool OwnsCurrentCreature = false;

  // Editors' clipboard (see ClipboardKinds); an item is released when another replaces it.
  int ClipboardKind = CLIP_NOTHING;
  std::shared_ptr<void> ClipboardItem;
};

// The one configuration of the running program; tests create and reset it.
extern TConfigData* gConfigData;
