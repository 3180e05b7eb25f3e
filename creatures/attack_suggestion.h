#pragma once
// What the attacks page suggests for a creature's attack: a name from the usual
// natural weapons, the attack bonus from the creature's statistics or its
// weapon, and the damage dice by the creature's size or its weapon; and the
// bonus that follows the primary and ranged marks.
#include <array>
#include <string_view>

class RGCreature;
struct RGCreatureAttack;

inline constexpr std::array<std::string_view, 10> kSuggestedAttackNames = {
    "Slam", "Fist", "Tentacle", "Bite", "Claw", "Sting", "Tail", "Tail Slap", "Tail Whip", "Gore"};

// Damage dice of a natural attack; no dice with one added point stands for "+1".
struct NaturalDamage {
  int numDice = 0;
  int sizeDice = 0;
  int addedPoint = 0;
  bool operator==(const NaturalDamage&) const = default;
};
// By the attack's name (ignoring case) and the race's size, 0 Fine to 8 Colossal;
// nothing for any other size.
NaturalDamage NaturalDamageBySize(std::string_view attackName, int raceSize);

// Builds the creature's character and sets the attack's bonus: for a weapon the
// character carries, the weapon's bonus (with Weapon Focus and the like); for a
// natural attack base attack, size modifier and Strength (Dexterity when
// ranged). A secondary attack takes -5 offset by the character's multi-attack
// affects. False without statistics.
bool SuggestAttackBonus(RGCreature& creature, RGCreatureAttack& attack);
// Builds the creature's character and sets the attack's damage. A weapon keeps
// its dice and takes the weapon's damage bonus (one and a half times Strength in
// two hands); a natural attack takes the dice of its name and the race's size
// and the Strength share the attack rules give it (RGCreature::RuledDamageModifier;
// none when ranged). False without a name or a race.
bool SuggestDamage(RGCreature& creature, RGCreatureAttack& attack);
// Name and plural ("Bite", "Bites"), then the bonus and the damage.
void SuggestAttack(RGCreature& creature, RGCreatureAttack& attack, std::string_view name);

// The marks: primary moves the bonus by 5, ranged trades the Strength modifier
// for the Dexterity modifier. The character is built first when there is none.
void SetAttackPrimary(RGCreature& creature, RGCreatureAttack& attack, bool primary);
void SetAttackRanged(RGCreature& creature, RGCreatureAttack& attack, bool ranged);
