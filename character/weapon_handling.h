#pragma once
// How a wielder of one size holds a manufactured weapon made for a creature of
// some size: a weapon keeps its kind (light, one-handed, two-handed) for a
// wielder of the size it was made for, and grows one step heavier for each size
// the wielder is smaller (one step lighter for each size larger).

enum class WeaponHandling { Light, OneHanded, TwoHanded, TooLarge };

// Sizes are size codes (3 Small, 4 Medium-size, 5 Large); the weapon size code is
// the kind a Medium-size weapon has for a Medium-size wielder (1 Tiny and 2 Small
// light, 3 Medium one-handed, 4 Large two-handed; 0 natural, never held).
WeaponHandling HandlingFor(int wielderSize, int itemSize, int weaponSizeCode);
