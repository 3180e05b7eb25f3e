#pragma once
// A character's known spells grouped by spell level and class for display.
#include <string>
#include <vector>

struct RGSpellSort {
  std::string SpellName = "New";
  int ClassIndex = -1;  // position in the configuration's classes
  int SpellLevel = -1;  // the spell's level in that class
  std::string Domain;   // the domain that grants it; empty for a spell of the class list
  std::string KeptClass;  // the class by its name while the loaded rules lack it (ClassIndex -1)
};

class RGSpellSorts {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(RGSpellSort sort) { Items.push_back(std::move(sort)); }
  void Clear() { Items.clear(); }
  RGSpellSort& operator[](std::size_t i) { return Items[i]; }
  const RGSpellSort& operator[](std::size_t i) const { return Items[i]; }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGSpellSort> Items;
};
