#include "creatures/attack_suggestion.h"

#include <string>

#include "character/character.h"
#include "creatures/creature.h"
#include "platform/case_fold.h"
#include "rules/damage_dice.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"

namespace {

constexpr int kSecondaryAttackPenalty = 5;

// Columns: bite; claw and sting; tail, gore, tail slap and tail whip; any other.
// Rows: Fine to Colossal. {0, 0, 1} is "+1", {0, 0, 0} none.
constexpr NaturalDamage kNaturalDamage[9][4] = {
    {{0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{1, 2, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
    {{1, 3, 0}, {1, 2, 0}, {1, 2, 0}, {0, 0, 1}}, {{1, 4, 0}, {1, 3, 0}, {1, 4, 0}, {1, 3, 0}},
    {{1, 6, 0}, {1, 4, 0}, {1, 6, 0}, {1, 4, 0}}, {{1, 8, 0}, {1, 6, 0}, {1, 8, 0}, {1, 6, 0}},
    {{2, 6, 0}, {1, 8, 0}, {2, 6, 0}, {1, 8, 0}}, {{2, 8, 0}, {2, 6, 0}, {2, 8, 0}, {2, 6, 0}},
    {{4, 6, 0}, {2, 8, 0}, {4, 6, 0}, {2, 8, 0}},
};

int DamageColumn(std::string_view name) {
  using platform::EqualsNoCase;
  if (EqualsNoCase(name, "bite")) return 0;
  if (EqualsNoCase(name, "claw") || EqualsNoCase(name, "sting")) return 1;
  for (std::string_view tail : {"tail", "gore", "tail slap", "tail whip"})
    if (EqualsNoCase(name, tail)) return 2;
  return 3;
}

character* BuiltCharacter(RGCreature& creature) {
  creature.BuildCharacter(true);
  return creature.characterPtr.get();
}

int Modifier(character* who, int ability) { return who ? who->GetAbilityModifier(ability, true) : 0; }

// Where the character carries the weapon the attack is named after; -1 for a
// natural attack. The race gives every attack's name as an item, so a weapon
// of the configuration is carried under it.
int CarriedWeapon(character* who, std::string_view attackName) {
  if (!who) return -1;
  for (int n = 0;; ++n) {
    const int position = who->ItemsCarried.FindNthOfKind(n, kObjectWeapon);
    if (position < 0) return -1;
    const Obj_Data* object = who->ItemsCarried.Items[static_cast<std::size_t>(position)].Object.get();
    if (object && platform::EqualsNoCase(object->Name, attackName)) return position;
  }
}

// How a creature holds its weapon for the attack: a secondary attack as an
// off-hand weapon, a primary one in both hands when it needs them.
int WeaponHold(character& who, int position, const RGCreatureAttack& attack) {
  if (!attack.primary) return kEquipOffHand;
  return who.NeedsTwoHands(position) ? kEquipTwoHands : kEquipMainHand;
}

int SecondaryAttackOffset(const RGCreatureAttack& attack, character* who) {
  if (attack.primary) return 0;
  return -kSecondaryAttackPenalty + (who ? who->TotalAffects(kAffectMultiAttackPenaltyOffset) : 0);
}

}  // namespace

NaturalDamage NaturalDamageBySize(std::string_view attackName, int raceSize) {
  if (raceSize < 0 || raceSize > 8) return {};
  return kNaturalDamage[raceSize][DamageColumn(attackName)];
}

bool SuggestAttackBonus(RGCreature& creature, RGCreatureAttack& attack) {
  if (!creature.stats) return false;
  character* who = BuiltCharacter(creature);
  long long bonus;
  if (const int weapon = CarriedWeapon(who, attack.name); weapon >= 0) {
    // The weapon's own bonus: base attack, size, ability, Weapon Focus, enhancement.
    bonus = who->GetWeaponAttackBonus(weapon, kEquipMainHand, true);
  } else {
    bonus = creature.stats->BaseAttackBonus();
    if (creature.race) bonus += creature.race->UpdateSizeModifier();
    bonus += Modifier(who, attack.ranged ? kDexterity : kStrength);
  }
  attack.bonus = ClampToInt(bonus + SecondaryAttackOffset(attack, who));
  return true;
}

bool SuggestDamage(RGCreature& creature, RGCreatureAttack& attack) {
  if (attack.name.empty() || !creature.race) return false;
  character* who = BuiltCharacter(creature);
  if (const int weapon = CarriedWeapon(who, attack.name); weapon >= 0) {
    // A weapon keeps its dice (its own, sized for the creature, when it has none)
    // and takes its damage bonus as held: half again Strength in two hands, half
    // in the off hand, none or a bow's share at range.
    if (attack.numDice < 1 || attack.sizeDice < 1) {
      const Obj_Data& object = *who->ItemsCarried.Items[static_cast<std::size_t>(weapon)].Object;
      DamageDice dice(object.Values[kWeaponDiceCount], object.Values[kWeaponDieSides], 0);
      dice.ScaleToSize(creature.race->Size);
      attack.numDice = dice.DiceCount;
      attack.sizeDice = dice.DiceSides;
    }
    attack.modifier = who->GetWeaponDamageBonus(weapon, WeaponHold(*who, weapon, attack));
    creature.SyncNaturalAttacks();
    return true;
  }
  const NaturalDamage damage = NaturalDamageBySize(attack.name, creature.race->Size);
  attack.numDice = damage.numDice;
  attack.sizeDice = damage.sizeDice;
  creature.SyncNaturalAttacks();
  // In melee, the Strength share the attack rules give it (a shot takes none).
  attack.modifier = damage.addedPoint + (attack.ranged ? 0 : creature.RuledDamageModifier(attack));
  return true;
}

void SuggestAttack(RGCreature& creature, RGCreatureAttack& attack, std::string_view name) {
  attack.name = std::string(name);
  attack.plural = attack.name + "s";
  SuggestAttackBonus(creature, attack);
  SuggestDamage(creature, attack);
}

void SetAttackPrimary(RGCreature& creature, RGCreatureAttack& attack, bool primary) {
  if (!creature.characterPtr) creature.BuildCharacter(true);
  attack.primary = primary ? 1 : 0;
  attack.bonus += primary ? kSecondaryAttackPenalty : -kSecondaryAttackPenalty;
}

void SetAttackRanged(RGCreature& creature, RGCreatureAttack& attack, bool ranged) {
  if (!creature.characterPtr) creature.BuildCharacter(true);
  character* who = creature.characterPtr.get();
  attack.ranged = ranged ? 1 : 0;
  const int strength = Modifier(who, kStrength);
  const int dexterity = Modifier(who, kDexterity);
  attack.bonus += ranged ? dexterity - strength : strength - dexterity;
}
