#pragma once
// A class that a character's record (a level, a feat, a spell, a feature, a
// weapon proficiency) holds: by its position in the loaded rules, or by its
// name while they lack it, so that it is written back as it was read and is the
// class of that name again once rules that have it are loaded.
#include <string>
#include <string_view>

// The position of the class of that name in the loaded rules; -1 when none.
// `kept` takes the name when the rules lack it, and is emptied otherwise
// ("None" and an empty name are no class).
int FindHeldClass(std::string_view name, std::string& kept);
// The name the class is written by: the loaded class's at the position, the
// kept name, or "None".
std::string HeldClassName(int position, std::string_view kept);
