#include "chargen/object_types.h"

#include "rules/object_data.h"

namespace {

constexpr int kMediumWeaponSize = 3;

}  // namespace

void ApplyObjectTypeChoice(Obj_Data& object, int choice) {
  if (choice >= 0 && choice <= 5) {
    // Weapons: simple, martial, exotic, each melee then ranged; all Medium-size.
    object.Kind = kObjectWeapon;
    object.Values[kWeaponProficiency] = choice / 2;
    object.Values[kWeaponSizeCode] = kMediumWeaponSize;
    // The ranged flag is only ever set here, never cleared.
    if (choice % 2 == 1) object.Values[kWeaponFlags] |= kFlagRangedOnly;
  } else if (choice >= 6 && choice <= 8) {
    object.Kind = kObjectArmor;
    object.Values[kArmorClass] = choice - 6;
  } else if (choice == 9) {
    object.Kind = kObjectShield;
  } else if (choice == 10) {
    object.Kind = kObjectClothing;
  }
  switch (object.Kind) {
    case kObjectWeapon: object.ValueCount = kWeaponValueCount; break;
    case kObjectArmor:
    case kObjectShield: object.ValueCount = kArmorValueCount; break;
    default: object.ValueCount = 0; break;
  }
  object.AssignProficiencyGroup();
}
