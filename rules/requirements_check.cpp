// Whether a character meets a list of prerequisites, and the wording of the
// ones it does not meet.
#include <algorithm>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/requirements.h"

using platform::EqualsNoCase;

namespace {

// The parts of a "|"-separated list; each part loses its leading "|" only, so
// blanks stay part of the names.
std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Looping while start is at most the size lets a text that ends without a separator still yield
  // its last part. Empty parts between doubled separators are dropped, so "A||B|" gives "A" and
  // "B".
  while (start <= text.size()) {
    std::size_t end = text.find(kFeatListSeparator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Holding any one of these feats satisfies the any-bow kind.
constexpr std::string_view kAnyBowFeats[] = {"Weapon Focus (Longbow)", "Weapon Focus (Longbow, Composite)",
                                             "Weapon Focus (Shortbow)", "Weapon Focus (Shortbow, Composite)"};
// The position in this array is the save number passed to GetSave.
constexpr std::string_view kSaveNames[] = {"Fortitude Save", "Reflex Save", "Will Save"};
constexpr int kArcaneSpellSelector = 2;
constexpr int kDivineSpellSelector = 1;

}  // namespace

bool CharacterRequirement::TestFeatList(character& c) const {
  // An empty or "None" list always passes.
  if (Name.empty() || EqualsNoCase(Name, "None")) return true;
  // A single name needs that feat and ignores Value.
  if (Name.find(kFeatListSeparator) == std::string::npos) return c.HasFeat(Name, true);
  long long held = 0;
  // A list counts how many of the listed feats are held and needs at least Value of them. For
  // example, "A|B|C" with Value 2 passes when A and C are held, and a Value of 0 or less passes
  // any list.
  for (std::string_view feat : SplitList(Name)) held += c.HasFeat(feat, false) ? 1 : 0;
  return held >= Value;
}

bool CharacterRequirement::TestFeatCategories(character& c) const {
  if (EqualsNoCase(Name, "None")) return true;
  // A single category needs at least one feat in it, while for a list the per-category counts are
  // summed and compared with Value. Only "None" is treated as empty here.
  if (Name.find(kFeatListSeparator) == std::string::npos) return c.CountFeatsInCategory(Name, 1) > 0;
  long long held = 0;
  for (std::string_view category : SplitList(Name)) held += c.CountFeatsInCategory(category, -1);
  return held >= Value;
}

bool CharacterRequirement::IsMetBy(character& c) const {
  // Starts as met, so a skill, class or stat the config cannot find, and every kind without a case
  // below, counts as met before negation.
  bool met = true;
  switch (Type) {
    case kReqRace:
      met = !c.Race.Name.empty() && EqualsNoCase(c.Race.Name, Name);
      break;
    case kReqSkill: {
      const int skill = gConfigData ? gConfigData->FindSkillByDisplayName(Name) : -1;
      if (skill < 0) break;
      // A skill with sub-skills is checked as a group, passing Value and Extra clamped into int
      // range. Otherwise the bought ranks plus the racial ranks must reach Value.
      if (gConfigData->Skills[static_cast<std::size_t>(skill)].HasSubSkills)
        met = c.HasSkillGroupRanks(skill, Value, static_cast<int>(std::min<std::uint32_t>(Extra, INT32_MAX)));
      else
        met = c.GetSkillRanks(skill, true) + static_cast<float>(c.GetRaceSkillRanksAt(skill)) >=
              static_cast<float>(Value);
      break;
    }
    case kReqFeat:
      met = c.HasFeat(Name, true);
      break;
    case kReqBaseAttack:
      met = c.GetBaseAttack() >= Value;
      break;
    case kReqArcaneSpells:
      met = c.GetHighestSpellLevel(kArcaneSpellSelector) >= Value;
      break;
    case kReqDivineSpells:
      met = c.GetHighestSpellLevel(kDivineSpellSelector) >= Value;
      break;
    case kReqAlignment:
      // The character's alignment position selects a bit of the mask; positions outside 0 to 31
      // never match.
      met = c.Alignment >= 0 && c.Alignment < 32 && ((Extra >> c.Alignment) & 1U) != 0;
      break;
    case kReqWeaponFocusAnyBow:
      met = std::any_of(std::begin(kAnyBowFeats), std::end(kAnyBowFeats),
                        [&](std::string_view feat) { return c.HasFeat(feat, false); });
      break;
    case kReqClass: {
      const int cls = gConfigData ? gConfigData->FindClass(Name, false) : -1;
      if (cls >= 0) met = c.GetClassLevels(cls) >= Value;
      break;
    }
    case kReqStat: {
      const int ability = gConfigData ? gConfigData->StatNames.IndexOf(Name) : -1;
      if (ability >= 0) met = c.GetAbilityScore(ability, true) >= Value;
      break;
    }
    case kReqSaves: {
      // A name that is none of the three saves leaves the requirement unmet.
      met = false;
      for (int save = 0; save < 3; ++save)
        if (EqualsNoCase(Name, kSaveNames[save])) met = c.GetSave(save) >= Value;
      break;
    }
    case kReqSpell:
      met = c.Spells.Find(Name, -1) >= 0;
      break;
    case kReqFeature:
      met = c.HasFeature(Name);
      break;
    case kReqMustNotHaveFeat:
      met = !c.HasFeat(Name, false);
      break;
    case kReqFeatCategories:
      met = TestFeatCategories(c);
      break;
    case kReqFeatList:
      met = TestFeatList(c);
      break;
    case kReqCharacterLevel:
      met = c.GetCharacterLevel(false) >= Value;
      break;
    case kReqCustomPoint:
      met = c.GetPointTypeValue(Name, {}) >= Value;
      break;
    case kReqSize:
      met = SizeIndex(Name) == c.Size;
      break;
    case kReqCreatureType:
      // With no config data this is unmet.
      met = gConfigData && gConfigData->CreatureTypes.FindByName(Name) == c.GetCreatureType();
      break;
    case kReqSpellcastingStat:
      met = c.GetSpellStatBonus() >= Value;
      break;
    default:  // the kinds that only professions and generators read
      break;
  }
  // Negation applies to every kind, including those the switch leaves as met.
  return Negate ? !met : met;
}

namespace {

// One walk over the list for both questions: the first failure answers
// IsMetBy; with `unmet` every failure's wording is collected.
bool WalkRequirements(const CharacterRequirements& list, character& c, RGStrings* unmet) {
  // Race entries are gathered apart from the rest: any one met race satisfies them all, and having
  // no race entries means no race limit.
  bool anyRace = false;
  bool raceMet = false;
  bool allMet = true;
  bool inGroup = false;
  int needed = 0;
  int held = 0;
  std::string groupText;
  for (const CharacterRequirement& r : list) {
    if (r.Type == kReqRace) {
      anyRace = true;
      if (r.IsMetBy(c)) raceMet = true;
      continue;
    }
    const bool met = r.IsMetBy(c);
    // A group opens at an entry with a count and takes in the following entries while they also
    // have a count; the first entry with count 0 is its last member. Only the opening count says
    // how many are needed, so counts 2, 1, 0 make a three-entry group needing two.
    if (!inGroup) {
      if (r.Count > 0) {
        inGroup = true;
        needed = r.Count;
        held = met ? 1 : 0;
        groupText = r.GetText(true);
        continue;
      }
      if (met) continue;
      allMet = false;
      // Without an output list the first failure decides the result. Race failures are only known
      // after the loop.
      if (!unmet) return false;
      unmet->Add(r.GetText(true));
      continue;
    }
    held += met ? 1 : 0;
    // The group's wording joins all members with ", or " and is reported once if the group fails.
    groupText += ", or " + r.GetText(true);
    if (r.Count > 0) continue;
    inGroup = false;
    if (held >= needed) continue;
    allMet = false;
    if (!unmet) return false;
    unmet->Add(groupText);
  }
  const bool raceOk = !anyRace || raceMet;
  // When no race matched, every race entry is listed, after the other unmet texts.
  if (unmet && !raceOk)
    for (const CharacterRequirement& r : list)
      if (r.Type == kReqRace) unmet->Add(r.GetText(true));
  return allMet && raceOk;
}

}  // namespace

bool CharacterRequirements::IsMetBy(character& c) const { return WalkRequirements(*this, c, nullptr); }

int CharacterRequirements::GetUnmetTexts(character& c, RGStrings& out) const {
  WalkRequirements(*this, c, &out);
  // Always returns 1; callers learn about failures only from the texts appended to out.
  return 1;
}
