#pragma once
// Spell groups (such as schools), each with the name of its specialist, and the
// labels under which the rule set presents them; and the configuration's empty
// stat-configuration object.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class RGSpellGroup {
 public:
  // With byName the group's name must equal the text, otherwise its
  // specialist's; whole text, ignoring case.
  bool Matches(std::string_view text, bool byName) const;

  // "<spell group>", the name, the specialist, "<\spell group>".
  void WriteText(std::ostream& out) const;
  // After the "<spell group>" line: the name, the specialist and the end line.
  void ReadText(platform::TaggedReader& in);

  bool operator==(const RGSpellGroup&) const = default;

  std::string Name = "New Group";
  std::string Specialist = "Group User";
};

class RGSpellGroups {
 public:
  // Position of the first matching group; -1 for an empty text or none.
  int Find(std::string_view text, bool byName) const;

  // The "<spell groups>" section.
  void WriteText(std::ostream& out) const;
  // The rest of the section after its "<spell groups>" line; a group whose name
  // is already in the list is dropped.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(const RGSpellGroup& group) { Items.push_back(group); }
  // Empties the groups; the labels stay.
  void Clear() { Items.clear(); }
  RGSpellGroup& operator[](std::size_t i) { return Items[i]; }
  const RGSpellGroup& operator[](std::size_t i) const { return Items[i]; }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  bool operator==(const RGSpellGroups&) const = default;

  std::vector<RGSpellGroup> Items;
  std::string Label = "Group";          // the word for one group
  std::string LabelPlural = "Groups";   // the word for several
};

// The configuration owns one; it holds nothing.
class TStatConfig {
 public:
  TStatConfig() = default;
  virtual ~TStatConfig() = default;
};
