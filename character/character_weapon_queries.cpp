// What a character can do with a weapon: proficiency, familiarity, light
// weapons, Weapon Focus, the ability a weapon attacks with, critical bonuses.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/int_range.h"
#include "rules/object_data.h"

namespace {

// Exotic in one hand, martial in two, as the SRD has them.
constexpr std::string_view kMartialInTwoHands[] = {"Bastard Sword", "Dwarven Waraxe"};
constexpr std::string_view kMartialWeaponProficiency = "Martial Weapon Proficiency";

// Null without a configuration; otherwise whatever the configuration holds at that index.
const Obj_Data* ObjectNumbered(int index) { return gConfigData ? gConfigData->ObjectAt(index) : nullptr; }

}  // namespace

bool character::HasWeaponFamiliarity(std::string_view objectName) {
  // Only a sum of weapon familiarity affects for the object's name above zero counts.
  return SumAffectsFor(objectName, kAffectWeaponFamiliarity, "Any", false) > 0;
}

// Tries, in order, the object's own proficiency list, then proficiency-giving affects, then the
// class and race proficiencies stored on the character.
bool character::IsProficientWith(int objectIndex) {
  const Obj_Data* object = ObjectNumbered(objectIndex);
  if (!object) return false;
  // An object that lists no proficiency needs none, so anyone is proficient with it.
  if (object->Proficiencies.Count() == 0) return true;
  for (int i = 0; i < object->Proficiencies.Count(); ++i) {
    std::string_view entry = object->Proficiencies[static_cast<std::size_t>(i)];
    // A starred entry counts only for a character familiar with the weapon; then its leading stars
    // are stripped, and an entry of nothing but stars becomes empty and is passed over.
    if (!entry.empty() && entry.front() == '*') {
      if (!HasWeaponFamiliarity(object->Name)) continue;
      entry.remove_prefix(entry.find_first_not_of('*') == std::string_view::npos ? entry.size()
                                                                                  : entry.find_first_not_of('*'));
    }
    if (!entry.empty() && HasFeat(entry, false)) return true;
  }
  // An affect naming the object can grant proficiency without any feat.
  if (TotalAffectsFor(object->Name, kAffectGiveProficiency) >= 1) return true;
  for (const auto& proficiency : WeaponProficiencies)
    if (gConfigData->FindObject(proficiency.WeaponName, false) == objectIndex) return true;
  return false;
}

bool character::IsProficientWithItem(const ItemCarried& item, int equipState) {
  if (IsProficientWith(item.Object.Position())) return true;
  const Obj_Data* wieldedAs = item.WieldedAs();
  if (wieldedAs && IsProficientWith(gConfigData->FindObject(wieldedAs->Name, false))) return true;
  // Swung in both hands, a bastard sword or a dwarven waraxe asks for martial proficiency alone.
  const Obj_Data* object = item.Object.get();
  // An equip state of -1 means the item's own; any state other than two hands ends here with no
  // proficiency.
  if (!object || (equipState == -1 ? item.EquipState : equipState) != kEquipTwoHands) return false;
  const bool martialInTwoHands = std::any_of(std::begin(kMartialInTwoHands), std::end(kMartialInTwoHands),
                                             [&](std::string_view name) { return platform::EqualsNoCase(name, object->Name); });
  // Either the general Martial Weapon Proficiency feat or the one naming this weapon, such as
  // "Martial Weapon Proficiency (Bastard Sword)", is enough.
  return martialInTwoHands &&
         (HasFeat(kMartialWeaponProficiency, false) ||
          HasFeat(std::string(kMartialWeaponProficiency) + " (" + object->Name + ")", false));
}

bool character::IsLightWeapon(int objectIndex) {
  const Obj_Data* object = ObjectNumbered(objectIndex);
  if (!object || object->Kind != kObjectWeapon) return false;
  // Light when the size code is two below the character's Size: a code of 3 for a Size 5
  // character. Otherwise only the ranged-only flag makes it light.
  if (object->Values[kWeaponSizeCode] + 2 == Size) return true;
  return (object->SpecialFlags() & kFlagRangedOnly) != 0;
}

bool character::HasWeaponFocus(int objectIndex) {
  const Obj_Data* object = ObjectNumbered(objectIndex);
  return object && HasFeat("Weapon Focus (" + object->Name + ")", false);
}

bool character::HasWeaponFocusForItem(const ItemCarried& item) {
  if (!item.Object) return false;
  const Obj_Data* wieldedAs = item.WieldedAs();
  return HasFeat("Weapon Focus (" + item.Object->Name + ")", false) ||
         (wieldedAs && HasFeat("Weapon Focus (" + wieldedAs->Name + ")", false));
}

// The affect's value is the ability index plus one, so zero or less means no stat of its own.
// Melee tries the item's affect, then a general one, then one for weapons light to the wielder.
int character::WeaponStatModifier(int position, bool melee) {
  const ItemCarried* item = CarriedAt(position);
  if (!item) return kNoWeaponStat;
  if (!melee) {
    const int stat = SumItemAffect(*item, kAffectChangeRangedStat, true);
    return stat > 0 ? GetAbilityModifier(stat - 1, true) : kNoWeaponStat;
  }
  int stat = SumItemAffect(*item, kAffectChangeMeleeStat, true);
  if (stat <= 0) stat = TotalAffectsFor("None", kAffectChangeMeleeStat);
  if (stat <= 0 && IsLightForWielder(position)) stat = TotalAffectsFor("None", kAffectChangeMeleeStatSmall);
  // Without a stat the weapon has no ability of its own, so Strength stays.
  if (stat <= 0) return kNoWeaponStat;
  // The stat's value minus one is the ability index: a value of 1 gives the modifier of the first
  // ability.
  long long modifier = GetAbilityModifier(stat - 1, true);
  // A finesse attack takes the shield's check penalty; a shield used without
  // its proficiency puts it on every attack already, so it is not taken twice.
  const int shield = ItemsCarried.FindByEquipState(kEquipShield);
  // Only a shield the character is proficient with has its armor check value taken here.
  if (shield >= 0 && IsProficientWith(ItemsCarried[static_cast<std::size_t>(shield)].Object.Position()))
    modifier -= ItemsCarried.GetObjectValue(shield, kArmorCheck);
  return ClampToInt(modifier);
}

int character::GetWeaponStatModifier(std::string_view displayName, bool melee) {
  return WeaponStatModifier(ItemsCarried.FindByDisplayName(displayName), melee);
}

int character::GetWeaponStatModifierAt(int position, bool melee) { return WeaponStatModifier(position, melee); }

int character::GetCriticalRangeBonus(const ItemCarried& item) {
  // Item and feat or affect bonuses are added in long long and then passed through ClampToInt, so
  // a large total cannot wrap.
  long long total = SumItemAffect(item, kAffectCriticalImprovement, true);
  if (item.Object) total += TotalAffectsFor(item.Object->Name, kAffectCriticalImprovement);
  return ClampToInt(total);
}

int character::GetCriticalMultiplierBonus(const ItemCarried& item) {
  long long total = SumItemAffect(item, kAffectCriticalModifier, true);
  if (item.Object) total += TotalAffectsFor(item.Object->Name, kAffectCriticalModifier);
  return ClampToInt(total);
}

int character::GetCriticalRangeBonusAt(int position) {
  const ItemCarried* item = CarriedAt(position);
  return item ? GetCriticalRangeBonus(*item) : 0;
}

int character::GetCriticalMultiplierBonusAt(int position) {
  const ItemCarried* item = CarriedAt(position);
  return item ? GetCriticalMultiplierBonus(*item) : 0;
}

int character::GetWeaponSizeStep(int objectIndex) {
  const Obj_Data* object = ObjectNumbered(objectIndex);
  if (!object) return 0;
  // Size less the size code less one: a Size 5 character and a code of 3 give 1, and a code of 4
  // gives 0.
  return ClampToInt(static_cast<long long>(Size) - object->Values[kWeaponSizeCode] - 1);
}

// The first affect of the type in the definition of each chosen feat whose choice is the name.
int character::SumChosenFeatAffect(std::string_view name, int type) const {
  long long total = 0;
  // An empty result means every pick counts; otherwise it is read by pick position.
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& pick = FeatsPicked.Items[i];
    // Virtual picks never add here, and the choice must equal the name, ignoring case.
    if (pick.PickKind == kPickVirtual || !platform::EqualsNoCase(pick.Choice, name)) continue;
    if (!inForce.empty() && !inForce[i]) continue;
    const FeatData* definition = pick.GetFeatData();
    if (!definition) continue;
    if (const RGAffect* affect = definition->Affects.FindNthOfType(type, 0)) total += affect->Value;
  }
  return ClampToInt(total);
}

int character::GetFeatAttackModifier(std::string_view name) const {
  return SumChosenFeatAffect(name, kAffectAttackModifier);
}

int character::GetFeatDamageModifier(std::string_view name) const {
  return SumChosenFeatAffect(name, kAffectDamageModifier);
}

int character::GetWeaponStatModifierForItem(const ItemCarried& item, bool melee) {
  // The item is found again by its display name rather than used as given.
  return GetWeaponStatModifier(item.GetDisplayName(), melee);
}

int character::GetImprovedCriticalCode(std::string_view weaponName, int type) {
  if (!HasFeat("Improved Critical (" + std::string(weaponName) + ")", false)) return -1;
  static constexpr int kCodes[] = {1, 2, 6, 7, 8, 9};
  // Without the feat, or for a type outside 0 to 5, the answer is -1; type 2 gives 6.
  return type >= 0 && type < static_cast<int>(std::size(kCodes)) ? kCodes[type] : -1;
}
