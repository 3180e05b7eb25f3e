#include "character/weapon_handling.h"

namespace {

constexpr int kOneHandedCode = 3;

}  // namespace

WeaponHandling HandlingFor(int wielderSize, int itemSize, int weaponSizeCode) {
  if (weaponSizeCode <= 0) return WeaponHandling::Light;
  // Steps above one-handed for this wielder; wide, as the codes come from files.
  const long long steps =
      static_cast<long long>(weaponSizeCode) - kOneHandedCode + static_cast<long long>(itemSize) - wielderSize;
  if (steps < 0) return WeaponHandling::Light;
  if (steps == 0) return WeaponHandling::OneHanded;
  return steps == 1 ? WeaponHandling::TwoHanded : WeaponHandling::TooLarge;
}
