#pragma once
// A small encounter table whose monster lines name creatures in mixed letters.
#include "creatures/encounter_tables.h"

// "Forest": the first entry meets a bear, the second a wolf (named "wolf") and a bear.
inline RGEncounterTable WolvesAndBearsTable() {
  RGEncounterTable forest;
  forest.name = "Forest";
  forest.AddDefaultEntry().AddNewMonster().name = "Bear";
  EncounterData& pack = forest.AddDefaultEntry();
  pack.AddNewMonster().name = "wolf";
  pack.AddNewMonster().name = "Bear";
  return forest;
}
