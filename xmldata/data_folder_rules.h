#pragma once
// The rules sets kept in the data folder (the shipped 3.5 rules, the user's
// own saved there) whether loaded or not, and the files each of them reads:
// no Save As may write over one, or that set would load without its records.
// Sought for one file at a time: the shipped rules alone read hundreds.
#include <filesystem>
#include <optional>
#include <string>

struct RulesSetFile {
  std::string rules;  // the set's main file name ("default35.xml")
  bool main = false;  // the file is that main file itself
};

// The rules set of the data folder that reads `target` (spelled as
// platform::ComparablePath spells it): a main file there (XML or the old text
// form), or a file its includes and file references name. The main file
// `passedOver` (the loaded rules', whose files are known) is not looked into.
// Nothing for a file outside the data folder or no set's.
std::optional<RulesSetFile> DataFolderRulesReading(const std::filesystem::path& target,
                                                   const std::filesystem::path& passedOver);
