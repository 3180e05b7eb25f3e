#pragma once
// The few rules creature records are read and shown with (ability names and
// modifiers, alignments, creature types, climates), for benchmarks that work on
// a creature database without loading a whole configuration.
#include <string>

#include "creatures/monster_stats.h"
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

// The i-th of a run of made-up creatures: types, hit dice, sizes and abilities
// vary with i, the texts are those of a typical record.
inline RGMonsterStats SampleCreature(int i, std::string name) {
  RGMonsterStats stats;
  stats.name = std::move(name);
  stats.creatureType = i % 17;
  stats.hitDiceCode = 3 + i % 20;
  stats.hitDieSize = 8;
  stats.size = i % 9;
  stats.abilities = {10 + i % 9, 12, 14, 2 + i % 15, 12, 6 + i % 10};
  stats.attackText = "Bite, 2 Claws, None";
  stats.damageText = "Trip, Rake";
  stats.speed = "40 ft.";
  stats.feats = "Alertness, Track";
  stats.skills = "Listen +4, Spot +4";
  return stats;
}
