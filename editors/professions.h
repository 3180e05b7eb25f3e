#pragma once
// Professions: named bundles of requirements that the character wizards apply
// to a character (gear, skills, a deity, a class ...).
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"
#include "rules/requirements.h"

class Profession {
 public:
  Profession() = default;

  const std::string& GetName() const { return Name; }
  void SetName(std::string_view text) { Name = text; }

  // "<profession>", the name and the requirements; no closing line of its own.
  void WriteText(std::ostream& out) const;
  // Reads the name, the "<requirements>" line and the requirements after "<profession>".
  void ReadText(platform::TaggedReader& in);

  std::string Name = "New Profession";
  CharacterRequirements Requirements;  // in the order the user arranged them
};

class RGProfessions {
 public:
  // The first profession of that name (ignoring case); null when none.
  Profession* Find(std::string_view name);
  const Profession* Find(std::string_view name) const;

  // "<professions>", each profession, "<\professions>".
  void WriteText(std::ostream& out) const;
  // Reads professions after "<professions>"; a name already present keeps its profession.
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  Profession* At(int position);
  const Profession* At(int position) const;
  // Appends a copy.
  Profession& Add(const Profession& profession);
  void RemoveAt(int position);
  void Clear() { Items.clear(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }

  std::vector<Profession> Items;
};
