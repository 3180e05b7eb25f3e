#pragma once
// A creature advanced by hit dice and made another size by the SRD's rules for
// improving monsters: its challenge rating rises by its original type for the
// hit dice added and once for growing to Large or larger; hit dice that reach a
// band of its advancement line give the band's size; and a size change moves its
// Strength, Dexterity, Constitution, natural armor, size modifiers, grapple,
// damage dice and space and reach by the table of changes to statistics by size.
// Each figure is worked from the creature's own figures, never from the last
// result, so any changes that end at its own hit dice and size give it back.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class RGCreature;

// What the table of changes to statistics by size gives from one size to another
// (each size step's row in turn; a smaller size takes the rows back).
struct SizeChange {
  int strength = 0;
  int dexterity = 0;
  int constitution = 0;
  int naturalArmor = 0;
};
SizeChange SizeChangeBetween(int fromSize, int toSize);

// A space and reach text ("10 ft./5 ft.", "15 ft./10 ft. (15 ft. with bite)")
// of a creature of `fromSize` for one of `toSize`: the space and reach of the
// size table for a tall or long creature, a reach beyond the usual kept as far
// beyond; a text it cannot read stays as it is.
std::string SpaceAndReachAt(std::string_view text, int fromSize, int toSize, bool longBodied);

// Whether the creature is long (a reach short of its space at Large and
// above) rather than tall: as its own space and reach show it at Large and
// above, else as it is marked, else as its type has it.
bool IsLongBodied(const RGCreature& creature);

// The type the creature had before a template changed it (its augmented type),
// whose hit dice, base attack and saves it keeps; else its type.
int OriginalType(const RGCreature& creature);

// The hit dice that add 1 to the challenge rating of a creature of that type
// (a row of the configuration's creature types): 2, 3 or 4.
int HitDicePerChallengeRating(int creatureType);

// One band of a creature's advancement line: its size and its first and last
// hit dice codes.
struct AdvancementBand {
  int size = 0;
  long long fromCode = 0, toCode = 0;
};
// The bands of the creature's own line, at its own size and one and two sizes
// larger, following one another from one die above its own hit dice. A band's
// width in the record is its last die less its first: a negative width is no
// band, and 0 a one-die band when a later width is not 0 (a band, or a
// negative width that closes the line), else no band. A creature whose
// template multiplies its hit dice (a zombie) has its base creature's line with
// each band's hit dice multiplied, up to 20 hit dice: a zombie owlbear (10 HD)
// is Large at 12-16 HD and Huge at 18-20.
std::array<std::optional<AdvancementBand>, 3> CreatureAdvancementBands(const RGCreature& creature);

// The size the creature's advancement line gives at that hit dice code: its
// own size up to its own hit dice, a band's size within the band, the last
// band's beyond the line; -1 for a line without bands.
int AdvancementSizeFor(const RGCreature& creature, int hitDiceCode);

// The challenge rating (an index) of the creature advanced to the hit dice code
// and grown or shrunk to the size, worked from its own figures; a sample of a
// zombie or a skeleton moves by its template's table of ratings by hit dice.
int AdvancedChallengeRating(const RGCreature& creature, int hitDiceCode, int size);

// The creature's own figures are noted before its first change; they are let go
// once it is back at its own hit dice and size.
void KeepOwnFigures(RGCreature& creature);
void LetGoOwnFiguresAtHome(RGCreature& creature);

// The creature's figures made for the size (its scores, natural armor, size
// modifiers, grapple, space and reach); a sample of a zombie or a skeleton
// takes its template's natural armor for the new size. The hit points and the
// challenge rating that follow are the caller's; the attack dice follow when
// the creature is marked edited, with the other figures of its attacks.
void ResizeCreatureFigures(RGCreature& creature, int size);
// The attacks' damage dice, made for `fromSize`, made for `toSize`.
void ResizeAttackDice(RGCreature& creature, int fromSize, int toSize);
