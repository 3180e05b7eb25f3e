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
  kAffectSpecialFlags = 19,
  kAffectBonusFeat = 23,
  kAffectDisplayStack = 35,
  kAffectArmorBonus = 39,
  kAffectCustomPointAdjustment = 47,
  kAffectSaveModifier = 49,
  kAffectStatModifier = 50,
  kAffectFeatureSubNote = 58,
  kAffectGiveFeatIfRequirements = 72,
  kAffectCustomPointOn = 81,
  kAffectCustomPointOff = 82,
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
