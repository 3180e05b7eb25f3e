/*
 * Sorts an item or object into one of four ability tables (0 melee, 1 ranged, 2 shield, 3 armor)
 * through WeaponUseOf, then judges abilities against it. MeetsAbilityCriteria combines fixed rules
 * from an ability's wording with the ability's filter flags. FitOfAbility and FitOfEnhancement
 * test held, mutually exclusive and over-+10 abilities, totalling bonuses with EnhancementInAll.
 * MagicPartPrice squares that total, adds flat ability costs and scales the result for ammunition;
 * PriceMagicArms adds the base price and stores the sum in the item.
 */
#include "generators/magic_arms_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "character/item_filters.h"
#include "generators/magic_arms_facts.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

// Abilities of which an item holds one at most: opposed alignments, and the grades
// of one ability, where only the better one would count.
using Group = std::initializer_list<std::string_view>;
// Exclude treats two names as clashing only when both fall in one group; a name is never compared
// across groups.
const std::array<Group, 15> kExclusiveGroups = {{
    {"Holy", "Unholy"},
    {"Axiomatic", "Anarchic"},
    {"Flaming", "Flaming Burst"},
    {"Frost", "Icy Burst"},
    {"Shock", "Shocking Burst"},
    {"Light Fortification", "Moderate Fortification", "Heavy Fortification"},
    {"Spell Resistance (13)", "Spell Resistance (15)", "Spell Resistance (17)", "Spell Resistance (19)"},
    {"Slick", "Improved Slick", "Greater Slick"},
    {"Shadow", "Improved Shadow", "Greater Shadow"},
    {"Silent Moves", "Improved Silent Moves", "Greater Silent Moves"},
    {"Acid Resistance", "Improved Acid Resistance", "Greater Acid Resistance"},
    {"Cold Resistance", "Improved Cold Resistance", "Greater Cold Resistance"},
    {"Electricity Resistance", "Improved Electricity Resistance", "Greater Electricity Resistance"},
    {"Fire Resistance", "Improved Fire Resistance", "Greater Fire Resistance"},
    {"Sonic Resistance", "Improved Sonic Resistance", "Greater Sonic Resistance"},
}};

bool InGroup(const Group& group, std::string_view name) {
  return std::any_of(group.begin(), group.end(), [&](std::string_view member) { return EqualsNoCase(member, name); });
}

// A name also "excludes" itself when it is in a group, but FitOfAbility tests equality first, so
// that case is reported as kHeld.
bool Exclude(std::string_view a, std::string_view b) {
  return std::any_of(kExclusiveGroups.begin(), kExclusiveGroups.end(),
                     [&](const Group& group) { return InGroup(group, a) && InGroup(group, b); });
}

// The +10 rule: an item's enhancement bonus and its abilities' bonus equivalents, in all.
bool PastMostInAll(long long total) { return total > kMostEnhancementInAll; }

// Null for a missing table or an unknown name; such an ability then adds nothing to the bonus
// total or the price.
const RGMagicSpecial* AbilityEntry(const RGMagicTables& tables, std::string_view name, int type) {
  const RGMagicSpecials* table = tables.FindTable(SpecialAbilityTableName(type));
  const int at = table ? table->IndexOfName(name) : -1;
  return at < 0 ? nullptr : &table->Entries[static_cast<std::size_t>(at)];
}

// What the SRD's words for an ability say of the weapons it may go on, for a
// weapon used so, taken as a ranged weapon or not. The damage kinds are the
// criteria's to say.
bool WordsAllow(WeaponUse use, bool asRanged, std::string_view ability) {
  // No object, or an object that is no weapon, puts no restriction on any ability.
  if (use == WeaponUse::kNone) return true;
  // A thrown-melee weapon counts as melee only outside the ranged table: a dagger filed among the
  // ranged weapons cannot take keen.
  const bool melee = !asRanged && (use == WeaponUse::kMelee || use == WeaponUse::kThrownMelee);
  for (const char* meleeOnly : {"Throwing", "Ki Focus", "Keen", "Vorpal", "Disruption"})
    if (EqualsNoCase(ability, meleeOnly)) return melee;
  if (EqualsNoCase(ability, "Returning")) return use == WeaponUse::kThrownMelee || use == WeaponUse::kThrown;
  // Depends only on the table, so a dagger in the ranged table may take distance.
  if (EqualsNoCase(ability, "Distance") || EqualsNoCase(ability, "Seeking")) return asRanged;
  // Bows, crossbows and slings give it their ammunition instead.
  if (EqualsNoCase(ability, "Brilliant Energy")) return use != WeaponUse::kLauncher;
  return true;
}

}  // namespace

// Uncommon weapons share the melee table; any other kind gets -1.
int AbilityTypeOfKind(int kind) {
  switch (kind) {
    case kMagicCommonMelee:
    case kMagicUncommonWeapon: return 0;
    case kMagicCommonRanged: return 1;
    case kMagicShield: return 2;
    case kMagicArmor: return 3;
    default: return -1;
  }
}

WeaponUse WeaponUseOf(const Obj_Data& object) {
  if (object.IsAmmunition()) return WeaponUse::kAmmunition;
  if (object.Kind != kObjectWeapon) return WeaponUse::kNone;
  // Launchers are tested before the thrown checks, and ammunition before the weapon kind, so
  // neither can fall into a later case.
  if (object.IsLauncher()) return WeaponUse::kLauncher;
  // A net is ranged only, yet thrown; a dart, javelin or shuriken sits among the ranged weapons.
  if ((object.SpecialFlags() & kFlagRangedOnly) != 0 || object.IsThrownWeapon()) return WeaponUse::kThrown;
  // A melee weapon with a range increment can also be thrown.
  return object.Values[kWeaponRange] > 0 ? WeaponUse::kThrownMelee : WeaponUse::kMelee;
}

// Armor and shield come first; every other object takes its table from its weapon use.
int AbilityTypeOfObject(const Obj_Data& object) {
  if (object.Kind == kObjectArmor) return 3;
  if (object.Kind == kObjectShield) return 2;
  switch (WeaponUseOf(object)) {
    case WeaponUse::kMelee:
    case WeaponUse::kThrownMelee: return 0;
    case WeaponUse::kThrown:
    case WeaponUse::kLauncher:
    case WeaponUse::kAmmunition: return 1;
    case WeaponUse::kNone: break;
  }
  return -1;
}

// Only the weapon kinds consult the base object, and a thrown-melee weapon keeps its kind's table:
// a throwing axe of common ranged gets 1, of common melee 0, while a bow filed under common melee
// still gets 1.
int AbilityTypeOfItem(const RGMagicItem& item) {
  const int type = AbilityTypeOfKind(item.kind);
  if (type != 0 && type != 1) return type;
  const Obj_Data* object = item.GetObject();
  const WeaponUse use = object ? WeaponUseOf(*object) : WeaponUse::kNone;
  if (use == WeaponUse::kNone || use == WeaponUse::kThrownMelee) return type;
  return AbilityTypeOfObject(*object);
}

int MagicKindOfObject(const Obj_Data& object) {
  switch (AbilityTypeOfObject(object)) {
    case 0: return kMagicCommonMelee;
    case 1: return kMagicCommonRanged;
    case 2: return kMagicShield;
    case 3: return kMagicArmor;
    default: return kMagicNone;
  }
}

bool MeetsAbilityCriteria(const RGMagicItem& item, const RGMagicSpecial& ability, int objectIndex) {
  // -1 means the item's own base object.
  const int at = objectIndex >= 0 ? objectIndex : item.GetObjectIndex();
  const Obj_Data* object = gConfigData ? gConfigData->ObjectAt(at) : nullptr;
  // Whether the weapon is treated as ranged comes from the item's table, not from the object
  // alone.
  if (object && !WordsAllow(WeaponUseOf(*object), AbilityTypeOfItem(item) == 1, ability.FormatName(false)))
    return false;
  if (ability.criteriaFlags == 0) return true;
  constexpr std::uint32_t kDamageBits = kFilterBlunt | kFilterPiercing | kFilterSlashing;
  // The damage bits are taken out here because the filter would require all of them; they are
  // tested below as any one of them.
  if (!ObjectMatchesFilter(at, ability.searchString, ability.criteriaFlags & ~kDamageBits)) return false;
  const std::uint32_t named = ability.criteriaFlags & kDamageBits;
  // Named damage kinds are ignored when there is no object or it is no weapon.
  if (named == 0 || !object || object->Kind != kObjectWeapon) return true;
  const int dealt = object->Values[kWeaponDamageTypes];
  // Keen names piercing and slashing; a mace deals only bludgeoning, so it fails.
  return ((named & kFilterBlunt) && (dealt & kDamageBludgeoning)) ||
         ((named & kFilterPiercing) && (dealt & kDamagePiercing)) ||
         ((named & kFilterSlashing) && (dealt & kDamageSlashing));
}

// A negative bonus counts 0: bonus +3 with partsLevel 7 gives max(9, 7) = 9.
int MagicArmsCasterLevel(int bonus, int partsLevel) {
  return std::max(ClampToInt(3LL * std::max(bonus, 0)), partsLevel);
}

// Summed wide and clamped, so huge table values cannot overflow; negative bonuses count 0.
int EnhancementInAll(const RGMagicTables& tables, const RGMagicItem& item, int type) {
  long long total = std::max(item.bonus, 0);
  for (const std::string& name : item.specials.Items)
    if (const RGMagicSpecial* entry = AbilityEntry(tables, name, type)) total += std::max(entry->bonus, 0);
  return ClampToInt(total);
}

AbilityFit FitOfAbility(const RGMagicTables& tables, const RGMagicItem& item, const RGMagicSpecial& ability,
                        int type) {
  const std::string name = ability.FormatName(false);
  AbilityFit fit;
  // The held abilities are checked in order, and the first match or clash decides the result.
  for (const std::string& held : item.specials.Items) {
    if (EqualsNoCase(held, name)) {
      fit.reason = AbilityFit::kHeld;
      return fit;
    }
    if (Exclude(held, name)) {
      fit.reason = AbilityFit::kExcluded;
      fit.held = held;
      return fit;
    }
  }
  // A +5 item holding a +2 ability totals 7; a +4 ability makes 11 and is refused, while a +3
  // ability reaches exactly 10 and fits.
  if (PastMostInAll(static_cast<long long>(EnhancementInAll(tables, item, type)) + std::max(ability.bonus, 0)))
    fit.reason = AbilityFit::kPastTen;
  return fit;
}

// Only the bonus is replaced on a copy; held abilities still count toward the total.
AbilityFit FitOfEnhancement(const RGMagicTables& tables, const RGMagicItem& item, int bonus, int type) {
  RGMagicItem with = item;
  with.bonus = bonus;
  AbilityFit fit;
  if (PastMostInAll(EnhancementInAll(tables, with, type))) fit.reason = AbilityFit::kPastTen;
  return fit;
}

std::string AbilityRefusalText(const AbilityFit& fit, std::string_view ability) {
  const std::string name(ability);
  switch (fit.reason) {
    case AbilityFit::kHeld: return FormatToString("The item already has %s.", name.c_str());
    case AbilityFit::kExcluded:
      return FormatToString("%s cannot go with %s, which the item has.", name.c_str(), fit.held.c_str());
    case AbilityFit::kPastTen:
      return FormatToString("%s would take the item past +%d in all (its bonus and its abilities).", name.c_str(),
                            kMostEnhancementInAll);
    case AbilityFit::kFits: break;
  }
  return {};
}

std::int64_t MagicPartPrice(const RGMagicTables& tables, const RGMagicItem& item, int type) {
  if (item.bonus < 1 || type < 0) return 0;
  // A bonus from damaged tables may be huge: held where its square priced stays
  // within range, the sum being clamped when stored.
  const std::int64_t total = std::min(EnhancementInAll(tables, item, type), 1000000);
  // In copper: a weapon total of 3 costs 9 × 200000 = 1800000 cp (18000 gp). The cap of 1000000
  // keeps the product within int64.
  std::int64_t price = total * total * (type <= 1 ? 200000 : 100000);
  for (const std::string& name : item.specials.Items)
    if (const RGMagicSpecial* entry = AbilityEntry(tables, name, type)) price += std::max(entry->cost, 0);
  return MagicPriceOfPieces(item, price);
}

void PriceMagicArms(const RGMagicTables& tables, RGMagicItem& item, int type, std::int64_t basePrice) {
  // A negative base price counts 0, and the sum is clamped to the int range when stored.
  item.cost = ClampToInt(MagicPartPrice(tables, item, type) + std::max<std::int64_t>(basePrice, 0));
}
