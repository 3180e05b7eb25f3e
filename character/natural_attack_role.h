#pragma once
// How a natural weapon (a claw, a bite, a slam) strikes in a full attack. Natural
// attacks never take further attacks at -5: each strikes once a round, all of
// them together. A primary one strikes at the full attack bonus with Strength;
// a secondary one at -5 with half a Strength bonus; a creature whose only
// natural attack it is adds half again its Strength bonus.

enum class NaturalAttackRole { None, Lone, Primary, Secondary };

// Flag 1 on a "Natural Attack # Dice (Best-of)" affect: the attack it gives is a
// touch (a lich's), which deals what it carries and no Strength.
inline constexpr int kNaturalDiceTouch = 1;
