// Keyword values of what the character can do: skills, feats, class and race
// features, special abilities of feats and magic items, and class levels.
#include <string>

#include "character/character.h"
#include "character/template_keywords.h"
#include "rules/config_data.h"
#include "rules/skill.h"
#include "rules/text_utils.h"

namespace {

// Modes for GetFeatSpecialAbilityText. kEitherAbilityMode is used where feat special abilities are
// listed without splitting attacks from qualities.
constexpr int kSpecialQualityMode = 0;
constexpr int kSpecialAttackMode = 1;
constexpr int kEitherAbilityMode = -1;

// The configuration's skill of the n-th pick; null when n is outside the picks.
const RGSkillClass* PickedSkill(const character& c, int n, int& skill) {
  // n is the keyword's position argument. The skill index is written through `skill` before its
  // own range check, so the caller sees it even when null is returned.
  if (n < 0 || n >= c.SkillsPicked.Count()) return nullptr;
  skill = c.SkillsPicked[static_cast<std::size_t>(n)].Skill;
  if (skill < 0 || skill >= gConfigData->SkillCount()) return nullptr;
  return &gConfigData->Skills[static_cast<std::size_t>(skill)];
}

// Keywords about the n-th picked skill fall through to the second switch, while the totals and
// display are answered in the first. Every skill keyword returns true, so a missing pick gives an
// empty value and no other family is tried.
bool EvaluateSkillKeyword(character& c, int keyword, int n, std::string& value) {
  int skill = -1;
  const RGSkillClass* definition = nullptr;
  switch (keyword) {
    case kKwSkillName:
    case kKwSkillRank:
    case kKwIsCrossClass:
    case kKwSkillMod:
    case kKwSkillMisc:
    case kKwSkillStat:
    case kKwSkillStatMod: definition = PickedSkill(c, n, skill); break;
    case kKwSkillPoints: value = std::to_string(c.StoredSkillPoints); return true;
    case kKwSkillDisplay: {
      // A creature without skills (a skeleton) has none, untrained ones neither.
      if (c.SkillsTakenAway()) {
        value = "None";
        return true;
      }
      JoinedList skills;
      for (int s = 0; s < gConfigData->SkillCount(); ++s) {
        const RGSkillClass& each = gConfigData->Skills[static_cast<std::size_t>(s)];
        // A skill is listed when it has ranks or can be used untrained. A skill with a parent
        // needs ranks even when it is untrained.
        const bool ranked = c.GetSkillRanks(s, true) > 0;
        if (!each.Untrained && !ranked) continue;
        if (each.HasParent() && !ranked) continue;
        const int modifier = c.GetSkillModifier(s, -1);
        // Whether any level allows the skill costs most, so it is asked last.
        if (modifier > 0 && c.GetSkillClassStatus(s) != 0)
          skills.Add(each.GetDisplayName() + " " + SignedText(modifier));
      }
      value = skills.text;
      return true;
    }
    default: return false;
  }
  value.clear();
  if (!definition || c.SkillsTakenAway()) return true;
  switch (keyword) {
    case kKwSkillName: value = definition->Name; break;
    // Ranks are truncated, so 2.5 ranks print as 2.
    case kKwSkillRank: value = std::to_string(static_cast<int>(c.GetSkillRanks(skill, true))); break;
    // Assigning a char makes the string that one letter.
    case kKwIsCrossClass: value = c.IsCrossClassSkill(skill) ? 'Y' : 'N'; break;
    case kKwSkillMod: value = SignedText(c.GetSkillModifier(skill, -1)); break;
    case kKwSkillMisc: value = SignedText(c.GetSkillMiscModifier(skill)); break;
    case kKwSkillStat:
      if (definition->KeyAbility >= 0 && definition->KeyAbility < gConfigData->StatNames.Count())
        value = gConfigData->StatNames[static_cast<std::size_t>(definition->KeyAbility)];
      break;
    case kKwSkillStatMod: value = SignedText(c.GetAbilityModifier(definition->KeyAbility, false)); break;
    default: break;
  }
  return true;
}

// Shown features (of the category, -1 any) with their display names, then the
// feats' special abilities of the mode; "None" when there are none.
std::string SpecialAbilities(character& c, int category, int mode) {
  // Features are read by index until GetNthClassFeature returns null, so the indexes are taken to
  // run from 0 without gaps.
  JoinedList list;
  for (int i = 0;; ++i) {
    const RGClassFeature* feature = c.GetNthClassFeature(i, false, category);
    if (!feature) break;
    list.Add(c.GetFeatureText(*feature));
  }
  std::string text;
  for (int i = 0; c.GetFeatSpecialAbilityText(i, text, mode); ++i) list.Add(text);
  // The count decides, not the text: one empty entry still counts, so the result is an empty
  // string and not "None".
  return list.count > 0 ? list.text : std::string("None");
}

bool EvaluateFeatKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value) {
  const int n = args.position;
  switch (keyword) {
    case kKwFeatName: {
      const FeatPickedData* pick = c.GetNthFeat(n);
      value = pick ? c.GetFeatText(*pick) : std::string();
      return true;
    }
    case kKwFeatDisplay: {
      JoinedList feats;
      for (const std::string& text : c.ListedFeatTexts()) feats.Add(text);
      // "None" depends on the number of feats picked, not on the listed texts, so picks that list
      // nothing give an empty value.
      value = c.FeatsPicked.Count() == 0 ? std::string("None") : feats.text;
      return true;
    }
    case kKwCategoryFeat: {
      JoinedList feats;
      // The loop stops at the first null pick in the category named by the keyword's text
      // argument.
      for (int i = 0; const FeatPickedData* pick = c.GetNthFeatInCategory(i, args.text); ++i) {
        std::string text;
        pick->GetText(text, false, true);
        feats.Add(text);
      }
      // A trailing space is appended even to an empty list.
      value = feats.text + " ";
      return true;
    }
    case kKwFeatFeature:
      value.clear();
      // A negative position leaves the value empty without asking for an ability.
      if (n >= 0) c.GetFeatSpecialAbilityText(n, value, kEitherAbilityMode);
      return true;
    case kKwFeatFeatureDisplay: {
      JoinedList abilities;
      std::string text;
      for (int i = 0; c.GetFeatSpecialAbilityText(i, text, kEitherAbilityMode); ++i) abilities.Add(text);
      value = abilities.text;
      return true;
    }
    case kKwClassFeature:
      value.clear();
      c.GetClassFeatureText(n, true, -1, value);
      return true;
    case kKwFeatureDisplay: {
      JoinedList features;
      std::string text;
      for (int i = 0; c.GetClassFeatureText(i, false, -1, text); ++i) features.Add(text);
      value = features.text;
      return true;
    }
    case kKwRaceFeature: {
      const std::string* text = n >= 0 ? c.GetRaceFeatureText(n) : nullptr;
      value = text ? *text : std::string();
      return true;
    }
    case kKwMagicFeature:
      value.clear();
      // As with feat features, a negative position is never passed on and the value stays empty.
      if (n >= 0) c.GetItemSpecialAbilityText(n, value);
      return true;
    case kKwMagicFeatureDisplay: {
      JoinedList abilities;
      std::string text;
      for (int i = 0; c.GetItemSpecialAbilityText(i, text); ++i) abilities.Add(text);
      value = abilities.text;
      return true;
    }
    case kKwSpecialAttacks: value = SpecialAbilities(c, kSpecialAttack, kSpecialAttackMode); return true;
    case kKwSpecialQualities: value = SpecialAbilities(c, kSpecialQuality, kSpecialQualityMode); return true;
    default: return false;
  }
}

// The classes in which the character has a level, in configuration order.
std::vector<int> CountedClasses(character& c) {
  // Only classes with at least one level are kept, so a position counts among taken classes, not
  // configuration indexes.
  std::vector<int> classes;
  for (int i = 0; i < gConfigData->ClassCount(); ++i)
    if (c.GetClassLevels(i) >= 1) classes.push_back(i);
  return classes;
}

std::string ClassAbbreviation(character& c, int classIndex) {
  std::string text = gConfigData->ClassAt(classIndex)->Abbreviation;
  // The suffix goes on every class's abbreviation whenever IsOrdinary holds.
  if (c.IsOrdinary()) text += " Ordinary";
  return text;
}

bool EvaluateClassKeyword(character& c, int keyword, int n, std::string& value) {
  if (keyword != kKwMClass && keyword != kKwMClassLevel && keyword != kKwClassDisplay) return false;
  const std::vector<int> classes = CountedClasses(c);
  if (keyword == kKwClassDisplay) {
    JoinedList list("/");
    // Joined with slashes: two classes at levels 3 and 2 give "A 3/B 2", each with its own
    // abbreviation.
    for (int i : classes) list.Add(ClassAbbreviation(c, i) + " " + std::to_string(c.GetClassLevels(i)));
    value = list.text;
    return true;
  }
  // An out-of-range position gives "None" for kKwMClass and an empty value for kKwMClassLevel.
  const bool found = n >= 0 && n < static_cast<int>(classes.size());
  if (keyword == kKwMClass) {
    value = found ? ClassAbbreviation(c, classes[static_cast<std::size_t>(n)]) : std::string("None");
  } else {
    value = found ? std::to_string(c.GetClassLevels(classes[static_cast<std::size_t>(n)])) : std::string();
  }
  return true;
}

}  // namespace

// The families are tried in turn and the first that knows the keyword wins. The skill family
// returns true for every skill keyword, so the other families never see those keywords.
bool EvaluateAbilityListKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value) {
  return EvaluateSkillKeyword(c, keyword, args.position, value) || EvaluateFeatKeyword(c, keyword, args, value) ||
         EvaluateClassKeyword(c, keyword, args.position, value);
}
