#pragma once
// Deities of the configuration, and the rules of choosing a deity and domains
// for a character.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "editors/domains.h"
#include "editors/stable_list.h"
#include "platform/tagged_reader.h"
#include "rules/notes.h"
#include "rules/rg_strings.h"

class RGDeity {
 public:
  explicit RGDeity(std::string name = "None") : Name(std::move(name)) {}

  // The "<deity>" block.
  void WriteText(std::ostream& out) const;
  // Reads the block after "<deity>".
  void ReadText(platform::TaggedReader& in);

  std::string Name;
  std::string Title = "None";
  std::string Symbol = "None";
  std::string SymbolFile = "None";  // path of a picture
  std::string TypicalWorshippers = "None";
  std::string Races = "Any";
  std::string FavoredWeapon = "None";  // an object name
  int Alignment = 0;  // position in the configuration's alignment names; -1 none
  RGStrings AcceptableAlignments;
  RGDomainPicks DomainsAllowed;
  RGDungeonNotes Notes;
};

class RGDeities : public RGStableList<RGDeity> {
 public:
  // "<deities>", each deity, "<\deities>".
  void WriteText(std::ostream& out) const;
  // Reads deities after "<deities>"; a name already present keeps its deity.
  void ReadText(platform::TaggedReader& in);
};

// The pick list of "Custom" and every deity: -1 on Cancel, -2 for "Custom",
// otherwise the chosen deity's position.
int PickDeity();

// A domain offered in the deity and domain selection, ticked when chosen.
struct DomainChoice {
  std::string Name;
  bool Chosen = false;
};
// The domains offered for a deity: those it allows that exist, in its order;
// for no deity ("Custom") every domain of the configuration.
std::vector<DomainChoice> OfferedDomains(const RGDeity* deity, const RGDomainPicks& chosen);

// The selection closes only when as many domains are picked as allowed;
// otherwise the user is told and the answer is false.
bool AcceptDomainCount(int allowed, int picked);
