#pragma once
// Characters built from professions against the shipped d20 3.5 rules: the
// shipped rules as a start gives them, professions made of given requirements
// and a fresh human as the generator hands it to the build.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "character/character.h"
#include "editors/professions.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

inline CharacterRequirement Req(int type, const std::string& name, int value = 1, std::uint32_t extra = 0) {
  return CharacterRequirement::Of(type, name, value, extra);
}

class ProfessionBuildTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  static int ClassIndex(const std::string& name) { return gConfigData->FindClass(name, false); }
  static int SkillIndex(const std::string& name) { return gConfigData->FindSkillByDisplayName(name); }

  // A profession of that name holding the requirements, replacing one of the name.
  static void AddProfession(const std::string& name, const std::vector<CharacterRequirement>& requirements) {
    Profession p;
    p.Name = name;
    for (const CharacterRequirement& r : requirements) p.Requirements.Add(r);
    if (Profession* present = gConfigData->Professions.Find(name))
      *present = p;
    else
      gConfigData->Professions.Add(p);
  }

  // A human with average scores, as the generator hands it over before the build.
  static character Fresh(const std::string& profession) {
    character c("Test");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 13);
    c.ProfessionName = profession;
    return c;
  }

  static std::map<std::string, int> LevelsByClass(character& c) {
    std::map<std::string, int> levels;
    for (int i = 0; i < gConfigData->ClassCount(); ++i)
      if (int n = c.GetClassLevels(i)) levels[gConfigData->ClassAt(i)->Name] = n;
    return levels;
  }

  static std::vector<int> RankedSkills(character& c) {
    std::vector<int> ranked;
    for (int i = 0; i < gConfigData->SkillCount(); ++i)
      if (c.GetSkillRanks(i, false) > 0.0f) ranked.push_back(i);
    return ranked;
  }
};
