/*
 * Implements ICreatureSource over an in-memory deque. Add fills records, SelectByName points
 * current at the first case-insensitive match, and CurrentRecord hands out a pointer into
 * creatures for that match. Each override also stores what it was asked or bumps a counter, so a
 * test can check the calls after running the code under test.
 */
#pragma once
// A creature database for encounter tests: creatures by name, a current one,
// scripted answers of the monster selection dialog, and a record of the calls.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/creature_source.h"
#include "creatures/monster_stats.h"
#include "platform/case_fold.h"

class FakeCreatureSource : public ICreatureSource {
 public:
  RGMonsterStats& Add(std::string_view name, int challengeRating) {
    RGMonsterStats& stats = creatures.emplace_back();
    stats.name = name;
    stats.challengeRating = challengeRating;
    return stats;
  }

  // Every requested name is logged, even one that matches nothing; a miss leaves current on its
  // previous record.
  bool SelectByName(std::string_view name) override {
    selected.emplace_back(name);
    for (std::size_t i = 0; i < creatures.size(); ++i)
      if (platform::EqualsNoCase(creatures[i].name, name)) {
        current = static_cast<int>(i);
        return true;
      }
    return false;
  }
  void ReloadCurrent() override { ++reloads; }
  RGMonsterStats* CurrentRecord() override {
    return current >= 0 ? &creatures[static_cast<std::size_t>(current)] : nullptr;
  }
  CreatureCharacterFacts BuildCurrentCharacter() override {
    ++builds;
    return facts;
  }
  std::optional<std::string> PickMonster(const void*, std::string_view caption, const RGClimateTerrains* environment,
                                         bool templates, std::string_view) override {
    pickCaption = caption;
    pickEnvironment = environment;
    pickTemplates = templates;
    // Once the scripted answers run out, each later pick acts as Cancel.
    if (picks.empty()) return std::nullopt;
    std::optional<std::string> answer = picks.front();
    picks.pop_front();
    return answer;
  }

  std::deque<RGMonsterStats> creatures;  // stable addresses, as records of a database
  // Stays -1 until a name matches, so CurrentRecord returns null before then.
  int current = -1;
  int reloads = 0;
  int builds = 0;
  std::vector<std::string> selected;
  CreatureCharacterFacts facts;
  std::deque<std::optional<std::string>> picks;  // nothing: Cancel
  std::string pickCaption;
  const RGClimateTerrains* pickEnvironment = nullptr;
  bool pickTemplates = false;
};
