#pragma once
// One head of a double weapon: both heads carry the weapon's name.
#include <string>

#include "rules/object_data.h"

inline Obj_Data DoubleWeaponHead(const std::string& name, bool secondHead) {
  Obj_Data head(name);
  head.Kind = kObjectWeapon;
  head.ValueCount = kWeaponValueCount;
  head.Values[kWeaponFlags] = secondHead ? kFlagDoubleWeapon | kFlagSecondHead : kFlagDoubleWeapon;
  return head;
}
