// Affect sums on a character: which of its sources count now, up to which
// level, and how the partial sums of the sources combine by bonus type.
#include <algorithm>
#include <functional>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

bool IsAnyBonus(std::string_view bonus) { return bonus.empty() || EqualsNoCase(bonus, "Any"); }

// How the partial results of the sources combine: added for a stacking bonus
// type (or none named), else the best bonus or the worst penalty.
struct Combiner {
  bool add = true;
  long long total = 0;
  void Take(int partial) {
    if (add)
      total += partial;
    else if (total <= 0 && partial <= 0)
      total = std::min<long long>(total, partial);
    else
      total = std::max<long long>(total, partial);
  }
  int Result() const { return ClampToInt(total); }
};

// The combining rule of a bonus name; false for a name the configuration does
// not know. With `forTargets`, "No" counts like "Any", and "No" and "None" take
// the best value.
bool BonusRule(std::string_view bonus, bool forTargets, bool& add) {
  const RGStack* stack = gConfigData ? gConfigData->BonusTypes.Find(bonus) : nullptr;
  const bool no = forTargets && EqualsNoCase(bonus, "No");
  if (!stack && !IsAnyBonus(bonus) && !no) return false;
  add = stack ? stack->Stacks : true;
  if (forTargets && (no || EqualsNoCase(bonus, "None"))) add = false;
  return true;
}

// An item counts unless stored; a magic item, weapon, armour, shield or
// clothing counts only while equipped.
bool ItemCounts(const ItemCarried& item) {
  if (item.EquipState == kEquipStored) return false;
  const bool mustBeEquipped = item.MagicItem.has_value() || (item.Object && item.Object->Kind != kObjectGear);
  return !(mustBeEquipped && (item.EquipState == kEquipNone || item.EquipState == -1));
}

std::string SourceLine(int value, std::string_view bonus, const std::string& source) {
  std::string line = value >= 0 ? "+" : "";
  line += std::to_string(value);
  if (!IsAnyBonus(bonus)) {
    line += ' ';
    line += bonus;
  }
  return line + " from " + source;
}

}  // namespace

bool character::UsesEffectiveClassLevel(int type) {
  // Natural attack dice and sides are the four types from the best-of dice on.
  return type == kAffectCustomPointAdjustment || (type >= kAffectNaturalAttackDiceBest && type <= kAffectNaturalAttackDiceBest + 3) ||
         type == kAffectMonkAttack;
}

int character::ClassFeatureLevelLimit(const RGClassFeature& feature, int type) {
  const class_data* data = gConfigData ? gConfigData->ClassAt(feature.ClassIndex) : nullptr;
  if (!data) return 0;
  int limit = GetClassLevels(feature.ClassIndex);
  if (UsesEffectiveClassLevel(type)) limit = ClampToInt(static_cast<long long>(limit) +
                                                        SumAffectsFor(data->Name, kAffectEffectiveClassLevel, "Standard", false));
  return limit;
}

bool character::CanPickDomains() { return SumAffects(kAffectDomainPick, "Standard") >= 1; }

int character::SumAffects(int type, std::string_view bonusName) {
  Combiner combine;
  if (!BonusRule(bonusName, false, combine.add)) return 0;
  const int characterLevel = GetCharacterLevel(false);
  const int classLevels = LastLevel + 1;

  for (const auto& item : ItemsCarried) {
    if (!ItemCounts(item)) continue;
    combine.Take(item.Affects.SumFor(this, type, characterLevel, bonusName));
    if (item.MagicItem) combine.Take(item.MagicItem->affects.SumFor(this, type, characterLevel, bonusName));
  }
  for (const auto& pick : DomainPicks)
    if (const RGDomain* domain = pick.GetDomain()) combine.Take(domain->Affects.SumFor(this, type, characterLevel, bonusName));
  for (const auto& pick : FeatsPicked) {
    if (pick.PickKind == 7) continue;
    const FeatData* feat = pick.GetFeatData();
    if (!feat || feat->ChoiceIsWeapon(pick.Choice)) continue;
    if (!pick.Affects.Empty()) combine.Take(pick.Affects.SumFor(this, type, characterLevel, bonusName));
    if (!feat->Affects.Empty()) combine.Take(feat->Affects.SumFor(this, type, characterLevel, bonusName));
  }
  if (HasRealRace()) combine.Take(Race.Affects.SumFor(this, type, characterLevel, bonusName));
  combine.Take(GeneralAffects.SumFor(this, type, classLevels, bonusName));
  for (const auto& feature : ClassFeatures)
    combine.Take(feature.Affects.SumFor(this, type, ClassFeatureLevelLimit(feature, type), bonusName));
  return combine.Result();
}

int character::TotalAffects(int type) {
  if (SumAffects(type, "Any") == 0 || !gConfigData) return 0;
  long long total = 0;
  for (const auto& stack : gConfigData->BonusTypes) total += SumAffects(type, stack.Name);
  return ClampToInt(total);
}

// Visits the sources that count for a target query, giving each partial with
// the text that names its source. Shared by the sums and the source list.
namespace {
using SourceVisitor = std::function<void(int partial, const std::string& source)>;
}

static void VisitTargetSources(character& c, std::string_view target, int type, std::string_view bonus,
                               bool excludeRace, const SourceVisitor& visit) {
  const int classLevels = c.LastLevel + 1;
  for (const auto& item : c.ItemsCarried) {
    if (!ItemCounts(item)) continue;
    std::string name;
    item.GetFullName(name);
    visit(item.Affects.SumNamedFor(&c, target, type, classLevels, bonus, {}), name);
    if (item.MagicItem) visit(item.MagicItem->affects.SumNamedFor(&c, target, type, classLevels, bonus, {}), name);
  }
  if (!c.DomainPicks.Empty() && c.CanPickDomains())
    for (const auto& pick : c.DomainPicks)
      if (const RGDomain* domain = pick.GetDomain())
        visit(domain->Affects.SumNamedFor(&c, target, type, classLevels, bonus, {}), domain->Name + " domain");
  for (const auto& pick : c.FeatsPicked) {
    if (pick.PickKind == 7) continue;
    const class_data* owner = gConfigData ? gConfigData->ClassAt(pick.ClassIndex) : nullptr;
    const std::string_view className = owner ? std::string_view(owner->Name) : std::string_view();
    const FeatData* feat = pick.GetFeatData();
    if (feat && feat->ChoiceIsWeapon(pick.Choice) && !EqualsNoCase(pick.Choice, target)) continue;
    visit(pick.Affects.SumNamedFor(&c, target, type, classLevels, bonus, className), pick.DisplayName);
    if (!feat) continue;
    visit(feat->Affects.SumNamedFor(&c, target, type, classLevels, bonus, className), pick.DisplayName);
    // The skill chosen with the feat receives every "Skill Choice" affect of the feat.
    if (type == kAffectSkillChoice && EqualsNoCase(pick.Choice, target))
      visit(feat->Affects.SumFor(&c, kAffectSkillChoice, classLevels, bonus), pick.DisplayName);
  }
  if (!excludeRace && !c.Race.Name.empty() && !EqualsNoCase(c.Race.Name, "new race"))
    visit(c.Race.Affects.SumNamedFor(&c, target, type, classLevels, bonus, {}), c.Race.Name);
  visit(c.GeneralAffects.SumNamedFor(&c, target, type, classLevels, bonus, {}), "General");
  for (const auto& feature : c.ClassFeatures) {
    const class_data* owner = gConfigData ? gConfigData->ClassAt(feature.ClassIndex) : nullptr;
    int limit = 0;
    if (owner) {
      limit = c.GetClassLevels(feature.ClassIndex);
      if (character::UsesEffectiveClassLevel(type))
        limit = ClampToInt(static_cast<long long>(limit) +
                           c.SumAffectsFor(owner->Name, kAffectEffectiveClassLevel, "Standard", false));
    }
    visit(feature.Affects.SumNamedFor(&c, target, type, limit, bonus, {}), feature.Name);
  }
}

int character::SumAffectsFor(std::string_view target, int type, std::string_view bonusName, bool excludeRace) {
  Combiner combine;
  if (!BonusRule(bonusName, true, combine.add)) return 0;
  if (target.empty()) return 0;
  const std::string_view bonus = EqualsNoCase(bonusName, "No") ? std::string_view("Any") : bonusName;
  VisitTargetSources(*this, target, type, bonus, excludeRace, [&](int partial, const std::string&) { combine.Take(partial); });
  return combine.Result();
}

int character::TotalAffectsFor(std::string_view target, int type) {
  if (SumAffectsFor(target, type, "Any", false) == 0 || !gConfigData) return 0;
  long long total = 0;
  for (const auto& stack : gConfigData->BonusTypes) total += SumAffectsFor(target, type, stack.Name, false);
  return ClampToInt(total);
}

int character::ListAffectSources(RGStrings& list, std::string_view target, int type, std::string_view bonusName) {
  bool add = true;
  if (!BonusRule(bonusName, true, add) || target.empty()) return 0;
  const std::string_view bonus = EqualsNoCase(bonusName, "No") ? std::string_view("Any") : bonusName;
  VisitTargetSources(*this, target, type, bonus, false, [&](int partial, const std::string& source) {
    if (partial != 0) list.Add(SourceLine(partial, bonusName, source));
  });
  return 1;
}

int character::SumFeatAffects(int type, std::string_view target, int featLevel, std::string_view bonusName) {
  Combiner combine;
  if (!BonusRule(bonusName, false, combine.add)) return 0;
  const int characterLevel = GetCharacterLevel(false);
  const bool anyTarget = IsNone(target);
  auto partial = [&](const RGAffects& list) {
    return anyTarget ? list.SumFor(this, type, characterLevel, bonusName)
                     : list.TotalNamedFor(this, target, type, characterLevel, {});
  };
  for (const auto& pick : FeatsPicked) {
    const FeatData* feat = pick.GetFeatData();
    if (!feat || pick.CharLevel != featLevel || pick.PickKind == 7 || feat->ChoiceIsWeapon(pick.Choice)) continue;
    if (!pick.Affects.Empty()) combine.Take(partial(pick.Affects));
    if (!feat->Affects.Empty()) combine.Take(partial(feat->Affects));
  }
  return combine.Result();
}

int character::SumItemAffect(const ItemCarried& item, int type, bool add) {
  Combiner combine;
  combine.add = add;
  const RGAffect* own = item.Affects.FindNthOfType(type, 0);
  if (!own && item.Object) own = item.Object->Affects.FindNthOfType(type, 0);
  if (own) combine.Take(own->GetValue(this));
  if (const RGAffect* material = item.Material.GetAffects().FindNthOfType(type, 0)) combine.Take(material->GetValue(this));
  if (item.Object) {
    for (const auto& pick : FeatsPicked) {
      const FeatData* feat = pick.GetFeatData();
      if (!feat || feat->Affects.Empty() || pick.PickKind == 7) continue;
      if (!feat->ChoiceIsWeapon(pick.Choice) || !EqualsNoCase(pick.Choice, item.Object->Name)) continue;
      combine.Take(feat->Affects.TotalFor(this, type, LastLevel + 1));
    }
  }
  return combine.Result();
}

int character::GetItemAffect(const ItemCarried& item, int type) {
  const RGAffect* own = item.Affects.FindNthOfType(type, 0);
  if (!own && item.Object) own = item.Object->Affects.FindNthOfType(type, 0);
  long long value = own ? own->GetValue(this) : 0;
  if (const RGAffect* material = item.Material.GetAffects().FindNthOfType(type, 0)) value += material->GetValue(this);
  return ClampToInt(value);
}

bool character::ClassLevelHasAffectType(int type, int classLevel) {
  const class_data* data = gConfigData ? gConfigData->ClassAt(CurrentClass) : nullptr;
  if (!data) return false;
  if (classLevel == -1) classLevel = GetClassLevels(CurrentClass);
  for (const auto& feature : data->Features)
    if (std::max(feature.Level, 1) == classLevel && feature.Affects.IndexOfType(type) >= 0) return true;
  return false;
}
