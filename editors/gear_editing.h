#pragma once
// How the equipment page's lists and number fields map onto an object's value
// slots: speed and range lists, the threat number, the check boxes' bits, and
// the slot layout that follows from a change of item type.
#include <array>
#include <cstdint>

class Obj_Data;

// The speed list "No Change", "30 Feet", "25 Feet", "20 Feet", "15 Feet", "10 Feet".
inline constexpr std::array<int, 6> kGearSpeeds = {0, 30, 25, 20, 15, 10};
// The entry the speed list shows for a stored speed; any speed not listed shows "10 Feet".
int GearSpeedPosition(int speed);
// The speed stored for an entry; anything outside the list stores 10.
int GearSpeedOfPosition(int position);

// The range list runs from "Melee" (0) to "200 Feet" in steps of 5 feet.
inline constexpr int kGearRangeStep = 5;
inline constexpr int kGearRangeEntries = 41;
// The entry for a stored range; -1 (no entry) for a range the list cannot show.
int GearRangePosition(int range);

// The threat number shown is 20 less the stored critical range, and back.
inline int GearThreatNumber(int critRange) { return 20 - critRange; }
inline int GearCritRangeOfThreat(int threatNumber) { return 20 - threatNumber; }

// One check box of a weapon: which value slot it sets (4 damage types, 6
// special flags) and its bit.
struct GearFlagBox {
  int slot;
  int bit;
};
// The fourteen boxes in the page's order: Bludgeoning, Piercing, Slashing,
// Subdual, Reach, Double, Ammo, Set for Charge, Ranged Only, Can be Mighty,
// Monk, Alt. Head, Touch Attack, Natural Attack.
extern const std::array<GearFlagBox, 14> kGearFlagBoxes;
// Sets or clears every box's bit from `ticked` (one flag per box, same order).
void StoreGearFlags(Obj_Data& object, const std::array<bool, 14>& ticked);

// The value count that goes with the object's kind: 8 for armour and
// shields, 10 for weapons (a weapon of an older layout of 8 or 9 values has
// its critical turned into the present form first), 0 for the others.
void FitGearValueCount(Obj_Data& object);
