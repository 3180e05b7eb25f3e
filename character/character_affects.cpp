// Affect sums on a character: which of its sources count now, up to which
// level, and how the partial sums of the sources combine by bonus type.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "character/character.h"
#include "generators/magic_tables.h"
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
// clothing counts only while equipped, unless it works for whoever carries it.
bool ItemCounts(const ItemCarried& item) {
  if (item.EquipState == kEquipStored) return false;
  if (item.MagicItem && (item.MagicItem->affects.GetSpecialFlags() & kSpecialFlagWorksCarried)) return true;
  const bool mustBeEquipped = item.MagicItem.has_value() || (item.Object && item.Object->Kind != kObjectGear);
  return !(mustBeEquipped && (item.EquipState == kEquipNone || item.EquipState == -1));
}

// Items whose affects count, passed in list order: a character wears only two
// magic rings to effect, so a third one worn gives nothing.
class CountingItems {
 public:
  bool Counts(const ItemCarried& item) {
    if (!ItemCounts(item)) return false;
    if (!item.MagicItem || item.MagicItem->kind != kMagicRing) return true;
    return ++rings_ <= kRingsThatWork;
  }

 private:
  static constexpr int kRingsThatWork = 2;
  int rings_ = 0;
};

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

// The lists an untargeted sum reads, each with the level up to which it counts.
template <class Visit>
void character::VisitSumSources(int type, const Visit& visit) {
  const int characterLevel = GetHitDice();
  const int classLevels = LastLevel + 1;
  // An empty list adds nothing to any sum, so it is passed over unread.
  CountingItems counting;
  for (const auto& item : ItemsCarried) {
    if ((item.Affects.Empty() && !item.MagicItem) || !counting.Counts(item)) continue;
    visit(item.Affects, characterLevel);
    if (item.MagicItem) visit(item.MagicItem->affects, characterLevel);
  }
  for (const auto& pick : DomainPicks)
    if (const RGDomain* domain = pick.GetDomain()) visit(domain->Affects, characterLevel);
  // A feat a template took away gives nothing while the template holds.
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const auto& pick = FeatsPicked.Items[i];
    if (pick.PickKind == 7 || (!inForce.empty() && !inForce[i])) continue;
    const FeatData* feat = pick.GetFeatData();
    if (!feat || feat->ChoiceIsWeapon(pick.Choice)) continue;
    if (!pick.Affects.Empty()) visit(pick.Affects, characterLevel);
    if (!feat->Affects.Empty()) visit(feat->Affects, characterLevel);
  }
  if (HasRealRace() && !RaceAffectGivesWay(type, {})) visit(Race.Affects, characterLevel);
  visit(GeneralAffects, classLevels);
  // The limit depends on the feature's class alone; features of a class come together.
  std::optional<int> limitClass;
  int limit = 0;
  for (const auto& feature : ClassFeatures) {
    if (feature.Affects.Empty()) continue;
    if (feature.ClassIndex != limitClass) {
      limitClass = feature.ClassIndex;
      limit = ClassFeatureLevelLimit(feature, type);
    }
    visit(feature.Affects, limit);
  }
}

namespace {

// What a total over every configured bonus type needs to know of the bonus
// types: the name each column asks for, its combining rule, whether it counts.
// Worked out once per set of bonus types and kept while they stay the same.
struct ColumnLayout {
  std::vector<RGStack> bonusTypes;  // the bonus types it was made from; the names live here
  RGBonusColumns columns{{}};
  std::vector<bool> add;
  std::vector<bool> counted;
  bool anyAdd = true;

  ColumnLayout(const std::vector<RGStack>& stacks, bool forTargets) : bonusTypes(stacks) {
    std::vector<std::string_view> names;
    for (const RGStack& stack : bonusTypes) {
      // A target sum reads the bonus name "No" as "Any".
      names.push_back(forTargets && EqualsNoCase(stack.Name, "No") ? std::string_view("Any")
                                                                   : std::string_view(stack.Name));
      bool rule = true;
      counted.push_back(BonusRule(stack.Name, forTargets, rule));
      add.push_back(rule);
    }
    columns = RGBonusColumns(std::move(names));
    BonusRule("Any", forTargets, anyAdd);
  }

  static const ColumnLayout& For(bool forTargets) {
    thread_local std::optional<ColumnLayout> layouts[2];
    std::optional<ColumnLayout>& layout = layouts[forTargets ? 1 : 0];
    if (!layout || layout->bonusTypes != gConfigData->BonusTypes.Items)
      layout.emplace(gConfigData->BonusTypes.Items, forTargets);
    return *layout;
  }
};

// A total over every configured bonus type, gathered in one pass over the
// sources: each column combines its partials exactly as a sum of that one
// bonus type would, and "Any" decides whether there is a total at all.
class ColumnTotals {
 public:
  explicit ColumnTotals(bool forTargets) : layout_(ColumnLayout::For(forTargets)), count_(layout_.add.size()) {
    // Sums are asked for by the hundred: the usual few columns live on the stack.
    if (count_ > kFewColumns) {
      manyCombiners_.resize(count_);
      manyPartials_.resize(count_);
      combiners_ = manyCombiners_.data();
      partials_ = manyPartials_.data();
    }
    for (std::size_t j = 0; j < count_; ++j) combiners_[j].add = layout_.add[j];
    any_.add = layout_.anyAdd;
  }
  ColumnTotals(const ColumnTotals&) = delete;
  ColumnTotals& operator=(const ColumnTotals&) = delete;

  const RGBonusColumns& Columns() const { return layout_.columns; }
  int* Partials() { return partials_; }
  bool* Matched() { return &matched_; }
  // Takes the partials of the list just summed. A list of which no affect was
  // summed gives 0 everywhere, and a 0 changes no combiner, so it is passed over.
  void Take(int anyPartial) {
    if (!matched_) return;
    any_.Take(anyPartial);
    for (std::size_t j = 0; j < count_; ++j)
      if (layout_.counted[j]) combiners_[j].Take(partials_[j]);
  }
  int Result() const {
    if (any_.Result() == 0) return 0;
    long long total = 0;
    for (std::size_t j = 0; j < count_; ++j)
      if (layout_.counted[j]) total += combiners_[j].Result();
    return ClampToInt(total);
  }

 private:
  static constexpr std::size_t kFewColumns = 32;
  const ColumnLayout& layout_;
  std::size_t count_;
  std::array<Combiner, kFewColumns> fewCombiners_{};
  std::array<int, kFewColumns> fewPartials_{};
  std::vector<Combiner> manyCombiners_;
  std::vector<int> manyPartials_;
  Combiner* combiners_ = fewCombiners_.data();
  int* partials_ = fewPartials_.data();
  bool matched_ = true;
  Combiner any_;
};

}  // namespace

struct character::SharedSums {
  std::unordered_map<std::string, int> sums;
  // Skill kinds by class, skill and the affects flag; kUnknownKind until worked out.
  static constexpr signed char kUnknownKind = -1;
  std::vector<signed char> skillKinds;
};

character::SharedTotals::SharedTotals(character& c) : c_(c) {
  if (c_.sharedSums_.sums) return;
  c_.sharedSums_.sums = new SharedSums;
  owner_ = true;
}

character::SharedTotals::~SharedTotals() {
  if (!owner_) return;
  delete c_.sharedSums_.sums;
  c_.sharedSums_.sums = nullptr;
}

template <class Work>
int character::Shared(char kind, std::string_view target, int type, std::string_view bonus, bool flag,
                      const Work& work) {
  // A sum asked for while a point is being worked out may count that point as 0: never kept.
  if (!sharedSums_.sums || PointsInWork()) return work();
  std::string key(sizeof type + 2, kind);
  key[1] = flag ? '1' : '0';
  std::memcpy(key.data() + 2, &type, sizeof type);
  key.append(target).append(1, '\n').append(bonus);
  auto& sums = sharedSums_.sums->sums;
  if (auto found = sums.find(key); found != sums.end()) return found->second;
  const int sum = work();
  sums.emplace(std::move(key), sum);
  return sum;
}

int character::SharedSkillClassKind(int classIndex, int skill, bool useAffects, const std::function<int()>& work) {
  const int classes = gConfigData ? gConfigData->ClassCount() : 0;
  const int skills = gConfigData ? gConfigData->SkillCount() : 0;
  if (!sharedSums_.sums || PointsInWork() || classIndex < 0 || classIndex >= classes || skill < 0 || skill >= skills)
    return work();
  std::vector<signed char>& kinds = sharedSums_.sums->skillKinds;
  kinds.resize(static_cast<std::size_t>(classes) * static_cast<std::size_t>(skills) * 2, SharedSums::kUnknownKind);
  signed char& kind = kinds[(static_cast<std::size_t>(classIndex) * static_cast<std::size_t>(skills) +
                             static_cast<std::size_t>(skill)) * 2 + (useAffects ? 1 : 0)];
  if (kind == SharedSums::kUnknownKind) kind = static_cast<signed char>(work());
  return kind;
}

int character::SumAffects(int type, std::string_view bonusName) {
  return Shared('s', {}, type, bonusName, false, [&] {
    Combiner combine;
    if (!BonusRule(bonusName, false, combine.add)) return 0;
    VisitSumSources(type,
                    [&](const RGAffects& list, int limit) { combine.Take(list.SumFor(this, type, limit, bonusName)); });
    return combine.Result();
  });
}

int character::TotalAffects(int type) {
  if (!gConfigData) return 0;
  return Shared('t', {}, type, {}, false, [&] {
    ColumnTotals totals(false);
    VisitSumSources(type, [&](const RGAffects& list, int limit) {
      totals.Take(list.SumForColumns(this, type, limit, totals.Columns(), totals.Partials(), totals.Matched()));
    });
    return totals.Result();
  });
}

// Visits the sources that count for a target query. `sum` gives the partial of
// a list (named false: every affect of the type, not only those on the target);
// `visit` receives it with what names its source: a text, or a callable that
// makes one (the name of a carried item is built only when a source list asks
// for it). Shared by the sums and the source list.
template <class Sum, class Visit>
static void VisitTargetSources(character& c, std::string_view target, int type, bool excludeRace, const Sum& sum,
                               const Visit& visit) {
  const int classLevels = c.LastLevel + 1;
  // An empty list adds nothing to any sum, so it is passed over unread.
  CountingItems counting;
  for (const auto& item : c.ItemsCarried) {
    if ((item.Affects.Empty() && !item.MagicItem) || !counting.Counts(item)) continue;
    const auto name = [&item] {
      std::string text;
      item.GetFullName(text);
      return text;
    };
    visit(sum(item.Affects, true, classLevels, std::string_view()), name);
    if (item.MagicItem) visit(sum(item.MagicItem->affects, true, classLevels, std::string_view()), name);
  }
  if (!c.DomainPicks.Empty() && c.CanPickDomains())
    for (const auto& pick : c.DomainPicks)
      if (const RGDomain* domain = pick.GetDomain())
        visit(sum(domain->Affects, true, classLevels, std::string_view()), [domain] { return domain->Name + " domain"; });
  const std::vector<bool> inForce = c.FeatsInForce();
  for (std::size_t i = 0; i < c.FeatsPicked.Items.size(); ++i) {
    const auto& pick = c.FeatsPicked.Items[i];
    if (pick.PickKind == 7 || (!inForce.empty() && !inForce[i])) continue;
    const class_data* owner = gConfigData ? gConfigData->ClassAt(pick.ClassIndex) : nullptr;
    const std::string_view className = owner ? std::string_view(owner->Name) : std::string_view();
    const FeatData* feat = pick.GetFeatData();
    if (feat && feat->ChoiceIsWeapon(pick.Choice) && !EqualsNoCase(pick.Choice, target)) continue;
    visit(sum(pick.Affects, true, classLevels, className), pick.DisplayName);
    if (!feat) continue;
    visit(sum(feat->Affects, true, classLevels, className), pick.DisplayName);
    // The skill chosen with the feat receives every "Skill Choice" affect of the feat.
    if (type == kAffectSkillChoice && EqualsNoCase(pick.Choice, target))
      visit(sum(feat->Affects, false, classLevels, std::string_view()), pick.DisplayName);
  }
  if (!excludeRace && !c.Race.Name.empty() && !EqualsNoCase(c.Race.Name, "new race") &&
      !c.RaceAffectGivesWay(type, target))
    visit(sum(c.Race.Affects, true, classLevels, std::string_view()), c.Race.Name);
  visit(sum(c.GeneralAffects, true, classLevels, std::string_view()), "General");
  // The limit depends on the feature's class alone; features of a class come together.
  std::optional<int> limitClass;
  int limit = 0;
  // A feature's "Class Levels" are the levels of its own class, as a class feat's are.
  std::string_view className;
  for (const auto& feature : c.ClassFeatures) {
    if (feature.Affects.Empty()) continue;
    if (feature.ClassIndex != limitClass) {
      limitClass = feature.ClassIndex;
      const class_data* owner = gConfigData ? gConfigData->ClassAt(feature.ClassIndex) : nullptr;
      limit = 0;
      className = owner ? std::string_view(owner->Name) : std::string_view();
      if (owner) {
        limit = c.GetClassLevels(feature.ClassIndex);
        if (character::UsesEffectiveClassLevel(type))
          limit = ClampToInt(static_cast<long long>(limit) +
                             c.SumAffectsFor(owner->Name, kAffectEffectiveClassLevel, "Standard", false));
      }
    }
    visit(sum(feature.Affects, true, limit, className), feature.Name);
  }
}

// The partial of one list for one bonus name of a target query.
static auto TargetSum(character& c, std::string_view target, int type, std::string_view bonus) {
  return [&c, target, type, bonus](const RGAffects& list, bool named, int limit, std::string_view className) {
    return named ? list.SumNamedFor(&c, target, type, limit, bonus, className) : list.SumFor(&c, type, limit, bonus);
  };
}

int character::SumAffectsFor(std::string_view target, int type, std::string_view bonusName, bool excludeRace) {
  return Shared('f', target, type, bonusName, excludeRace, [&] {
    Combiner combine;
    if (!BonusRule(bonusName, true, combine.add)) return 0;
    if (target.empty()) return 0;
    const std::string_view bonus = EqualsNoCase(bonusName, "No") ? std::string_view("Any") : bonusName;
    VisitTargetSources(*this, target, type, excludeRace, TargetSum(*this, target, type, bonus),
                       [&](int partial, const auto&) { combine.Take(partial); });
    return combine.Result();
  });
}

int character::TotalAffectsFor(std::string_view target, int type) {
  if (target.empty() || !gConfigData) return 0;
  return Shared('F', target, type, {}, false, [&] {
    ColumnTotals totals(true);
    const auto sum = [&](const RGAffects& list, bool named, int limit, std::string_view className) {
      return named ? list.SumNamedForColumns(this, target, type, limit, className, totals.Columns(),
                                             totals.Partials(), totals.Matched())
                   : list.SumForColumns(this, type, limit, totals.Columns(), totals.Partials(), totals.Matched());
    };
    VisitTargetSources(*this, target, type, false, sum, [&](int partial, const auto&) { totals.Take(partial); });
    return totals.Result();
  });
}

int character::ListAffectSources(RGStrings& list, std::string_view target, int type, std::string_view bonusName) {
  bool add = true;
  if (!BonusRule(bonusName, true, add) || target.empty()) return 0;
  const std::string_view bonus = EqualsNoCase(bonusName, "No") ? std::string_view("Any") : bonusName;
  VisitTargetSources(*this, target, type, false, TargetSum(*this, target, type, bonus), [&](int partial, const auto& source) {
    if (partial == 0) return;
    if constexpr (std::is_invocable_v<decltype(source)>)
      list.Add(SourceLine(partial, bonusName, source()));
    else
      list.Add(SourceLine(partial, bonusName, source));
  });
  return 1;
}

int character::SumFeatAffects(int type, std::string_view target, int featLevel, std::string_view bonusName) {
  const std::string levelAndTarget = std::to_string(featLevel).append(1, '\n').append(target);
  return Shared('f', levelAndTarget, type, bonusName, false, [&] { return FeatAffectsAtLevel(type, target, featLevel, bonusName); });
}

int character::FeatAffectsAtLevel(int type, std::string_view target, int featLevel, std::string_view bonusName) {
  Combiner combine;
  if (!BonusRule(bonusName, false, combine.add)) return 0;
  const int characterLevel = GetCharacterLevel(false);
  const bool anyTarget = IsNone(target);
  auto partial = [&](const RGAffects& list) {
    return anyTarget ? list.SumFor(this, type, characterLevel, bonusName)
                     : list.TotalNamedFor(this, target, type, characterLevel, {});
  };
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const auto& pick = FeatsPicked.Items[i];
    if (!inForce.empty() && !inForce[i]) continue;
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
    // A weapon wielded as another (a sun blade as a short sword) takes a feat
    // chosen for either, once: Weapon Focus in both gives +1.
    const Obj_Data* wieldedAs = item.WieldedAs();
    std::vector<std::string_view> counted;
    const std::vector<bool> inForce = FeatsInForce();
    for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
      const auto& pick = FeatsPicked.Items[i];
      if (!inForce.empty() && !inForce[i]) continue;
      const FeatData* feat = pick.GetFeatData();
      if (!feat || feat->Affects.Empty() || pick.PickKind == 7 || !feat->ChoiceIsWeapon(pick.Choice)) continue;
      const bool chosen = EqualsNoCase(pick.Choice, item.Object->Name) ||
                          (wieldedAs && EqualsNoCase(pick.Choice, wieldedAs->Name));
      if (!chosen) continue;
      if (wieldedAs) {
        if (std::any_of(counted.begin(), counted.end(), [&](std::string_view f) { return EqualsNoCase(f, pick.FeatName); }))
          continue;
        counted.push_back(pick.FeatName);
      }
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
