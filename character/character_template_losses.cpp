// What a template takes away from a character while it holds, and gives back
// when it goes: the feats and skills a skeleton or zombie loses stay with the
// character, out of force; the features it took are built again from the
// classes and the race.
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/configured_class.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

bool TakesFeatsAway(const RGAffects& affects) {
  return std::any_of(affects.begin(), affects.end(),
                     [](const RGAffect& a) { return a.Type == kAffectNoFeats && a.Value > 0; });
}

// A feature's name as the user reads it without its count: "Sneak Attack" of "Sneak Attack +%dd6".
std::string BareFeatureName(const std::string& name) {
  std::string bare = name.substr(0, name.find('%'));
  while (!bare.empty() && (bare.back() == ' ' || bare.back() == '+')) bare.pop_back();
  return bare.empty() ? name : bare;
}

}  // namespace

bool character::FeatsTakenAway() const {
  return std::any_of(FeatsPicked.begin(), FeatsPicked.end(), [](const FeatPickedData& pick) {
    const FeatData* feat = pick.GetFeatData();
    return feat && feat->ClassSpecial == kFeatTemplate &&
           (TakesFeatsAway(feat->Affects) || TakesFeatsAway(pick.Affects));
  });
}

bool character::SkillsTakenAway() { return SumAffects(kAffectNoSkills, "Any") > 0; }

void character::GiveFeaturesFeats(const RGClassFeature& feature) {
  const int before = FeatsPicked.Count();
  const bool race = feature.Source == kFeatureFromRace;
  GiveFeatureFeats(feature.Affects, race ? -1 : feature.ClassIndex, race ? kPickRaceFree : kPickClassFree,
                   feature.Name);
  // Tied to the feature's level, as when it came, so that they go with it.
  const int level = feature.CharLevel > 0 ? feature.CharLevel - 1 : -1;
  for (int i = before; i < FeatsPicked.Count(); ++i) {
    FeatPickedData& given = FeatsPicked[static_cast<std::size_t>(i)];
    if (EqualsNoCase(given.GivenBy, feature.Name)) given.CharLevel = level;
  }
}

std::vector<RGClassFeature> character::GiveMissingRaceFeatures() {
  std::vector<RGClassFeature> given;
  if (!HasRealRace()) return given;
  std::vector<const RGClassFeature*> held;
  for (const RGClassFeature& f : ClassFeatures)
    if (f.Source == kFeatureFromRace) held.push_back(&f);
  // The definitions are read from a copy: a request may change the race.
  const RGClassFeatures definitions = Race.Features;
  std::vector<RGClassFeature> missing;
  for (const RGClassFeature& definition : definitions) {
    if (FeatureSuppressed(definition) || std::max(definition.Level, 1) > GetCharacterLevel(false)) continue;
    const auto kept = std::find_if(held.begin(), held.end(),
                                   [&](const RGClassFeature* f) { return EqualsNoCase(f->Name, definition.Name); });
    if (kept != held.end()) held.erase(kept);
    else missing.push_back(definition);
  }
  for (const RGClassFeature& definition : missing) {
    RGClassFeature feature;
    // Of no level, as the race gave it when it was chosen.
    feature.InitGranted(definition, kFeatureFromRace, -1, 0);
    feature.Affects.Name = definition.Name;
    if (!SendCharacterRequest(kRequestAffectPicks, &feature.Affects)) ResolvePickLists(feature.Affects);
    ClassFeatures.Add(feature);
    // A copied affect list is named "None"; the character's keeps the feature's name.
    ClassFeatures.Items.back().Affects.Name = definition.Name;
    given.push_back(ClassFeatures.Items.back());
    GiveFeaturesFeats(given.back());
  }
  return given;
}

void character::OrderRestoredFeatures() {
  // Where the feature stands in its definitions: the race's, or its class's.
  const auto place = [this](const RGClassFeature& f) {
    const RGClassFeatures* definitions = f.Source == kFeatureFromRace ? &Race.Features : nullptr;
    if (f.Source == kFeatureFromClass)
      if (const class_data* owner = ClassOf(f.ClassIndex)) definitions = &owner->Features;
    if (!definitions) return static_cast<long long>(kLevelSlots);
    for (std::size_t i = 0; i < definitions->Items.size(); ++i) {
      const RGClassFeature& d = definitions->Items[i];
      if (EqualsNoCase(d.Name, f.Name) && std::max(d.Level, 1) == std::max(f.Level, 1))
        return static_cast<long long>(i);
    }
    return static_cast<long long>(definitions->Items.size());
  };
  // The race's first, then each level's in the order the levels came.
  const auto key = [&](const RGClassFeature& f) {
    // A file keeps no character level of 1 or below.
    const long long level = f.Source == kFeatureFromRace ? 0 : std::max(f.CharLevel, 1);
    return std::pair(level, place(f));
  };
  std::stable_sort(ClassFeatures.Items.begin(), ClassFeatures.Items.end(),
                   [&](const RGClassFeature& a, const RGClassFeature& b) { return key(a) < key(b); });
}

std::vector<std::string> character::RestoreFeatures() {
  std::vector<std::string> restored;
  // Giving a feature's feats may remove and restore again: once is enough.
  if (restoringFeatures_ || TotalAffects(kAffectNoFeatures) > 0) return restored;
  restoringFeatures_ = true;
  for (const RGClassFeature& feature : GiveMissingRaceFeatures())
    restored.push_back("the feature \"" + BareFeatureName(feature.Name) + "\" of the race " + Race.Name);
  for (const RGClassFeature& feature : GiveMissingClassFeatures(true)) {
    const class_data* owner = ClassOf(feature.ClassIndex);
    restored.push_back("the feature \"" + BareFeatureName(feature.Name) + "\" of " +
                       (owner ? owner->Name : std::string("its class")) + " level " +
                       std::to_string(std::max(feature.Level, 1)));
  }
  // In their places, as a character built level by level holds them.
  if (!restored.empty()) OrderRestoredFeatures();
  restoringFeatures_ = false;
  return restored;
}
