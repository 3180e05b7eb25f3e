// The features and feats as the sheet, the statblocks and the templates list
// them, one entry at a time.
#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"

using platform::EqualsNoCase;

namespace {

// A stacking feature whose name holds "%d" shows its count there; the name is
// never used as a format, so every other "%" stays as written.
std::string NameWithCount(const std::string& name, int count) {
  const std::size_t at = name.find("%d");
  if (at == std::string::npos) return name + " (" + std::to_string(count) + ")";
  return name.substr(0, at) + std::to_string(count) + name.substr(at + 2);
}

bool HasAffectOfType(const RGAffects& affects, int type) { return affects.IndexOfType(type) >= 0; }

}  // namespace

int character::CountClassFeatures() { return ClassFeatures.CountFeatures(this); }

const RGClassFeature* character::GetNthClassFeature(int n, bool classFeaturesOnly, int category) const {
  if (n < 0) return nullptr;
  int listed = 0;
  for (int i = 0; i < ClassFeatures.Count(); ++i) {
    const RGClassFeature& feature = ClassFeatures.Items[static_cast<std::size_t>(i)];
    if (ClassFeatures.IsFirstStacked(feature.Name, i) == 0) continue;
    if (HasAffectOfType(feature.Affects, kAffectNoFeatDisplay)) continue;
    if (classFeaturesOnly && feature.Source != kFeatureFromClass) continue;
    if (category >= 0 && feature.Category != category) continue;
    if (listed++ == n) return &feature;
  }
  return nullptr;
}

bool character::GetClassFeatureText(int n, bool classFeaturesOnly, int category, std::string& out) {
  const RGClassFeature* feature = GetNthClassFeature(n, classFeaturesOnly, category);
  if (!feature) return false;
  const int position = static_cast<int>(feature - ClassFeatures.Items.data());
  if (ClassFeatures.IsFirstStacked(feature->Name, position) == 1) {
    out = NameWithCount(feature->Name, ClassFeatures.GetCountByName(feature->Name, this));
  } else if (const RGAffect* note = feature->Affects.FindNthOfType(kAffectFeatureSubNote, 0)) {
    out = feature->Name + " (" + note->Name + ")";
  } else {
    out = feature->Name;
  }
  return true;
}

const std::string* character::GetRaceFeatureText(int n) const { return Race.FeatureName(n); }

const FeatPickedData* character::GetNthFeat(int n) const {
  if (n < 0) return nullptr;
  int listed = 0;
  for (const FeatPickedData& pick : FeatsPicked)
    if (pick.IsListedAsFeat() && listed++ == n) return &pick;
  return nullptr;
}

const FeatPickedData* character::GetNthFeatInCategory(int n, std::string_view category) const {
  if (n < 0) return nullptr;
  if (category.empty()) return n < FeatsPicked.Count() ? &FeatsPicked[static_cast<std::size_t>(n)] : nullptr;
  int listed = 0;
  for (const FeatPickedData& pick : FeatsPicked) {
    const FeatData* feat = pick.GetFeatData();
    // A pick whose feat is no longer configured belongs to no category.
    if (!feat) continue;
    if (!EqualsNoCase(feat->CategoryGroup, "None") && !EqualsNoCase(feat->CategoryGroup, category)) continue;
    if (listed++ == n) return &pick;
  }
  return nullptr;
}

int character::CountFeatsInCategory(std::string_view category, int limit) const {
  int count = 0;
  for (const FeatPickedData& pick : FeatsPicked) {
    if (limit >= 0 && count >= limit) break;
    const FeatData* feat = pick.GetFeatData();
    if (feat && !EqualsNoCase(feat->CategoryGroup, "None") && EqualsNoCase(feat->CategoryGroup, category)) ++count;
  }
  return count;
}

int character::GetRaceFeatureCount() const { return Race.Features.Count(); }
