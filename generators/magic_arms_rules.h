#pragma once
// The rules of magic weapons, armor and shields: which special abilities an item
// may hold together, and the market price of what it holds.
#include <cstdint>
#include <string>
#include <string_view>

class Obj_Data;
class RGMagicItem;
class RGMagicSpecial;
class RGMagicTables;

// The enhancement bonus and the abilities' bonus equivalents of one item, in all.
inline constexpr int kMostEnhancementInAll = 10;

// How the special abilities of magic weapons tell weapons apart: a melee
// weapon, one that can also be thrown (a dagger, a throwing axe), a ranged
// weapon that is thrown (a dart, a javelin, a shuriken, a net), a launcher (a
// bow, crossbow or sling) and ammunition; none for what is no weapon.
enum class WeaponUse { kNone, kMelee, kThrownMelee, kThrown, kLauncher, kAmmunition };
WeaponUse WeaponUseOf(const Obj_Data& object);

// The ability table of an item kind: 0 melee, 1 ranged, 2 shield, 3 armor; -1 for
// a kind that takes no abilities.
int AbilityTypeOfKind(int kind);
// The ability table of an object: 3 armor, 2 shield, 1 a ranged weapon (one
// thrown, a launcher or ammunition), 0 a melee weapon (one that can be thrown
// too); -1 for an object that takes no abilities.
int AbilityTypeOfObject(const Obj_Data& object);
// The ability table of an item, the one place the gear page and the random roll
// learn it from: that of its base object, but a melee weapon that can be thrown
// takes the table of the weapons it is made among (a throwing axe of the common
// ranged weapons the ranged abilities); that of its kind without a base object.
int AbilityTypeOfItem(const RGMagicItem& item);
// The magic item kind an object is enchanted as: armor, shield, or a melee or
// ranged weapon by its ability table; kMagicNone for anything else.
int MagicKindOfObject(const Obj_Data& object);

// Whether an ability may go on the item's base object (the object at
// `objectIndex` instead, when one is given: the head of a double weapon that
// holds the item): the ability's criteria (the name filter and the item kinds,
// proficiency and size of the filter; a weapon deals any one of the damage
// kinds named, keen piercing or slashing) and what the SRD's words for it say:
// throwing and ki focus only on a melee weapon, keen, vorpal and disruption on
// melee weapons, returning only on a weapon that can be thrown, distance and
// seeking only on a ranged one, brilliant energy on no launcher.
bool MeetsAbilityCriteria(const RGMagicItem& item, const RGMagicSpecial& ability, int objectIndex = -1);

// The caster level of magic arms made from the tables: three times the
// enhancement bonus, or `partsLevel` (the highest among its entries and
// abilities) where that is higher.
int MagicArmsCasterLevel(int bonus, int partsLevel);

// The item's enhancement bonus (none counts 0) and the bonus equivalents of its
// abilities, each looked up by name in the type's ability table.
int EnhancementInAll(const RGMagicTables& tables, const RGMagicItem& item, int type);

// Whether an ability may join the item, and if not, why.
struct AbilityFit {
  enum Reason { kFits, kHeld, kExcluded, kPastTen };
  Reason reason = kFits;
  std::string held;  // kExcluded: the item's ability that shuts it out
  bool Fits() const { return reason == kFits; }
};

// An item holds each ability once, never two that exclude each other (opposed
// alignments, two grades of one ability), and +10 at most in all.
AbilityFit FitOfAbility(const RGMagicTables& tables, const RGMagicItem& item, const RGMagicSpecial& ability,
                        int type);

// Whether the item may take `bonus` as its enhancement bonus beside its abilities:
// kPastTen when that would take it past +10 in all.
AbilityFit FitOfEnhancement(const RGMagicTables& tables, const RGMagicItem& item, int bonus, int type);

// What the user is told when an ability (or a bonus, named so) does not fit; empty when it fits.
std::string AbilityRefusalText(const AbilityFit& fit, std::string_view ability);

// Copper pieces of the item's magic: the enhancement in all squared times 2,000 gp
// for a weapon or 1,000 gp for armor and shields, plus the flat prices of the
// abilities priced in gold; 0 without a bonus of at least +1. Ammunition pays
// its pieces' share of that price for fifty.
std::int64_t MagicPartPrice(const RGMagicTables& tables, const RGMagicItem& item, int type);

// The item's whole price: its magic and `basePrice` (the weapon, armor or shield
// with its masterwork part).
void PriceMagicArms(const RGMagicTables& tables, RGMagicItem& item, int type, std::int64_t basePrice);
