#pragma once
// The "Requirements"/"Requirement" elements: the prerequisites of skills,
// classes, feats and professions.
#include <libxml/tree.h>

#include "rules/requirements.h"

// Appends a "Requirements" element with one "Requirement" per requirement;
// returns the number of requirements.
int WriteRequirements(const CharacterRequirements& requirements, xmlNs* ns, xmlNode* parent);
// Appends one requirement per "Requirement" child in the namespace; never empties the list.
void ReadRequirements(xmlDoc* doc, CharacterRequirements& requirements, xmlNs* ns, xmlNode* element);
// Fills one requirement. A type code that names no requirement kind reads as
// kReqNone; "Not" sets the negation only when it begins with 'Y' or 'y'.
void ReadRequirement(xmlDoc* doc, CharacterRequirement& requirement, xmlNs* ns, xmlNode* element);
