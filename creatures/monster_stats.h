#pragma once
// The statistics record of one monster or template, its fixed 7,764-byte packed
// form (the body of an archive record, so a file format), the rules that turn
// its fields into hit points, attacks, saves and armor class, and the name
// tables the editors and creature files share.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class race_data;

class RGMonsterStats {
 public:
  static constexpr std::size_t kPackedSize = 7764;
  // Codes above this many are damaged data; rules arithmetic holds them here.
  static constexpr int kMaxHitDiceCode = 1000;

  RGMonsterStats() { SetDefaults(); }

  RGMonsterStats& SetDefaults();

  // The packed record: little-endian 32-bit integers, texts as NUL-terminated
  // Windows-1252 in their fixed arrays (cut to fit, never inside a character).
  std::vector<std::uint8_t> Pack() const;
  void PackInto(std::span<std::uint8_t, kPackedSize> out) const;
  // Reads a packed record; false (record unchanged) when fewer than 7,764 bytes
  // are given. A text array without its terminating NUL is read up to its
  // last byte.
  bool Unpack(std::span<const std::uint8_t> bytes);

  // hitDiceCode - 2 above 3, else 1.
  int HitDiceCount() const;
  // The figure of the hit dice line "NdS+B (avg)": the dice's average plus the
  // stored bonus. Reading it changes nothing.
  int AverageHitPoints() const;
  // Each die with the Constitution modifier (at least 1 a die), plus what the
  // stored bonus holds beyond Constitution (Toughness, a construct's size, an aura).
  // A fraction of a die rolls that fraction (at least 1) plus the whole bonus.
  int RollHitPoints() const;
  // "4d8+11": the hit dice with the stored hit point bonus.
  std::string HitDiceText() const;
  // The Constitution part of the bonus: the modifier once per die, a penalty
  // taking the dice's average down to 1 a die at most; 0 without a Constitution.
  int ConstitutionHitPoints() const;
  int ArmorClass() const;
  int InitiativeBonus() const;
  int BaseAttackBonus() const;
  int MeleeAttackBonus() const;
  int RangedAttackBonus() const;
  void ComputeSaves();
  // ORs the type row's good saves into goodSaves (never clears), then ComputeSaves.
  void ApplyTypeSaves();
  // hitDieSize becomes the type row's hit die; unchanged without a row.
  void ApplyTypeHitDie();

  // Races made from records (creatures/creature_to_character.cpp). BuildRace
  // fills a race named "new race" as this monster; the record's saves end as
  // they were after the type's default saves were filled in. ApplyTemplateToRace
  // treats this record as a template over `newRace`, a copy of `baseRace`.
  void BuildRace(race_data& race);
  void ApplyTemplateToRace(race_data& newRace, const race_data& baseRace);

  std::int32_t recordId = 0;
  std::string name;              // char[127]
  std::string attackText;        // char[256]
  std::string damageText;        // char[256]
  std::string speed;             // char[128]
  std::string faceReach;         // char[128]
  std::string source;            // char[1024]
  std::string specialQualities;  // char[1024]
  std::string specialAttacks;    // char[1024]
  std::string skills;            // char[1024]
  std::string feats;             // char[1024]
  std::string favoredClass;      // char[128]
  // Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma; -1: none.
  std::array<std::int32_t, 6> abilities{};
  std::int32_t hitDieSize = 0;
  std::int32_t hitDiceCode = 0;  // -1 "+1 Die Type", 0 none, 1 "1/4", 2 "1/2", n: n - 2 dice
  std::int32_t hitPointBonus = 0;  // B of "NdS+B": Constitution, Toughness, a construct's size, ...
  std::int32_t size = 0;
  std::int32_t creatureType = 0;  // row of the configuration's creature types; -1 none
  std::int32_t naturalArmor = 0;
  std::uint8_t improvedInitiative = 0;
  std::int32_t challengeRating = 0;  // 0..5 the fractions, n >= 6 rating n - 5
  std::int32_t fortSave = 0;
  std::int32_t reflexSave = 0;
  std::int32_t willSave = 0;
  std::uint32_t goodSaves = 0;       // bit 0 Fortitude, 1 Reflex, 2 Will
  std::uint32_t climateTerrain = 0;  // bit i: master climate/terrain entry i
  std::int32_t goodsFactor = 0;
  std::int32_t coinsFactor = 0;
  std::int32_t itemsFactor = 0;
  std::int32_t alignment = 0;
  std::int32_t role = 0;
  std::int32_t miscArmor = 0;
  std::int32_t equipmentArmor = 0;
  std::int32_t advanceSameSize = 0;
  std::int32_t advanceOneLarger = 0;
  std::int32_t advanceTwoLarger = 0;
  std::uint8_t noDelete = 0;
  std::int32_t armorCheckPenalty = 0;
  std::uint32_t setAbilities = 0;  // template: bit i set replaces ability i, clear adds
  std::uint8_t modified = 0;

  // Unused parts of the layout, kept so archive records read and write unchanged.
  std::array<std::uint8_t, 4> reservedBytes1{};
  std::array<std::uint8_t, 10> reservedBytes2{};
  std::array<std::int32_t, 9> reservedInts1{};
  std::array<std::int32_t, 9> reservedInts2{};
  std::array<std::string, 5> reservedTexts128;
  std::string reservedText256;
  std::string reservedText512;

  bool operator==(const RGMonsterStats&) const = default;

 private:
  int BoundedHitDice() const;
};

// Name tables by index.
inline constexpr std::array<std::string_view, 3> kBaseAttackProgressionNames = {
    "Total HD x 3/4 (As cleric)", "Total HD (As fighter)", "Total HD x 1/2 (As wizard)"};
inline constexpr std::array<std::string_view, 11> kSkillPointFormulaNames = {"None",
                                                                             "Intelligence x 2",
                                                                             "Intelligence x 3",
                                                                             "10-15",
                                                                             "(6 + Int Modifier)",
                                                                             "(6 + Int Modifier) x HD",
                                                                             "(8 + Int Modifier) x HD",
                                                                             "(2 + Int Modifier) x HD + 3",
                                                                             "(4 + Int Modifier) x HD + 3",
                                                                             "(6 + Int Modifier) x HD + 3",
                                                                             "(8 + Int Modifier) x HD + 3"};
inline constexpr std::array<std::string_view, 4> kFeatFormulaNames = {"None", "Level", "Level x 2", "(Level - 1) x 2"};
inline constexpr std::array<std::string_view, 18> kCreatureTypeNames = {"Aberration",
                                                                        "Animal",
                                                                        "Beast",
                                                                        "Construct",
                                                                        "Dragon",
                                                                        "Elemental",
                                                                        "Fey",
                                                                        "Giant",
                                                                        "Humanoid",
                                                                        "Magical Beast",
                                                                        "Monstrous Humanoid",
                                                                        "Ooze",
                                                                        "Outsider",
                                                                        "Plant",
                                                                        "Shapechanger",
                                                                        "Undead",
                                                                        "Vermin",
                                                                        "None"};
inline constexpr std::array<std::string_view, 6> kChallengeFractionNames = {"1/10", "1/8", "1/6", "1/4", "1/3", "1/2"};
inline constexpr std::array<std::string_view, 6> kCoinsFactorNames = {"None",     "1/10th", "1/2",
                                                                      "Standard", "Double", "Triple"};
// Goods and items factors.
inline constexpr std::array<std::string_view, 7> kGoodsFactorNames = {"None",     "25%",    "50%",   "75%",
                                                                      "Standard", "Double", "Triple"};
inline constexpr std::array<std::string_view, 9> kRoleNames = {"None", "Critter", "Dragon", "Fiend", "Friend",
                                                               "NPC",  "Terror",  "Tough",  "Undead"};
inline constexpr std::array<std::string_view, 4> kHitDieNames = {"d6", "d8", "d10", "d12"};
inline constexpr std::array<int, 4> kHitDieSides = {6, 8, 10, 12};
// The dice a creature's own hit die may be, smallest first: the rules' hit
// dice, from a class's d4 to d12.
inline constexpr std::array<int, 5> kHitDiceOfTheRules = {4, 6, 8, 10, 12};
// The real hit die `steps` dice larger (below 0: smaller) than `sides`. A value
// that is no real die (a file's d13) takes as its first step the nearest real
// die that way, or the nearest of all when none lies that way (d12 for d13 up
// or down). 0 past d4 or d12; `sides` itself for no step.
int HitDieSteppedBy(int sides, int steps);

std::string HitDiceCountText(int code);
// The whole dice a hit dice code stands for: 1 for a fraction of a die.
int HitDiceForCode(int code);
// -1 for an empty or unreadable text (also for "+1 Die Type").
int ParseHitDiceCount(std::string_view text);
std::string ChallengeRatingText(int index);
int ParseChallengeRating(std::string_view text);
double ChallengeRatingValue(int index);
// True for the creature type named "Construct" (the configured table's row,
// else the built-in one).
bool IsConstructType(int creatureType);
// A construct's bonus hit points for its size: Small 10, Medium-size 20, Large 30,
// Huge 40, Gargantuan 60, Colossal and above 80; none below Small.
int ConstructHitPoints(int size);
// The bonus B of a hit dice line "NdS+B" by the rules: the Constitution part,
// a construct's bonus for its size and 3 for each Toughness feat. The line's
// average counts a die's mean plus the modifier, and at least 1 a die (each
// die rolls at least 1 hit point): 4d8 at Con 3 (-4) is 4d8-14 (4), not 4d8-16.
int HitPointBonusFor(int code, int dieSize, int size, int creatureType, int constitution, int toughnessFeats = 0);
// The dice's average (a fraction of a die for codes 1 and 2) plus that bonus.
int AverageHitPointsFor(int code, int dieSize, int size, int creatureType, int constitution, int toughnessFeats = 0);

// Exact name ignoring case, else the first size with the same first letter; -1.
int FindSizeByName(std::string_view text);
int FindRoleByName(std::string_view text);
int FindCreatureTypeByName(std::string_view text);
// Index of the formula; the table's end (11, respectively 4) when none matches.
int FindSkillPointsFormula(std::string_view text);
int FindFeatFormula(std::string_view text);
int FindBaseAttackProgression(std::string_view text);
// Position of the sides in 6, 8, 10, 12; 0 for any other value.
int HitDieSizeIndex(int sides);
// The score rounded down to an even number, minus 10.
int AbilityAdjustment(int score);

int CreatureTypeSkillPoints(int type, int intelligence, int hitDice);
int CreatureTypeFeatCount(int type, int hitDice);
// Built-in per-type defaults; 0 for an index outside the 18 built-in types.
int DefaultTypeSkillFormula(int type);
int DefaultTypeFeatFormula(int type);
// Bits 0..2 (Fortitude, Reflex, Will) of the built-in type's good saves.
unsigned DefaultTypeGoodSaves(int type);
