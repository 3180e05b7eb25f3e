#include "creatures/creature_template_parts.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "creatures/creature_template.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/int_range.h"

namespace {

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return platform::EqualsNoCase(n, name); });
}

// Hit dice codes counted in quarters of a die.
long long QuartersOfCode(int code) { return code <= 2 ? static_cast<long long>(code) : 4LL * (code - 2); }
int CodeOfQuarters(long long quarters) {
  if (quarters < 2) return 1;
  if (quarters < 4) return 2;
  return ClampToInt(quarters / 4 + 2);
}

}  // namespace

bool IsTemplated(const RGCreature& creature) {
  return std::any_of(creature.feats.Items.begin(), creature.feats.Items.end(),
                     [](const std::string& feat) { return FindTemplateFeat(feat) != nullptr; });
}

namespace {

// The score the creature holds for the configured ability of that name; none
// (-1) for an ability it lacks or the configuration does not know.
int ScoreNamed(const RGCreature& creature, const std::string& ability) {
  const int at = gConfigData->StatNames.IndexOf(ability);
  if (at < 0 || static_cast<std::size_t>(at) >= creature.abilities.size()) return -1;
  return creature.abilities[static_cast<std::size_t>(at)];
}

// The template's own affects and those of the parts it always gives (a
// skeleton's type comes with its part "Skeleton: Undead").
std::vector<const RGAffect*> AlwaysGivenAffects(const FeatData& feat) {
  std::vector<const RGAffect*> affects;
  for (const RGAffect& a : feat.Affects) {
    affects.push_back(&a);
    if (a.Type != kAffectBonusFeat) continue;
    if (const FeatData* part = FindTemplateFeat(a.Name); part && part != &feat)
      for (const RGAffect& given : part->Affects) affects.push_back(&given);
  }
  return affects;
}

// Whether the template marks the creatures it makes so that its samples are
// known by what they hold: it gives them a type and damage reduction.
bool MarksItsCreatures(const FeatData& feat, std::string_view typeName) {
  if (feat.ClassSpecial != kFeatTemplate) return false;
  bool typed = false, reduced = false;
  for (const RGAffect* a : AlwaysGivenAffects(feat)) {
    typed = typed || (a->Type == kAffectCreatureType && platform::EqualsNoCase(a->Name, typeName));
    reduced = reduced || a->Type == kAffectDamageReduction;
  }
  return typed && reduced;
}

// Whether the creature holds what the template makes of any creature it takes:
// the type it gives, the scores it takes away or sets, its damage reduction and
// the feats it gives. Only a template that gives a type and damage reduction
// marks its creatures so (a skeleton's 5/bludgeoning, a lich's 15/bludgeoning
// and magic): an undead of its own (a ghoul, a wight) holds neither set.
bool HoldsWhatTemplateGives(const RGCreature& creature, const FeatData& feat) {
  const RGCreatureType* type = gConfigData->CreatureTypes.At(creature.stats->creatureType);
  bool typed = false, reduced = false;
  for (const RGAffect* given : AlwaysGivenAffects(feat)) {
    const RGAffect& a = *given;
    switch (a.Type) {
      case kAffectCreatureType:
        if (!type || !platform::EqualsNoCase(type->name, a.Name)) return false;
        typed = true;
        break;
      case kAffectNoStat:
        if (ScoreNamed(creature, a.Name) >= 0) return false;
        break;
      case kAffectSetStat:
        if (ScoreNamed(creature, a.Name) != a.Value) return false;
        break;
      case kAffectDamageReduction: {
        const RGAffect* own = creature.race->Affects.Find(a.Name, kAffectDamageReduction, "Any");
        if (!own || own->Value != a.Value) return false;
        reduced = true;
        break;
      }
      case kAffectBonusFeat:
        if (!FindTemplateFeat(a.Name) && creature.feats.IndexOf(a.Name) < 0) return false;
        break;
      default:
        break;
    }
  }
  return typed && reduced;
}

}  // namespace

bool MayBeSampledTemplate(const RGCreature& creature) {
  if (!gConfigData || !creature.stats || IsTemplated(creature)) return false;
  const RGCreatureType* type = gConfigData->CreatureTypes.At(creature.stats->creatureType);
  if (!type) return false;
  return std::any_of(gConfigData->Feats.Items.begin(), gConfigData->Feats.Items.end(),
                     [type](const FeatData& feat) { return MarksItsCreatures(feat, type->name); });
}

const FeatData* SampledTemplate(const RGCreature& creature) {
  if (!gConfigData || !creature.stats || !creature.race || IsTemplated(creature)) return nullptr;
  for (const FeatData& feat : gConfigData->Feats.Items)
    if (feat.ClassSpecial == kFeatTemplate && HoldsWhatTemplateGives(creature, feat)) return &feat;
  return nullptr;
}

std::vector<std::string> TemplateNames(const RGCreature& creature) {
  std::vector<std::string> names;
  for (const std::string& feat : creature.feats.Items)
    if (FindTemplateFeat(feat)) names.push_back(feat);
  return names;
}

void AddTemplateGivenFeatures(character& who, RGClassFeatures& features) {
  RGClassFeature special;
  special.Flags = kFeatureGivenByTemplate;
  for (int mode : {0, 1})
    for (int n = 0; who.GetFeatSpecialAbility(n, special, mode); ++n)
      if (features.FindByName(special.Name) < 0) features.Add(special);
}

std::vector<std::string> TemplateFeatureNames(RGCreature& creature) {
  std::vector<std::string> names;
  if (!IsTemplated(creature) || !creature.EnsureCharacterWithFeats() || !creature.characterPtr) return names;
  character& who = *creature.characterPtr;
  RGClassFeature special;
  for (int mode : {0, 1})
    for (int n = 0; who.GetFeatSpecialAbility(n, special, mode); ++n)
      if (!Holds(names, special.Name)) names.push_back(special.Name);
  return names;
}

void FollowTemplateFeatures(RGCreature& creature, const std::vector<std::string>& before) {
  if (!creature.race || before.empty()) return;
  creature.DropCharacter();
  const std::vector<std::string> now = TemplateFeatureNames(creature);
  RGClassFeatures& features = creature.race->Features;
  // Only what a template gave goes: a figure of the creature's own (a barbed
  // devil's spell resistance 23) stays whatever the template gives.
  std::erase_if(features.Items, [&](const RGClassFeature& f) {
    return (f.Flags & kFeatureGivenByTemplate) != 0 && Holds(before, f.Name) && !Holds(now, f.Name);
  });
  if (creature.characterPtr) AddTemplateGivenFeatures(*creature.characterPtr, features);
  creature.DropCharacter();
}

int MultipliedHitDiceCode(int code, int times) {
  if (times <= 1 || code < 1) return code;
  return CodeOfQuarters(QuartersOfCode(code) * times);
}

int DividedHitDiceCode(int code, int times) {
  if (times <= 1 || code < 1) return code;
  return CodeOfQuarters(QuartersOfCode(code) / times);
}

int TemplateHitDiceTimes(const RGCreature& creature) {
  long long times = 1;
  for (const std::string& name : TemplateNames(creature))
    if (const FeatData* feat = FindTemplateFeat(name))
      for (const RGAffect& affect : feat->Affects)
        if (affect.Type == kAffectHitDiceMultiply && affect.Value > 0) times += affect.Value;
  return static_cast<int>(std::min<long long>(times, 100));
}

bool HasMultipliedHitDice(const RGCreature& creature) {
  if (TemplateHitDiceTimes(creature) > 1) return true;
  const FeatData* sampled = SampledTemplate(creature);
  return sampled && sampled->Affects.SumTypeToLevel(kAffectHitDiceMultiply, INT_MAX) > 0;
}

int MostHitDiceCode(const RGCreature& creature) {
  if (!creature.stats || !HasMultipliedHitDice(creature)) return INT_MAX;
  const int own = creature.ownFigures ? creature.ownFigures->hitDiceCode : creature.stats->hitDiceCode;
  return std::max(kMostMultipliedHitDiceCode, own);
}

bool HasClassHitDice(const RGCreature& creature) {
  if (!creature.stats || !gConfigData) return false;
  const RGMonsterStats& s = *creature.stats;
  const RGCreatureType* type = gConfigData->CreatureTypes.At(s.creatureType);
  constexpr int kOneHitDieCode = 3;
  return type && platform::EqualsNoCase(type->name, "Humanoid") && s.hitDiceCode <= kOneHitDieCode &&
         s.advanceSameSize <= 0 && s.advanceOneLarger <= 0 && s.advanceTwoLarger <= 0;
}

int TemplatedHitDie(character& who, int recordDie, int stepsBefore, bool wasUndead, bool classDice) {
  if (who.IsUndead() && !wasUndead) return who.GetRacialHitDie();
  const int set = who.SumAffects(kAffectHitDiceSet, "Any");
  if (set > 0) return set;
  // Only a template that adds a step raises the die: one it took before raised it already.
  if (!classDice && who.TotalAffects(kAffectIncreaseHitDie) > stepsBefore && stepsBefore == 0)
    return StepHitDie(who, recordDie);
  return recordDie;
}
