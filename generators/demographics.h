#pragma once
// Demographics tables: weighted lists of names (classes, races, size classes,
// alignments), each with a dice expression, rolled by weight. The configuration
// holds one collection of them; the community generator rolls on them by name.
#include <string>
#include <string_view>
#include <vector>

#include "generators/xml_types.h"

class class_data;
class race_data;

// The type names a table's Type indexes.
inline constexpr const char* kDemographicTypeNames[] = {"None", "Class", "Race", "Community Size", "Alignment"};
inline constexpr int kDemographicTypeCount = 5;

// The position of the name in the type list (ignoring case); -1 for an empty or unknown name.
int TypeFromName(std::string_view name);
// The type's name; "None" for a type outside the list.
const char* DemographicTypeName(int type);

class RGDemographic {
 public:
  // RollDice(NumDice, SizeDice).
  int DiceRoll() const;
  // The configuration's class or race of the entry's name; null when absent.
  class_data* ClassRecord() const;
  race_data* RaceRecord() const;

  // The "Demographic" element.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  std::string Name = "None";
  int Weight = 0;  // -1 marks an entry for removal
  int NumDice = 0;
  int SizeDice = 0;
};

class RGDemographics {
 public:
  // The sum of the weights, computed wide and held in the int range.
  int TotalWeight() const;
  // The weighted roll: the position of the chosen entry; -1 (after the error box
  // when `report` is set) when no entry reaches the roll.
  int Roll(bool report = true) const;
  // The first entry with a non-empty name equal to `name` (ignoring case); -1 for
  // an empty name or none.
  int FindEntry(std::string_view name) const;
  // Removes every entry marked with the weight -1.
  void RemoveMarked();
  // Appends copies of every entry of `other`; returns how many.
  int AppendEntries(const RGDemographics& other);

  // The "Demographics" element.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  int Count() const { return static_cast<int>(Entries.size()); }

  std::vector<RGDemographic> Entries;
  std::string Name = "New Demographics Table";
  int Type = 0;
};

class RGDemographicCollection {
 public:
  // The table of that name (ignoring case); -1 for an empty name or none.
  int FindByName(std::string_view name) const;
  // The table of that name, or null.
  const RGDemographics* Find(std::string_view name) const;

  // The "Demographic-Tables" element.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  int Count() const { return static_cast<int>(Tables.size()); }
  bool Empty() const { return Tables.empty(); }
  void Clear() { Tables.clear(); }

  std::vector<RGDemographics> Tables;
};
