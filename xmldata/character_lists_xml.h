#pragma once
// Character lists as XML: a "Character-Collection" of "Character-List"
// elements, each with its notes and one "List-Item" per character reference.
// Campaigns and encounters keep the characters that belong to them this way.
#include <libxml/tree.h>

#include <functional>

#include "chargen/character_lists.h"
#include "xmldata/xml_holders.h"

// Appends the character of a character document under a list item; it takes
// the document over. Set by the character documents; while none is set, items
// are written with their name and file only.
using ListItemCharacterWriter = std::function<void(XmlDocPtr characterDoc, xmlNs* ns, xmlNode* item)>;
void SetListItemCharacterWriter(ListItemCharacterWriter writer);

// Each returns the number of lists or items written.
int WriteCharacterCollection(const RGCharListCollection& collection, xmlNs* ns, xmlNode* parent);
int WriteCharacterList(const RGCharList& list, xmlNs* ns, xmlNode* parent);
// "List-Item" with "Name" and "FileName"; when the file is a character document,
// the character follows as its child. Classifying the file replaces the
// document in gXmlConfig's slot.
void WriteCharListItem(const RGCharListItem& item, xmlNs* ns, xmlNode* parent);

// Appends the lists whose names the collection lacks (ignoring case); an empty
// name never matches. Appended lists and items belong to their new owners.
void ReadCharacterCollection(xmlDoc* doc, RGCharListCollection& collection, xmlNs* ns, xmlNode* element);
// Name, folder, notes, and the items whose names the list lacks.
void ReadCharacterList(xmlDoc* doc, RGCharList& list, xmlNs* ns, xmlNode* element);
void ReadCharListItem(xmlDoc* doc, RGCharListItem& item, xmlNs* ns, xmlNode* element);
