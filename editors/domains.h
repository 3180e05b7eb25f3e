#pragma once
// Domains of the configuration and domain picks: a domain chosen by name, as a
// deity allows it or a character has chosen it.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "character/affects.h"
#include "editors/stable_list.h"
#include "platform/tagged_reader.h"
#include "rules/name_lists.h"
#include "rules/notes.h"
#include "rules/rg_strings.h"

class RGDomain {
 public:
  explicit RGDomain(std::string name = "New") : Name(std::move(name)) {}

  // The "<domain>" block; acceptable alignments and spells are not part of it.
  void WriteText(std::ostream& out) const;
  // Reads the block after "<domain>".
  void ReadText(platform::TaggedReader& in);

  std::string Name;
  std::string GrantedPowers = "No Granted Powers";
  std::string GrantedPowersSummary = "None";
  RGStrings AcceptableAlignments;
  int Number = 0;  // carried by the text form only
  RGDungeonNotes Notes;
  RGAffects Affects;
  SpellList Spells;
};

class RGDomains : public RGStableList<RGDomain> {
 public:
  // "<domain list>", each domain, "<\domain list>".
  void WriteText(std::ostream& out) const;
  // Reads domains after "<domain list>"; a name already present keeps its domain.
  void ReadText(platform::TaggedReader& in);
};

class RGDomainPick {
 public:
  explicit RGDomainPick(std::string name = "New Domain Pick") : Name(std::move(name)) {}

  // The configuration's domain of the pick's name, found on first use and kept
  // while that domain exists; null when no domain has the name.
  RGDomain* GetDomain() const;

  void WriteText(std::ostream& out) const;

  std::string Name;
  int Value = 0;

 private:
  mutable std::weak_ptr<RGDomain> domain_;
};

class RGDomainPicks {
 public:
  // The first pick of that name (ignoring case); null for an empty name or none.
  RGDomainPick* Find(std::string_view name);
  const RGDomainPick* Find(std::string_view name) const;
  // Appends a pick of that name unless one is there; true when it appended.
  bool AddUnique(std::string_view name);
  // Removes the first pick of that name; true when there was one.
  bool Remove(std::string_view name);

  // "<domain picks>", each pick, "<\domain picks>"; the enclosing lines also for an empty list.
  void WriteText(std::ostream& out) const;
  // Reads picks after "<domain picks>"; a name already present is not added
  // again. True when the list ended with its closing line.
  bool ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGDomainPick> Items;
};
