#pragma once
// The creature records of the text configuration file ("<short monster>",
// version 100, and "<short monster 101>").
#include "creatures/monster_stats.h"
#include "platform/tagged_reader.h"

// Reads one record after its tag line into `stats`, which starts from the
// defaults of a new creature and is marked as not yet stored. Creature type,
// size and alignment are looked up in the configuration; with `report` set a
// name that is not found is reported, and it is stored as -1 either way. False,
// with nothing read past the line, when the line after the tag is empty.
// The record is read by its layout, so a version-100 record without a closing
// line leaves the lines after it to the caller.
bool ReadShortMonsterRecord(platform::TaggedReader& in, int version, RGMonsterStats& stats, bool report);

// The hit-dice code of a record's hit-dice text: ".25" 1, ".5" 2, "-1" -1, a whole number n gives n + 2.
int ShortMonsterHitDiceCode(double count);
