#pragma once
// How a natural weapon (a claw, a bite, a slam) strikes in a full attack. Natural
// attacks never take further attacks at -5: each strikes once a round, all of
// them together. A primary one strikes at the full attack bonus with Strength;
// a secondary one at -5 with half a Strength bonus; a creature whose only
// natural attack it is adds half again its Strength bonus.

enum class NaturalAttackRole { None, Lone, Primary, Secondary };

// Which full attack a natural weapon's figures are for: the one it makes as the
// character carries its gear (beside a wielded weapon, secondary), or the one it
// makes without weapons, the alternative a statblock offers after "or".
enum class NaturalFigures { AsCarried, Unarmed };

// Flag 1 on a "Natural Attack # Dice (Best-of)" affect: the attack it gives is a
// touch (a lich's), which deals what it carries and no Strength.
inline constexpr int kNaturalDiceTouch = 1;
