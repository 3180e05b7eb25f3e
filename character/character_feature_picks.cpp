// The choices a class feature offers, narrowed by those the character made
// before: a feature taken again under its name chooses something new (each of
// a ranger's favored enemies is another kind of creature, each of a rogue's
// special abilities another ability), and the later steps of a feature follow
// the choice of the step they improve (a ranger keeps the combat style he chose).
#include <algorithm>
#include <string>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

// The class's definition of a feature the character holds: same name, same level.
const RGClassFeature* DefinitionOf(const class_data& data, const RGClassFeature& held) {
  for (const RGClassFeature& definition : data.Features)
    if (EqualsNoCase(definition.Name, held.Name) && std::max(definition.Level, 1) == std::max(held.Level, 1))
      return &definition;
  return nullptr;
}

// "Improved Combat Style" and "Combat Style Mastery" are later steps of "Combat Style".
bool IsLaterStepOf(const std::string& later, const std::string& earlier) {
  return !earlier.empty() && !EqualsNoCase(later, earlier) && ContainsNoCase(earlier, later);
}

}  // namespace

bool character::HoldsFeatureChoice(std::string_view feature, std::string_view choice) const {
  for (const RGClassFeature& held : ClassFeatures) {
    if (!EqualsNoCase(held.Name, feature)) continue;
    const RGAffect* note = held.Affects.FindNthOfType(kAffectFeatureSubNote, 0);
    if (note && EqualsNoCase(note->Name, choice)) return true;
  }
  return false;
}

int character::EarlierStepChoice(const RGClassFeature& feature, int classIndex, int position) const {
  const class_data* data = gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
  if (!data || position < 0 || position >= feature.Affects.Count()) return -1;
  const int offered = feature.Affects[static_cast<std::size_t>(position)].PickList.Count();
  for (const RGClassFeature& held : ClassFeatures) {
    if (held.Source != kFeatureFromClass || held.ClassIndex != classIndex || !IsLaterStepOf(feature.Name, held.Name) ||
        position >= held.Affects.Count())
      continue;
    const RGClassFeature* definition = DefinitionOf(*data, held);
    if (!definition || position >= definition->Affects.Count()) continue;
    // The steps pair their choices one to one: the same number of them, in the same order.
    const RGStrings& earlier = definition->Affects[static_cast<std::size_t>(position)].PickList;
    if (earlier.Count() != offered) continue;
    const int chosen = earlier.IndexOf(held.Affects[static_cast<std::size_t>(position)].Name);
    if (chosen >= 0) return chosen;
  }
  return -1;
}

void character::NarrowFeaturePicks(RGClassFeature& feature, int classIndex) {
  for (int position = 0; position < feature.Affects.Count(); ++position) {
    RGAffect& affect = feature.Affects[static_cast<std::size_t>(position)];
    if (affect.PickList.Empty()) continue;
    RGStrings kept;
    const int step = EarlierStepChoice(feature, classIndex, position);
    for (int i = 0; i < affect.PickList.Count(); ++i) {
      const std::string& entry = affect.PickList[static_cast<std::size_t>(i)];
      if (step >= 0 && i != step) continue;
      if (affect.Type == kAffectFeatureSubNote && HoldsFeatureChoice(feature.Name, entry)) continue;
      kept.Add(entry);
    }
    // Every choice already made: the list stays whole rather than leave the feature without one.
    if (!kept.Empty()) affect.PickList = kept;
  }
}
