#pragma once
// Materials (special metals, woods...) that items can be made of: a name and
// the affects an item of that material receives, with their XML form.
#include <string>
#include <string_view>
#include <vector>

#include "character/affects.h"

class RGMaterial {
 public:
  RGMaterial() = default;

  // Replaces name and affects by copies of the other's.
  void Assign(const RGMaterial& other) { *this = other; }
  const std::string& GetName() const { return Name; }
  void SetName(std::string_view text) { Name = text; }
  RGAffects& GetAffects() { return Affects; }
  const RGAffects& GetAffects() const { return Affects; }

  // A "Material" element with attribute "Name" and the affects, appended to `parent`.
  xmlNode* WriteXml(xmlNs* ns, xmlNode* parent) const;
  // Empties the affects, takes a non-empty "Name" (127 characters at most) and
  // reads every "Affects" child in the namespace.
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  std::string Name = "None";
  RGAffects Affects;
};

class RGMaterials {
 public:
  // Position of the first material of that name (ignoring case); -1 for an empty
  // name or none.
  int Find(std::string_view name) const;
  RGMaterial* FindByName(std::string_view name);
  const RGMaterial* FindByName(std::string_view name) const;

  // A "Materials" element holding one "Material" per material; returns the count.
  int WriteXml(xmlNs* ns, xmlNode* parent) const;
  // Appends each "Material" child whose name is not in the list yet (ignoring
  // case); materials already in the list stay.
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  // The material at the position; none outside the list.
  RGMaterial* At(int position);
  const RGMaterial* At(int position) const;
  void Add(RGMaterial material) { Items.push_back(std::move(material)); }
  void Clear() { Items.clear(); }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGMaterial> Items;
};
