/*
 * Keeps the configuration's bonus types, finds them by name without regard to case, adds them
 * without duplicates and fills an empty list with built-in defaults. The non-const Find, IndexOf
 * and AddUnique all go through the const Find, so every lookup shares its rule: the first
 * case-insensitive match wins.
 */
#include "character/bonus_stacks.h"

#include "platform/case_fold.h"

const RGStack* RGStacks::Find(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto& s : Items)
    if (platform::EqualsNoCase(s.Name, name)) return &s;
  return nullptr;
}

RGStack* RGStacks::Find(std::string_view name) {
  // The cast is sound because this overload is only reachable through a non-const object.
  return const_cast<RGStack*>(static_cast<const RGStacks&>(*this).Find(name));
}

int RGStacks::IndexOf(std::string_view name) const {
  const RGStack* s = Find(name);
  // The position comes from pointer difference into Items; no match gives 0, the same as a match
  // on the first entry.
  return s ? static_cast<int>(s - Items.data()) : 0;
}

bool RGStacks::AddUnique(const RGStack& stack) {
  if (Find(stack.Name)) return false;
  Items.push_back(stack);
  return true;
}

void RGStacks::FillDefaults() {
  // An existing list, even of one entry, is kept whole.
  if (!Items.empty()) return;
  // Two bonuses of one type take the better, save dodge and racial bonuses,
  // which add up (as do untyped "Standard" and "Class" bonuses).
  static const RGStack kDefaults[] = {
      {false, "None"},       {true, "Standard"},    {false, "Alchemical"}, {false, "Armor"},       {true, "Class"},
      {false, "Competence"}, {false, "Deflection"}, {true, "Dodge"},       {false, "Enhancement"}, {false, "Inherent"},
      {false, "Luck"},       {false, "Morale"},     {false, "Natural"},    {false, "Profane"},     {true, "Racial"},
      {false, "Resistance"}, {false, "Sacred"},     {false, "Shield"},     {false, "Size"},
  };
  Items.assign(std::begin(kDefaults), std::end(kDefaults));
}
