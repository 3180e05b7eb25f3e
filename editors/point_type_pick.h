#pragma once
// The point types an affect, a method row or a requirement can add the value of,
// and the pick list that offers them.
#include <string>
#include <vector>

class TConfigData;

// In the order offered: "Hit Points", "Size Modifier", each save name, each stat
// name, each "%s Modifier", "Class Levels", "Character Levels", "Half Character
// Levels", each "%s Modifier x Class Levels", each "%s Modifier x Half Class
// Levels", then each custom point's name.
std::vector<std::string> PointTypeNames(const TConfigData& config);

// The pick list "Select a Point Type": true with the chosen name in `chosen`;
// false with "None" in `chosen` after Cancel (callers store it either way).
bool PickPointType(std::string& chosen);
