#pragma once
// Traps: a short rules description of a trap (how it is found, triggered and
// disabled, what it does), and the configuration's list of example traps that
// dungeon rooms roll from. Both are kept as XML in the configuration.
#include <libxml/tree.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class RGTrap {
 public:
  // All twelve fields become those of the other trap.
  void CopyFrom(const RGTrap& other) { *this = other; }

  // Appends a "Trap" element in `ns` with every field as an attribute.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  // Reads the attributes of a "Trap" element; a missing or empty attribute
  // leaves its field as it was, a number without leading digits reads as 0.
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);
  // The trap as a printed room announces it, with the fields the room's HTML
  // page shows (a field that reads "None" left out); nothing for "No Trap".
  void WriteRtf(std::ostream& out) const;

  bool operator==(const RGTrap&) const = default;

  std::string name = "No Trap";
  std::string type = "None";
  std::string trigger = "None";
  std::string reset = "None";
  std::string special = "None";
  std::string attack = "None";
  std::string damage = "None";
  std::string cost = "None";
  std::string note = "None";
  int searchDc = 0;
  int disableDc = 0;
  int challengeRating = 0;
};

class RGTraps {
 public:
  // One trap of the list, each equally likely; null for an empty list. The
  // caller copies it: the list keeps its trap.
  const RGTrap* PickRandom() const;
  // One trap whose challenge rating lies from `lowest` to `highest`, each equally
  // likely; when none does, one of those whose rating lies nearest that band.
  // Null for an empty list. A dungeon's rooms draw their traps so.
  const RGTrap* PickRandom(int lowest, int highest) const;
  // The index of the first trap of that name ignoring case; -1 for an empty
  // name or none.
  int FindByName(std::string_view name) const;

  // Appends a "Traps" element holding every trap in list order; returns the count.
  int WriteXml(xmlNs* ns, xmlNode* parent) const;
  // Appends a trap for every "Trap" child of the element that passes the
  // namespace test; the list is not emptied first.
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  RGTrap* At(int index);
  const RGTrap* At(int index) const;
  RGTrap& Add(const RGTrap& trap) { return Items.emplace_back(trap); }
  bool operator==(const RGTraps&) const = default;

  std::vector<RGTrap> Items;
};
