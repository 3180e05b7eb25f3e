#pragma once
// The "Creature-Type" rows and the "List-Gen" list generators of the
// configuration, each in a sub-file of its own when asked.
#include <libxml/tree.h>

#include "chargen/list_generators.h"
#include "creatures/creature_types.h"

void WriteCreatureType(const RGCreatureType& type, xmlNs* ns, xmlNode* parent, bool subFile);
// Only the first three saves of the configuration carry values.
void ReadCreatureType(xmlDoc* doc, RGCreatureType& type, xmlNs* ns, xmlNode* element);

void WriteListGen(const RGListGen& gen, xmlNs* ns, xmlNode* parent, bool subFile);
void ReadListGen(xmlDoc* doc, RGListGen& gen, xmlNs* ns, xmlNode* element);
// "Gender" names the more likely sex; "Male-Chance" keeps the percentage of
// male characters itself, which the gender alone cannot hold.
void WriteListGenItem(const RGListGenItem& item, xmlNs* ns, xmlNode* parent);
void ReadListGenItem(xmlDoc* doc, RGListGenItem& item, xmlNs* ns, xmlNode* element);
