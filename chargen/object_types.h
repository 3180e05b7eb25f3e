#pragma once
// The kinds of object the equipment wizard offers for a new object definition,
// and what each choice sets on the definition.
#include <array>
#include <string_view>

class Obj_Data;

inline constexpr std::array<std::string_view, 12> kObjectTypeChoices = {
    "Simple Weapon - Melee", "Simple Weapon - Ranged", "Martial Weapon - Melee", "Martial Weapon - Ranged",
    "Exotic Weapon - Melee", "Exotic Weapon - Ranged", "Armor - Light",          "Armor - Medium",
    "Armor - Heavy",         "Shield",                 "Clothing",               "Other"};

// Sets the kind fields of the choice (-1 or "Other": none), the number of values
// the resulting kind has, and the proficiency group that follows from them.
void ApplyObjectTypeChoice(Obj_Data& object, int choice);
