#pragma once
// A rolled encounter keeps the creatures it met as they were rolled, with the
// hit points rolled on them, whatever the creature file holds since. Where the
// file now holds one of them with other figures (advanced, rated anew), the
// user is told that the encounter shows it as rolled.
#include <string>
#include <string_view>
#include <vector>

class EncounterData;

// An encounter and where it is met: encounter group "Forest", Encounter #1.
struct PlacedEncounter {
  std::string place;
  const EncounterData* encounter = nullptr;
};

// For each line with a number rolled whose kept creature's hit dice or rating
// differ from those of the creature file's creature of its name: "Ogre in
// encounter group "Forest", Encounter #1: rolled with HD 4d8+11 and CR 3; the
// creature file now has HD 8d8+19 and CR 4." Nothing without a creature file.
std::vector<std::string> KeptCreatureChanges(const std::vector<PlacedEncounter>& encounters);
// Those of them not in `told`, which takes them: each is told once.
std::vector<std::string> NewKeptCreatureChanges(const std::vector<PlacedEncounter>& encounters,
                                                std::vector<std::string>& told);
// Whether a line with a number rolled keeps a creature (the creature file is
// needed to tell whether it holds it otherwise now).
bool KeepsCreatures(const std::vector<PlacedEncounter>& encounters);
// A box naming them (the first ones, then how many more) for the encounters of
// `owner` ("the campaign "Marches""); nothing when there are none.
void TellKeptCreatureChanges(std::string_view owner, const std::vector<std::string>& changes);
