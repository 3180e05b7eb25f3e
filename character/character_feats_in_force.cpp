// Which of the feats a character holds are in force: a template that takes the
// feats away leaves only its own, and the classes' proficiencies; a ranger in
// medium or heavy armour loses the feats of his combat style. What is out of
// force stays with the character, to come back when the template goes or the
// armour comes off. The feats a feature held out of force gave wait with it.
#include <algorithm>
#include <string_view>
#include <vector>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/feats.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

namespace {

// A ranger's "Combat Style", "Improved Combat Style" and "Combat Style Mastery".
bool IsCombatStyleFeature(std::string_view name) { return ContainsNoCase("Combat Style", name); }

// Marks, besides the picks marked, each pick that a marked one gave, and what that gave in turn.
void MarkWhatTheyGive(const std::vector<FeatPickedData>& picks, std::vector<bool>& marked) {
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < picks.size(); ++i) {
      if (marked[i] || IsNone(picks[i].GivenBy)) continue;
      for (std::size_t j = 0; j < picks.size(); ++j) {
        if (!marked[j] || !platform::EqualsNoCase(picks[j].DisplayName, picks[i].GivenBy)) continue;
        marked[i] = grew = true;
        break;
      }
    }
  }
}

}  // namespace

bool character::GivenByHeldFeature(const FeatPickedData& pick) const {
  if (pick.PickKind != kPickClassFree && pick.PickKind != kPickRaceFree) return false;
  const auto named = [&](const RGClassFeature& f) { return platform::EqualsNoCase(f.Name, pick.GivenBy); };
  return std::any_of(HeldFeatures.begin(), HeldFeatures.end(), named) &&
         std::none_of(ClassFeatures.begin(), ClassFeatures.end(), named);
}

bool character::WearsMediumOrHeavyArmor() const {
  const int at = ItemsCarried.FindByEquipState(kEquipWornArmor);
  if (at < 0) return false;
  const ItemCarried& worn = ItemsCarried[static_cast<std::size_t>(at)];
  // A specific armour's own category counts (mithral full plate is medium).
  return worn.Object && worn.Object->Kind == kObjectArmor && worn.ObjectValue(kArmorClass) >= kMediumArmor;
}

std::vector<bool> character::FeatsInForce() const {
  const std::vector<FeatPickedData>& picks = FeatsPicked.Items;
  std::vector<bool> inForce;
  if (FeatsTakenAway()) {
    // The templates, and the weapons and armour the classes taught (a skeleton
    // keeps its proficiencies), whatever else goes; then what those give.
    inForce.assign(picks.size(), false);
    for (std::size_t i = 0; i < picks.size(); ++i)
      inForce[i] = picks[i].IsTemplate() || (picks[i].PickKind == kPickClassFree && IsNone(picks[i].GivenBy));
    MarkWhatTheyGive(picks, inForce);
  }
  // The feats of a feature a template holds, and of a ranger's combat style in
  // medium or heavy armour, are out of force with what they give in turn.
  const bool armoured = WearsMediumOrHeavyArmor();
  std::vector<bool> lost(picks.size(), false);
  bool any = false;
  for (std::size_t i = 0; i < picks.size(); ++i)
    if (GivenByHeldFeature(picks[i]) || (armoured && IsCombatStyleFeature(picks[i].GivenBy))) lost[i] = any = true;
  if (any) {
    MarkWhatTheyGive(picks, lost);
    if (inForce.empty()) inForce.assign(picks.size(), true);
    for (std::size_t i = 0; i < picks.size(); ++i)
      if (lost[i]) inForce[i] = false;
  }
  return inForce;
}
