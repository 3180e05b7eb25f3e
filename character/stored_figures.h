#pragma once
// Telling the user what reading a character brought up to date with the rules
// now loaded (character::BroughtUpToDate), or what removing feats brought
// within the hit dice left.
#include <string>
#include <vector>

// The message naming the character and each figure brought up to date; empty when none was.
std::string BroughtUpToDateText(const std::string& name, const std::vector<std::string>& changes);
// Says it to the user, when there is anything to say.
void TellBroughtUpToDate(const std::string& name, const std::vector<std::string>& changes);
// The same for the feats (display names) whose removal from the character changed the figures.
std::string FeatsRemovedText(const std::string& name, const std::vector<std::string>& feats,
                             const std::vector<std::string>& changes);
void TellFeatsRemoved(const std::string& name, const std::vector<std::string>& feats,
                      const std::vector<std::string>& changes);
