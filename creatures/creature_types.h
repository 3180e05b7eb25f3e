#pragma once
// The configuration's creature type table: per type its base attack
// progression, hit die, good saves and skill point and feat formulas, with the
// 18 built-in rows and the "<creature types>" block of the text files.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

struct RGCreatureType {
  static constexpr std::size_t kNameWidth = 127;  // char[128] with its NUL

  std::string name = "New Creature Type";
  int baseAttack = 0;  // 0 cleric-like, 1 fighter-like, 2 wizard-like; -1 unmatched text
  int hitDie = 0;      // 6, 8, 10 or 12; 0 unmatched text
  int goodFort = 0;    // 1 good
  int goodRef = 0;
  int goodWill = 0;
  int skillFormula = 0;  // index into kSkillPointFormulaNames
  int featFormula = 0;   // index into kFeatFormulaNames
  int spare = 0;

  // "<creature type>", the name, the eight numbers, "<\creature type>".
  std::ostream& WriteText(std::ostream& out) const;
  // After the "<creature type>" line: the name, the eight numbers, then the rest
  // of the number line and the closing line are skipped.
  platform::TaggedReader& ReadText(platform::TaggedReader& in);

  bool operator==(const RGCreatureType&) const = default;
};

class RGCreatureTypes {
 public:
  // Index of the first row of that name (ignoring case); -1 for an empty name or none.
  int FindByName(std::string_view name) const;
  // Appends the 18 built-in rows.
  void AddDefaults();

  std::ostream& WriteText(std::ostream& out) const;
  // After the "<creature types>" line; a row whose name is already known is dropped.
  platform::TaggedReader& ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Rows.size()); }
  bool Empty() const { return Rows.empty(); }
  void Clear() { Rows.clear(); }
  // The row at the position; null outside the table.
  const RGCreatureType* At(int index) const;
  RGCreatureType* At(int index);

  std::vector<RGCreatureType> Rows;

  bool operator==(const RGCreatureTypes&) const = default;
};

// What the rules for improving monsters say of a type beyond its row's numbers:
// the hit dice added that raise the challenge rating by 1, and whether its
// creatures are long (a reach short of their space) rather than tall.
struct CreatureTypeFacts {
  int hitDicePerChallengeRating = 4;
  bool longBodied = false;
};
// The facts of the built-in type of that name (ignoring case); a type the
// configuration added has the defaults.
CreatureTypeFacts FactsOfType(std::string_view typeName);

// The hit die an edited "d.." text names: "d10" 10, "d1" or "d1x" 12, "d6" 6,
// "d8" 8, anything else 0; an empty text gives 8.
int HitDieFromText(std::string_view text);
// A good-save cell: 1 when the text begins with an upper-case "G".
int GoodSaveFromText(std::string_view text);

// A creature's base save at its hit dice: good, half its hit dice plus 2; poor, a third.
inline int GoodBaseSave(int hitDice) { return hitDice / 2 + 2; }
inline int PoorBaseSave(int hitDice) { return hitDice / 3; }
