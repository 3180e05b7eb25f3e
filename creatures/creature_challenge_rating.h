#pragma once
// A creature's challenge rating has one figure, which its record, its page, its
// file and every encounter show: the rating of its character with every
// template. The race keeps the rating of the creature without its templates
// (the base creature's, moved for hit dice and size), and each template adds
// its own step at the creature's hit dice once, as its character takes it.
class FeatData;
class RGCreature;

// The rating of the creature without its templates: its race's base rating,
// else the record's. An index as the record holds it (0..5 the fractions).
int BaseChallengeRating(const RGCreature& creature);
// Sets the race's base rating (the record's without a race).
void SetBaseChallengeRating(RGCreature& creature, int index);

// A creature without a template rates its base rating; one with templates
// rates as its character does, with its templates at its hit dice. A
// creature of half a hit die or less that a hit-dice table rates (a zombie or
// skeleton) takes that table's row for half a hit die: half of its one hit
// die's rating. The record's figure without a race.
int CreatureChallengeRating(RGCreature& creature);

// The rating a template that rates by hit dice (a zombie's or a skeleton's
// table) gives a creature of that hit dice code, half a hit die or less taking
// the table's row for half a die; -1 for a template that rates otherwise.
int HitDiceTableRating(const FeatData& templateFeat, int hitDiceCode);

// The record's rating made the creature's figure.
void SettleChallengeRating(RGCreature& creature);
