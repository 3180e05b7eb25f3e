#pragma once
// A character's level history: one entry per character level with the class it
// was taken in, the class whose spellcasting it advances, the hit points rolled
// and the skill points left; the removal of a level in the middle of the
// history and the "<levels>" section.
#include <optional>
#include <string>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class PickCharacter;

struct ClassLevelPick {
  int ClassIndex = -1;   // position in the configuration's classes, -1 none
  int CasterClass = -1;  // -1 or an invalid position: the level's own class
  int HitPoints = 0;
  int SkillPoints = 0;   // points of the level not yet spent
  // The ability that the increase of this character level (4, 8, 12, ...) raised, -1 none.
  int AbilityRaised = -1;
  // The Intelligence modifier the level's skill points follow: the character's
  // when the level was taken (an increase at the level counted). Nothing when a
  // file did not say.
  std::optional<int> IntelligenceModifier = std::nullopt;
  // The name of a class the loaded rules lack (ClassIndex -1), kept to be written back as read.
  std::string KeptClass = {};
  // The same for the caster class (CasterClass -1).
  std::string KeptCasterClass = {};
  // The name the level's class is written by: its class's, the kept one, or "None".
  std::string ClassName() const;
  // The name the caster class is written by: its own, else the level's class name.
  std::string CasterName() const;
  bool operator==(const ClassLevelPick&) const = default;
};

class ClassLevels {
 public:
  ClassLevels() = default;
  explicit ClassLevels(int entries) : Items(entries > 0 ? static_cast<std::size_t>(entries) : 0) {}

  // Sets the hit points of an existing entry; nothing for a level outside the list.
  void SetHitPoints(int level, int hitPoints);
  // Position of the last entry of that class; -1 when none.
  int FindLastOfClass(int classIndex) const;
  // The same for the configuration's class of that name; -1 when no class has it.
  int FindLastOfClassName(std::string_view className) const;
  // Takes the entry at the position out of the history: later entries move down
  // one (the last keeps its values), the skill picks drop the level, and the
  // character takes back a level of that class. The ability increases stay with
  // their character levels: the one of the level no longer reached goes.
  void RemoveLevel(PickCharacter& character, int position);

  // "<levels>", one "<level>" block per entry, "<\levels>"; a level's numbers
  // line holds its hit points, its skill points left and, when known, its
  // Intelligence modifier. Read starts after "<levels>" and fills the entries in
  // order without changing the list's length; entries beyond it are passed over.
  void Write(std::ostream& out) const;
  void Read(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  ClassLevelPick& operator[](std::size_t i) { return Items[i]; }
  const ClassLevelPick& operator[](std::size_t i) const { return Items[i]; }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<ClassLevelPick> Items;
};
