/*
 * Works out and stores a creature's challenge rating as an index. The base rating lives in one
 * race affect of its kind, else in the record. A templated creature takes its character's rating,
 * which is halved when the creature has a hit dice code of 2 or less and carries a rating-remove
 * affect. A template rates by hit dice only when it carries that remove affect.
 */
#include "creatures/creature_challenge_rating.h"

#include <algorithm>
#include <climits>

#include "character/affect_types.h"
#include "creatures/creature.h"
#include "creatures/creature_template_parts.h"
#include "creatures/monster_stats.h"
#include "rules/feats.h"

namespace {

// The largest rating index of at most half the rating: 1/4 of 1/2, 1/8 of 1/4,
// 1/6 of 1/3; a whole rating halves rounding down (1/2 of 1).
int HalfChallengeRating(int index) {
  constexpr int kOne = 6;
  static constexpr double kFractions[] = {1.0 / 10, 1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 1.0 / 2};
  // Indices above 6 halve their steps past 5: index 9 gives (9-5)/2+5 = 7, and indices 7 and 8
  // both give 6.
  if (index >= kOne + 1) return (index - 5) / 2 + 5;
  const double half = (index >= kOne ? 1.0 : kFractions[std::max(index, 0)]) / 2.0;
  int at = 0;
  // The last fraction not above half wins; the tolerance lets 1/8 match half of 1/4. Index 0 has
  // no fraction at most 1/20, so it stays 0.
  for (int i = 0; i < kOne; ++i)
    if (kFractions[i] <= half + 1e-9) at = i;
  return at;
}

}  // namespace

int BaseChallengeRating(const RGCreature& creature) {
  // Any race affect of the kind overrides the record, even one summing to 0; INT_MAX sums every
  // level.
  if (creature.race && creature.race->Affects.IndexOfType(kAffectChallengeRatingBase) >= 0)
    return creature.race->Affects.SumTypeToLevel(kAffectChallengeRatingBase, INT_MAX);
  return creature.stats ? creature.stats->challengeRating : 0;
}

void SetBaseChallengeRating(RGCreature& creature, int index) {
  if (!creature.race) {
    if (creature.stats) creature.stats->challengeRating = index;
    return;
  }
  RGAffects& affects = creature.race->Affects;
  const int at = affects.IndexOfType(kAffectChallengeRatingBase);
  if (at >= 0) {
    // One affect holds the rating; any other of the kind would add to it.
    affects.Items[static_cast<std::size_t>(at)].Value = index;
    // Removing from the end keeps the earlier indices, `at` among them, valid.
    for (int i = affects.Count() - 1; i > at; --i)
      if (affects.Items[static_cast<std::size_t>(i)].Type == kAffectChallengeRatingBase) affects.RemoveAt(i);
  } else {
    affects.SetOrAdd(index, "Any", kAffectChallengeRatingBase, "Racial", true);
  }
  creature.DropCharacter();
}

int CreatureChallengeRating(RGCreature& creature) {
  if (!creature.stats) return 0;
  if (!IsTemplated(creature)) return BaseChallengeRating(creature);
  // Without a character the record's figure stands.
  if (!creature.EnsureCharacterWithFeats() || !creature.characterPtr) return creature.stats->challengeRating;
  character& who = *creature.characterPtr;
  const int rating = who.GetChallengeRating();
  constexpr int kHalfHitDieCode = 2;
  if (creature.stats->hitDiceCode <= kHalfHitDieCode && who.TotalAffects(kAffectChallengeRatingRemove) > 0)
    return HalfChallengeRating(rating);
  return rating;
}

int HitDiceTableRating(const FeatData& templateFeat, int hitDiceCode) {
  if (templateFeat.Affects.SumTypeToLevel(kAffectChallengeRatingRemove, INT_MAX) <= 0) return -1;
  // The hit dice count, not the code, picks the table's row.
  const int rating = templateFeat.Affects.SumTypeToLevel(kAffectChallengeRatingHitDice, HitDiceForCode(hitDiceCode));
  constexpr int kHalfHitDieCode = 2;
  return hitDiceCode <= kHalfHitDieCode ? HalfChallengeRating(rating) : rating;
}

void SettleChallengeRating(RGCreature& creature) {
  if (creature.stats) creature.stats->challengeRating = CreatureChallengeRating(creature);
}
