#pragma once
// The rules configuration database: one object owning every list of rule
// records and every rule setting of the loaded configuration.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chargen/chargen_settings.h"
#include "creatures/climate_terrain.h"
#include "creatures/creature_types.h"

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
#include "generators/random_tables.h"
#include "rules/class_features.h"
#include "rules/notes.h"
#include "rules/rg_strings.h"
#include "rules/skill.h"

class CResFile;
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

  // Stores a new clipboard item, releasing the one it replaces.
  void SetClipboard(int kind, std::shared_ptr<void> item);

  // ---- Record lists and their settings (each added by the record's own files) ----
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
  RGDungeonNotes Credits;
  RGDungeonNotes GameRules;
  RGDungeonNotes Hazards;
  RGDungeonNotes CreatureNotes;
  RGDungeonNotes Tips;
  RGDungeonNotes SpellNotes;
  RGDungeonNotes CustomStatblocks;
  RGDungeonNote* CopiedNote = nullptr;  // the note last copied in a campaign tree; not owned
  std::vector<RGSkillClass> Skills;   // skill definitions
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

  std::string ConfigName;
  std::string ConfigFolder;
  std::string EncounterTablesPath;
  std::string CreatureFilePath;
  std::string RuleSetSource = "SRD 3.0";
  std::string RuleSetName = "Vellumar Classic";
  std::string TextConfigPath;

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
