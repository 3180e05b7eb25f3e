// Armour class: its cached parts, flat-footed and touch values, the Dexterity
// limit of worn armour, and the breakdown text the sheet shows.
#include <algorithm>
#include <array>
#include <string>

#include "character/character.h"
#include "chargen/custom_points.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/experience_and_loads.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"

namespace {

constexpr int kArmorValue = 0;
constexpr int kMaxDexValue = 1;

// What an "Armor Bonus" affect reaches, by its bonus type. "Natural", "Armor" and
// "Shield" make the parts a touch attack passes by, and so does an "Enhancement"
// of one of them (its target names which); "Class" joins the base. "Dodge", and a
// bonus of the types below aimed at "Dodge", is lost with Dexterity when caught
// flat-footed. The types below reach the total, touch and flat-footed alike.
constexpr std::array<const char*, 7> kArmorClassTotalBonuses = {"Deflection", "Insight", "Luck",    "Sacred",
                                                                "Profane",    "Standard", "None"};
constexpr const char* kDodgeBonus = "Dodge";
constexpr const char* kEnhancementBonus = "Enhancement";

constexpr std::array<int, 20> kMonkArmorBonus = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4};

// "armor [Chain Shirt]".
void BracketName(std::string& out, const char* what, const ItemCarried& item) {
  out = what;
  out += " [";
  out += item.GetDisplayName();
  out += ']';
}

}  // namespace

// The first carried item in the state that has an object; -1 when none.
int character::EquippedWithObject(int state) const {
  const int at = ItemsCarried.FindByEquipState(state);
  return at >= 0 && ItemsCarried[static_cast<std::size_t>(at)].Object ? at : -1;
}

// An enhancement of affects aimed at "Armor" or "Shield" (a creature's barding, a
// spell's) raises the worn piece only; with the item's own the better counts.
int character::ArmorPartOf(int state) {
  const int at = EquippedWithObject(state);
  if (at < 0) return 0;
  const ItemCarried& item = ItemsCarried[static_cast<std::size_t>(at)];
  const int enhancement =
      std::max(item.GetEnhancement(),
               SumAffectsFor(state == kEquipShield ? "Shield" : "Armor", kAffectArmorBonus, kEnhancementBonus, false));
  return ClampToInt(static_cast<long long>(item.Object->Values[kArmorValue]) + enhancement);
}

int character::ArmorMaxDex() {
  const int armor = EquippedWithObject(kEquipWornArmor);
  // The armour's limit as the item has it: a mithral shirt's is 2 above a chain shirt's.
  return ClampToInt(static_cast<long long>(TotalAffectsFor("Dexterity", kAffectMaxStatMod)) +
                    ItemsCarried[static_cast<std::size_t>(armor)].ObjectValue(kMaxDexValue));
}

// Past the table the monk keeps its last step.
int character::GetMonkArmorBonus() {
  const int levels = CountMonkLevels();
  if (levels < 1) return 0;
  return kMonkArmorBonus[static_cast<std::size_t>(std::min<int>(levels, kMonkArmorBonus.size()) - 1)];
}

int character::GetNaturalArmorBonus() {
  const int increase = SumAffectsFor(GetSizeName(), kAffectArmorBonusIncrease, "Natural", false);
  if (SumAffects(kAffectArmorBonusRemove, "Natural") > 0) return increase;
  // An enhancement of natural armour (an amulet's) adds to what the body has.
  long long natural = static_cast<long long>(SumAffects(kAffectArmorBonus, "Natural")) + increase +
                      SumAffectsFor("Natural", kAffectArmorBonus, kEnhancementBonus, false);
  const int percent = SumAffects(kAffectArmorBonusPercentage, "Natural");
  if (percent > 0) natural = natural * percent / 100;
  return ClampToInt(natural);
}

int character::CalcBaseArmorClass(bool recompute) {
  if (!recompute) return BaseArmorClass;
  if (gConfigData && gConfigData->CustomPoints.FindDefensePoint()) {
    BaseArmorClass = 0;
  } else {
    BaseArmorClass = ClampToInt(10LL + GetNaturalArmorBonus() + SumAffects(kAffectArmorBonus, "Class"));
  }
  return BaseArmorClass;
}

int character::GetClassArmorBonus() { return SumAffects(kAffectArmorBonus, "Class"); }
int character::GetDeflectionBonus() { return SumAffects(kAffectArmorBonus, "Deflection"); }

int character::GetArmorAffectBonus() {
  return ClampToInt(static_cast<long long>(SumAffects(kAffectArmorBonus, "Armor")) +
                    SumAffects(kAffectArmorBonus, "Shield"));
}

// An armour bonus from worn armour and one from affects (bracers) do not
// stack: the better counts.
int character::GetArmorBonus() {
  return std::max(ArmorPartOf(kEquipWornArmor), SumAffects(kAffectArmorBonus, "Armor"));
}

int character::GetArmorItemsBonus() {
  return ClampToInt(static_cast<long long>(ArmorPartOf(kEquipShield)) + ArmorPartOf(kEquipWornArmor));
}

int character::GetArmorBonusText(std::string* out) {
  const int armor = EquippedWithObject(kEquipWornArmor);
  if (out) out->clear();
  const int bonus = GetArmorBonus();
  if (!out) return bonus;
  if (armor >= 0 && bonus == ArmorPartOf(kEquipWornArmor))
    BracketName(*out, "armor", ItemsCarried[static_cast<std::size_t>(armor)]);
  else if (bonus != 0)
    *out = "armor";
  return bonus;
}

// A shield bonus of affects (a spell's) and the shield carried do not stack: the
// better counts, as with armour.
int character::GetShieldBonus() { return std::max(ArmorPartOf(kEquipShield), SumAffects(kAffectArmorBonus, "Shield")); }

int character::GetShieldBonusText(std::string& out) {
  const int shield = EquippedWithObject(kEquipShield);
  out.clear();
  const int bonus = GetShieldBonus();
  if (shield >= 0 && bonus == ArmorPartOf(kEquipShield))
    BracketName(out, "shield", ItemsCarried[static_cast<std::size_t>(shield)]);
  else if (bonus != 0)
    out = "shield";
  return bonus;
}

int character::DexLimit() {
  const int load = GetLoadMaxDex();
  return EquippedWithObject(kEquipWornArmor) < 0 ? load : std::min(load, ArmorMaxDex());
}

int character::GetMaxDexBonus() {
  const int limit = DexLimit();
  return limit >= kNoDexLimit ? GetAbilityModifier(kDexterity, true) : limit;
}

int character::GetDexBonusToAC() { return std::min(GetAbilityModifier(kDexterity, true), DexLimit()); }

// A monk keeps her Wisdom and monk bonuses to armour class, and her flurry of
// blows, only without armour or shield and with a light load.
bool character::MonkUnhindered() {
  return EquippedWithObject(kEquipWornArmor) < 0 && EquippedWithObject(kEquipShield) < 0 && GetLoadKind() == kLoadLight;
}

bool character::MonkArmorApplies() { return HasMonkClass() && MonkUnhindered(); }

int character::GetDodgeBonus() {
  long long dodge = SumAffects(kAffectArmorBonus, kDodgeBonus);
  for (const char* bonus : kArmorClassTotalBonuses)
    dodge += SumAffectsFor(kDodgeBonus, kAffectArmorBonus, bonus, false);
  return ClampToInt(dodge);
}

// Caught flat-footed a creature loses its Dexterity bonus, never a penalty, and
// with it every dodge bonus; uncanny dodge keeps them both.
int character::GetFlatFootedAC() {
  if (HasFeature("Uncanny Dodge")) return ArmorClass;
  return ClampToInt(static_cast<long long>(ArmorClass) - std::max(0, GetDexBonusToAC()) - GetDodgeBonus());
}
// A touch attack passes by armour, shield and natural armour, enhancements and all.
int character::GetTouchAC() {
  return ClampToInt(static_cast<long long>(ArmorClass) - GetShieldBonus() - GetArmorBonus() - GetNaturalArmorBonus());
}

int character::GetSympatheticArmorBonus() {
  const bool armorWorn = EquippedWithObject(kEquipWornArmor) >= 0;
  const int level = GetCharacterLevel(false);
  long long total = 0;
  for (const ItemCarried& item : ItemsCarried.Items) {
    if (item.EquipState == kEquipNone || item.EquipState == -1 || item.EquipState == kEquipStored) continue;
    if (!item.Object || item.Object->Affects.Empty()) continue;
    for (const RGAffect& affect : item.Object->Affects) {
      if (affect.Type != kAffectSympatheticAC || affect.Level > level) continue;
      const bool onArmor = platform::EqualsNoCase(affect.Name, "None") && armorWorn;
      if (onArmor || ItemsCarried.FindByDisplayName(affect.Name) >= 0) total += affect.GetValue(this);
    }
  }
  return ClampToInt(total);
}

int character::CalcArmorClass() {
  long long monkPart = 0;
  if (MonkArmorApplies()) monkPart = std::max(0, GetAbilityModifier(kWisdom, true)) + GetMonkArmorBonus();
  ShieldBonus = GetShieldBonus();
  long long total = static_cast<long long>(CalcBaseArmorClass(true)) + ShieldBonus + GetSizeModifier() +
                    GetDexBonusToAC() + monkPart;
  total += GetArmorBonus();
  total += SumAffects(kAffectArmorBonus, kDodgeBonus);
  for (const char* bonus : kArmorClassTotalBonuses) total += SumAffects(kAffectArmorBonus, bonus);
  total += GetSympatheticArmorBonus();
  ArmorClass = ClampToInt(total);
  const int defense = GetDefensePointValue();
  if (defense > 0) ArmorClass = defense;
  return ArmorClass;
}

// Every part that makes the total is named, so the parts add up to it: what no
// other entry names (luck, a plain bonus, sympathetic armour) shows as misc.
void character::GetArmorClassText(std::string& out) {
  CalcArmorClass();
  std::string armorText;
  std::string shieldText;
  struct Entry {
    int value;
    std::string label;
  };
  const bool monk = MonkArmorApplies();
  const int natural = GetNaturalArmorBonus();
  const int classBonus = GetClassArmorBonus();
  const int deflection = GetDeflectionBonus();
  const int dex = GetDexBonusToAC();
  const int wisdom = monk ? std::max(0, GetAbilityModifier(kWisdom, true)) : 0;
  const int monkBonus = monk ? GetMonkArmorBonus() : 0;
  const int size = GetSizeModifier();
  const int dodge = GetDodgeBonus();
  const int armor = GetArmorBonusText(&armorText);
  const int shield = GetShieldBonusText(shieldText);
  long long misc = 0;
  if (GetDefensePointValue() <= 0) {
    misc = static_cast<long long>(ArmorClass) - BaseArmorClass - dex - wisdom - monkBonus - size - deflection - dodge -
           armor - shield;
  }
  const Entry entries[] = {{natural, "natural"}, {classBonus, "class"}, {dex, "dex"},
                           {wisdom, "wis"},       {monkBonus, "monk"},   {size, "size"},
                           {deflection, "deflection"}, {dodge, "dodge"}, {armor, armorText},
                           {shield, shieldText},  {ClampToInt(misc), "misc"}};
  out.clear();
  for (const Entry& e : entries) {
    if (e.value == 0) continue;
    out += out.empty() ? "(" : ", ";
    if (e.value > 0) out += '+';
    out += std::to_string(e.value);
    out += ' ';
    out += e.label;
  }
  if (!out.empty()) out += ")";
}

ArmorClassParts character::GetArmorClassParts() {
  ArmorClassParts parts;
  parts.total = CalcArmorClass();
  // With a Defense point type the armour class starts from 0, natural armour aside.
  const bool defense = gConfigData && gConfigData->CustomPoints.FindDefensePoint();
  parts.base = defense ? 0 : 10;
  parts.natural = defense ? 0 : GetNaturalArmorBonus();
  parts.armor = GetArmorBonus();
  parts.shield = ShieldBonus;
  parts.dex = GetDexBonusToAC();
  parts.size = GetSizeModifier();
  parts.misc = ClampToInt(static_cast<long long>(parts.total) - parts.base - parts.natural - parts.armor - parts.shield -
                          parts.dex - parts.size);
  return parts;
}
