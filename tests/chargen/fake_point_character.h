#pragma once
// A small character for the point rules: ability scores, affects on targets
// (optionally adding a point type's value, as affects do), skill points, and
// custom points rolled from one method table the way the character model does.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chargen/character_points.h"
#include "chargen/point_character.h"
#include "chargen/point_methods.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"

class FakePointCharacter : public PointCharacter {
 public:
  struct Affect {
    std::string target;
    int type = 0;
    int value = 0;
    std::string pointType = "None";
  };

  FakePointCharacter() : Points(this) {}

  int GetAbilityScore(int ability, bool withBonuses) override {
    if (ability < 0 || ability >= static_cast<int>(Scores.size())) return 0;
    return Scores[static_cast<std::size_t>(ability)] + (withBonuses ? Bonus : 0);
  }
  int GetAbilityModifier(int ability, bool withBonuses) override {
    int score = GetAbilityScore(ability, withBonuses);
    return score >= 10 ? (score - 10) / 2 : -((11 - score) / 2);
  }

  // As the character model does: roll the levels not rolled yet, then the total.
  int GetCustomPointValue(std::string_view name) override {
    ++customPointCalls;
    int at = Points.FindByName(name);
    if (at < 0) return 0;
    RGCharacterPoint& point = *Points.At(at);
    if (LastLevel < 0) return gConfigData->PointMethods.Roll(this, 0, point.Name, true);
    for (int level = 0; level <= LastLevel; ++level) {
      if (point.Roll(level) != RGCharacterPoint::kNotRolled) continue;
      for (int l = level; l <= LastLevel; ++l) point.SetRoll(l, Table->Roll(this, l, point.Name, false));
      break;
    }
    return point.GetValue(-1);
  }
  int GetPointTypeValue(std::string_view name, std::string_view) override {
    if (name.empty() || platform::EqualsNoCase(name, "None")) return 0;
    auto it = Builtin.find(std::string(name));
    if (it != Builtin.end()) return it->second;
    return GetCustomPointValue(name);
  }
  int TotalAffectsFor(std::string_view target, int type) override {
    int total = 0;
    for (const auto& a : Affects)
      if (a.type == type && platform::EqualsNoCase(a.target, target))
        total += a.value + GetPointTypeValue(a.pointType, {});
    return total;
  }
  int SumAffectsFor(std::string_view target, int type) override { return TotalAffectsFor(target, type); }
  int SkillPointsSpent(int skillPosition) override {
    auto it = SkillPoints.find(skillPosition);
    return it == SkillPoints.end() ? 0 : it->second;
  }

  std::vector<int> Scores;
  int Bonus = 0;  // added to every score "with bonuses"
  std::vector<Affect> Affects;
  std::map<int, int> SkillPoints;
  std::map<std::string, int> Builtin;  // built-in point types by exact name
  RGCharacterPoints Points;
  RGMethods* Table = nullptr;  // the table every level was taken with
  int LastLevel = -1;
  int customPointCalls = 0;
};
