#pragma once
// What a template does to the figures the creature keeps beside its
// character: a template that takes away the base creature's special qualities
// takes its damage reduction with them, the undead templates change how it
// flies, and a template may set its treasure.
#include <string>
#include <string_view>

class RGCreature;
class RGMonsterStats;
class character;

// After the character took the template: a template that takes away the
// qualities of no kind takes the race's damage reduction affects (damage
// reduction is such a quality; the template's own stays on the template).
void DropTakenAwayDamageReduction(RGCreature& creature, character& templated);

// The speed line of a creature given the named template: a zombie flies
// clumsily; a skeleton's wings no longer carry it (a perfect flyer, which flies
// by magic, still flies). Other templates leave the line as it is.
std::string SpeedAfterTemplate(std::string_view templateName, std::string_view speed);

// The treasure factors of a creature given the named template, where the
// template sets them: a zombie, a skeleton and a ghost have none, a lich
// standard coins and double goods and items, a vampire double of each. Other
// templates keep the base creature's.
void TakeTemplateTreasure(std::string_view templateName, RGMonsterStats& stats);
