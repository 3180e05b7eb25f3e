// What ties one feat of a character to another: a class's free proficiency
// with a whole group of weapons, and the chosen feats that need another feat.
#include <algorithm>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

// Feats whose choice is one weapon of a proficiency group; the bare feat is the
// group, as the weapons' proficiency lists name it.
bool IsWeaponGroupFeat(const FeatData* feat) {
  return feat && (feat->SubFeatKind == kSubFeatMartialWeapon || feat->SubFeatKind == kSubFeatExoticWeapon);
}

// Takes the entry of that display name and the feats it gave out of the list.
bool TakeOut(std::vector<FeatPickedData>& items, std::string_view displayName) {
  std::erase_if(items, [&](const FeatPickedData& f) { return EqualsNoCase(f.GivenBy, displayName); });
  const auto it = std::find_if(items.begin(), items.end(),
                               [&](const FeatPickedData& f) { return EqualsNoCase(f.DisplayName, displayName); });
  if (it == items.end()) return false;
  items.erase(it);
  return true;
}

}  // namespace

bool character::GivesWholeWeaponGroup(const FeatPickedData& pick) const {
  if (pick.PickKind != kPickClassFree || !gConfigData || !IsWeaponGroupFeat(pick.GetFeatData())) return false;
  const class_data* given = gConfigData->ClassAt(pick.ClassIndex);
  return given && given->FreeFeats.Find(pick.FeatName) >= 0;
}

int character::RestoreWholeGroupProficiencies() {
  int mended = 0;
  auto& items = FeatsPicked.Items;
  for (std::size_t i = 0; i < items.size();) {
    FeatPickedData& pick = items[i];
    if (!GivesWholeWeaponGroup(pick)) {
      ++i;
      continue;
    }
    const bool twin = std::any_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i), [&](const auto& f) {
      return f.PickKind == kPickClassFree && f.ClassIndex == pick.ClassIndex && EqualsNoCase(f.FeatName, pick.FeatName);
    });
    if (twin) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      ++mended;
      continue;
    }
    if (pick.Choice != "None") {
      pick.Set(pick.FeatName, "None", pick.PickKind, pick.ClassIndex);
      ++mended;
    }
    ++i;
  }
  return mended;
}

std::vector<std::string> character::FeatsNeeding(std::string_view displayName) {
  std::vector<std::string> needing;
  auto& items = FeatsPicked.Items;
  auto metNow = [this](const FeatPickedData& pick) {
    const FeatData* feat = pick.GetFeatData();
    return !feat || feat->Requirements.IsMetBy(*this);
  };
  std::vector<std::string> metBefore;
  for (const FeatPickedData& pick : items)
    if (pick.IsChosen() && !EqualsNoCase(pick.DisplayName, displayName) && metNow(pick))
      metBefore.push_back(pick.DisplayName);
  // The prerequisites are asked of the character as it would be: the list is
  // changed for the look and put back whole.
  const std::vector<FeatPickedData> kept = items;
  if (TakeOut(items, displayName)) {
    for (bool lost = true; lost;) {
      lost = false;
      for (const FeatPickedData& pick : items) {
        if (!pick.IsChosen() || metNow(pick)) continue;
        const bool heldBefore = std::any_of(metBefore.begin(), metBefore.end(),
                                            [&](const std::string& name) { return EqualsNoCase(name, pick.DisplayName); });
        if (!heldBefore) continue;
        needing.push_back(pick.DisplayName);
        TakeOut(items, needing.back());
        lost = true;
        break;
      }
    }
  }
  items = kept;
  return needing;
}

bool character::RemoveFeatWithDependents(std::string_view displayName) {
  const std::vector<std::string> needing = FeatsNeeding(displayName);
  if (!RemoveFeat(displayName)) return false;
  for (const std::string& name : needing) RemoveFeat(name);
  return true;
}
