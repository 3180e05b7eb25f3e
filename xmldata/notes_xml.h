#pragma once
// The "Notes" element that every record with a notes tree shares (nested to any
// depth through sub-notes), and the form of the configuration's seven named
// note trees.
#include <libxml/tree.h>

#include <string_view>

#include "rules/notes.h"

// Appends a "Notes" element with one "Note" per note of the collection; returns
// the number of notes.
int WriteNotes(const RGDungeonNotes& notes, xmlNs* ns, xmlNode* parent);
// Appends a "Notes" element with the "Type" attribute (written even for an empty
// tree); bodies get their paragraph marks and LF line ends, and each note names
// its effective parent and group.
void WriteNamedNotes(std::string_view typeName, const RGDungeonNotes& notes, xmlNs* ns, xmlNode* parent);
// Adds every "Note" child of a "Notes" element of either form to the collection:
// under the note its effective parent names (searched through the whole tree),
// otherwise at the top unless a matching note is already there. Sub-notes nested
// deeper than kMaxNoteNesting are not read.
void ReadNotes(xmlDoc* doc, RGDungeonNotes& notes, xmlNs* ns, xmlNode* element);
// Fills one note from its "Note" element.
void ReadNote(xmlDoc* doc, RGDungeonNote& note, xmlNs* ns, xmlNode* element);

// The configuration's note trees by their "Type" names, in the order the main
// file writes them: "Credits", "GameRules", "Hazards", "CreatureNotes",
// "SpellNotes", "StatBlocks", "Tips".
inline constexpr std::string_view kNamedNoteTrees[] = {"Credits",    "GameRules",  "Hazards", "CreatureNotes",
                                                       "SpellNotes", "StatBlocks", "Tips"};
// gConfigData's tree of that "Type" name (exact); null for another name or no configuration.
RGDungeonNotes* NamedNotesTree(std::string_view typeName);
