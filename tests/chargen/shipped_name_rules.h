#pragma once
// The shipped name rule files in a test's NameRules folder, and what their
// "#define" blocks can make of a name's first word.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "rules/program_folders.h"

// Copies every shipped rule file into the program folder's NameRules.
inline void CopyShippedNameRules() {
  const std::filesystem::path target = GetNameRulesFolder();
  std::filesystem::create_directories(target);
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELLUMAR_SOURCE_DATA) / "NameRules"))
    std::filesystem::copy_file(entry.path(), target / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

// The lines of a block of a shipped rule file ("#define Start", "#fix").
inline std::vector<std::string> ShippedRuleBlock(const std::string& file, const std::string& directive) {
  std::ifstream in(std::filesystem::path(VELLUMAR_SOURCE_DATA) / "NameRules" / file);
  std::vector<std::string> entries;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind('#', 0) == 0) {
      inside = line == directive;
      continue;
    }
    if (inside && !line.empty() && line.rfind("//", 0) != 0) entries.push_back(line);
  }
  return entries;
}

// Every "<Start><End>" a rule file can make, its "#fix" pairs applied: the
// first word of its names.
inline std::set<std::string> GivenNamesOf(const std::string& file) {
  std::set<std::string> names;
  for (const std::string& start : ShippedRuleBlock(file, "#define Start"))
    for (const std::string& end : ShippedRuleBlock(file, "#define End")) {
      std::string name = start + end;
      for (const std::string& fix : ShippedRuleBlock(file, "#fix")) {
        const std::size_t eq = fix.find('=');
        if (eq == std::string::npos) continue;
        const std::string from = fix.substr(0, eq), to = fix.substr(eq + 1);
        for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
          name.replace(at, from.size(), to);
      }
      names.insert(name);
    }
  return names;
}

inline std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }
