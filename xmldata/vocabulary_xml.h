#pragma once
// The rule vocabulary sections of the main configuration file: abilities, saves,
// alignments, bonus types, climates and terrains, and spell groups. Writers
// append their element(s) in `ns` to `parent`; readers take the element itself
// and skip children outside the schema namespace. The lists are gConfigData's
// unless passed in.
#include <libxml/tree.h>

#include "character/bonus_stacks.h"
#include "creatures/climate_terrain.h"
#include "rules/rg_strings.h"
#include "rules/spell_groups.h"

// The configuration's ability and save names; empty lists without a configuration.
const RGStrings& ConfiguredStatNames();
const RGStrings& ConfiguredSaveNames();

// "Stats" with "Divisor", "Mod" and one "Stat" (Name, Abbrev) per ability.
void WriteStats(xmlNs* ns, xmlNode* parent);
// Replaces the ability names and abbreviations; each list takes the non-empty
// values only, so the two are filled independently. Divisor and offset are left
// to the configuration reader.
void ReadStats(xmlDoc* doc, xmlNs* ns, xmlNode* element);
// "Saves" with one "Save" (Name, Abbrev, Stat) per save name.
void WriteSaves(xmlNs* ns, xmlNode* parent);
void ReadSaves(xmlDoc* doc, xmlNs* ns, xmlNode* element);
// "Alignments" with one "Alignment" (Name, Abbrev) per alignment name.
void WriteAlignments(xmlNs* ns, xmlNode* parent);
void ReadAlignments(xmlDoc* doc, xmlNs* ns, xmlNode* element);
// Appends the text of every non-empty "Alignment" child of the parent.
void ReadAlignmentTexts(xmlDoc* doc, RGStrings& list, xmlNs* ns, xmlNode* parent);

// One "Stack-Type" (Name, Stack "Yes"/"No").
void WriteStackType(const RGStack& stack, xmlNs* ns, xmlNode* parent);
// Fills a bonus type the caller made (flag 0, name "None") from non-empty values.
void ReadStackType(xmlDoc* doc, RGStack& stack, xmlNs* ns, xmlNode* element);

// One "Climate-Terrain" (Name, Climate, Land).
void WriteClimateTerrain(const RGClimateTerrain& entry, xmlNs* ns, xmlNode* parent);
// Fills an entry the caller made ("None", climate 0, land 1); the two flags
// exclude each other, the later attribute winning.
void ReadClimateTerrain(xmlDoc* doc, RGClimateTerrain& entry, xmlNs* ns, xmlNode* element);

// "Spell-Groups" (Name, Plural) with one "Spell-Group" (Name, Specialist) per group.
void WriteSpellGroups(const RGSpellGroups& groups, xmlNs* ns, xmlNode* parent);
// Replaces the labels given; appends each group whose name the list lacks.
void ReadSpellGroups(xmlDoc* doc, RGSpellGroups& groups, xmlNs* ns, xmlNode* element);
