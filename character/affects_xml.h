#pragma once
// The "Affect" element every XML document of the program shares, and the list
// elements holding it. The configuration document's operations of the same names
// forward here, as do RGAffect::WriteXml/ReadXml and RGAffects::WriteXml/ReadXml.
#include <libxml/tree.h>

#include "character/affects.h"

// Appends one "Affect" element in `ns` to `parent` and returns it.
xmlNode* WriteAffect(const RGAffect& affect, xmlNs* ns, xmlNode* parent);
// Appends an element of the given name (written even for an empty list) holding one
// "Affect" per affect; returns the number of affects.
int WriteAffectsAs(const RGAffects& affects, const char* elementName, xmlNs* ns, xmlNode* parent);
// The same as an "Affects" element.
int WriteAffects(const RGAffects& affects, xmlNs* ns, xmlNode* parent);
// The same as an "Affect-Choices" element (the affects a feat offers for choice).
int WriteAffectChoices(const RGAffects& affects, xmlNs* ns, xmlNode* parent);

// Appends one affect per "Affect" child of `list` that passes the namespace test,
// in document order; never empties the list first.
void ReadAffects(xmlDoc* doc, RGAffects& affects, xmlNs* ns, xmlNode* list);
// Fills one affect from an "Affect" element; what the element leaves out keeps its value.
// A type number outside the table reads as unset (-1).
void ReadAffect(xmlDoc* doc, RGAffect& affect, xmlNs* ns, xmlNode* element);
