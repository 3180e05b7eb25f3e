#pragma once
// Telling the user what reading a character brought up to date with the rules
// now loaded (character::BroughtUpToDate).
#include <string>
#include <vector>

// The message naming the character and each figure brought up to date; empty when none was.
std::string BroughtUpToDateText(const std::string& name, const std::vector<std::string>& changes);
// Says it to the user, when there is anything to say.
void TellBroughtUpToDate(const std::string& name, const std::vector<std::string>& changes);
