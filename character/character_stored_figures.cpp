// Figures an earlier version stored with a character that the rules now loaded
// give otherwise, brought up to date when the character is read, and hit point
// rolls brought within the dice a character has left.
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/stored_figures.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {

constexpr const char* kCaption = "Figures Brought Up To Date";

std::string ChangesText(std::string text, const std::vector<std::string>& changes) {
  if (changes.empty()) return {};
  for (const std::string& change : changes) text += "\n- " + change;
  text += "\n\nThe character is marked as changed: save it to keep them.";
  return text;
}

}  // namespace

std::vector<std::string> character::FitHitPointRollsToDice() {
  std::vector<std::string> changes;
  // The dice may come from a feat the rules lack (a template kept by its name):
  // the rolls stand as stored until rules that hold it are loaded. A level of a
  // class they lack has no die to fit to; any other record they lack (an item, a
  // deity) gives no dice.
  const bool featLacking = std::any_of(FeatsPicked.begin(), FeatsPicked.end(), [](const FeatPickedData& feat) {
    return !feat.FeatName.empty() && !IsNone(feat.FeatName) && !feat.GetFeatData();
  });
  if (featLacking) return changes;
  // A roll made while the level's die was larger (a template that made every
  // die a d12) cannot stand on the die the level has now.
  const std::vector<int> dice = HitDieSizes();
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    const int die = level < static_cast<int>(dice.size()) ? dice[static_cast<std::size_t>(level)] : 0;
    ClassLevelPick& pick = ClassLevels[static_cast<std::size_t>(level)];
    if (die < 1 || pick.HitPoints <= die) continue;
    changes.push_back("the hit points rolled at level " + std::to_string(level + 1) + ": " +
                      std::to_string(pick.HitPoints) + " is more than a d" + std::to_string(die) + " gives, now " +
                      std::to_string(die));
    pick.HitPoints = die;
  }
  return changes;
}

void character::BringStoredFiguresUpToDate() {
  BroughtUpToDate.clear();
  // Nothing stored is changed while the rules lack a record the character names.
  if (!gConfigData || !MissingRules().empty()) return;
  for (ItemCarried& item : ItemsCarried.Items) {
    if (!item.MagicItem) continue;
    for (const std::string& part : gConfigData->MagicTables.GiveLaterAffects(*item.MagicItem))
      BroughtUpToDate.push_back("the item \"" + item.GetDisplayName() + "\": what " +
                                (part == item.MagicItem->name ? "it" : "\"" + part + "\"") + " gives its wearer");
  }
  // A feat held gives what it gives to carry. An earlier version marked nothing
  // as given: a free item of each kind a feat gives, where no item is marked as
  // that feat's, is taken as the feat's (the race's own stays the race's). One
  // the character lacks (a half-dragon made before the rules held claws) is given.
  const std::vector<FeatPickedData> feats = FeatsPicked.Items;
  for (const FeatPickedData& feat : feats) {
    const bool marked = std::any_of(ItemsCarried.begin(), ItemsCarried.end(), [&](const ItemCarried& item) {
      return platform::EqualsNoCase(item.GivenBy, feat.DisplayName);
    });
    if (!marked) AdoptEarlierGivenItems(feat);
    const int from = ItemsCarried.Count();
    for (const std::string& given : GiveFeatItems(feat))
      BroughtUpToDate.push_back("the item \"" + given + "\", which \"" + feat.DisplayName + "\" gives");
    MarkItemsGivenBy(feat, from);
  }
  // A template taken away by an earlier release left its features gone for good.
  const std::vector<std::string> restored = RestoreFeatures();
  BroughtUpToDate.insert(BroughtUpToDate.end(), restored.begin(), restored.end());
  const std::vector<std::string> fitted = FitHitPointRollsToDice();
  BroughtUpToDate.insert(BroughtUpToDate.end(), fitted.begin(), fitted.end());
  const std::vector<std::string> racial = BringEarlierRacialDiceUpToDate();
  BroughtUpToDate.insert(BroughtUpToDate.end(), racial.begin(), racial.end());
  if (!fitted.empty() || !racial.empty()) RecomputeHitPoints();
}

std::string BroughtUpToDateText(const std::string& name, const std::vector<std::string>& changes) {
  return ChangesText("Reading " + name + " brought these figures up to date with the loaded rules:", changes);
}

void TellBroughtUpToDate(const std::string& name, const std::vector<std::string>& changes) {
  const std::string text = BroughtUpToDateText(name, changes);
  if (!text.empty()) platform::Ui().MessageBox(text, kCaption, platform::MB_OK | platform::MB_ICONINFORMATION);
}

std::string FeatsRemovedText(const std::string& name, const std::vector<std::string>& feats,
                             const std::vector<std::string>& changes) {
  return ChangesText("Removing " + JoinedWithAnd(feats) + " from " + (name.empty() ? "the character" : name) +
                         " brought these figures within the hit dice left:",
                     changes);
}

void TellFeatsRemoved(const std::string& name, const std::vector<std::string>& feats,
                      const std::vector<std::string>& changes) {
  const std::string text = FeatsRemovedText(name, feats, changes);
  if (!text.empty()) platform::Ui().MessageBox(text, kCaption, platform::MB_OK | platform::MB_ICONINFORMATION);
}
