#pragma once
// The "Object" element: weapons, armour, shields, clothing and gear of the
// configuration (each in a sub-file of its own when asked) and of characters.
#include <libxml/tree.h>

#include "rules/object_data.h"

// The second head of a double weapon, which shares the first head's name, goes
// to a sub-file of its own ("...Alt.xml").
void WriteObject(const Obj_Data& object, xmlNs* ns, xmlNode* parent, bool subFile);
// The kind is that of the last kind element; an unknown size name reads as -1.
void ReadObject(xmlDoc* doc, Obj_Data& object, xmlNs* ns, xmlNode* element);
// The children of "Weapon", and the "Other" child of "Armor" or "Shield".
void ReadWeaponStats(xmlDoc* doc, Obj_Data& object, xmlNs* ns, xmlNode* element);
void ReadArmorStats(xmlDoc* doc, Obj_Data& object, xmlNs* ns, xmlNode* element);
