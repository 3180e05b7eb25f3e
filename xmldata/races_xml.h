#pragma once
// The "Race" element, written in the configuration's sub-files in the folder
// Races and inside creature files, with sample names for stylesheets.
#include <libxml/tree.h>

#include "rules/race_data.h"

// Appends one "Race" element; with `sampleNames` up to ten generated names of
// each gender follow the name rules.
void WriteRaceElement(const race_data& race, xmlNs* ns, xmlNode* parent, bool sampleNames);
// With `subFile` an include element goes under `parent` and the race, with
// sample names, into its own file; otherwise the element goes under `parent`.
void WriteRace(const race_data& race, xmlNs* ns, xmlNode* parent, bool subFile);
void ReadRace(xmlDoc* doc, race_data& race, xmlNs* ns, xmlNode* element);
