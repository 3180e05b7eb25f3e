#pragma once
// What a template makes of a creature by its hit dice: the special qualities
// and attacks its parts give at the hit dice the creature has (a celestial's
// spell resistance, resistances and damage reduction), and the hit dice code
// and die a template gives a creature of any hit dice, a fraction of one too.
#include <string>
#include <vector>

class character;
class FeatData;
class RGClassFeatures;
class RGCreature;

// Whether the creature's feats hold a template.
bool IsTemplated(const RGCreature& creature);

// The template a creature without a template of its own stands for: the SRD's
// templated creatures ("Wolf Skeleton", "Lich") are held with their figures as
// made, and are known by what the template gave them (its type, the scores it
// took away or set, its damage reduction and feats), whatever their name, so a
// copy or a renamed one is one too. Advanced or resized, such a sample follows
// its template's rules by size and hit dice. Null for any other, and for a
// creature read only in summary (no race, no scores).
const FeatData* SampledTemplate(const RGCreature& creature);
// Whether the creature may be such a sample as far as a summary tells (it has
// no template of its own and a type such a template gives): only then is its
// whole record worth reading to ask.
bool MayBeSampledTemplate(const RGCreature& creature);

// The names of the special qualities and attacks the creature's feats and
// templates give it now; none for a creature without a template.
std::vector<std::string> TemplateFeatureNames(RGCreature& creature);
// The names of the creature's templates among its feats, in their order.
std::vector<std::string> TemplateNames(const RGCreature& creature);
// Adds to `features` the special qualities, then the special attacks, that the
// character's feats (a template's) give, each name once and only where no
// feature of the name is there yet, marked given by a template.
void AddTemplateGivenFeatures(character& who, RGClassFeatures& features);
// After a change of hit dice: the race drops the features the templates gave
// before and no longer give (a feature of its own of such a name stays), and
// takes those they give now.
void FollowTemplateFeatures(RGCreature& creature, const std::vector<std::string>& before);

// A hit dice code (1 "1/4", 2 "1/2", n: n - 2 dice) multiplied (a zombie's
// doubled dice: 1/4 becomes 1/2, 1/2 becomes 1), and divided back (a zombie's
// 10 HD are its base creature's 5, its 1 HD its base's 1/2).
int MultipliedHitDiceCode(int code, int times);
int DividedHitDiceCode(int code, int times);

// How many times the creature's templates multiply its hit dice: a zombie's
// 2; 1 without such a template.
int TemplateHitDiceTimes(const RGCreature& creature);

// A creature whose hit dice a template multiplied (a zombie, or a sample of
// one) advances to 20 hit dice at most.
inline constexpr int kMostMultipliedHitDiceCode = 20 + 2;
bool HasMultipliedHitDice(const RGCreature& creature);
// The most hit dice (a code) such a creature may have, whichever came first,
// the template or the advancement: 20, or its own where its base creature's
// doubled are more (a zombie of an adult red dragon); none (INT_MAX) for a
// creature of any other.
int MostHitDiceCode(const RGCreature& creature);

// Whether the creature's hit dice are a class's: the SRD's humanoids of one hit
// die, which advance by character class, are 1st-level warriors (a kobold).
bool HasClassHitDice(const RGCreature& creature);

// The die of a creature's hit dice once its character took a template: an
// undead's d12, a die the template sets, else the record's die raised by the
// steps the template added to racial dice (a half-dragon's d8 becomes a d10; a
// class's die stays). `stepsBefore` and `wasUndead` describe the character
// before it took the template.
int TemplatedHitDie(character& who, int recordDie, int stepsBefore, bool wasUndead, bool classDice);
