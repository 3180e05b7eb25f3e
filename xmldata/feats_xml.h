#pragma once
// The "Feat" and "Profession" elements of the configuration, each in a sub-file
// of its own when asked.
#include <libxml/tree.h>

#include "editors/professions.h"
#include "rules/feats.h"

// The six ability minimums are written under the configuration's first six
// ability abbreviations and read from "Str", "Dex", "Con", "Int", "Wis", "Cha".
void WriteFeat(const FeatData& feat, xmlNs* ns, xmlNode* parent, bool subFile);
void ReadFeat(xmlDoc* doc, FeatData& feat, xmlNs* ns, xmlNode* element);
void WriteProfession(const Profession& profession, xmlNs* ns, xmlNode* parent, bool subFile);
void ReadProfession(xmlDoc* doc, Profession& profession, xmlNs* ns, xmlNode* element);
