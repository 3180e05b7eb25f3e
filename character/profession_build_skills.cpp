// Spending a profession's skill points: the Skill requirements are raised in
// passes, a few ranks at a time, race skill points first, then the points of
// each class the character has levels in.
#include <algorithm>
#include <vector>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "rules/skill.h"

using platform::EqualsNoCase;

namespace {

// Ranks a pass raises a skill by at most.
constexpr float kRanksPerPass = 4.0f;
// Every step spends a point or moves on; this only guards against data that
// would let a request succeed without spending.
constexpr long kMaxSteps = 1'000'000;

}  // namespace

int character::GetBestSkill() {
  int best = -1;
  float most = 0.0f;
  for (int i = 0; gConfigData && i < gConfigData->SkillCount(); ++i) {
    const float ranks = GetSkillRanks(i, true);
    if (ranks > most) {
      most = ranks;
      best = i;
    }
  }
  return best;
}

void character::DistributeProfessionSkills(CharacterRequirements& requirements) {
  std::vector<CharacterRequirement*> wanted;
  for (CharacterRequirement& req : requirements.Items)
    if (req.Type == kReqSkill) wanted.push_back(&req);
  if (wanted.empty() || !gConfigData) return;

  CurrentClass = GetLevelClass(0);
  std::size_t n = 0;
  int switches = 0;
  bool bought = false;
  // The next class, in configuration order, in which the character has levels.
  auto switchClass = [&]() {
    int seen = 0;
    for (int c = 0; c < gConfigData->ClassCount(); ++c) {
      if (GetClassLevels(c) < 1) continue;
      if (seen++ == switches) {
        CurrentClass = c;
        ++switches;
        return true;
      }
    }
    return false;
  };
  auto skillName = [](int skill) { return gConfigData->Skills[static_cast<std::size_t>(skill)].Name; };

  for (long step = 0; step < kMaxSteps; ++step) {
    if (GetUnspentClassSkillPoints(CurrentClass) < 1 && GetRaceSkillPointsLeft() < 1 && !switchClass()) return;
    if (n >= wanted.size()) {
      if (!bought) return;
      n = 0;
      bought = false;
      continue;
    }
    CharacterRequirement& req = *wanted[n];
    const int filter = static_cast<int>(req.Extra);
    int skill = gConfigData->FindSkillByDisplayName(req.Name);
    if (skill < 0 && (filter != 0 || EqualsNoCase(req.Name, "Random Skill"))) {
      skill = PickRandomSkill(filter, req.Name, {});
      if (skill >= 0) req.Name = skillName(skill);
    }
    if (skill >= 0 && gConfigData->Skills[static_cast<std::size_t>(skill)].HasSubSkills) {
      skill = PickRandomSkill(filter, {}, skillName(skill));
      if (skill >= 0) req.Name = skillName(skill);
    }
    if (skill < 0) {
      ++n;
      continue;
    }
    if (GetRaceSkillPointsLeft() >= 1) {
      SetRaceSkillRanksAt(skill, GetRaceSkillRanksAt(skill) + 1);
      bought = true;
      ++n;
      continue;
    }
    const int kind = GetSkillClassKind(CurrentClass, skill, true);
    if (kind == 0) {
      ++n;
      continue;
    }
    float points = std::min(kRanksPerPass, static_cast<float>(GetUnspentClassSkillPoints(CurrentClass)));
    if (kind == 2) points /= 2.0f;
    if (points < 1.0f) {
      if (!switchClass()) return;
      points = static_cast<float>(GetUnspentClassSkillPoints(CurrentClass));
      if (points < 1.0f) return;
    }
    const float ranks = GetSkillRanks(skill, true);
    float target = std::min(ranks + points, GetMaxSkillRanks(skill));
    // Each request moves the ranks one step toward its target.
    for (; target > ranks; target -= 1.0f)
      if (AddSkillRanks(skill, target, -1) != 0) bought = true;
    ++n;
  }
}
