/*
 * Applies a template's effects to creature data held outside its character, using two fixed tables
 * keyed by template name. SpeedAfterTemplate rewrites the fly part of a speed line, and
 * TakeTemplateTreasure sets the treasure factors. DropTakenAwayDamageReduction strips damage
 * reduction from the race once the templated character carries the no-special-qualities affect.
 * Names are matched without regard to case, and templates missing from a table leave the data as
 * it was.
 */
#include "creatures/template_qualities.h"

#include <algorithm>
#include <array>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "platform/case_fold.h"
#include "rules/race_data.h"
#include "rules/text_utils.h"

namespace {

enum class Flight { Clumsy, ByMagicOnly };
struct TemplateFlight {
  std::string_view templateName;
  Flight flight;
};
constexpr std::array<TemplateFlight, 2> kTemplateFlights = {{
    {"Zombie", Flight::Clumsy},
    {"Skeleton", Flight::ByMagicOnly},
}};

// Coins: 0 none, 3 standard, 4 double; goods and items: 0 none, 5 double.
struct TemplateTreasure {
  std::string_view templateName;
  int coins, goods, items;
};
constexpr std::array<TemplateTreasure, 5> kTemplateTreasures = {{
    {"Zombie", 0, 0, 0},
    {"Skeleton", 0, 0, 0},
    {"Ghost", 0, 0, 0},
    {"Lich", 3, 5, 5},
    {"Vampire", 4, 5, 5},
}};

}  // namespace

void DropTakenAwayDamageReduction(RGCreature& creature, character& templated) {
  // Acts only when the creature has a race and the templated character's no-special-qualities
  // affects sum above zero.
  if (!creature.race || templated.SumAffectsFor("None", kAffectNoSpecialQualities, "Any", false) <= 0) return;
  const auto isDamageReduction = [](const RGAffect& affect) { return IsDamageReductionType(affect.Type); };
  std::erase_if(creature.race->Affects.Items, isDamageReduction);
  // Damage reduction is removed from the race's own affects and from each of its features'
  // affects; the damage reduction text is then kept with an empty list.
  for (RGClassFeature& feature : creature.race->Features.Items) std::erase_if(feature.Affects.Items, isDamageReduction);
  creature.KeepDamageReductionText({});
}

std::string SpeedAfterTemplate(std::string_view templateName, std::string_view speed) {
  const auto row = std::find_if(kTemplateFlights.begin(), kTemplateFlights.end(), [&](const TemplateFlight& t) {
    return platform::EqualsNoCase(t.templateName, templateName);
  });
  if (row == kTemplateFlights.end()) return std::string(speed);
  std::string made;
  // Splits on commas; going up to start equal to the size also handles the part after the last
  // comma. Parts are trimmed, and empty parts are dropped.
  for (std::size_t start = 0; start <= speed.size();) {
    const std::size_t comma = std::min(speed.find(',', start), speed.size());
    std::string part(TrimBlanks(speed.substr(start, comma - start)));
    start = comma + 1;
    if (platform::StartsWithNoCase(part, "fly ")) {
      const std::size_t open = part.find('(');
      const std::size_t close = part.find(')', open == std::string::npos ? 0 : open);
      const bool found = open != std::string::npos && close != std::string::npos;
      const std::string_view manoeuvre = found ? std::string_view(part).substr(open + 1, close - open - 1) : "";
      // A skeleton loses every fly part except a perfect one, including fly parts with no
      // parenthesis.
      if (row->flight == Flight::ByMagicOnly && !platform::EqualsNoCase(manoeuvre, "perfect")) continue;
      // A zombie's "fly 40 ft. (good)" becomes "fly 40 ft. (clumsy)"; a fly part with no
      // parenthesis gets " (clumsy)" appended.
      if (row->flight == Flight::Clumsy) part = found ? part.substr(0, open) + "(clumsy)" + part.substr(close + 1) : part + " (clumsy)";
    }
    if (part.empty()) continue;
    made += made.empty() ? part : ", " + part;
  }
  return made;
}

// Overwrites all three factors when the name is in the table, and touches nothing otherwise.
void TakeTemplateTreasure(std::string_view templateName, RGMonsterStats& stats) {
  for (const TemplateTreasure& t : kTemplateTreasures) {
    if (!platform::EqualsNoCase(t.templateName, templateName)) continue;
    stats.coinsFactor = t.coins;
    stats.goodsFactor = t.goods;
    stats.itemsFactor = t.items;
  }
}
