#pragma once
// The configuration's plain text lists: languages, exclusive languages and
// damage categories, one text child per entry.
#include <libxml/tree.h>

#include "rules/rg_strings.h"

// A container element of the given name ("Languages", "Exclusive-Languages")
// with one "Language" per entry; returns the number of entries.
int WriteLanguages(const RGStrings& list, const char* elementName, xmlNs* ns, xmlNode* parent);
// The same with "Damage-Category" children.
int WriteDamageCategories(const RGStrings& list, const char* elementName, xmlNs* ns, xmlNode* parent);
// Appends each child's text that the list does not hold yet (ignoring case).
void ReadLanguages(xmlDoc* doc, RGStrings& list, xmlNs* ns, xmlNode* element);
void ReadDamageCategories(xmlDoc* doc, RGStrings& list, xmlNs* ns, xmlNode* element);
