#pragma once
// The "Class" element with its progression over twenty levels, its sub-file in
// the folder Classes, the "ClassSpell" element (domains use it too) and the
// read-only "Class-Update" element that adds to an existing class.
#include <libxml/tree.h>

#include "rules/class_data.h"

// Spells-per-day values below -2 are set to -2 in the class as it is written.
void WriteClass(class_data& cls, xmlNs* ns, xmlNode* parent, bool subFile);
void ReadClass(xmlDoc* doc, class_data& cls, xmlNs* ns, xmlNode* element);
// One "ClassLevel" at the level index; an index outside 0 to 19 is ignored.
void ReadClassLevel(xmlDoc* doc, class_data& cls, int level, xmlNs* ns, xmlNode* element);
void WriteClassSpell(const ClassSpellInfo& spell, xmlNs* ns, xmlNode* parent);
void ReadClassSpell(xmlDoc* doc, ClassSpellInfo& spell, xmlNs* ns, xmlNode* element);
// Adds the spells, free feats and class skills the class of that name lacks.
// Its "ClassLevel" children ("DailySpells" with "Level" and "Known") give the
// class a spells-known table only when it has none: a table the rules hold
// already is kept whole.
void ReadClassUpdate(xmlDoc* doc, xmlNs* ns, xmlNode* element);
