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
#include "rules/feats.h"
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
  if (!gConfigData) return;
  // Nothing stored is changed while the rules lack a record the character names,
  // but rolls past their dice, which wait only for a feat that may give them.
  const bool rulesWhole = MissingRules().empty();
  if (rulesWhole) BringRecordsUpToDate();
  const std::vector<std::string> fitted = FitHitPointRollsToDice();
  BroughtUpToDate.insert(BroughtUpToDate.end(), fitted.begin(), fitted.end());
  const std::vector<std::string> racial = rulesWhole ? BringEarlierRacialDiceUpToDate() : std::vector<std::string>{};
  BroughtUpToDate.insert(BroughtUpToDate.end(), racial.begin(), racial.end());
  if (!fitted.empty() || !racial.empty()) RecomputeHitPoints();
}

void character::BringRecordsUpToDate() {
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
  // What a template held comes back once it has gone; a template taken away by
  // an earlier release left its features gone for good.
  const std::vector<std::string> restored = RestoreFeatures();
  BroughtUpToDate.insert(BroughtUpToDate.end(), restored.begin(), restored.end());
  GiveTemplatesWhatTheyTake();
  for (const std::string& item : FitHandsToTwo())
    BroughtUpToDate.push_back("the item \"" + item + "\", for which no hand is left: carried");
}

void character::GiveTemplatesWhatTheyTake() {
  // An earlier release gave a template no feat the character held already (a
  // skeleton rogue's own Improved Initiative, now out of force), and left in
  // force the features a template now holds.
  const std::size_t heldBefore = HeldFeatures.Items.size();
  const int before = FeatsPicked.Count();
  const std::vector<FeatPickedData> feats = FeatsPicked.Items;
  for (const FeatPickedData& feat : feats) {
    if (!feat.IsTemplate()) continue;
    const FeatData* definition = feat.GetFeatData();
    // Only what the template has not given: a feat it gives may be taken more than once (Toughness).
    FeatPickedData lacking = feat;
    lacking.Affects.Clear();
    for (const RGAffect& affect : feat.Affects.Empty() ? definition->Affects : feat.Affects) {
      const bool given = std::any_of(feats.begin(), feats.end(), [&](const FeatPickedData& other) {
        return platform::EqualsNoCase(other.GivenBy, feat.DisplayName) &&
               (platform::EqualsNoCase(other.DisplayName, affect.Name) ||
                platform::EqualsNoCase(other.FeatName, affect.Name));
      });
      if (!given) lacking.Affects.Add(affect);
    }
    if (!lacking.Affects.Empty()) GrantFeatsOf(lacking, -1);
  }
  for (int i = before; i < FeatsPicked.Count(); ++i) {
    const FeatPickedData& given = FeatsPicked[static_cast<std::size_t>(i)];
    BroughtUpToDate.push_back("the feat \"" + given.DisplayName + "\", which \"" + given.GivenBy + "\" gives");
  }
  HoldFeaturesTakenAway(0);
  // Held here, or already by the feats given (each adding of a feat holds what a template takes).
  for (std::size_t i = heldBefore; i < HeldFeatures.Items.size(); ++i)
    BroughtUpToDate.push_back(FeatureOrigin(HeldFeatures.Items[i]) + ", which a template takes: held out of force");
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
