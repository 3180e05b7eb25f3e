#pragma once
// Bonus types: values of a stacking type add up, of any other type only the
// best bonus (or the worst penalty) counts.
#include <string>
#include <string_view>
#include <vector>

struct RGStack {
  bool Stacks = false;
  std::string Name;

  bool operator==(const RGStack&) const = default;
};

// The configuration's bonus types; names compare without regard to case.
class RGStacks {
 public:
  // The first bonus type of that name; none for an empty name or no match.
  const RGStack* Find(std::string_view name) const;
  RGStack* Find(std::string_view name);
  // Its position; 0 for an empty name or no match (the first entry, "None" in the defaults).
  int IndexOf(std::string_view name) const;
  // Appends the bonus type unless one of its name is listed; true when added.
  bool AddUnique(const RGStack& stack);
  // An empty list gets the 19 default bonus types; a list holding any entry is left alone.
  void FillDefaults();

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  const RGStack& operator[](std::size_t i) const { return Items[i]; }
  RGStack& operator[](std::size_t i) { return Items[i]; }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGStack> Items;
};
