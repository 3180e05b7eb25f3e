#pragma once
// What encounters need of the creature database: a current creature chosen by
// name, its statistics record, the facts of the character built from it, and
// the monster selection dialog. The creature database's look-ups implement it
// (their current creature is their own, never the one a page edits) and are
// installed as the loaded source while a creature file is open; tests install
// a fake.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class RGClimateTerrains;
class RGMonsterStats;
class race_data;
struct _xmlNs;
struct _xmlNode;

// What a monster line shows of the character that represents a creature, and
// the creature's own figures as its page shows them. A figure a source leaves
// empty (or unset) is taken from the statistics record instead.
struct CreatureCharacterFacts {
  int armorClass = 10;
  std::string attacks;           // attack text
  std::string fullAttacks;       // full attack text
  std::string specialAttacks;    // names of the creature's race features of kind 0
  std::string specialQualities;  // names of the creature's race features of kind 1
  std::string hitDice;           // "2d12+3"
  std::optional<std::array<int, 3>> saves;  // Fortitude, Reflex, Will
  std::string alignment;         // "CE"; several joined by ", "
  std::string skills;            // "Hide +6, Listen +2"; "None" for none
  std::string feats;             // "Alertness, Dodge"; "None" for none; templates are not feats
  std::string templates;         // "Half-Fiend": the templates the creature took; empty for none
  std::optional<int> initiative;  // with Improved Initiative and every other affect
};

class ICreatureSource {
 public:
  virtual ~ICreatureSource() = default;

  // Makes the creature of that name current. False when no creature has the
  // name: the creature current before stays current.
  virtual bool SelectByName(std::string_view name) = 0;
  // Whether a creature has the name; nothing is read or made current. A source
  // that cannot tell says yes.
  virtual bool Holds(std::string_view /*name*/) { return true; }
  // Reads the current creature again (an encounter without lines asks this).
  virtual void ReloadCurrent() {}
  // The current creature's record; null when there is none.
  virtual RGMonsterStats* CurrentRecord() = 0;
  // The race a character of the current creature takes (RGCreature::CharacterRace);
  // null when there is none.
  virtual const race_data* GetCurrentRace() { return nullptr; }
  // Builds the character that represents the current creature; called only
  // while there is a current record.
  virtual CreatureCharacterFacts BuildCurrentCharacter() = 0;
  // Runs the monster selection dialog with its caption, the environment filter
  // (none: every creature) and the templates flag, starting from `name`. The
  // chosen name, nothing on Cancel.
  virtual std::optional<std::string> PickMonster(const void* parent, std::string_view caption,
                                                 const RGClimateTerrains* environment, bool templates,
                                                 std::string_view name) = 0;
  // Appends the current creature's full element to `parent` in `ns`: a rolled
  // encounter keeps the creatures it met with its monster lines.
  virtual void WriteCurrentCreatureXml(_xmlNs* /*ns*/, _xmlNode* /*parent*/) {}
  // The current creature's full element as text, which a rolled monster line
  // keeps as the creature it met; empty when there is none.
  virtual std::string CurrentCreatureText() { return {}; }
  // Makes the creature such a text holds current, whatever the creature file
  // holds now. False, the creature current before staying, when it holds none.
  virtual bool SelectKept(std::string_view /*text*/) { return false; }
  // The name the creature file on disk holds for the creature named so now: it
  // differs while a rename is not saved yet.
  virtual std::string SavedName(std::string_view name) { return std::string(name); }
  // Whether the creature file on disk holds a creature so named.
  virtual bool SavedFileHolds(std::string_view /*name*/) { return true; }
  // Whether the creature file in memory holds the creature named so now and the
  // file on disk holds it under no name: it was added since the file was saved.
  virtual bool AddedSinceSaved(std::string_view /*name*/) { return false; }
};

namespace creature_source_detail {
inline ICreatureSource* loaded = nullptr;
}

// The open creature database as encounters see it; null while none is loaded.
inline ICreatureSource* LoadedCreatureSource() { return creature_source_detail::loaded; }
// Installed when a creature file opens, cleared when it closes.
inline void SetLoadedCreatureSource(ICreatureSource* source) { creature_source_detail::loaded = source; }
