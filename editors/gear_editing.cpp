/*
 * Maps the equipment page's controls onto an object's value slots. Speeds and ranges are turned
 * into list positions and back, and fourteen check boxes are stored as bits in two slots. After a
 * change of item kind, the value count is refitted: new slots are zeroed, and older weapon layouts
 * are converted.
 */
#include "editors/gear_editing.h"

#include <algorithm>
#include <cstddef>

#include "rules/object_data.h"

// Boxes are in page order; the first three share the damage-type slot, and the rest share the
// flags slot.
const std::array<GearFlagBox, 14> kGearFlagBoxes = {{
    {kWeaponDamageTypes, kDamageBludgeoning},
    {kWeaponDamageTypes, kDamagePiercing},
    {kWeaponDamageTypes, kDamageSlashing},
    {kWeaponFlags, kFlagSubdual},
    {kWeaponFlags, kFlagReach},
    {kWeaponFlags, kFlagDoubleWeapon},
    {kWeaponFlags, kFlagAmmunition},
    {kWeaponFlags, kFlagSetForCharge},
    {kWeaponFlags, kFlagRangedOnly},
    {kWeaponFlags, kFlagMighty},
    {kWeaponFlags, kFlagMonkWeapon},
    {kWeaponFlags, kFlagSecondHead},
    {kWeaponFlags, kFlagTouchAttack},
    {kWeaponFlags, kFlagNaturalAttack},
}};

int GearSpeedPosition(int speed) {
  for (std::size_t i = 0; i < kGearSpeeds.size(); ++i)
    if (kGearSpeeds[i] == speed) return static_cast<int>(i);
  // A speed not in the list, such as 35, maps to the last entry, position 5 ("10 Feet").
  return static_cast<int>(kGearSpeeds.size()) - 1;
}

int GearSpeedOfPosition(int position) {
  if (position < 0 || position >= static_cast<int>(kGearSpeeds.size())) return 10;
  return kGearSpeeds[static_cast<std::size_t>(position)];
}

int GearRangePosition(int range) {
  // Range 35 gives 7 and 200 gives 40; 37 (not a multiple of 5) and 205 (entry 41) give -1.
  if (range < 0 || range % kGearRangeStep != 0 || range / kGearRangeStep >= kGearRangeEntries) return -1;
  return range / kGearRangeStep;
}

void StoreGearFlags(Obj_Data& object, const std::array<bool, 14>& ticked) {
  for (std::size_t i = 0; i < kGearFlagBoxes.size(); ++i) {
    // Boxes that share a slot each set or clear only their own bit, leaving the others as they
    // were.
    int& slot = object.Values[static_cast<std::size_t>(kGearFlagBoxes[i].slot)];
    if (ticked[i])
      slot |= kGearFlagBoxes[i].bit;
    else
      slot &= ~kGearFlagBoxes[i].bit;
  }
}

void FitGearValueCount(Obj_Data& object) {
  // The old count is held to the slot array's size before it is used as a loop bound.
  const int before = std::clamp(object.ValueCount, 0, kObjectValueSlots);
  int after = 0;
  if (object.Kind == kObjectArmor || object.Kind == kObjectShield) after = kArmorValueCount;
  if (object.Kind == kObjectWeapon) after = kWeaponValueCount;
  // Slots the object did not use hold nothing it meant (a copy fills them with
  // -1, which as weapon flags would set every flag): they start at 0.
  for (int i = before; i < after; ++i) object.Values[static_cast<std::size_t>(i)] = 0;
  // The conversion runs after the new slots are zeroed and before the count changes.
  if (object.Kind == kObjectWeapon && (before == 8 || before == 9)) object.ConvertOldWeaponStats(101);
  object.ValueCount = after;
}
