#pragma once
// One object of the rule set (a weapon, a suit of armour, a shield, clothing or
// other gear) with its numeric value layouts and the object rules that live on
// the record: weight by wearer size and material, masterwork cost, the critical
// text, old weapon records, proficiency groups and damage dice by size.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "character/affects.h"
#include "rules/notes.h"
#include "rules/rg_strings.h"

// Weights kept in 120ths of a pound, fine enough that a quarter or a third of
// any weight in tenths is exact.
inline constexpr std::int64_t kFineWeightPerTenth = 12;

// A weight in fine units as a player writes it: "1 lb.", "2 3/10 lbs.", "1/2 lb.",
// "1 1/4 lb.", "2/3 lb."; tenths as tenths, other parts of a pound as the
// fraction they are. Nothing or less reads "0 lbs.".
std::string PoundsText(std::int64_t fineWeight);

// Copper pieces of the masterwork part of one piece of ammunition (6 gp).
inline constexpr int kMasterworkAmmunitionPiece = 600;

// The count a name ends with, as a bundle's name gives its pieces ("Arrows (20)",
// "+1 Arrows (50)"); 0 when it ends with none.
int CountInName(std::string_view name);

// Object kinds; the first five item-kind words name them.
enum ObjectKind : int {
  kObjectGear = 0,
  kObjectWeapon = 1,
  kObjectArmor = 2,
  kObjectShield = 3,
  kObjectClothing = 4,
};

// Positions in Values of a weapon.
enum WeaponValue : int {
  kWeaponDiceCount = 0,
  kWeaponDieSides = 1,
  kWeaponCritMultiplier = 2,
  kWeaponRange = 3,         // range increment in feet, 0 for melee only
  kWeaponDamageTypes = 4,   // DamageTypeBits
  kWeaponSizeCode = 5,      // 0 none (natural), 1 Tiny, 2 Small, 3 Medium, 4 Large
  kWeaponFlags = 6,         // ObjectFlags
  kWeaponProficiency = 7,   // 0 simple, 1 martial, 2 exotic
  kWeaponDamageBonus = 8,
  kWeaponCritRange = 9,     // numbers below 20 that also threaten; 20 = no criticals
};

// Positions in Values of armour and shields.
enum ArmorValue : int {
  kArmorBonus = 0,
  kArmorMaxDex = 1,
  kArmorCheck = 2,  // armour check penalty
  kArmorSpellFailure = 3,
  kArmorSpeed = 4,  // above 0 when the armour slows its wearer
  kArmorFlags = 6,
  kArmorClass = 7,  // an ArmorCategory
};

// The armour's category (value kArmorClass of armour).
enum ArmorCategory : int { kLightArmor = 0, kMediumArmor = 1, kHeavyArmor = 2 };

// A maximum Dexterity bonus this high is no limit (shields, most clothing).
inline constexpr int kNoDexLimit = 99;

// Special flags (value 6 of weapons, armour and shields).
enum ObjectFlags : int {
  kFlagSubdual = 1,
  kFlagReach = 2,
  kFlagDoubleWeapon = 4,
  kFlagSetForCharge = 8,
  kFlagRangedOnly = 16,
  kFlagMighty = 32,
  kFlagMonkWeapon = 64,
  kFlagSecondHead = 128,  // the second head of a double weapon
  kFlagTouchAttack = 256,
  kFlagAmmunition = 512,
  kFlagNaturalAttack = 1024,
};

enum DamageTypeBits : int {
  kDamageBludgeoning = 1,
  kDamagePiercing = 2,
  kDamageSlashing = 4,
};

inline constexpr int kObjectValueSlots = 20;
inline constexpr int kWeaponValueCount = 10;
inline constexpr int kArmorValueCount = 8;
// The critical range that means "cannot score critical hits".
inline constexpr int kNoCriticalRange = 20;
// The name is a field of this many characters.
inline constexpr std::size_t kObjectNameWidth = 127;

class Obj_Data {
 public:
  explicit Obj_Data(std::string_view name = {});
  // Values past ValueCount become -1 and the category index is looked up again.
  Obj_Data(const Obj_Data& other);
  Obj_Data& operator=(const Obj_Data& other);
  // Moving (the object list growing) keeps every value as it is.
  Obj_Data(Obj_Data&&) noexcept = default;
  Obj_Data& operator=(Obj_Data&&) noexcept = default;
  ~Obj_Data() = default;

  // The special flags word; 0 for an object whose values do not reach it.
  int SpecialFlags() const;
  bool IsDoubleWeapon() const { return (SpecialFlags() & kFlagDoubleWeapon) != 0; }
  bool IsSecondHead() const { return (SpecialFlags() & kFlagSecondHead) != 0; }
  // A claw, bite or slam: a weapon of no size flagged natural.
  bool IsNaturalAttack() const {
    return Kind == kObjectWeapon && Values[kWeaponSizeCode] == 0 && (SpecialFlags() & kFlagNaturalAttack) != 0;
  }
  // A weapon thrown (or slung) at its target: not ranged only, with a range
  // increment, in a ranged-weapons category. A dagger or spear, kept among the
  // melee weapons, is used in melee.
  bool IsThrownWeapon() const;
  // A bow, plain or composite; a crossbow is none.
  bool IsBow() const;
  // A bow, crossbow or sling: a weapon that shoots ammunition rather than being
  // thrown or swung. A sling counts as thrown above, yet its bullets are shot.
  bool IsLauncher() const;
  // A shield strapped to the forearm: the hand it is on stays free to wield a
  // weapon (at -1 on that weapon's attacks).
  bool IsBuckler() const;
  // Arrows, bolts or bullets: a weapon flagged as ammunition, or goods of the
  // "Ammunition" category (the shipped rules sell them as goods in bundles).
  bool IsAmmunition() const;
  // The pieces the object is sold as whose masterwork work the SRD prices by the
  // piece: ammunition, and the shuriken it makes as ammunition; the count the
  // name ends with ("Arrows (20)"), else one. 0 for any other object.
  int MasterworkPieces() const;

  // Clothing, and goods that name a size (a backpack, a bedroll, a waterskin), are
  // made to fit their wearer.
  bool IsMadeToFit() const;
  // Weight in tenths of a pound for a wearer of that size (armour and shields
  // scaled by ScaleFineWeightBySize, what is made to fit a quarter for a Small
  // wearer, anything else as it is) under a material weight code: 1 quarter,
  // 2 third, 3 half, 0 or less unchanged, n of 4 or more n - 3 times (4 is
  // normal weight).
  int ScaledWeight(int wearerSize, int weightCode) const;
  // The same in fine units (kFineWeightPerTenth to the tenth), where a quarter
  // or a third of a weight stays exact: a Small bedroll weighs 1 1/4 lb.
  std::int64_t FineScaledWeight(int wearerSize, int weightCode) const;
  // A weight in any unit made for a wearer of that size: a tenth for Tiny and
  // smaller, half for Small, twice for Large, five times for Huge, ten for larger.
  static std::int64_t ScaleFineWeightBySize(int size, std::int64_t weight);
  // A weight under a material weight code, as above.
  static std::int64_t ApplyFineWeightCode(std::int64_t weight, int weightCode);
  std::int64_t TotalCost(int count) const { return static_cast<std::int64_t>(Cost) * count; }
  // The extra cost of the masterwork version in base coin units: 300 gp for a
  // weapon (600 for a double weapon), 150 gp for armour and shields, 6 gp for
  // each piece of ammunition, ten times the cost of anything else.
  std::int64_t MasterworkCost() const;

  // The critical text: "19-20(x2)" or "/19-20/x2", "(x3)" or "/x3", "(--)" or "--".
  // Each doubling of the threat range adds critical range + 1 numbers.
  void FormatCritical(std::string& out, int doublings, int bonus, bool parenthesised) const;
  std::string FormatCritical(int doublings, int bonus, bool parenthesised) const;

  // Turns the critical code that version 101 kept in value 2 into critical range
  // and multiplier; any other version is left alone.
  void ConvertOldWeaponStats(int fileVersion);
  // Category and proficiency names from kind and values; returns CategoryIndex.
  int AssignProficiencyGroup();
  // CategoryIndex from Category and the configuration's object categories.
  int LookUpCategoryIndex();

  void DefaultSize();
  static int ScaleBySizeHalf(int size, int value);
  static int ScaleBySizeAlt(int size, int value);

  std::string Name;
  int Cost = 0;  // base coin units
  int Kind = kObjectGear;
  int ValueCount = 0;  // 10 for a weapon, 8 for armour and shields, else 0
  std::array<int, kObjectValueSlots> Values{};
  int Icon = -1;
  int Size = 0;  // size code of the object, -1 for none
  RGAffects Affects;
  RGDungeonNotes Notes;
  int Weight = 0;  // tenths of a pound
  std::string Category = "None";
  int CategoryIndex = -1;  // position of Category in the configuration's ObjectCategories
  RGStrings Proficiencies;  // feats that make a character proficient with it
};
