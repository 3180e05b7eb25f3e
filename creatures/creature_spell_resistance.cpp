/*
 * Reads spell resistance from race qualities named "Spell resistance N" and puts that figure on
 * the quality as a spell resistance affect. FigureOf parses a name; QualitySpellResistance returns
 * the first match, and GiveQualitiesTheirSpellResistance writes the affect on each match.
 */
#include "creatures/creature_spell_resistance.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "character/affect_types.h"
#include "platform/case_fold.h"
#include "rules/race_data.h"

namespace {

constexpr std::string_view kQuality = "Spell resistance ";
constexpr int kMostResistance = 1000000;

// N of a quality named "Spell resistance N"; nothing for any other quality.
std::optional<int> FigureOf(std::string_view name) {
  // The prefix match ignores case, and at least one character must follow the prefix.
  if (name.size() <= kQuality.size() || !platform::StartsWithNoCase(name, kQuality)) return std::nullopt;
  name.remove_prefix(kQuality.size());
  long long figure = 0;
  std::size_t digits = 0;
  for (; digits < name.size() && name[digits] >= '0' && name[digits] <= '9'; ++digits)
    figure = std::min<long long>(figure * 10 + (name[digits] - '0'), kMostResistance);
  // The prefix followed by no digit gives no figure.
  if (digits == 0) return std::nullopt;
  return static_cast<int>(figure);
}

}  // namespace

int QualitySpellResistance(const race_data& race) {
  for (const RGClassFeature& feature : race.Features)
    if (const std::optional<int> figure = FigureOf(feature.Name)) return *figure;
  return 0;
}

void GiveQualitiesTheirSpellResistance(race_data& race) {
  for (RGClassFeature& feature : race.Features.Items)
    if (const std::optional<int> figure = FigureOf(feature.Name))
      feature.Affects.SetOrAdd(*figure, "Any", kAffectSpellResistance, "Any", true);
}
