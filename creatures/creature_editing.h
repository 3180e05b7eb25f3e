#pragma once
// The creature editor's changes to the current creature: the stepped numbers
// with their ranges and the race affects that follow them, the creature type
// with the type a template forces through the character, renaming, and the
// ability scores. The stored hit point bonus follows the hit dice, Constitution,
// size and type it is made of; it never changes when a creature is only shown.
#include <string_view>

class RGCreature;
class RGCreatures;

// The numbers the creature editor steps with its arrows.
enum class CreatureStep {
  ChallengeRating,   // 0 to 100
  LevelAdjustment,   // -1 to 100
  HitDiceCode,       // 1 to 250
  HitDieSize,        // the real dice, d4 to d12 (HitDieSteppedBy)
  AdvanceSameSize,   // -1 to 100
  AdvanceOneLarger,  // -1 to 100
  AdvanceTwoLarger,  // -1 to 100
};

// Adds `step` to the number (the hit die steps by real dice); false (nothing
// changed) without statistics or when the result leaves the number's range.
// The race affects of the number follow it (hit dice as SetCreatureHitDice),
// and the creature is marked changed.
bool StepCreatureNumber(RGCreature& creature, CreatureStep field, int step);
// The number as stepped (levelAdjustment lives on the creature, the rest on its statistics).
int CreatureStepValue(const RGCreature& creature, CreatureStep field);

// The creature advanced (or reduced) to a hit dice code of 1 to 250 (a
// zombie's to 20 hit dice at most) by the rules for improving monsters: the
// base attack and saves its type gives it, hit points for its Constitution,
// the challenge rating its original type gives the hit dice added, and the
// size of the band of its advancement line the hit dice reach, as
// SetCreatureSize. False (nothing changed) without statistics or outside the
// range.
bool SetCreatureHitDice(RGCreature& creature, int hitDiceCode);
// The creature made that size (0 Fine .. 9 Colossal+) by the table of changes
// to statistics by size: its scores, natural armor, size modifiers, grapple,
// attack dice, space and reach, the hit points its Constitution gives and a
// construct's size bonus, and 1 more challenge rating grown to Large or larger.
// Worked from its own figures: back at its own size it is what it was.
void SetCreatureSize(RGCreature& creature, int size);

// The first configured creature type that the creature's character carries a
// "Creature Type" affect for; -1 without a character or such a type.
int TypeForcedByCharacter(RGCreature& creature);
// The type chosen in the list: a type the character forces wins; then the
// type's hit die, the race's type affect and index and the saves follow, and
// the race's base attack moves by what the new type's progression gives the
// hit dice over the old's (a template's new type keeps the original's).
// Answers the type the creature now has.
int ApplyCreatureType(RGCreature& creature, int type);
// Shows the creature as its character sees it: a forced type replaces the
// chosen one (the old one becomes the augmented type when the character has an
// augmented sub-type); otherwise an augmented type comes back when the
// character no longer has an augmented sub-type. No edit: the creature's
// changed and edited marks stay as they were, so its record is written as read.
void ReconcileCreatureType(RGCreature& creature);

// The sub-type text, on the creature and its race; the saves an elemental's
// element makes good follow it. False when the creature holds that text.
bool SetCreatureSubType(RGCreature& creature, std::string_view text);

// Gives the creature a new name in its statistics, its race and the entry of
// the database's list; false (nothing changed) for an empty name, the same name
// in any case, or when the list has no entry of the old name.
bool RenameCreature(RGCreature& creature, RGCreatures* list, std::string_view newName);

// A new base score from the ability grid: the race adjustments go on again and
// the creature keeps the scores with affects.
void SetCreatureAbilityScore(RGCreature& creature, int ability, int score);
