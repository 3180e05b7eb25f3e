#pragma once
// What a character's own records (carried items, skill picks, class levels and
// feat picks) need of the character that holds them. The character model
// implements it; these records only ever see a character through it.
#include <string_view>

class FeatData;
class SkillsPicked;

class PickCharacter {
 public:
  virtual ~PickCharacter() = default;

  // Index of the last class level taken; -1 while the character has none.
  virtual int GetLastLevel() = 0;
  // The class being advanced; -1 while the character has none.
  virtual int GetCurrentClass() = 0;
  virtual void SetCurrentClass(int classIndex) = 0;
  // Class of the level entry at that index (0 is the first level); -1 for an
  // entry without class or an index outside the entries.
  virtual int GetLevelClass(int level) = 0;
  // 0 when the skill may not be bought in that class, 1 for a class skill,
  // 2 for a cross-class skill.
  virtual int GetSkillClassKind(int classIndex, int skill, bool useAffects) = 0;
  // Number of levels 0 to the last level in the class; -1 means the current class.
  virtual int GetClassLevels(int classIndex) = 0;
  virtual SkillsPicked& GetSkillsPicked() = 0;
  // Takes back the character's last level, counted for the class (-1 current).
  virtual bool RemoveLevel(int classIndex) = 0;
  // Recomputes the unspent skill points of every level entry.
  virtual void RecalculateSkillPoints() = 0;
  // Combined value of the affects of a type on a target for a bonus type.
  virtual int SumAffectsFor(std::string_view target, int affectType, std::string_view bonusName,
                            bool excludeRace) = 0;
  // The effective size code (size plus size adjustments).
  virtual int GetSize() = 0;
  // Whether the feat's prerequisites let the character take it.
  virtual bool CanTakeFeat(const FeatData& feat) = 0;
};
