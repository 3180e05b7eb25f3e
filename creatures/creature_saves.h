#pragma once
// The base saves of a creature advanced or reduced by hit dice, as the SRD's
// rules for improving monsters move them: each from the creature's own figure
// at its own hit dice, by its original type's progression for that save. A save
// is good where the type's table says so, or where the creature's own figure
// is a good save's (an animal's "sometimes Will", an elemental's by its kind).
// Worked from the own figures, so the creature back at its own hit dice has
// its own saves again.
#include <string_view>
#include <vector>

class RGCreature;

// Notes the creature's own base saves, once, while it is at its own hit dice.
void KeepOwnSaves(RGCreature& creature);
// The race's base saves for the creature's hit dice now.
void FollowCreatureSaves(RGCreature& creature);
// After a template gave an advanced creature's race the base saves of its new
// type at its hit dice (a zombie's): its own saves become those of its own
// hit dice by that type.
void KeepOwnSavesOfNewType(RGCreature& creature);
// The creature's sub-types were `before`: each save they make good or poor
// now (an elemental's element) moves from one progression to the other at
// the creature's hit dice, on its race, in its record and in its own figures.
void FollowSubTypeSaves(RGCreature& creature, std::string_view before);
// What of each configured save the hit dice and size move: the race's base save
// and the modifier of the save's ability.
std::vector<int> SaveFigures(const RGCreature& creature);
// The record's saves (which encounters print) move by what those figures moved
// since `before`, so a figure the file gave beyond the rules stays.
void FollowRecordSaves(RGCreature& creature, const std::vector<int>& before);
