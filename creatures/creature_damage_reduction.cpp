// A creature's damage reduction field: what the rules compute from its affects,
// and the figure its file gave where the rules cannot compute one.
#include <string>
#include <utility>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/race_data.h"

namespace {

bool IsDamageReduction(const RGAffect& affect) { return IsDamageReductionType(affect.Type); }

// The race holds damage reduction and names only configured categories for it:
// the figure follows from the rules, whatever the file wrote.
bool RulesComputeDamageReduction(const race_data& race) {
  bool any = false;
  bool named = true;
  const auto look = [&](const RGAffects& affects) {
    for (const RGAffect& affect : affects) {
      if (!IsDamageReduction(affect)) continue;
      any = true;
      named = named && gConfigData && gConfigData->DamageCategories.Find(affect.Name);
    }
  };
  look(race.Affects);
  for (const RGClassFeature& feature : race.Features) look(feature.Affects);
  return any && named;
}

}  // namespace

void RGCreature::KeepDamageReductionText(std::string text) {
  keptDamageReduction_.clear();
  if (text.empty() || platform::EqualsNoCase(text, "None")) return;
  if (race && RulesComputeDamageReduction(*race)) return;
  keptDamageReduction_ = std::move(text);
}

std::string RGCreature::DamageReductionText() {
  std::string text;
  if (characterPtr) characterPtr->GetDamageReductionText(text);
  if (text.empty()) text = keptDamageReduction_;
  return text.empty() ? std::string("None") : text;
}
