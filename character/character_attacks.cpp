// Grapple, monk attacks, how a weapon is held, and the attack and damage
// bonuses of carried weapons with their iterative attack texts.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "character/character.h"
#include "character/configured_class.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

constexpr int kNotProficientPenalty = 4;
// Values of a weapon object.
constexpr int kValueRangeIncrement = 3;
constexpr int kValueProficiencyClass = 7;
constexpr int kValueDamageModifier = 8;
constexpr int kRangedOneHandedClass = 3;

// Each further attack of a full attack is 5 lower than the one before.
constexpr int kIterativeStep = 5;
// A secondary natural attack is 5 lower than a primary one.
constexpr int kSecondaryNaturalPenalty = 5;

constexpr std::array<int, 20> kMonkBaseAttack = {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12, 13, 14, 15};

// A buckler's arm wielding a weapon (in the off hand or with both hands) costs 1.
constexpr int kBucklerArmPenalty = 1;

// A tower shield's bulk costs its bearer 2 on every attack roll, proficient or not.
constexpr int kTowerShieldAttackPenalty = 2;
constexpr std::string_view kTowerShield = "Tower Shield";

// The item in an off hand: dual-wielded, else wielded there; -1 when none.
int FindOffHandWeapon(const ItemsCarried& items) {
  const int dual = items.FindByEquipState(kEquipDualOffHand);
  return dual >= 0 ? dual : items.FindByEquipState(kEquipOffHand);
}

// An attack bonus of 0 is written "+0", as every signed figure is.
void AppendAttack(std::string& out, int value) {
  out += '/';
  out += SignedText(value);
}

}  // namespace

const ItemCarried* character::CarriedAt(int position) const {
  if (position < 0 || position >= ItemsCarried.Count()) return nullptr;
  return &ItemsCarried[static_cast<std::size_t>(position)];
}

const Obj_Data* character::WeaponAt(int position) const {
  const ItemCarried* item = CarriedAt(position);
  if (!item || !item->Object || item->Object->Kind != kObjectWeapon) return nullptr;
  return item->Object.get();
}

int character::GetInitiativeMisc() { return TotalAffects(kAffectInitiative); }

int character::GetArmorAttackPenalty(bool proficientWithArmor) {
  long long total = 0;
  for (int state : {static_cast<int>(kEquipWornArmor), static_cast<int>(kEquipShield)}) {
    const int at = ItemsCarried.FindByEquipState(state);
    if (at < 0) continue;
    const ItemCarried& worn = ItemsCarried[static_cast<std::size_t>(at)];
    if (!worn.Object) continue;
    if (!proficientWithArmor && !IsProficientWith(worn.Object.Position())) total += worn.ArmorCheckPenalty();
    if (state == kEquipShield && platform::EqualsNoCase(worn.Object->Name, kTowerShield))
      total += kTowerShieldAttackPenalty;
  }
  return ClampToInt(total);
}

int character::GetAttackMisc(bool proficientWithArmor) {
  return ClampToInt(static_cast<long long>(TotalAffectsFor("None", kAffectAttackModifier)) -
                    GetArmorAttackPenalty(proficientWithArmor));
}

int character::GetInitiative() { return AddClamped(GetAbilityModifier(kDexterity, true), GetInitiativeMisc()); }

int character::GetGrapple() {
  return ClampToInt(static_cast<long long>(GetBaseAttack()) + GetAbilityModifier(kStrength, true) +
                    TotalAffects(kAffectGrapple));
}

int character::CountMonkLevels() {
  int count = 0;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    const class_data* data = ClassOf(GetLevelClass(level));
    if (data && data->HasMonkCombatBonuses()) ++count;
  }
  return count;
}

bool character::HasMonkClass() {
  const class_data* current = ClassOf(CurrentClass);
  if (current && current->HasMonkCombatBonuses() && ItemsCarried.FindByEquipState(kEquipWornArmor) < 0) return true;
  return CountMonkLevels() > 0;
}

// Past the table the monk keeps its last step.
int character::GetMonkBaseAttack() {
  const int levels = CountMonkLevels();
  if (levels < 1) return 0;
  return kMonkBaseAttack[static_cast<std::size_t>(std::min<int>(levels, kMonkBaseAttack.size()) - 1)];
}

WeaponHandling character::GetWeaponHandling(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon) return WeaponHandling::Light;
  const ItemCarried& item = *CarriedAt(position);
  // A sun blade is held as the short sword it is wielded as.
  const Obj_Data* heldAs = item.WieldedAs();
  return HandlingFor(GetSize(), item.Size, (heldAs ? heldAs : weapon)->Values[kWeaponSizeCode]);
}

int character::GetWeaponSizePenalty(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  // Natural attacks and the unarmed strike are the wielder's own size.
  if (!weapon || weapon->Values[kWeaponSizeCode] == 0) return 0;
  const long long steps = static_cast<long long>(CarriedAt(position)->Size) - GetSize();
  return ClampToInt(-2 * (steps < 0 ? -steps : steps));
}

bool character::NeedsTwoHands(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon) return false;
  if (weapon->SpecialFlags() & kFlagRangedOnly) return true;
  return GetWeaponHandling(position) >= WeaponHandling::TwoHanded;
}

bool character::CanWieldOneHanded(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon) return false;
  if (weapon->SpecialFlags() & kFlagRangedOnly) return weapon->Values[kValueProficiencyClass] == kRangedOneHandedClass;
  const WeaponHandling handling = GetWeaponHandling(position);
  // Each head of a double weapon may be wielded as a weapon of its own.
  if (weapon->IsSecondHead() || weapon->IsDoubleWeapon()) return handling != WeaponHandling::TooLarge;
  return handling <= WeaponHandling::OneHanded;
}

bool character::IsLightForWielder(int position) {
  const ItemCarried* item = CarriedAt(position);
  if (!item) return true;
  if (!item->Object) return false;
  const Obj_Data& object = *item->Object;
  if (object.Kind != kObjectWeapon) return true;
  if (object.IsSecondHead()) return true;
  for (const char* finesse : {"Rapier", "Spiked Chain", "Whip"})
    if (platform::EqualsNoCase(object.Name, finesse)) return true;
  return GetWeaponHandling(position) == WeaponHandling::Light;
}

bool character::StrikesAsOffHand(int position, int equipState) const {
  const ItemCarried* item = CarriedAt(position);
  if (!item) return false;
  const int state = equipState == -1 ? item->EquipState : equipState;
  if (state == kEquipDualOffHand) return true;
  return state == kEquipOffHand && equipState == -1 &&
         (ItemsCarried.FindByEquipState(kEquipMainHand) >= 0 || ItemsCarried.FindByEquipState(kEquipDualMainHand) >= 0);
}

int character::GetWeaponEnhancementBonus(int position) {
  const ItemCarried* item = CarriedAt(position);
  if (!item) return 0;
  const int enhancement = item->GetEnhancement();
  long long total = static_cast<long long>(enhancement) + SumItemAffect(*item, kAffectMaterialAttackStacks, true);
  if (enhancement == 0) total += SumItemAffect(*item, kAffectMaterialAttack, true);
  return ClampToInt(total);
}

int character::GetWeaponAttackBonus(int position, int equipState, bool proficient, NaturalFigures figures) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon) return 0;
  const ItemCarried& item = *CarriedAt(position);
  const int state = equipState == -1 ? item.EquipState : equipState;
  const bool rangedOnly = (weapon->SpecialFlags() & kFlagRangedOnly) != 0;
  if (rangedOnly && weapon->Values[kValueRangeIncrement] == 0) return 0;  // ammunition
  // Shot or thrown, a weapon hits with Dexterity (or the ability its ranged stat
  // names); in melee with the better of Strength and its melee stat.
  const int ability = rangedOnly || weapon->IsThrownWeapon()
                          ? std::max(GetAbilityModifier(kDexterity, true), GetWeaponStatModifierAt(position, false))
                          : std::max(GetAbilityModifier(kStrength, true), GetWeaponStatModifierAt(position, true));
  // A caller that vouches for the weapon (a creature, proficient with the gear
  // it is described with) vouches for its armour as well.
  const int armorPenalty = GetArmorAttackPenalty(proficient);
  proficient = proficient || IsProficientWithItem(item, state);
  const bool monkWeapon = weapon->Values[kWeaponSizeCode] == 0 || (weapon->SpecialFlags() & kFlagMonkWeapon);
  const bool flurry = SumAffectsFor("Flurry", kAffectMonkAttack, "Any", false) >= 1;
  if (monkWeapon && !flurry && HasMonkClass()) {
    long long r = static_cast<long long>(GetMonkBaseAttack()) + ability + GetSizeModifier() +
                  GetWeaponSizePenalty(position) + SumItemAffect(item, kAffectAttackModifier, true) +
                  TotalAffectsFor(weapon->Name, kAffectWeaponAttackMod) - armorPenalty;
    if (!proficient) r -= kNotProficientPenalty;
    return ClampToInt(r);
  }
  const int enhancement = item.GetEnhancement();
  long long r = static_cast<long long>(GetBaseAttack()) + GetSizeModifier() + GetWeaponSizePenalty(position) +
                SumItemAffect(item, kAffectAttackModifier, true) + TotalAffectsFor("None", kAffectAttackModifier) +
                TotalAffectsFor(weapon->Name, kAffectWeaponAttackMod) - armorPenalty;
  if (!proficient) r -= kNotProficientPenalty;
  if (enhancement == 0) {
    if (item.IsMasterwork()) r += 1;
    r += SumItemAffect(item, kAffectMaterialAttack, true);
  }
  r += SumItemAffect(item, kAffectMaterialAttackStacks, true) + enhancement + ability;
  // Carried as it is, a natural weapon strikes as its role: a secondary one at -5,
  // less what lessens the penalty of secondary attacks (Multiattack).
  if (equipState == -1 && weapon->IsNaturalAttack()) {
    if (GetNaturalAttackRole(position, figures) == NaturalAttackRole::Secondary)
      r -= std::max(0, kSecondaryNaturalPenalty - TotalAffects(kAffectMultiAttackPenaltyOffset));
    return ClampToInt(r);
  }
  // A weapon wielded with a buckler's arm costs 1 on its attacks.
  if (WieldsBesideBuckler(position, equipState)) r -= kBucklerArmPenalty;
  if (rangedOnly || state == kEquipNone || state == kEquipTwoHands || state == kEquipStored) return ClampToInt(r);
  // Carried with a weapon in each hand, it fights as two weapons do, whichever
  // words name the hands: "Wielded, Off Hand" beside a weapon in the main hand as
  // "Dual-Wielded". A hand asked for (a single attack) fights alone.
  const bool asCarried = equipState == -1;
  const int offHand = FindOffHandWeapon(ItemsCarried);
  if (state == kEquipMainHand && !(asCarried && offHand >= 0)) return ClampToInt(r);
  if (state == kEquipOffHand || state == kEquipDualOffHand) {
    r += -4 + SumAffects(kAffectTwoWeaponOffHand, "Any");
    if (!StrikesAsOffHand(position, equipState)) return ClampToInt(r);
  }
  // Two weapons: -6 in the main hand and -10 in the off hand, each 2 less
  // when the off-hand weapon is light.
  r += -2 - 4 + SumAffects(kAffectTwoWeaponAllHands, "Any");
  if (offHand >= 0 && IsLightForWielder(offHand)) r += 2;
  return ClampToInt(r);
}

int character::GetWeaponDamageBonus(int position, int equipState, NaturalFigures figures) {
  const int strength = GetAbilityModifier(kStrength, true);
  const ItemCarried* item = CarriedAt(position);
  if (!item) return strength;
  const Obj_Data* object = item->Object.get();
  const bool rangedOnly = object && (object->SpecialFlags() & kFlagRangedOnly);
  if (rangedOnly && object->Values[kValueRangeIncrement] == 0) return 0;  // ammunition
  long long r = strength;
  if (rangedOnly) {
    // A bow passes on a Strength penalty, and a bonus only up to its mighty rating;
    // other ranged-only weapons (crossbows) take no Strength.
    const int mighty = item->GetMighty();
    if (mighty > 0) r = std::min(strength, mighty);
    else r = object->IsBow() ? std::min(strength, 0) : 0;
    r += TotalAffectsFor("None", kAffectRangedDamage);
  } else {
    // Two hands (or a lone natural attack) add half again and the off hand (or a
    // secondary natural attack) half of a Strength bonus; a penalty counts in full
    // either way, as the game's rules have it. A touch carries its own damage.
    const int state = equipState == -1 ? item->EquipState : equipState;
    const NaturalAttackRole role = equipState == -1 ? GetNaturalAttackRole(position, figures) : NaturalAttackRole::None;
    const bool offHand = state == kEquipOffHand || state == kEquipDualOffHand;
    const bool twoHands = SwungInBothHands(position, state);
    const bool oneAndHalf = role == NaturalAttackRole::Lone || (role == NaturalAttackRole::None && twoHands);
    const bool half = role == NaturalAttackRole::Secondary || (role == NaturalAttackRole::None && offHand);
    if (role != NaturalAttackRole::None && IsNaturalTouchAttack(position)) r = 0;
    else if (strength > 0 && oneAndHalf) r = strength + strength / 2;
    else if (strength > 0 && half) r = strength / 2;
    const bool thrown = object && object->IsThrownWeapon();
    r += TotalAffectsFor("None", thrown ? kAffectRangedDamage : kAffectMeleeDamage);
  }
  const int enhancement = item->GetEnhancement();
  if (enhancement == 0) r += SumItemAffect(*item, kAffectMaterialDamage, true);
  r += SumItemAffect(*item, kAffectMaterialDamageStacks, true) + enhancement +
       SumItemAffect(*item, kAffectDamageModifier, true) + TotalAffectsFor("None", kAffectDamageModifier);
  if (object) r += TotalAffectsFor(object->Name, kAffectWeaponDamageMod) + object->Values[kValueDamageModifier];
  return ClampToInt(r);
}

int character::GetDamageSizeShift(std::string_view objectName) {
  return TotalAffectsFor(objectName, kAffectEffectiveSizeDamage);
}

bool character::GetFlurryAttackText(int base, int other, std::string_view name, std::string& out) {
  const int f = SumAffectsFor(name, kAffectMonkAttack, "Any", false);
  if (f < 1 || !MonkUnhindered()) {
    out = "None";
    return false;
  }
  if (f == 1) base -= 2;
  else if (f == 2) base -= 1;
  int t = other + base;
  out.assign(name);
  out += ": ";
  out += SignedText(t);
  AppendAttack(out, t);
  if (f == 4) AppendAttack(out, t);
  // Further attacks come as a full attack's do, from a base attack of +6 on; the
  // flurry's penalty lowers each of them but adds none. A base attack far past
  // any character's would only spin here.
  int further = base + (f == 1 ? 2 : f == 2 ? 1 : 0);
  for (int passes = 0; further > kIterativeStep && passes < 100; ++passes) {
    further -= kIterativeStep;
    t -= kIterativeStep;
    AppendAttack(out, t);
  }
  return true;
}

void FormatAttackBonuses(int base, int total, std::string& out, int step, int mode) {
  int d = total - base;
  if (mode == 1) d -= 2;
  out = SignedText(base + d);
  if (base > 100) return;
  const int passes = mode == 0 ? 5 : 6;
  // A base attack earns at most three further attacks (at +6, +11 and +16);
  // creatures past +20 would otherwise get a fifth.
  int further = 0;
  for (int pass = 0; base > 0 && pass < passes; ++pass) {
    const bool repeat = mode == 1 && pass == 0;
    if (!repeat) {
      if (step == 6 && further == 3) break;
      base -= step - 1;
      ++further;
    }
    if (base > 0) AppendAttack(out, base + d);
  }
}
