#pragma once
// A special attack named with its damage ("Impale 3d8+9", "Rend 2d6+9",
// "Constrict 2d8+6 plus 1d6 acid") adds to its dice a share of the creature's
// Strength bonus: all of it, half again (an impaling tail, a rend) or half (a
// rake of the hind claws). When the creature's Strength changes, the bonus
// follows by the same share.
#include <string>
#include <string_view>

class RGCreature;

// The name with the bonus after each of its damage dice (the first, and each
// after " or ") made for another Strength modifier, by the share of Strength
// the bonus holds at `modifierBefore`. A name without such damage, or one whose
// bonus is no share of the modifier, stays as it is; a penalty counts whole.
std::string SpecialAttackAtStrength(std::string_view name, int modifierBefore, int modifierNow);

// The race's special attacks after the creature's Strength score moved from
// `strengthBefore` to the one it has now.
void FollowStrengthInSpecialAttacks(RGCreature& creature, int strengthBefore);
