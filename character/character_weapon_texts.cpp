// The attack and damage texts of a character's weapons, as every output writes
// them, and the unarmed strike a monk always has.
#include <optional>
#include <string>
#include <string_view>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/damage_dice.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

namespace {

constexpr std::string_view kImprovedTwoWeaponFighting = "Improved Two-Weapon Fighting";
constexpr std::string_view kGreaterTwoWeaponFighting = "Greater Two-Weapon Fighting";
// Each further attack is 5 lower than the one before.
constexpr int kFurtherAttackStep = 5;

// An unarmed strike is a weapon of no size that is no natural attack.
bool IsUnarmedStrike(const Obj_Data& object) {
  return object.Kind == kObjectWeapon && object.Values[kWeaponSizeCode] == 0 &&
         !(object.SpecialFlags() & kFlagNaturalAttack);
}

// Crossbows are known by their names, as bows are.
bool IsCrossbow(const Obj_Data& object) {
  return object.Kind == kObjectWeapon && (object.SpecialFlags() & kFlagRangedOnly) &&
         ContainsNoCase("crossbow", object.Name);
}

}  // namespace

// A hand or light crossbow takes a move action to reload and a heavy one a
// full round, so each shoots once a round; Rapid Reload makes the reload of a
// hand or light one free (a heavy one's a move action: still one shot). A
// repeating crossbow reloads from its case with its lever, a free action.
bool character::ShootsOnceARound(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon || !IsCrossbow(*weapon) || ContainsNoCase("repeating", weapon->Name)) return false;
  if (ContainsNoCase("heavy", weapon->Name)) return true;
  return !HasFeat("Rapid Reload (" + weapon->Name + ")", false);
}

std::string character::GetIterativeAttackText(int position, int equipState) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon) return {};
  // A natural weapon strikes once a round, whatever the base attack.
  if (weapon->IsNaturalAttack() || ShootsOnceARound(position))
    return SignedText(GetWeaponAttackBonus(position, equipState));
  // A character of single actions makes its one attack as a single attack is made.
  if (TakesSingleActionsOnly())
    return SignedText(GetWeaponAttackBonus(position, equipState == -1 ? SingleAttackState(position) : equipState));
  const int total = GetWeaponAttackBonus(position, equipState);
  std::string text;
  if (StrikesAsOffHand(position, equipState)) {
    // The off hand strikes once, whatever the base attack; Improved and Greater
    // Two-Weapon Fighting give it a second and a third attack, 5 and 10 lower.
    const int further = HasFeat(kGreaterTwoWeaponFighting, true)    ? 2
                        : HasFeat(kImprovedTwoWeaponFighting, true) ? 1
                                                                    : 0;
    text = SignedText(total);
    for (int attack = 1; attack <= further; ++attack)
      text += "/" + SignedText(ClampToInt(static_cast<long long>(total) - kFurtherAttackStep * attack));
    return text;
  }
  FormatAttackBonuses(GetBaseAttack(), total, text, 6, 0);
  return text;
}

std::string character::GetWeaponAttackText(int position, int equipState) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon) return {};
  const int total = GetWeaponAttackBonus(position, equipState);
  if (weapon->IsNaturalAttack()) return SignedText(total);
  if ((weapon->Values[kWeaponSizeCode] == 0 || (weapon->SpecialFlags() & kFlagMonkWeapon)) && HasMonkClass()) {
    std::string text;
    const int base = GetBaseAttack();
    if (GetFlurryAttackText(base, total - base, "Flurry", text)) return text;
    // A monk kept from her flurry by her gear attacks as anyone does; rules
    // without a flurry give the monk's own attacks.
    if (SumAffectsFor("Flurry", kAffectMonkAttack, "Any", false) < 1) {
      FormatAttackBonuses(GetMonkBaseAttack(), total, text, 4, 0);
      return text;
    }
  }
  return GetIterativeAttackText(position, equipState);
}

std::string character::GetWeaponDamageText(int position, NaturalFigures figures) {
  const Obj_Data* weapon = WeaponAt(position);
  if (weapon && IsUnarmedStrike(*weapon) && HasMonkClass()) {
    // A monk grown or shrunk by an affect strikes as a monk of that size.
    const bool olderEdition = gConfigData && gConfigData->FollowsOlderEdition();
    DamageDice dice = UnarmedStrikeDamage(CountMonkLevels(), GetSize(), olderEdition);
    dice.DiceBonus = GetWeaponDamageBonus(position);
    return dice.Format();
  }
  std::string text;
  GetItemStatText(position, text, figures);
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
