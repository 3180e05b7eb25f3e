#pragma once
// The rules configuration database: one object owning every list of rule
// records and every rule setting of the loaded configuration.
#include <cstdint>
#include <memory>
#include <string>

#include "rules/rg_strings.h"

class TConfigData {
 public:
  TConfigData();
  ~TConfigData();
  TConfigData(const TConfigData&) = delete;
  TConfigData& operator=(const TConfigData&) = delete;

  // ---- Record lists and their settings (each added by the record's own files) ----
  RGStrings Languages;
  RGStrings ExclusiveLanguages;
  RGStrings DamageCategories;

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

  // Editors' clipboard: 1 nothing, 2 class feature, 3 feature list, 4 affect,
  // 5 affect list, 6 demographics row, 7 demographics table.
  int ClipboardKind = 1;
  std::shared_ptr<void> ClipboardItem;
};

// The one configuration of the running program; tests create and reset it.
extern TConfigData* gConfigData;
