#pragma once
// A creature's spell resistance: the figure of its "Spell resistance 28" quality,
// carried by that quality as an affect the rules count, so that the character
// built for the creature resists spells as its text says.
class race_data;

// The figure of the race's first "Spell resistance N" quality; 0 for none.
int QualitySpellResistance(const race_data& race);

// Each "Spell resistance N" quality of the race carries spell resistance N as its
// affect, at the figure its name gives now.
void GiveQualitiesTheirSpellResistance(race_data& race);
