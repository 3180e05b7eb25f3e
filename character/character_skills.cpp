// Skills on a character: class-skill status, ranks and their limits, the skill
// points of each level and how buying a rank spends them, the skill modifier,
// and the race skill ranks of creatures with racial hit dice.
#include <algorithm>
#include <cmath>
#include <vector>

#include "character/character.h"
#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/skill.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

// Ranks allowed before the character has any level, or in a one-level class.
constexpr float kUnlimitedRanks = 100.0f;
// Ranks above which a skill gives its synergy bonus.
constexpr float kSynergyRanks = 4.0f;
// Added once for each synergy skill whose picked ranks, affect ranks left out, exceed
// kSynergyRanks: 5 ranks give +2, exactly 4 give nothing.
constexpr int kSynergyBonus = 2;
// Filter bit values for SkillMatchesFilter: bit 0 admits class skills and bit 1 admits cross-class
// skills; the bits from kFirstStatFilterBit up pick key abilities.
constexpr int kClassSkillFilter = 1;
constexpr int kCrossClassFilter = 2;
// Key ability k is tested at bit k + 2. For example, filter 1 | (1 << 5) = 33 admits class skills
// keyed on ability index 3.
constexpr int kFirstStatFilterBit = 2;
constexpr int kStatFilterBits = 6;
// Both names are compared without regard to case.
constexpr std::string_view kJumpSkill = "Jump";
constexpr std::string_view kSwimSkill = "Swim";

// Every lookup of a skill index goes through here, so a missing config or an index outside [0,
// SkillCount) gives null. Callers then return 0 or false.
const RGSkillClass* SkillAt(int skill) {
  if (!gConfigData || skill < 0 || skill >= gConfigData->SkillCount()) return nullptr;
  return &gConfigData->Skills[static_cast<std::size_t>(skill)];
}

// A slot counts only if it is within LastLevel and the slot list, and holds a class (ClassIndex >=
// 0).
bool IsTakenLevel(const character& c, int level) {
  return level >= 0 && level <= c.LastLevel && level < c.ClassLevels.Count() &&
         c.ClassLevels[static_cast<std::size_t>(level)].ClassIndex >= 0;
}

// No bounds check is made here, so callers test IsTakenLevel or the bounds first.
int LevelClass(const character& c, int level) { return c.ClassLevels[static_cast<std::size_t>(level)].ClassIndex; }

}  // namespace

// Compares names exactly, case included, and returns the first match. It returns -1 when nothing
// matches or there is no config.
int FindSkillIndexExact(std::string_view name) {
  for (int i = 0; gConfigData && i < gConfigData->SkillCount(); ++i)
    if (gConfigData->Skills[static_cast<std::size_t>(i)].Name == name) return i;
  return -1;
}

// ---- Class-skill status ----

int character::GetSkillClassKind(int classIndex, int skill, bool useAffects) {
  // Kind 0 means the skill cannot be taken, 1 means class skill and 2 means cross-class.
  const RGSkillClass* definition = SkillAt(skill);
  if (!definition) return 0;
  // A skill without prerequisites is of a kind the class and the affects alone
  // decide: while sums are shared it is worked out once.
  if (definition->Requirements.Empty())
    return SharedSkillClassKind(classIndex, skill, useAffects,
                                [&] { return SkillClassKind(*definition, classIndex, skill, useAffects); });
  // Prerequisites are checked on every call, so a skill whose requirements are unmet is
  // unavailable to every class.
  if (!definition->Requirements.IsMetBy(*this)) return 0;
  return SkillClassKind(*definition, classIndex, skill, useAffects);
}

// The order matters. The class list is checked first, then exclusivity, then affects and the
// parent skill. Last, a class that lists no class skills treats every skill as a class skill.
int character::SkillClassKind(const RGSkillClass& skillDefinition, int classIndex, int skill, bool useAffects) {
  const RGSkillClass* definition = &skillDefinition;
  if (gConfigData->IsClassSkill(classIndex, skill)) return 1;
  // An exclusive skill that is not on the class list is closed before affects are asked, so no
  // affect can open it.
  if (definition->Exclusive) return 0;
  if (useAffects) {
    if (IsClassSkillByAffect(definition->Name)) return 1;
    // For a sub-skill, an affect naming the parent or the display name counts, and so does the
    // parent being on the class list.
    if (definition->HasParent()) {
      if (IsClassSkillByAffect(definition->Parent) || IsClassSkillByAffect(definition->GetDisplayName())) return 1;
      const int parent = gConfigData->FindSkillByDisplayName(definition->Parent);
      if (parent >= 0 && gConfigData->IsClassSkill(classIndex, parent)) return 1;
    }
  }
  const class_data* data = gConfigData->ClassAt(classIndex);
  // A class with an empty ClassSkills list returns 1. An unknown class falls through to
  // cross-class.
  if (data && data->ClassSkills.Empty()) return 1;
  return 2;
}

// Returns 1 if any class in the slots makes the skill a class skill, otherwise 2 if any makes it
// cross-class, otherwise 0.
int character::GetSkillClassStatus(int skill) {
  // The kind depends on the class alone, so each class of the level slots is
  // asked once: a sheet asks this for every skill.
  int status = 0;
  std::vector<int> asked;
  for (int level = 0; level < ClassLevels.Count(); ++level) {
    const int classIndex = ClassLevels[static_cast<std::size_t>(level)].ClassIndex;
    if (std::find(asked.begin(), asked.end(), classIndex) != asked.end()) continue;
    asked.push_back(classIndex);
    const int kind = GetSkillClassKind(classIndex, skill, true);
    // Class-skill status wins at once, whatever later classes say.
    if (kind == 1) return 1;
    if (kind == 2) status = 2;
  }
  return status;
}

// Unavailable skills (status 0) also count as cross-class here.
bool character::IsCrossClassSkill(int skill) { return GetSkillClassStatus(skill) != 1; }

int character::ClassSkillHook(int skill, int classIndex) {
  GetSkillClassKind(ResolveClass(classIndex), skill, true);
  return 0;
}

// ---- Ranks ----

float character::GetSkillRanks(int skill, bool withAffects) {
  // The total is the affect ranks plus the ranks bought in SkillsPicked.
  const RGSkillClass* definition = SkillAt(skill);
  float ranks = 0.0f;
  if (definition && withAffects) {
    int total = TotalAffectsFor(definition->Name, kAffectSkillRanks);
    // The display name's affects are asked only when the skill's own name gave no positive total.
    if (definition->HasParent() && total <= 0) total = TotalAffectsFor(definition->GetDisplayName(), kAffectSkillRanks);
    ranks += static_cast<float>(total);
  }
  const int at = SkillsPicked.Find(skill);
  if (at >= 0) ranks += SkillsPicked[static_cast<std::size_t>(at)].TotalRanks;
  // A creature without skills has no ranks; those bought stay in SkillsPicked
  // for when the template goes. Asked only where there are ranks to take away.
  if (ranks != 0.0f && SkillsTakenAway()) return 0.0f;
  return ranks;
}

// Half ranks come from cross-class buying, so 2.5 ranks is fractional and 3.0 is not.
bool character::HasFractionalRanks(int skill) {
  const float ranks = GetSkillRanks(skill, true);
  return ranks != std::trunc(ranks);
}

// Counts the sub-skills whose Parent matches this skill's Name, ignoring case, and that hold at
// least minimum ranks. For example, minimum 5 and count 2 needs two such sub-skills with 5 or more
// ranks.
bool character::HasSkillGroupRanks(int skill, int minimum, int count) {
  const RGSkillClass* definition = SkillAt(skill);
  if (!definition || !definition->HasSubSkills) return false;
  int found = 0;
  for (int i = 0; i < gConfigData->SkillCount(); ++i)
    if (EqualsNoCase(gConfigData->Skills[static_cast<std::size_t>(i)].Parent, definition->Name) &&
        GetSkillRanks(i, true) >= static_cast<float>(minimum))
      ++found;
  return found >= count;
}

float character::GetMaxSkillRanks(int skill) {
  // With no level yet, the cap is kUnlimitedRanks.
  if (LastLevel < 0) return kUnlimitedRanks;
  const class_data* current = GetCurrentClassData();
  if (current && current->MaxLevel == 1 && GetClassLevels(CurrentClass) >= 1) return kUnlimitedRanks;
  long long classLevels = 0;
  long long crossLevels = 0;
  // Each taken level counts toward class or cross-class levels for this skill. Levels where the
  // skill is unavailable count toward neither.
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    if (!IsTakenLevel(*this, level)) continue;
    const int kind = GetSkillClassKind(LevelClass(*this, level), skill, true);
    if (kind == 1) ++classLevels;
    if (kind == 2) ++crossLevels;
  }
  const long long hitDice = GetRaceHitDice();
  // One class-skill level makes every level count at the full rate. For example, 2 racial hit
  // dice, 3 class levels and 1 cross level give 2 + 3 + 1 + 3 = 9.
  if (classLevels > 0) return static_cast<float>(hitDice + classLevels + crossLevels + 3);
  // Cross-class: half of (hit dice + 3), racial hit dice included, and the half
  // rank stays, for cross-class ranks are bought in half steps.
  return static_cast<float>(hitDice + crossLevels + 3) / 2.0f;
}

// ---- Skill points ----

int character::GetUnspentSkillPoints() {
  // Negative level balances are floored at zero, so an overspent level does not cancel points
  // another level still holds.
  long long total = 0;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    if (!IsTakenLevel(*this, level)) continue;
    total += std::max(GetLevelSkillPointsLeft(level), 0);
  }
  return ClampToInt(total);
}

// Read from the pick list's own record of points spent, not recomputed from the levels.
int character::GetSpentSkillPoints() { return SkillsPicked.TotalPointsSpent(); }

int character::GetUnspentClassSkillPoints(int classIndex) {
  classIndex = ResolveClass(classIndex);
  // A creature with a no-skills affect has no class points to spend.
  if (classIndex < 0 || TotalAffects(kAffectNoSkills) > 0) return 0;
  long long total = 0;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (IsTakenLevel(*this, level) && LevelClass(*this, level) == classIndex) total += GetLevelSkillPointsLeft(level);
  return ClampToInt(total);
}

// A class-skill rank costs 1 point and any other rank costs 2. For example, 1.5 cross-class ranks
// at the level cost 3.
int character::GetPointsSpentAtLevel(int level) {
  if (level < 0 || level >= ClassLevels.Count() || LevelClass(*this, level) < 0) return 0;
  const int classIndex = LevelClass(*this, level);
  long long total = 0;
  for (const SkillPick& pick : SkillsPicked) {
    const float ranks = pick.LevelRanks[static_cast<std::size_t>(level)];
    const float cost = GetSkillClassKind(classIndex, pick.Skill, true) == 1 ? ranks : ranks * 2.0f;
    // The running total is truncated to a whole number after each pick.
    total = static_cast<long long>(static_cast<float>(total) + cost);
  }
  return ClampToInt(total);
}

int character::GetLevelSkillPointsBalance(int level) {
  return ClampToInt(static_cast<long long>(GetLevelSkillPointsLeft(level)) - GetPointsSpentAtLevel(level));
}

// A negative count gives points back to the class's last level. A positive count takes them one at
// a time from its earliest levels. Any points still owed are charged to slot 0, and the call
// returns false.
bool character::SpendSkillPoints(int count, int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (count == 0) return true;
  if (count < 0) {
    ClassLevelPick& last = ClassLevels[static_cast<std::size_t>(GetLastLevelOfClass(classIndex))];
    // Subtracting a negative count adds to the level's SkillPoints: -3 adds 3.
    last.SkillPoints = ClampToInt(static_cast<long long>(last.SkillPoints) - count);
    return true;
  }
  int remaining = count;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count() && remaining > 0; ++level) {
    if (!IsTakenLevel(*this, level) || LevelClass(*this, level) != classIndex) continue;
    while (remaining > 0 && GetLevelSkillPointsLeft(level) > 0) {
      --ClassLevels[static_cast<std::size_t>(level)].SkillPoints;
      --remaining;
    }
  }
  if (remaining == 0) return true;
  ClassLevelPick& first = ClassLevels[0];
  first.SkillPoints = ClampToInt(static_cast<long long>(first.SkillPoints) - remaining);
  return false;
}

// Raising draws on the earliest level of the class with points left. Lowering undoes the latest
// level of that class that spent points.
int character::FindLevelForSkillPoints(int classIndex, bool raise) {
  classIndex = ResolveClass(classIndex);
  if (classIndex < 0) return -1;
  if (raise) {
    for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
      if (IsTakenLevel(*this, level) && LevelClass(*this, level) == classIndex && GetLevelSkillPointsLeft(level) > 0)
        return level;
    return -1;
  }
  for (int level = std::min(LastLevel, ClassLevels.Count() - 1); level >= 0; --level)
    if (IsTakenLevel(*this, level) && LevelClass(*this, level) == classIndex && GetPointsSpentAtLevel(level) > 0)
      return level;
  return -1;
}

// Checks the change and also makes it. It moves one step (1 rank for a class skill, 0.5 otherwise)
// in the chosen level's slot and adjusts that level's SkillPoints by one point.
bool character::CanRaiseSkill(int skill, int classIndex, bool raise) {
  classIndex = ResolveClass(classIndex);
  if (classIndex < 0 || !SkillAt(skill)) return false;
  if (raise && GetUnspentClassSkillPoints(classIndex) < 1) return false;
  const int kind = GetSkillClassKind(classIndex, skill, true);
  if (kind == 0) return false;
  // The empty pick added here stays in the list even if a later check returns false.
  if (SkillsPicked.Find(skill) < 0) {
    SkillPick pick;
    pick.Skill = skill;
    SkillsPicked.Add(pick);
  }
  const int level = FindLevelForSkillPoints(classIndex, raise);
  if (level < 0) return false;
  // The pick is looked up again after the possible Add.
  SkillPick& pick = SkillsPicked.Items[static_cast<std::size_t>(SkillsPicked.Find(skill))];
  const float step = kind == 1 ? 1.0f : 0.5f;
  // Selling needs ranks bought in this class.
  if (!raise && pick.RanksInClass(*this, classIndex) <= 0.0f) return false;
  const float total = raise ? pick.TotalRanks + step : pick.TotalRanks - step;
  float others = 0.0f;
  // The other slots are summed and the chosen slot is set to the new total minus them, so the
  // whole step lands in that one slot. For example, total 3 with others 2 sets the slot to 1.
  for (int i = 0; i < kLevelSlots; ++i)
    if (i != level) others += pick.LevelRanks[static_cast<std::size_t>(i)];
  pick.LevelRanks[static_cast<std::size_t>(level)] = total - others;
  pick.SumRanks(kLevelSlots);
  pick.ComputePointsSpent(*this);
  // Each step costs one point, whether it moves a full rank or a cross-class half rank. This
  // matches GetPointsSpentAtLevel, where 0.5 × 2 = 1.
  ClassLevels[static_cast<std::size_t>(level)].SkillPoints += raise ? -1 : 1;
  return true;
}

// The target includes affect ranks, which are taken off before comparing with the bought ranks.
// For example, target 5 with 2 affect ranks and 2 held gives own 3, so it raises one step. It
// returns 1 when the ranks already match or a step was made, otherwise 0.
int character::AddSkillRanks(int skill, float target, int classIndex) {
  const RGSkillClass* definition = SkillAt(skill);
  if (!definition) return 0;
  if (SkillsPicked.Find(skill) < 0) {
    SkillPick pick;
    pick.Skill = skill;
    SkillsPicked.Add(pick);
  }
  // A pick entry is ensured before this check, even when the call returns early.
  if (GetSkillRanks(skill, true) == target) return 1;
  if (GetSkillClassKind(ResolveClass(classIndex), skill, true) == 0) return 0;
  float own = target - static_cast<float>(TotalAffectsFor(definition->Name, kAffectSkillRanks));
  if (definition->HasParent()) own -= static_cast<float>(TotalAffectsFor(definition->GetDisplayName(), kAffectSkillRanks));
  if (own < 0.0f) return 0;
  const float held = SkillsPicked[static_cast<std::size_t>(SkillsPicked.Find(skill))].TotalRanks;
  if (own == held) return 0;
  return CanRaiseSkill(skill, classIndex, own > held) ? 1 : 0;
}

// Returns the number of steps taken. A full-rank step can pass a half-rank target: going from 2 to
// 3 for a target of 2.5 ends the walk there.
int character::StepSkillRanksToward(int skill, float target, int classIndex) {
  // Each step buys or sells points, so the walk ends when they run out; the bound
  // only guards against a rule that accepts without a step.
  constexpr int kMostSteps = 1000;
  int steps = 0;
  for (; steps < kMostSteps; ++steps) {
    const float now = GetSkillRanks(skill, true);
    if (now == target) break;
    const bool up = now < target;
    // AddSkillRanks moves at most one step per call, so each pass asks for one rank beyond the
    // current value.
    if (AddSkillRanks(skill, up ? now + 1.0f : now - 1.0f, classIndex) == 0) break;
    const float after = GetSkillRanks(skill, true);
    if (after == now) break;
    if (up ? after >= target : after <= target) return steps + 1;
  }
  return steps;
}

void character::ResetSkillPoints() {
  // Picks and every slot's SkillPoints are reset together, so no level keeps a balance for ranks
  // that are gone.
  SkillsPicked.Clear();
  for (int level = 0; level < ClassLevels.Count(); ++level) ClassLevels[static_cast<std::size_t>(level)].SkillPoints = -1;
}

// Clears the ranks bought at one slot from every pick and re-sums the totals. Points spent are not
// recomputed, and the level's SkillPoints are left as they were.
void character::RemoveSkillRanksAtLevel(int level) {
  if (level < 0 || level >= kLevelSlots) return;
  for (SkillPick& pick : SkillsPicked) {
    pick.LevelRanks[static_cast<std::size_t>(level)] = 0.0f;
    pick.SumRanks(kLevelSlots);
  }
}

// ---- Skill modifier ----

int character::GetSkillModifier(int skill, int ranks) {
  const RGSkillClass* definition = SkillAt(skill);
  if (!definition) return 0;
  // A skill whose KeyAbility is negative gets no ability modifier.
  long long total = definition->KeyAbility >= 0 ? GetAbilityModifier(definition->KeyAbility, true) : 0;
  total -= GetSkillCheckPenalty(skill);
  total += ranks == -1 ? static_cast<long long>(GetSkillRanks(skill, true)) : ranks;
  total += GetSkillMiscModifier(skill);
  return ClampToInt(total);
}

// The same penalty every sheet shows, masterwork work, affects and load counted;
// a swimmer takes it twice.
int character::GetSkillCheckPenalty(int skill) {
  const RGSkillClass* definition = SkillAt(skill);
  if (!definition || !definition->ArmorCheck) return 0;
  const long long penalty = GetArmorCheckPenalty();
  // For example, an armour check penalty of 3 subtracts 6 from Swim.
  return ClampToInt(EqualsNoCase(definition->Name, kSwimSkill) ? 2 * penalty : penalty);
}

// Adds skill-mod, skill-choice and race-rank bonuses, a synergy bonus per qualifying source skill,
// the class-skill affect bonus and, for Jump, a speed term.
int character::GetSkillMiscModifier(int skill) {
  const RGSkillClass* definition = SkillAt(skill);
  if (!definition) return 0;
  long long total = GetSkillAffectBonus(definition->Name);
  for (const std::string& synergy : definition->Synergies) {
    const int other = gConfigData->FindSkill(synergy);
    if (other >= 0 && GetSkillRanks(other, false) > kSynergyRanks) total += kSynergyBonus;
  }
  // The display name's bonus is added only while the total is below 1.
  if (definition->HasParent() && total < 1) total += GetSkillAffectBonus(definition->GetDisplayName());
  // The kind is asked without affects, so a skill that is a class skill only through affects gets
  // no bonus here.
  if (GetSkillClassKind(CurrentClass, skill, false) == 1) total += TotalAffectsFor(definition->Name, kAffectClassSkillOrMod);
  if (EqualsNoCase(definition->Name, kJumpSkill)) total += JumpSpeedModifier(GetBaseLandSpeed());
  return ClampToInt(total);
}

// ---- Random skills ----

bool character::SkillMatchesFilter(int filter, int skill) {
  // Filter 0 admits every index, even one with no definition.
  if (filter == 0) return true;
  const RGSkillClass* definition = SkillAt(skill);
  if (!definition) return false;
  const int status = GetSkillClassKind(CurrentClass, skill, true);
  // An unavailable skill (kind 0) never passes a non-zero filter.
  const bool statusOk = (status == 1 && (filter & kClassSkillFilter)) || (status == 2 && (filter & kCrossClassFilter));
  if (!statusOk) return false;
  const int statBits = (filter >> kFirstStatFilterBit) & ((1 << kStatFilterBits) - 1);
  // With no ability bits set, every key ability passes, including none.
  if (statBits == 0) return true;
  const int key = definition->KeyAbility;
  return key >= 0 && key < kStatFilterBits && ((statBits >> key) & 1) != 0;
}

int character::PickRandomSkill(int filter, std::string_view names, std::string_view parent) {
  // Names are matched as a case-insensitive substring, unless names is empty, "None" or "Random
  // Skill".
  const bool byName = !names.empty() && !EqualsNoCase(names, "None") && !EqualsNoCase(names, "Random Skill");
  std::vector<int> candidates;
  for (int i = 0; gConfigData && i < gConfigData->SkillCount(); ++i) {
    const RGSkillClass& s = gConfigData->Skills[static_cast<std::size_t>(i)];
    if (!SkillMatchesFilter(filter, i)) continue;
    if (byName && !ContainsNoCase(s.Name, names)) continue;
    if (!parent.empty() && !EqualsNoCase(s.Parent, parent)) continue;
    candidates.push_back(i);
  }
  if (candidates.empty()) return -1;
  // The 1-based roll is clamped to the candidate count and turned into a 0-based index.
  const int roll = RollDice(1, static_cast<int>(candidates.size()));
  return candidates[static_cast<std::size_t>(std::clamp(roll, 1, static_cast<int>(candidates.size())) - 1)];
}

// ---- Race skill points and ranks ----

int character::GetRaceSkillPoints() {
  // Monster hit dice are multiplied by (multiply + 1) when the multiply affect is positive. For
  // example, 4 dice with multiply 1 give 8.
  long long hitDice = TotalAffects(kAffectNumMonsterHitDice);
  const int multiply = SumAffects(kAffectHitDiceMultiply, "Any");
  if (multiply > 0) hitDice *= static_cast<long long>(multiply) + 1;
  if (hitDice < 1) return 0;
  const int h = ClampToInt(hitDice);
  const int type = GetCreatureType();
  // Adds the creature-type skill points, the creature-type count for those dice and any racial
  // skill-point affects.
  return ClampToInt(static_cast<long long>(CreatureTypeSkillPoints(type, GetAbilityScore(3, true), h)) +
                    CreatureTypeFeatCount(type, h) + TotalAffects(kAffectRacialSkillPoints));
}

int character::GetRaceSkillRanksSpent() {
  // Ranks that give way with the racial die spend no racial points.
  if (RacialDieGivesWay()) return 0;
  long long total = 0;
  // Spent points are the sum of every race skill entry's value.
  for (const RGAffect& affect : RaceSkills) total += affect.GetValue(this);
  return ClampToInt(total);
}

int character::GetRaceSkillPointsLeft() {
  return ClampToInt(static_cast<long long>(GetRaceSkillPoints()) - GetRaceSkillRanksSpent());
}

int character::GetRaceSkillRanks(std::string_view name) {
  // The ranks a one hit die creature's racial die bought give way with the die
  // to the class levels; they are back when the die is.
  if (RacialDieGivesWay()) return 0;
  // Only the first entry whose name matches is read.
  for (const RGAffect& affect : RaceSkills)
    if (EqualsNoCase(affect.Name, name)) return affect.GetValue(this);
  return 0;
}

int character::GetRaceSkillRanksAt(int skill) {
  const RGSkillClass* definition = SkillAt(skill);
  return definition ? GetRaceSkillRanks(definition->Name) : 0;
}

// Updates the first matching entry and removes it when ranks is 0. A new entry is made only for
// non-zero ranks, so setting 0 on a missing name does nothing.
void character::SetRaceSkillRanks(std::string_view name, int ranks) {
  for (int i = 0; i < RaceSkills.Count(); ++i) {
    RGAffect& affect = RaceSkills[static_cast<std::size_t>(i)];
    if (!EqualsNoCase(affect.Name, name)) continue;
    affect.Value = ranks;
    if (ranks == 0) RaceSkills.RemoveAt(i);
    return;
  }
  if (ranks == 0) return;
  RGAffect affect{std::string(name)};
  // New entries are skill-mod affects.
  affect.Type = kAffectSkillMod;
  affect.Value = ranks;
  RaceSkills.Add(affect);
}

void character::SetRaceSkillRanksAt(int skill, int ranks) {
  if (const RGSkillClass* definition = SkillAt(skill)) SetRaceSkillRanks(definition->Name, ranks);
}

// Race skill ranks count toward the skill's affect bonus, so they reach the misc modifier.
int character::GetSkillAffectBonus(std::string_view name) {
  return ClampToInt(static_cast<long long>(TotalAffectsFor(name, kAffectSkillMod)) +
                    TotalAffectsFor(name, kAffectSkillChoice) + GetRaceSkillRanks(name));
}

bool character::IsClassSkillByAffect(std::string_view name) {
  // Either affect type alone makes the skill a class skill.
  return TotalAffectsFor(name, kAffectClassSkill) >= 1 || TotalAffectsFor(name, kAffectClassSkillOrMod) > 0;
}
