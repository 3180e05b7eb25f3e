#pragma once
// What the custom point rules need of a character. The character model
// implements it; the point methods, the point-buy table and the character
// points only ever see a character through it.
#include <string>
#include <string_view>
#include <vector>

class PointCharacter {
 public:
  PointCharacter() = default;
  // A copy starts with nothing in evaluation.
  PointCharacter(const PointCharacter&) {}
  PointCharacter& operator=(const PointCharacter&) { return *this; }
  virtual ~PointCharacter() = default;

  // The score in the ability at that position of the configuration's stat names;
  // without bonuses, the score as rolled or bought.
  virtual int GetAbilityScore(int ability, bool withBonuses) = 0;
  virtual int GetAbilityModifier(int ability, bool withBonuses) = 0;
  // The score that points pay for: as rolled or bought, without the increases
  // that levels give.
  virtual int GetBoughtAbilityScore(int ability) { return GetAbilityScore(ability, false); }
  // The character's total of a custom point (by name or abbreviation), rolling
  // the levels not rolled yet; 0 for a point the character lacks.
  virtual int GetCustomPointValue(std::string_view name) = 0;
  // The value a point-type name stands for; `className` empty for no class.
  virtual int GetPointTypeValue(std::string_view name, std::string_view className) = 0;
  // Affects of a type on a target: combined by their stacking rules, and plainly summed.
  virtual int TotalAffectsFor(std::string_view target, int affectType) = 0;
  virtual int SumAffectsFor(std::string_view target, int affectType) = 0;
  // Skill points spent on the character's pick of the skill at that position of
  // the configuration's skills; 0 without a pick.
  virtual int SkillPointsSpent(int skillPosition) = 0;

  // What is being worked out for a point while a guard holds it; Evaluating is
  // the character's own turning of a point-type name into a number.
  enum class PointWork { Rolling, Totalling, Evaluating };
  // Whether a guard holds any point: a sum worked out meanwhile may count 0 for it.
  bool PointsInWork() const { return !pointsInWork_.empty(); }

  // Configuration data can make a point's value depend on itself (a method row
  // whose Other names the point, an adjustment affect whose point type is the
  // point). While a guard holds a point, a second guard for the same point and
  // work on the same character is refused, and the caller answers 0 instead of
  // recursing. The character model guards its own point-type evaluation the same way.
  class PointGuard {
   public:
    PointGuard(PointCharacter& character, PointWork work, std::string_view point);
    ~PointGuard();
    PointGuard(const PointGuard&) = delete;
    PointGuard& operator=(const PointGuard&) = delete;
    bool Entered() const { return entered_; }

   private:
    PointCharacter& character_;
    std::string key_;
    bool entered_ = false;
  };

 private:
  std::vector<std::string> pointsInWork_;
};
