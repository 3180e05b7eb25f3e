// Keyword values of the character's equipment: any carried item, and the n-th
// weapon, armour, shield, gear or clothing with its numbers, attack and damage.
#include <array>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/template_keywords.h"
#include "rules/item_carried.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"

namespace {

constexpr std::array<std::string_view, 4> kArmorTypeWords = {"Light", "Med", "Heavy", "Shield"};

// The object kind a keyword reads, or -1 for the keywords over all items.
int KindOf(int keyword) {
  switch (keyword) {
    case kKwWeaponName: case kKwWeaponCost: case kKwWeaponWeight: case kKwWeaponFullWeight: case kKwWeaponDamage:
    case kKwWeaponCritical: case kKwWeaponRange: case kKwWeaponSize: case kKwWeaponType: case kKwWeaponAttack:
      return kObjectWeapon;
    case kKwArmorName: case kKwArmorCost: case kKwArmorWeight: case kKwArmorFullWeight: case kKwArmorBonus:
    case kKwArmorMaxDex: case kKwArmorCheck: case kKwArmorSpellFail: case kKwArmorSpeed: case kKwArmorType:
      return kObjectArmor;
    case kKwShieldName: case kKwShieldCost: case kKwShieldWeight: case kKwShieldFullWeight: case kKwShieldBonus:
    case kKwShieldMaxDex: case kKwShieldCheck: case kKwShieldSpellFail: case kKwShieldSpeed:
      return kObjectShield;
    case kKwGearName: case kKwGearCost: case kKwGearWeight: case kKwGearFullWeight:
      return kObjectGear;
    case kKwClothingName: case kKwClothingCost: case kKwClothingWeight: case kKwClothingFullWeight:
      return kObjectClothing;
    default: return -1;
  }
}

// "1/2" for 5 tenths, "3/10" below a pound, else whole pounds.
std::string WeightText(int tenths) {
  if (tenths == 5) return "1/2";
  if (tenths < 10) return std::to_string(tenths) + "/10";
  return std::to_string(tenths / 10);
}

std::string FullName(const ItemCarried& item) {
  std::string name;
  item.GetFullName(name);
  return name;
}

bool IsUnarmed(const Obj_Data& weapon) { return weapon.Values[kWeaponSizeCode] == 0; }

std::string CriticalText(character& c, const ItemCarried& item, bool withModifier) {
  int range = c.GetCriticalRangeBonus(item);
  int modifier = withModifier ? c.GetCriticalMultiplierBonus(item) : 0;
  if (range < 0) range = modifier = 0;
  return item.Object->FormatCritical(range, modifier, true);
}

// Every weapon in order as the statblocks list them; "None" without a weapon.
std::string WeaponList(character& c, bool withAttack) {
  // A monk's unarmed strike comes last when it carries none.
  if (std::optional<character> armed = c.CopyWithUnarmedStrike()) return WeaponList(*armed, withAttack);
  JoinedList list;
  for (int i = 0;; ++i) {
    const int position = c.FindNthWeapon(i);
    if (position < 0) break;
    const ItemCarried& item = c.ItemsCarried[static_cast<std::size_t>(position)];
    // With its attack, a natural weapon striking beside the weapons wielded is
    // named for as many of it as strike (one claw of two).
    const std::string beside = withAttack ? c.NaturalStrikesBesideWeaponsName(position) : std::string();
    std::string entry = beside.empty() ? FullName(item) : beside;
    if (withAttack) {
      entry += ' ';
      entry += c.GetWeaponAttackText(position);
    }
    entry += " (" + c.GetWeaponDamageText(position) + " " + CriticalText(c, item, false) + ")";
    list.Add(entry);
  }
  return list.count > 0 ? list.text : std::string("None");
}

// Values of the n-th item of one kind, in the item's position.
std::string KindValue(character& c, int keyword, int position) {
  const ItemCarried& item = c.ItemsCarried[static_cast<std::size_t>(position)];
  const Obj_Data& object = *item.Object;
  // Figures as this item has them (a specific armour's own), names and prices as its object's.
  const auto number = [&](int slot) { return std::to_string(item.ObjectValue(slot)); };
  switch (keyword) {
    case kKwWeaponName: case kKwArmorName: case kKwShieldName: return FullName(item);
    case kKwGearName: case kKwClothingName: return object.Name;
    case kKwWeaponCost: case kKwArmorCost: case kKwShieldCost: case kKwGearCost: case kKwClothingCost:
      return std::to_string(object.Cost);
    case kKwWeaponWeight: case kKwArmorWeight: case kKwShieldWeight: case kKwGearWeight: case kKwClothingWeight:
      return WeightText(c.GetItemWeight(item));
    case kKwWeaponFullWeight: case kKwArmorFullWeight: case kKwShieldFullWeight: case kKwGearFullWeight:
    case kKwClothingFullWeight:
      return std::to_string(c.GetItemWeight(item));
    case kKwArmorBonus: case kKwShieldBonus: return number(kArmorBonus);
    case kKwArmorMaxDex: case kKwShieldMaxDex:
      return item.ObjectValue(kArmorMaxDex) >= kNoDexLimit ? std::string("--") : number(kArmorMaxDex);
    // A penalty takes from skills: it shows with its minus.
    case kKwArmorCheck: case kKwShieldCheck: return std::to_string(-item.ArmorCheckPenalty());
    case kKwArmorSpellFail: case kKwShieldSpellFail: return number(kArmorSpellFailure) + "%";
    // The wearer's speed in the armour (30 ft. slowed to 20, 20 ft. to 15); a
    // shield does not slow and has no speed of its own.
    case kKwArmorSpeed: return std::to_string(c.GetSpeedInArmor(position));
    case kKwShieldSpeed: return "-";
    case kKwArmorType: return std::string(VocabularyWord(kArmorTypeWords, item.ObjectValue(kArmorClass)));
    case kKwWeaponRange:
      return object.Values[kWeaponRange] >= 1 ? number(kWeaponRange) + " ft" : std::string("-");
    case kKwWeaponSize: return std::string(VocabularyWord(kWeaponSizeWords, object.Values[kWeaponSizeCode]));
    case kKwWeaponType: {
      const int bits = object.Values[kWeaponDamageTypes];
      std::string letters;
      if (bits & kDamageBludgeoning) letters += 'B';
      if (bits & kDamagePiercing) letters += 'P';
      if (bits & kDamageSlashing) letters += 'S';
      return letters;
    }
    case kKwWeaponCritical: return CriticalText(c, item, true);
    case kKwWeaponAttack: return c.GetWeaponAttackText(position);
    case kKwWeaponDamage: return c.GetWeaponDamageText(position);
    default: return {};
  }
}

}  // namespace

bool EvaluateItemKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value) {
  const int n = args.position;
  const int kind = KindOf(keyword);
  if (kind >= 0) {
    // The n-th weapon is one the character fights with: a natural weapon held back is none.
    const auto nth = [&](const character& of) {
      return kind == kObjectWeapon ? of.FindNthWeapon(n) : of.ItemsCarried.FindNthOfKind(n, kind);
    };
    const int position = n < 0 ? -1 : nth(c);
    // The weapon after a monk's last is its unarmed strike, when it carries none.
    if (position < 0 && n >= 0 && kind == kObjectWeapon) {
      if (std::optional<character> armed = c.CopyWithUnarmedStrike()) {
        const int unarmed = nth(*armed);
        value = unarmed < 0 ? std::string() : KindValue(*armed, keyword, unarmed);
        return true;
      }
    }
    value = position < 0 ? std::string() : KindValue(c, keyword, position);
    return true;
  }
  const ItemCarried* item = n >= 0 && n < c.ItemsCarried.Count() ? &c.ItemsCarried[static_cast<std::size_t>(n)]
                                                                  : nullptr;
  switch (keyword) {
    case kKwItemName: value = item ? FullName(*item) : std::string(); return true;
    case kKwItemCost:
      value.clear();
      if (item) item->GetCostText(value);
      return true;
    case kKwItemWeight:
      value.clear();
      if (item) value = c.GetItemWeightText(*item);
      return true;
    case kKwItemFullWeight:
      if (!item) value.clear();
      else value = item->Object ? std::to_string(c.GetItemWeight(*item)) : std::string("None");
      return true;
    case kKwItemDisplay: {
      std::vector<std::string> names;
      for (const ItemCarried& each : c.ItemsCarried) {
        const Obj_Data* object = each.Object.get();
        if (object && object->Kind == kObjectWeapon && IsUnarmed(*object)) continue;
        names.push_back(FullName(each));
      }
      // "Metamagic Rod, Enlarge" stays one possession.
      value = c.ItemsCarried.Empty() ? std::string("None") : JoinNames(names);
      return true;
    }
    case kKwWeaponDisplay: value = WeaponList(c, true); return true;
    case kKwWeaponDisplayDMF: value = WeaponList(c, false); return true;
    default: return false;
  }
}
