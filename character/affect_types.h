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
  kAffectRetiredStrength = 3,  // 3 to 8: one per standard ability, Strength to Charisma
  kAffectHitPoints = 20,
  kAffectClassSkill = 21,
  kAffectSkillChoice = 22,
  kAffectBonusFeat = 23,
  kAffectIncreaseHitDie = 24,
  kAffectNumMonsterHitDice = 25,
  kAffectSizeMonsterHitDice = 26,
  kAffectBaseAttack = 27,
  kAffectBonusLanguage = 30,
  kAffectLanguagePoint = 36,
  kAffectDisplayStack = 35,
  kAffectArmorBonus = 39,
  kAffectCasterLevelMod = 42,
  kAffectCriticalImprovement = 43,
  kAffectSpecialQuality = 44,
  kAffectSizeAdjustment = 45,
  kAffectCustomPointAdjustment = 47,
  kAffectRetiredAdjustment = 48,  // listed like a custom point adjustment
  kAffectSaveModifier = 49,
  kAffectStatModifier = 50,
  kAffectSpellcastingStatistic = 54,
  kAffectClassSkillOrMod = 55,
  kAffectSetStat = 56,
  kAffectSetGender = 57,
  kAffectFeatureSubNote = 58,
  kAffectGiveVirtualFeat = 59,
  kAffectSkillPointsPerLevel = 65,
  kAffectSkillPointsFirstLevel = 66,
  kAffectRacialSkillPoints = 67,
  kAffectEffectiveCharacterLevel = 68,
  kAffectNoFeatDisplay = 69,
  kAffectGiveFeatIfRequirements = 72,
  kAffectDomainPick = 73,
  kAffectNoFeatures = 74,
  kAffectNoBonusFeats = 75,
  kAffectSkillRanks = 77,
  kAffectNoStat = 76,
  kAffectCriticalModifier = 79,
  kAffectCustomPointOn = 81,
  kAffectCustomPointOff = 82,
  kAffectFaceWidth = 83,
  kAffectFaceHeight = 84,
  kAffectFaceReach = 85,
  kAffectChallengeRatingBase = 87,
  kAffectChallengeRatingRemove = 88,
  kAffectChallengeRatingMod = 89,
  kAffectFullFeatureDisplay = 90,
  kAffectWeaponAttackMod = 91,
  kAffectWeaponDamageMod = 92,
  kAffectCreatureType = 94,
  kAffectAugmentedSubType = 98,
  kAffectNoSpecialAttacks = 99,
  kAffectNoSpecialQualities = 100,
  kAffectNoClassLevels = 101,
  kAffectHitDiceSet = 102,
  kAffectHitDiceModify = 103,
  kAffectNaturalAttackDiceBest = 104,
  kAffectNaturalAttackDice = 106,
  kAffectHitDiceMultiply = 109,
  kAffectNoFeats = 110,
  kAffectNoSkills = 111,
  kAffectGiveItem = 112,
  kAffectMonkAttack = 115,
  kAffectEffectiveClassLevel = 116,
  kAffectChallengeRatingHitDice = 117,
  kAffectSpecialAttack = 118,
  kAffectDamageReduction = 124,
  kAffectDamageReductionMod = 125,
  kAffectSpellResistance = 126,
  kAffectBonusFeatSelection = 129,
  kAffectSpellResistanceMod = 130,
  kAffectBaseAttackSet = 135,
  kAffectSpeed = 28,
  kAffectLightSpeed = 31,
  kAffectNoArmorSpeed = 32,
  kAffectLightSpeedSmall = 33,
  kAffectNoArmorSpeedSmall = 34,
  kAffectSpellFailure = 40,
  kAffectInitiative = 41,
  kAffectThirdSpeedAdjustment = 46,
  kAffectArmorCheckPenalty = 53,
  kAffectNoSpeedReduction = 119,
  kAffectMaterialWeightMult = 132,
  kAffectAttackModifier = 37,
  kAffectDamageModifier = 38,
  kAffectSympatheticAC = 51,
  kAffectMaxStatMod = 52,
  kAffectChangeMeleeStat = 60,
  kAffectMaterialAttack = 61,
  kAffectMaterialDamage = 62,
  kAffectMaterialAttackStacks = 63,
  kAffectMaterialDamageStacks = 64,
  kAffectMeleeDamage = 70,
  kAffectRangedDamage = 71,
  kAffectChangeRangedStat = 80,
  kAffectGrapple = 86,
  kAffectGiveProficiency = 93,
  kAffectArmorBonusIncrease = 95,
  kAffectArmorBonusPercentage = 96,
  kAffectArmorBonusRemove = 97,
  kAffectTwoWeaponOffHand = 113,
  kAffectTwoWeaponAllHands = 114,
  kAffectWeaponFamiliarity = 120,
  kAffectSchoolAdded = 121,
  kAffectSchoolBarred = 122,
  kAffectSchoolBonus = 123,
  kAffectSpellList = 139,
  kAffectEffectiveSizeDamage = 127,
  kAffectMultiAttackPenaltyOffset = 128,
  kAffectChangeMeleeStatSmall = 131,
  kAffectMaterialSet = 136,
  kAffectItemSize = 137,
  kAffectSkillPoints = 138,
};

// Bits of the flags word of a "Special Flags" affect (RGAffects::GetSpecialFlags).
// On a magic item: what it gives, it gives whoever carries it, worn or not (a
// stone of good luck's possessor).
inline constexpr int kSpecialFlagWorksCarried = 1;

// Damage reduction itself, or a change to it.
inline bool IsDamageReductionType(int type) { return type == kAffectDamageReduction || type == kAffectDamageReductionMod; }

// An affect that gives the feat it names.
inline bool IsFeatGivingType(int type) { return type == kAffectBonusFeat || type == kAffectGiveFeatIfRequirements; }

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
