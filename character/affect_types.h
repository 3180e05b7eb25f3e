#pragma once
// The numbered affect types. The numbers are stored in every file that holds
// affects, so the table only ever grows; retired numbers keep the name "*" and
// are converted when read (RGAffect::UpgradeLegacyType).
#include <string_view>

constexpr int kAffectTypeCount = 140;

// Names and one-line descriptions by type number, each ended by an entry "\n".
extern const char* const AffectTypeNames[kAffectTypeCount + 1];
extern const char* const AffectTypeDescriptions[kAffectTypeCount + 1];

// Type numbers the rules code refers to by meaning.
enum RGAffectType : int {
  kAffectUnset = -1,
  kAffectNone = 0,
  kAffectMasterwork = 1,
  kAffectMighty = 2,
  kAffectSkillMod = 17,
  kAffectSpecialFlags = 19,
  kAffectHitPoints = 20,
  kAffectClassSkill = 21,
  kAffectSkillChoice = 22,
  kAffectBonusFeat = 23,
  kAffectBonusLanguage = 30,
  kAffectDisplayStack = 35,
  kAffectArmorBonus = 39,
  kAffectCriticalImprovement = 43,
  kAffectSpecialQuality = 44,
  kAffectCustomPointAdjustment = 47,
  kAffectRetiredAdjustment = 48,  // listed like a custom point adjustment
  kAffectSaveModifier = 49,
  kAffectStatModifier = 50,
  kAffectSpellcastingStatistic = 54,
  kAffectFeatureSubNote = 58,
  kAffectNoFeatDisplay = 69,
  kAffectGiveFeatIfRequirements = 72,
  kAffectCriticalModifier = 79,
  kAffectCustomPointOn = 81,
  kAffectCustomPointOff = 82,
  kAffectWeaponAttackMod = 91,
  kAffectWeaponDamageMod = 92,
  kAffectNaturalAttackDiceBest = 104,
  kAffectNaturalAttackDice = 106,
  kAffectMonkAttack = 115,
  kAffectSpecialAttack = 118,
  kAffectMaterialSet = 136,
  kAffectItemSize = 137,
};

// True for a number that indexes the tables (0 to 139).
constexpr bool IsAffectType(int type) { return type >= 0 && type < kAffectTypeCount; }

// A type number read from a file: anything outside the table reads as unset (-1).
constexpr int CheckedAffectType(int type) { return IsAffectType(type) ? type : kAffectUnset; }

// The type's name, or "None" for a number outside the table.
const char* AffectTypeName(int type);
// The type's description, or an empty text for a number outside the table.
const char* AffectTypeDescription(int type);

// The number whose name equals `name` ignoring case; -1 for an empty name or no
// match. Retired entries are found only by their name "*".
int FindAffectType(std::string_view name);
