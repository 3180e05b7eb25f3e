// Ability scores and modifiers of a character, with and without the affects
// that change them; the race's adjustments; the effective size, face and reach.
#include "character/character.h"

#include <functional>
#include <utility>

#include "chargen/stat_roller.h"
#include "rules/class_features.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/race_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// The marker of an absent ability.
constexpr int kAbsent = -1;
// Retired per-ability affect types exist for the six standard abilities.
constexpr int kRetiredAbilityTypes = 6;
// Without affects, the race adjustment is taken off the first seven abilities.
constexpr int kAdjustedAbilities = 7;

}  // namespace

// Returns a pointer into the configured stat names, or null when there is no configuration or the
// index is outside either the ability count or the name list; callers then skip every affect that
// is looked up by stat name.
const std::string* character::StatName(int ability) const {
  if (!gConfigData || ability < 0 || ability >= AbilityCount() || ability >= gConfigData->StatNames.Count())
    return nullptr;
  return &gConfigData->StatNames[static_cast<std::size_t>(ability)];
}

// Only abilities 0 to 5 map to an affect type, one per ability in order from
// kAffectRetiredStrength, so ability 2 gets kAffectRetiredStrength + 2; any other index gives -1,
// and callers then skip the per-type total.
int character::AbilityTypeOf(int ability) const {
  return ability >= 0 && ability < kRetiredAbilityTypes ? kAffectRetiredStrength + ability : -1;
}

int character::RollOneAbility() { return RGStatRoller().Roll(); }

// Every ability takes the base score unless an affect sets it; race
// adjustments start again from nothing.
int character::FillAbilities(const std::function<int()>& baseScore) {
  for (int i = 0; i < AbilityCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The base score is drawn before the set-stat check, so each ability uses up one roll even
    // when an affect replaces its score.
    int score = baseScore();
    if (const std::string* name = StatName(i)) {
      // Only a positive total replaces the score; a total of 0 or less keeps the base score.
      int set = TotalAffectsFor(*name, kAffectSetStat);
      if (set > 0) score = set;
    }
    AbilityScores.Scores[at] = score;
    AbilityScores.Modifiers[at] = StatModifier(score);
    AbilityScores.Adjustments[at] = 0;
  }
  return AbilityCount();
}

int character::RollAbilities() {
  return FillAbilities([this] { return RollOneAbility(); });
}

int character::SetDefaultAbilities() {
  return FillAbilities([] { return 11; });
}

// Subtracts the stored adjustment from each score and then zeroes it, so a second call subtracts 0
// and changes nothing; for example, 14 with a +2 adjustment becomes 12.
int character::RemoveRaceAdjustments() {
  for (int i = 0; i < AbilityCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    AbilityScores.Scores[at] = ClampToInt(static_cast<long long>(AbilityScores.Scores[at]) - AbilityScores.Adjustments[at]);
    AbilityScores.Adjustments[at] = 0;
  }
  return AbilityCount();
}

void character::ApplyRaceAdjustments(int) {
  if (!HasRealRace()) return;
  // Taking the old adjustments off first keeps repeated calls from stacking: a +2 race applied
  // twice still leaves +2.
  RemoveRaceAdjustments();
  for (int i = 0; i < AbilityCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    int adjustment = Race.StatAdjustment(i);
    // An adjustment below kLacksAbility means the race lacks the ability, so the score becomes the
    // absent marker, with no modifier and no stored adjustment.
    if (adjustment < kLacksAbility) {
      AbilityScores.Scores[at] = kAbsent;
      AbilityScores.Modifiers[at] = 0;
      AbilityScores.Adjustments[at] = 0;
      continue;
    }
    // The ability was absent and the new race has it.
    if (AbilityScores.Scores[at] < 0) AbilityScores.Scores[at] = RollOneAbility();
    // A score never lands on the absent marker.
    if (static_cast<long long>(AbilityScores.Scores[at]) + adjustment == kAbsent) ++adjustment;
    // Example: a score of 3 with an adjustment of -4 would land on -1, so the adjustment became -3
    // and the score is 0; the bumped value is the one stored, so RemoveRaceAdjustments gives back
    // 3.
    AbilityScores.Scores[at] = ClampToInt(static_cast<long long>(AbilityScores.Scores[at]) + adjustment);
    AbilityScores.Adjustments[at] = adjustment;
    AbilityScores.Modifiers[at] = StatModifier(AbilityScores.Scores[at]);
  }
}

void character::SwapAbilities(int a, int b) {
  // An out-of-range index changes nothing; the swap works on scores with the race adjustments
  // taken off, so each racial bonus stays with its ability.
  if (a < 0 || b < 0 || a >= AbilityCount() || b >= AbilityCount()) return;
  RemoveRaceAdjustments();
  // Example: STR 12 (+2 race, shown as 14) and DEX 16 become STR 16 (shown as 18) and DEX 12.
  std::swap(AbilityScores.Scores[static_cast<std::size_t>(a)], AbilityScores.Scores[static_cast<std::size_t>(b)]);
  ApplyRaceAdjustments(0);
}

// Finds the index by repeated maximum on a copy of the unadjusted scores, with n = 0 giving the
// highest; for scores {10, 15, 15, 8} and n = 1, round 0 takes index 1 and round 1 takes index 2,
// because the strict > favours the lower index on a tie.
int character::GetNthHighestAbility(int n) {
  if (n < 0 || n >= AbilityCount()) return -1;
  RemoveRaceAdjustments();
  std::vector<int> scores = AbilityScores.Scores;
  int found = -1;
  for (int round = 0; round <= n; ++round) {
    found = -1;
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
      const int s = scores[static_cast<std::size_t>(i)];
      // Scores of 0 or less, including absent ones, are never picked, so when fewer than n + 1
      // scores are positive the result is -1.
      if (s > 0 && (found < 0 || s > scores[static_cast<std::size_t>(found)])) found = i;
    }
    if (found < 0) break;
    scores[static_cast<std::size_t>(found)] = -1;
  }
  ApplyRaceAdjustments(0);
  return found;
}

int character::SetAbilityScore(int ability, int score) {
  if (ability < 0 || ability >= AbilityCount()) return 0;
  // Stores the score as given, with no clamping; the cached modifier leaves out affects and, for
  // the first seven abilities, the race adjustment.
  AbilityScores.Scores[static_cast<std::size_t>(ability)] = score;
  AbilityScores.Modifiers[static_cast<std::size_t>(ability)] = GetAbilityModifier(ability, false);
  return 1;
}

int character::GetAbilityScore(int ability, bool withAffects) {
  if (ability < 0 || ability >= AbilityCount()) return 0;
  const auto at = static_cast<std::size_t>(ability);
  const std::string* name = StatName(ability);
  long long s = AbilityScores.Scores[at];
  long long a = 0;
  if (withAffects) {
    if (AbilityTypeOf(ability) >= 0) a = TotalAffects(AbilityTypeOf(ability));
    // By bonus type, as the modifier counts it: two enhancements of a score do not stack.
    if (name) a += TotalAffectsFor(*name, kAffectStatModifier);
  } else if (ability < kAdjustedAbilities) {
    s -= AbilityScores.Adjustments[at];
  }
  // A no-stat affect takes precedence over every other rule, even when affects are not asked for;
  // a positive set-stat sum comes next.
  if (name && SumAffectsFor(*name, kAffectNoStat, "Any", false) > 0) return kAbsent;
  if (name) {
    int set = SumAffectsFor(*name, kAffectSetStat, "Any", false);
    if (set > 0) return set;
  }
  // A stored absent marker reads as 0 here, so only a no-stat affect makes this return kAbsent.
  if (s < 0) return 0;
  return ClampToInt(withAffects ? s + a : s);
}

int character::GetAbilityModifier(int ability, bool withAffects) {
  if (ability < 0 || ability >= AbilityCount()) return 0;
  const auto at = static_cast<std::size_t>(ability);
  const std::string* name = StatName(ability);
  long long s = AbilityScores.Scores[at];
  if (withAffects && AbilityTypeOf(ability) >= 0) s += TotalAffects(AbilityTypeOf(ability));
  // Checked before the stat-modifier affects are added, so an absent ability gets modifier 0
  // whatever those affects total.
  if (s == kAbsent) return 0;
  // The stat modifier total by bonus type counts with and without affects.
  if (name) s += TotalAffectsFor(*name, kAffectStatModifier);
  if (!withAffects && ability < kAdjustedAbilities) s -= AbilityScores.Adjustments[at];
  // Without affects, a no-stat affect does not zero the modifier, but a set-stat affect still
  // takes effect.
  if (withAffects && name && SumAffectsFor(*name, kAffectNoStat, "Any", false) > 0) return 0;
  if (name) {
    int set = SumAffectsFor(*name, kAffectSetStat, "Any", false);
    if (set > 0) return StatModifier(set);
  }
  return StatModifier(ClampToInt(s));
}

int character::GetAbilityScoreByName(std::string_view name, bool withAffects) {
  return GetAbilityScore(FindStatIndex(name), withAffects);
}

// What an ability gave the levels already taken leaves out its enhancement
// bonuses, which worn items give and take away: a headband of intellect earns
// no skill points and no spells for the first spellbook.
int character::GetLastingAbilityModifier(int ability, int lowered) {
  // Uses modifier − StatModifier(score) + StatModifier(score − enhancement − lowered): only the
  // part that comes from the score changes, and every other affect on the modifier is kept.
  const int modifier = GetAbilityModifier(ability, true);
  const std::string* name = StatName(ability);
  const long long enhancement = name ? SumAffectsFor(*name, kAffectStatModifier, "Enhancement", false) : 0;
  // With nothing to take away, the full modifier with affects is the answer.
  if (enhancement == 0 && lowered == 0) return modifier;
  const int score = GetAbilityScore(ability, true);
  const int without = ClampToInt(static_cast<long long>(score) - enhancement - lowered);
  return ClampToInt(static_cast<long long>(modifier) - StatModifier(score) + StatModifier(without));
}

int character::GetSkillPointIntelligenceModifier() { return GetLastingAbilityModifier(kIntelligence, 0); }

int character::GetAbilityModifierByName(std::string_view name, bool withAffects) {
  return GetAbilityModifier(FindStatIndex(name), withAffects);
}

bool character::LacksAbility(int ability) { return GetAbilityScore(ability, true) == kAbsent; }

std::string character::GetAbilityScoreText(int ability) {
  // A lacking ability shows kNoAbilityText instead of a number.
  return LacksAbility(ability) ? std::string(kNoAbilityText) : std::to_string(GetAbilityScore(ability, true));
}

std::string character::GetAbilityModifierText(int ability) {
  if (LacksAbility(ability)) return std::string(kNoAbilityText);
  return SignedText(GetAbilityModifier(ability, true));
}

int character::GetBaseAbilityScore(int ability) {
  if (ability < 0 || ability >= AbilityCount()) return 0;
  // The score without affects, after which the race adjustment and the permanent bonus types are
  // added back.
  long long score = GetAbilityScore(ability, false);
  score += AbilityScores.Adjustments[static_cast<std::size_t>(ability)];
  if (const std::string* name = StatName(ability)) {
    // Permanent bonus types; each counts 0 when the configuration lacks it.
    for (const char* bonus : {"Advancement", "Inherent", "Racial"})
      if (gConfigData->BonusTypes.Find(bonus)) score += SumAffectsFor(*name, kAffectStatModifier, bonus, false);
  }
  return ClampToInt(score);
}

int character::GetRolledAbilityScore(int ability) {
  if (ability < 0 || ability >= AbilityCount()) return 0;
  const auto at = static_cast<std::size_t>(ability);
  // Reads only the stored score, with the race adjustment taken off the first seven abilities; no
  // affects are applied, and a negative result reads as 0.
  long long s = AbilityScores.Scores[at];
  if (ability < kAdjustedAbilities) s -= AbilityScores.Adjustments[at];
  return s < 0 ? 0 : ClampToInt(s);
}

int character::GetBaseAbilityModifier(int ability) { return StatModifier(GetBaseAbilityScore(ability)); }

int character::GetBaseAbilityScoreByName(std::string_view name) { return GetBaseAbilityScore(FindStatIndex(name)); }

int character::GetBaseAbilityModifierByName(std::string_view name) { return GetBaseAbilityModifier(FindStatIndex(name)); }

bool character::IntModifierChanged(int newModifier, int oldModifier) {
  // Nothing changes when the modifier is the same or when no level has been taken yet.
  if (newModifier == oldModifier || LastLevel < 0) return false;
  ClassLevelPick& last = ClassLevels[static_cast<std::size_t>(LastLevel)];
  if (last.ClassIndex < 0) {
    // A last level with no class has its skill points marked as -1.
    last.SkillPoints = -1;
  } else {
    // Only the last level follows the new score: the earlier ones keep what theirs gave.
    last.IntelligenceModifier = GetSkillPointIntelligenceModifier();
    // What is left to spend is the level's points minus those already placed at that level.
    last.SkillPoints = SkillPointsOfLevel(LastLevel) - SkillsPicked.PointsAtLevel(*this, LastLevel);
  }
  ChangeLanguagePointsForIntelligence(newModifier, oldModifier);
  return true;
}

void character::ChangeLanguagePointsForIntelligence(int newModifier, int oldModifier) {
  // Only a positive old modifier was added before, and a new one is added only when it is not
  // negative; going from +2 to -1 takes away 2 and adds nothing.
  if (oldModifier > 0) LanguagePoints -= oldModifier;
  if (newModifier >= 0) LanguagePoints += newModifier;
}

bool character::LevelRaisesAbility(int levelPosition) const {
  if (levelPosition < 0 || levelPosition > LastLevel) return false;
  // Counts racial hit dice before the class levels: with RaceHitDice 2, position 1 is total level
  // 4.
  const long long level = static_cast<long long>(RaceHitDice) + levelPosition + 1;
  return level % kLevelsPerAbilityIncrease == 0;
}

void character::RaiseAbilityAtLevel(int levelPosition, int ability) {
  if (levelPosition < 0 || levelPosition > LastLevel || levelPosition >= ClassLevels.Count()) return;
  if (ability < 0 || ability >= AbilityCount()) return;
  const int score = AbilityScores.Scores[static_cast<std::size_t>(ability)];
  // An absent ability, stored as a negative score, cannot be raised.
  if (score < 0) return;
  const int intelligence = GetAbilityModifier(kIntelligence, true);
  SetAbilityScore(ability, AddClamped(score, 1));
  ClassLevels[static_cast<std::size_t>(levelPosition)].AbilityRaised = ability;
  // The levels from this one on were taken with the higher score.
  if (ability == kIntelligence) ShiftLevelIntelligence(levelPosition, GetAbilityModifier(kIntelligence, true) - intelligence);
}

void character::TakeBackAbilityIncrease(int levelPosition) {
  if (levelPosition < 0 || levelPosition >= ClassLevels.Count()) return;
  ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(levelPosition)];
  // The record is cleared before anything is checked, so the same increase cannot be taken back
  // twice.
  const int raised = std::exchange(entry.AbilityRaised, -1);
  if (raised < 0 || raised >= AbilityCount()) return;
  const int score = AbilityScores.Scores[static_cast<std::size_t>(raised)];
  const int intelligence = GetAbilityModifier(kIntelligence, false);
  // A score of 0 or less is not lowered.
  if (score > 0) SetAbilityScore(raised, score - 1);
  if (raised == kIntelligence) ChangeLanguagePointsForIntelligence(GetAbilityModifier(kIntelligence, false), intelligence);
}

int character::CountLevelIncreases(int ability) const {
  int count = 0;
  // Counts only positions up to LastLevel that also exist in ClassLevels.
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (ClassLevels[static_cast<std::size_t>(level)].AbilityRaised == ability) ++count;
  return count;
}

void character::ReapplyLevelIncreases() {
  for (int ability = 0; ability < AbilityCount(); ++ability) {
    const int score = AbilityScores.Scores[static_cast<std::size_t>(ability)];
    const int raised = CountLevelIncreases(ability);
    // Each call adds the increases again; an absent score is left alone.
    if (score >= 0 && raised > 0) SetAbilityScore(ability, AddClamped(score, raised));
  }
}

int character::GetBoughtAbilityScore(int ability) {
  const int score = GetAbilityScore(ability, false);
  if (score < 0) return score;
  // Takes the level increases off the score without affects and never goes below 0; kAbsent from a
  // no-stat affect is passed through unchanged.
  return std::max(0, score - CountLevelIncreases(ability));
}

// The base size plus every size adjustment affect, widened so the sum cannot overflow.
int character::GetSize() { return ClampToInt(static_cast<long long>(Size) + TotalAffects(kAffectSizeAdjustment)); }

// Sizes pushed past the table by adjustments read as its nearest end.
int character::GetSizeModifier() {
  const int size = GetSize();
  if (size < 0) return kSizeModifiers.front();
  if (size >= static_cast<int>(kSizeModifiers.size())) return kSizeModifiers.back();
  return SizeModifier(size);
}

std::string character::GetSizeName() {
  const int size = GetSize();
  // Unlike the modifier, a size below the table gives an empty name rather than the first entry.
  if (size < 0) return {};
  if (size >= static_cast<int>(kSizeWords.size())) return std::string(kSizeWords.back());
  return std::string(kSizeWords[static_cast<std::size_t>(size)]);
}

// Face width, face height and reach come only from affects, with no base value.
int character::GetFaceWidth() { return TotalAffects(kAffectFaceWidth); }
int character::GetFaceHeight() { return TotalAffects(kAffectFaceHeight); }
int character::GetReach() { return TotalAffects(kAffectFaceReach); }
