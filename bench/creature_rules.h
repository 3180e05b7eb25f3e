#pragma once
// The few rules creature records are read and shown with (ability names and
// modifiers, alignments, creature types, climates), for benchmarks that work on
// a creature database without loading a whole configuration.
#include "rules/config_data.h"

inline void FillCreatureRules(TConfigData& config) {
  config.StatModDivisor = 2;
  config.StatModOffset = -5;
  config.StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  config.StatAbbrevs = RGStrings{"Str", "Dex", "Con", "Int", "Wis", "Cha"};
  config.AlignmentNames = RGStrings{"Lawful Good", "Neutral", "Chaotic Evil"};
  config.CreatureTypes.AddDefaults();
  config.ClimateTerrains.AddDefaults();
}
