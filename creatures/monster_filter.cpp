/*
 * Decides which creatures the monster selection lists. Passes tests one creature against each
 * bound of a MonsterFilter in turn, and FilterMonsterNames walks the list, swapping in the
 * database's full record when the template test needs it.
 */
#include "creatures/monster_filter.h"

#include <algorithm>

#include "creatures/climate_terrain.h"
#include "creatures/creature.h"
#include "creatures/creature_template_parts.h"
#include "platform/case_fold.h"
#include "rules/text_utils.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

bool MonsterFilter::Passes(const RGCreature& creature) const {
  const RGMonsterStats* s = creature.stats.get();
  if (!s) return false;
  if (!ContainsNoCase(search, s->name)) return false;
  // A source counts as standard only when its whole text equals kStandardMonsterSource, ignoring
  // case.
  const bool standard = platform::EqualsNoCase(s->source, kStandardMonsterSource);
  if (source == kOtherSources && standard) return false;
  if (source == kStandardSources && !standard) return false;
  if (environment && !environment->Matches(creature.climates)) return false;
  if (minCR != 0 && s->challengeRating < minCR) return false;
  if (maxCR != 0 && s->challengeRating > maxCR) return false;
  // The template test comes last, so it runs only for creatures that passed every other bound.
  if (templated) return IsTemplated(creature) || SampledTemplate(creature);
  return true;
}

std::vector<std::string> FilterMonsterNames(RGCreatures& creatures, const MonsterFilter& filter) {
  std::vector<std::string> names;
  for (int i = 0; i < creatures.Count(); ++i) {
    const RGCreature* creature = creatures.At(i);
    if (!creature || !creature->stats) continue;
    // The list holds summaries: whether one is a template's sample is asked of
    // its whole record, read only for a creature that may be one.
    if (filter.templated && !creature->race && MayBeSampledTemplate(*creature) && CreatureDatabase &&
        CreatureDatabase->Lookup().SelectByName(creature->stats->name))
      creature = CreatureDatabase->Lookup().Current();
    if (filter.Passes(*creature)) names.push_back(creature->stats->name);
  }
  return names;
}

int ChosenMonsterName(const std::vector<std::string>& names, std::string_view typed) {
  if (names.empty() || typed.empty()) return -1;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (platform::EqualsNoCase(names[i], typed)) return static_cast<int>(i);
  // Typed text that matches no shown name still picks the first: "gob" among Goblin and Gnoll
  // gives 0.
  return 0;
}
