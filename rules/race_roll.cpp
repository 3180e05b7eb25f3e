/*
 * Draws a race against a d100 roll weighted by the races' frequencies, falling back to the race
 * named Human.
 */
#include "rules/race_roll.h"

#include "rules/config_data.h"
#include "rules/dice.h"

const race_data* RollRaceByFrequency(const TConfigData& config) {
  const int roll = RollDice(1, 100);
  long long sum = 0;
  for (int i = 0; i < config.RaceCount(); ++i) {
    const race_data* race = config.RaceAt(i);
    // Frequencies are summed in race order. With 50, 30 and 20, a roll of 65 passes 50 and stops
    // at 80, the second race. If the frequencies total 60, any roll above 60 draws none.
    if (!race || race->Frequency < 1) continue;
    sum += race->Frequency;
    if (sum >= roll) return race;
  }
  return nullptr;
}

const race_data* RollRaceOrHuman(const TConfigData& config) {
  if (const race_data* drawn = RollRaceByFrequency(config)) return drawn;
  return config.RaceAt(config.FindRace("Human"));
}
