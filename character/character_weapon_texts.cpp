// The attack and damage texts of a character's weapons, as every output writes
// them, and the unarmed strike a monk always has.
#include <optional>
#include <string>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/damage_dice.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

namespace {

// An unarmed strike is a weapon of no size that is no natural attack.
bool IsUnarmedStrike(const Obj_Data& object) {
  return object.Kind == kObjectWeapon && object.Values[kWeaponSizeCode] == 0 &&
         !(object.SpecialFlags() & kFlagNaturalAttack);
}

bool IsNaturalAttack(const Obj_Data& object) {
  return object.Values[kWeaponSizeCode] == 0 && (object.SpecialFlags() & kFlagNaturalAttack);
}

}  // namespace

std::string character::GetWeaponAttackText(int position, int equipState) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon) return {};
  const int total = GetWeaponAttackBonus(position, equipState);
  if (IsNaturalAttack(*weapon)) return SignedText(total);
  std::string text;
  if ((weapon->Values[kWeaponSizeCode] == 0 || (weapon->SpecialFlags() & kFlagMonkWeapon)) && HasMonkClass()) {
    const int base = GetBaseAttack();
    if (!GetFlurryAttackText(base, total - base, "Flurry", text))
      FormatAttackBonuses(GetMonkBaseAttack(), total, text, 4, 0);
    return text;
  }
  FormatAttackBonuses(GetBaseAttack(), total, text, 6, 0);
  return text;
}

std::string character::GetWeaponDamageText(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (weapon && IsUnarmedStrike(*weapon) && HasMonkClass()) {
    // A monk grown or shrunk by an affect strikes as a monk of that size.
    const bool olderEdition = gConfigData && gConfigData->FollowsOlderEdition();
    DamageDice dice = UnarmedStrikeDamage(CountMonkLevels(), GetSize(), olderEdition);
    dice.DiceBonus = GetWeaponDamageBonus(position);
    return dice.Format();
  }
  std::string text;
  GetItemStatText(position, text);
  return text;
}

bool character::LacksUnarmedStrike() {
  if (!HasMonkClass()) return false;
  for (const ItemCarried& item : ItemsCarried)
    if (item.Object && IsUnarmedStrike(*item.Object)) return false;
  return true;
}

std::optional<character> character::CopyWithUnarmedStrike() {
  if (!gConfigData || !LacksUnarmedStrike()) return std::nullopt;
  const Obj_Data* unarmed = gConfigData->ObjectByName("Unarmed Strike");
  if (!unarmed || !IsUnarmedStrike(*unarmed)) {
    unarmed = nullptr;
    for (const Obj_Data& object : gConfigData->Objects)
      if (IsUnarmedStrike(object)) {
        unarmed = &object;
        break;
      }
  }
  if (!unarmed) return std::nullopt;
  std::optional<character> armed(std::in_place, *this);
  armed->ItemsCarried.AddObjectSized(*unarmed, false, GetSize());
  return armed;
}
