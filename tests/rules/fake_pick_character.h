#pragma once
// A small character for the pick records: a level history, class-skill kinds by
// class, affects by target and type, and a record of what was asked of it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/class_levels.h"
#include "rules/pick_character.h"
#include "rules/skill_pick.h"

class FakePickCharacter : public PickCharacter {
 public:
  FakePickCharacter() : Levels(70) {}

  // Appends a level of the class; the last level and current class follow it.
  void TakeLevel(int classIndex) {
    ++LastLevel;
    Levels[static_cast<std::size_t>(LastLevel)].ClassIndex = classIndex;
    CurrentClass = classIndex;
  }

  int GetLastLevel() override { return LastLevel; }
  int GetCurrentClass() override { return CurrentClass; }
  void SetCurrentClass(int classIndex) override { CurrentClass = classIndex; }
  int GetLevelClass(int level) override {
    return level >= 0 && level < Levels.Count() ? Levels[static_cast<std::size_t>(level)].ClassIndex : -1;
  }
  int GetSkillClassKind(int classIndex, int skill, bool) override {
    auto it = SkillKinds.find({classIndex, skill});
    return it == SkillKinds.end() ? DefaultSkillKind : it->second;
  }
  int GetClassLevels(int classIndex) override {
    if (classIndex == -1) classIndex = CurrentClass;
    if (classIndex == -1) return 0;
    int n = 0;
    for (int i = 0; i <= LastLevel; ++i) n += GetLevelClass(i) == classIndex ? 1 : 0;
    return n;
  }
  SkillsPicked& GetSkillsPicked() override { return Skills; }
  bool RemoveLevel(int classIndex) override {
    RemovedFor.push_back(classIndex);
    if (LastLevel < 0) return false;
    Levels[static_cast<std::size_t>(LastLevel)] = ClassLevelPick();
    --LastLevel;
    return true;
  }
  void RecalculateSkillPoints() override { ++recounts; }
  int SumAffectsFor(std::string_view target, int type, std::string_view, bool) override {
    auto it = Affects.find({std::string(target), type});
    return it == Affects.end() ? 0 : it->second;
  }
  int GetSize() override { return Size; }
  bool CanTakeFeat(const FeatData&) override {
    ++featChecks;
    return FeatAllowed;
  }

  ClassLevels Levels;
  int LastLevel = -1;
  int CurrentClass = -1;
  int DefaultSkillKind = 1;
  std::map<std::pair<int, int>, int> SkillKinds;  // (class, skill) -> 0, 1 or 2
  SkillsPicked Skills;
  std::vector<int> RemovedFor;
  int recounts = 0;
  std::map<std::pair<std::string, int>, int> Affects;  // (target, type) -> sum
  int Size = 4;
  bool FeatAllowed = true;
  int featChecks = 0;
};
