#pragma once
// The floor of what a character's numbers are made of: every affect of every
// source the character holds read once and summed by type and target, each bonus
// type combined by its rule (added when it stacks, else the best bonus and the
// worst penalty), into one table of totals. Written plainly, without the
// program's sum machinery, for the benchmarks to compare against.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/object_data.h"

class AffectSumsFloor {
 public:
  AffectSumsFloor() {
    if (!gConfigData) return;
    for (const RGStack& stack : gConfigData->BonusTypes) stacks_.emplace(Folded(stack.Name), stack.Stacks);
  }

  // Sums every affect of the character; the number of type and target totals.
  std::size_t Sum(character& c) {
    byBonus_.clear();
    totals_.clear();
    const int everyLevel = c.GetCharacterLevel(false);
    for (const ItemCarried& item : c.ItemsCarried) {
      if (!Counts(item)) continue;
      Add(item.Affects, everyLevel);
      if (item.MagicItem) Add(item.MagicItem->affects, everyLevel);
    }
    for (const auto& pick : c.DomainPicks)
      if (const RGDomain* domain = pick.GetDomain()) Add(domain->Affects, everyLevel);
    for (const auto& pick : c.FeatsPicked) {
      Add(pick.Affects, everyLevel);
      if (const FeatData* feat = pick.GetFeatData()) Add(feat->Affects, everyLevel);
    }
    Add(c.Race.Affects, everyLevel);
    Add(c.GeneralAffects, c.LastLevel + 1);
    for (const auto& feature : c.ClassFeatures) Add(feature.Affects, c.GetClassLevels(feature.ClassIndex));
    // Each target's total is its bonus types' results added up.
    for (const auto& [key, sum] : byBonus_) totals_[key.substr(0, key.rfind('\n'))] += sum;
    return totals_.size();
  }

  // A total by type and target, as Sum left it; 0 when nothing adds to it.
  long long Total(int type, std::string_view target) const {
    const auto found = totals_.find(std::to_string(type) + '\n' + Folded(target));
    return found == totals_.end() ? 0 : found->second;
  }

 private:
  static std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& ch : folded) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return folded;
  }

  // A stored item never counts; magic items and anything but plain gear only while equipped.
  static bool Counts(const ItemCarried& item) {
    if (item.EquipState == kEquipStored) return false;
    const bool worn = item.MagicItem.has_value() || (item.Object && item.Object->Kind != kObjectGear);
    return !worn || (item.EquipState != kEquipNone && item.EquipState != -1);
  }

  void Add(const RGAffects& list, int levelLimit) {
    for (const RGAffect& a : list) {
      if (a.Level > levelLimit) continue;
      const std::string bonus = Folded(a.StackAs);
      const auto rule = stacks_.find(bonus);
      const bool stacks = rule != stacks_.end() && rule->second;
      long long& sum = byBonus_[std::to_string(a.Type) + '\n' + Folded(a.Name) + '\n' + bonus];
      if (stacks)
        sum += a.Value;
      else if (sum <= 0 && a.Value <= 0)
        sum = std::min<long long>(sum, a.Value);
      else
        sum = std::max<long long>(sum, a.Value);
    }
  }

  std::unordered_map<std::string, bool> stacks_;
  std::unordered_map<std::string, long long> byBonus_;
  std::unordered_map<std::string, long long> totals_;
};
