#pragma once
// The record elements that encounters, dungeon rooms, campaigns and characters
// share: "Monster" (one monster line of an encounter), "Magic-Item" and
// "Treasure" (purses and magic items).
#include <libxml/tree.h>

#include "creatures/encounters.h"
#include "generators/magic_items.h"
#include "generators/treasure.h"

// "Monster" with the line's name (cut to 127 characters), challenge rating as
// text, dice and number. While a creature database is loaded and knows the
// creature with statistics, one "Hit-Points" per monster appearing follows (the
// line's kept hit points, rolled for the monsters that have none yet), and with
// `rolled` also the creature's own element; writing makes that creature the
// database's current one. Otherwise (the creature file not read yet, or without
// the creature) the line's stored hit points and, with `rolled`, the creature
// element it was read with are written as they were read.
void WriteMonster(const MonsterData& monster, xmlNs* ns, xmlNode* parent, bool rolled);
// Fills the line from the attributes present; a challenge rating that is no
// rating keeps the caller's default. The stored hit points are kept with the
// line, and the stored creature element as it stands, to be written back while
// the creature file does not hold the creature (the database is its home).
void ReadMonster(xmlDoc* doc, MonsterData& monster, xmlNs* ns, xmlNode* element);

// "Magic-Item" with its attributes, one "Special" per special ability and
// "Affects" when it has any.
void WriteMagicItem(const RGMagicItem& item, xmlNs* ns, xmlNode* parent);
// The base object is found by name among the configuration's objects; "Worth"
// and "Display" are derived and not read.
void ReadMagicItem(xmlDoc* doc, RGMagicItem& item, xmlNs* ns, xmlNode* element);

// "Treasure" with its settings, the purses that hold coins ("Coins", "Gems",
// "Artwork", "Mundane") and one "Magic-Item" per item.
void WriteTreasure(const RGTreasure& treasure, xmlNs* ns, xmlNode* parent);
// Purses are read by their labels (ignoring case); items read are appended.
void ReadTreasure(xmlDoc* doc, RGTreasure& treasure, xmlNs* ns, xmlNode* element);
