#pragma once
// The "Race" element, written in the configuration's sub-files in the folder
// Races and inside creature files, with sample names for stylesheets.
#include <libxml/tree.h>

#include "rules/race_data.h"

// Appends one "Race" element; with `sampleNames` the race's sample names of
// each gender follow the name rules: those it was read or last saved with while
// its naming data stays as it was, else up to ten new ones, which it keeps.
void WriteRaceElement(race_data& race, xmlNs* ns, xmlNode* parent, bool sampleNames);
// With `subFile` an include element goes under `parent` and the race, with
// sample names, into its own file; otherwise the element goes under `parent`.
void WriteRace(race_data& race, xmlNs* ns, xmlNode* parent, bool subFile);
// Reads the race; the sample names it holds are kept with the naming data it gives.
void ReadRace(xmlDoc* doc, race_data& race, xmlNs* ns, xmlNode* element);
// A "Race-Update" names an existing race (nothing happens for a name the rules
// lack) and gives it the rule files of its "NameFile" children ("Gender" "Male"
// or "Female", "FileName") that it lacks: a race that names a file of that
// gender keeps it.
void ReadRaceUpdate(xmlDoc* doc, xmlNs* ns, xmlNode* element);
