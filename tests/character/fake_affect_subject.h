/*
 * Answers an AffectSubject's questions from tables a test fills in. Point values and takeable
 * feats are looked up by case-folded name, giving 0 or false when the name is absent, while level
 * counts and custom point names come back as set.
 */
#pragma once
// A character stand-in for affect tests: point values and feat answers from tables.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "character/affect_subject.h"
#include "platform/case_fold.h"

class FakeAffectSubject : public AffectSubject {
 public:
  int GetCustomPointValue(std::string_view name) override {
    auto it = customPoints.find(platform::FoldCase(name));
    return it == customPoints.end() ? 0 : it->second;
  }
  int GetPointTypeValue(std::string_view name, std::string_view className) override {
    // Logged before the lookup, so a test can check which name and class pairs were asked, in
    // order, even when the answer is 0.
    pointTypeCalls.emplace_back(name, className);
    auto it = pointTypes.find(platform::FoldCase(name));
    return it == pointTypes.end() ? 0 : it->second;
  }
  bool CanCharacterTake(std::string_view feat) override { return takeableFeats.count(platform::FoldCase(feat)) > 0; }
  int ClassLevelCount() override { return classLevels; }
  int CurrentClassLevelCount() override { return currentClassLevels; }
  std::vector<std::string> CustomPointsInForce() override { return customPointNames; }

  // Keys are folded names.
  std::map<std::string, int> customPoints;
  std::map<std::string, int> pointTypes;
  std::set<std::string> takeableFeats;
  int classLevels = 0;
  int currentClassLevels = -1;
  std::vector<std::string> customPointNames;
  std::vector<std::pair<std::string, std::string>> pointTypeCalls;
};
