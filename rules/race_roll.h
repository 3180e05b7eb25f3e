#pragma once
// A race drawn for a character nobody gave one (a generated character of a
// "Random" row, a blank character built from a profession): by the races'
// frequencies, Human when none is drawn.
class TConfigData;
class race_data;

// The first race, in order, at which the running sum of the frequencies (of
// races with at least 1) reaches a d100 roll; null when none does.
const race_data* RollRaceByFrequency(const TConfigData& config);
// The same, falling back to Human; null only when neither is there.
const race_data* RollRaceOrHuman(const TConfigData& config);
