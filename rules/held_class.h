#pragma once
// A class that a character's record (a level, a feat, a spell, a feature, a
// weapon proficiency) holds: by its position in the loaded rules, or by its
// name while they lack it, so that it is written back as it was read and is the
// class of that name again once rules that have it are loaded.
#include <cstddef>
#include <string>
#include <string_view>

// The position of the class of that name in the loaded rules; -1 when none.
// `kept` takes the name when the rules lack it, and is emptied otherwise
// ("None" and an empty name are no class).
int FindHeldClass(std::string_view name, std::string& kept);
// The name the class is written by: the loaded class's at the position, the
// kept name, or "None".
std::string HeldClassName(int position, std::string_view kept);

// A class as a line of the character text file gives it: by its place in the
// class list, which every version wrote, and after the line's numbers by its
// name, which earlier readers pass over. The name wins; a line without one (an
// earlier version's) is read by the place as it stands.
struct ClassOnLine {
  int position = -1;     // the class's position, or the place read when the line names none
  std::string kept;      // the name, while the loaded rules lack the class
  bool byPlace = false;  // a place of 0 or more and no name: what it stood for cannot be told
};
ClassOnLine ClassOfLine(int place, std::string_view name);
// A line buffer that holds a line's numbers and a whole class name (129 characters).
constexpr std::size_t kClassLineBuffer = 256;
// The name a line carries after its numbers: the class's, or empty for no class.
std::string ClassNameForLine(int position, std::string_view kept);
