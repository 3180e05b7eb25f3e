#include "creatures/attack_suggestion.h"

#include <string>

#include "character/character.h"
#include "creatures/creature.h"
#include "platform/case_fold.h"
#include "rules/vocabulary.h"

namespace {

constexpr int kMultiAttackPenaltyOffset = 128;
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

}  // namespace

NaturalDamage NaturalDamageBySize(std::string_view attackName, int raceSize) {
  if (raceSize < 0 || raceSize > 8) return {};
  return kNaturalDamage[raceSize][DamageColumn(attackName)];
}

bool SuggestAttackBonus(RGCreature& creature, RGCreatureAttack& attack) {
  if (!creature.stats) return false;
  character* who = BuiltCharacter(creature);
  long long bonus = creature.stats->BaseAttackBonus();
  if (creature.race) bonus += creature.race->UpdateSizeModifier();
  bonus += Modifier(who, attack.ranged ? kDexterity : kStrength);
  if (!attack.primary) bonus += -kSecondaryAttackPenalty + (who ? who->TotalAffects(kMultiAttackPenaltyOffset) : 0);
  attack.bonus = static_cast<int>(bonus);
  return true;
}

bool SuggestDamage(RGCreature& creature, RGCreatureAttack& attack) {
  if (attack.name.empty() || !creature.race) return false;
  character* who = BuiltCharacter(creature);
  const NaturalDamage damage = NaturalDamageBySize(attack.name, creature.race->Size);
  attack.numDice = damage.numDice;
  attack.sizeDice = damage.sizeDice;
  creature.SyncNaturalAttacks();
  int modifier = damage.addedPoint;
  if (!attack.ranged) {
    const int strength = Modifier(who, kStrength);
    modifier += attack.primary ? strength : strength / 2;
  }
  attack.modifier = modifier;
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
