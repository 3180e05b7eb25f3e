#pragma once
// The "Magic-Table" element of the configuration's magic item tables, with one
// "Magic-Roll" per entry; each table in a sub-file of its own when asked.
#include <libxml/tree.h>

#include "generators/magic_tables.h"

void WriteMagicTable(const RGMagicSpecials& table, xmlNs* ns, xmlNode* parent, bool subFile);
void ReadMagicTable(xmlDoc* doc, RGMagicSpecials& table, xmlNs* ns, xmlNode* element);
void WriteMagicRoll(const RGMagicSpecial& entry, xmlNs* ns, xmlNode* parent);
void ReadMagicRoll(xmlDoc* doc, RGMagicSpecial& entry, xmlNs* ns, xmlNode* element);
