/*
 * Writes and reads the configuration's magic item tables. Each table becomes a "Magic-Table"
 * element holding one "Magic-Roll" per entry, written either in place or through WriteItemSubFile
 * into a sub-file of its own. An entry's numbers are attributes, while notes, affects and criteria
 * are child elements written only when they hold something. Reading resolves the object name
 * against the configuration and adds each roll to the table.
 */
#include "xmldata/magic_tables_xml.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "character/affects_xml.h"
#include "xmldata/notes_xml.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// Whether the object an entry names is one of the configuration's, found once
// per name: a table's entries name the same few objects (most of them none),
// and each finding walks every object of the configuration.
class KnownObjects {
 public:
  // try_emplace stores false first, so GetObjectIndex runs only when a name is first seen. Later
  // entries with the same name reuse the stored answer.
  bool Has(const RGMagicSpecial& entry) {
    auto [it, added] = known_.try_emplace(entry.objectName, false);
    if (added) it->second = entry.GetObjectIndex() >= 0;
    return it->second;
  }

 private:
  std::unordered_map<std::string, bool> known_;
};

void AppendRoll(const RGMagicSpecial& entry, KnownObjects& objects, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Magic-Roll");
  XmlSetText(node, "Name", entry.name);
  XmlSetInt(node, "Type", entry.kind);
  XmlSetInt(node, "Bonus", entry.bonus);
  XmlSetInt(node, "Minor", entry.minor);
  XmlSetInt(node, "Medium", entry.medium);
  XmlSetInt(node, "Major", entry.major);
  XmlSetInt(node, "Cost", entry.cost);
  XmlSetInt(node, "CasterLevel", entry.casterLevel);
  XmlSetInt(node, "RollAgain", entry.rollAgain);
  XmlSetInt(node, "Num-Dice", entry.numDice);
  XmlSetInt(node, "Num-Sides", entry.numSides);
  XmlSetInt(node, "Dice-Mod", entry.diceMod);
  // A name the configuration has no object for is written as "None", so it does not survive a
  // save.
  XmlSetText(node, "Object", objects.Has(entry) ? entry.objectName : std::string("None"));
  // Default notes are not written, which leaves them to the entry itself when the file is read
  // back.
  if (!entry.notes.Empty() && !entry.HasDefaultNotes()) WriteNotes(entry.notes, ns, node);
  if (!entry.affects.Empty()) WriteAffects(entry.affects, ns, node);
  // No Criteria element is written when the flags are zero, so the search string is dropped as
  // well. The flags are written as a signed 32-bit number, and ReadMagicRoll casts them back to
  // unsigned.
  if (entry.criteriaFlags != 0) {
    xmlNode* criteria = XmlAddChild(node, ns, "Criteria");
    XmlSetInt(criteria, "Flags", static_cast<std::int32_t>(entry.criteriaFlags));
    XmlSetText(criteria, "Search-String", entry.searchString);
  }
}

void AppendTableElement(const RGMagicSpecials& table, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Magic-Table");
  XmlSetText(node, "Name", table.name);
  XmlSetInt(node, "Type", table.kind);
  XmlSetInt(node, "Dice", table.dieSides);
  // One cache per table, shared by all its entries.
  KnownObjects objects;
  for (const RGMagicSpecial& entry : table.Entries) AppendRoll(entry, objects, ns, node);
}

}  // namespace

void WriteMagicRoll(const RGMagicSpecial& entry, xmlNs* ns, xmlNode* parent) {
  // A single roll gets a cache of its own, so its object is looked up once.
  KnownObjects objects;
  AppendRoll(entry, objects, ns, parent);
}

void ReadMagicRoll(xmlDoc* doc, RGMagicSpecial& entry, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // A missing attribute leaves the entry's existing name.
  if (XmlGetAttr(element, value, "Name")) entry.name = value;
  XmlReadIntAttr(element, "Type", entry.kind);
  XmlReadIntAttr(element, "Bonus", entry.bonus);
  XmlReadIntAttr(element, "Minor", entry.minor);
  XmlReadIntAttr(element, "Medium", entry.medium);
  XmlReadIntAttr(element, "Major", entry.major);
  XmlReadIntAttr(element, "Cost", entry.cost);
  XmlReadIntAttr(element, "CasterLevel", entry.casterLevel);
  XmlReadIntAttr(element, "RollAgain", entry.rollAgain);
  XmlReadIntAttr(element, "Num-Dice", entry.numDice);
  XmlReadIntAttr(element, "Num-Sides", entry.numSides);
  XmlReadIntAttr(element, "Dice-Mod", entry.diceMod);
  if (XmlGetAttr(element, value, "Object")) {
    entry.SetObjectName(value);
    // The index is the one found for the name just set; the writer's check treats a negative index
    // as no such object.
    entry.SetObject(entry.GetObjectIndex());
  }
  for (xmlNode* child = element->children; child; child = child->next) {
    // Text, comments and elements outside the schema namespace are skipped.
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Affects")) {
      ReadAffects(doc, entry.affects, ns, child);
    } else if (XmlNameIs(child, "Notes")) {
      ReadNotes(doc, entry.notes, ns, child);
    } else if (XmlNameIs(child, "Criteria")) {
      if (XmlGetAttr(child, value, "Flags")) entry.criteriaFlags = static_cast<std::uint32_t>(XmlAttrToInt(value));
      if (XmlGetAttr(child, value, "Search-String")) entry.searchString = value;
    }
  }
}

void WriteMagicTable(const RGMagicSpecials& table, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendTableElement(table, ns, parent);
    return;
  }
  // The lambda builds the same element as the in-place case, in the sub-file's root and with that
  // file's namespace.
  WriteItemSubFile(parent, "Tables", "MagicTable", table.name, &table, true,
                   [&table](xmlNs* fileNs, xmlNode* root) { AppendTableElement(table, fileNs, root); });
}

void ReadMagicTable(xmlDoc* doc, RGMagicSpecials& table, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Name")) table.name = value;
  XmlReadIntAttr(element, "Type", table.kind);
  XmlReadIntAttr(element, "Dice", table.dieSides);
  for (xmlNode* child = element->children; child; child = child->next) {
    // Anything other than a Magic-Roll element in the schema namespace is skipped.
    if (!IsSchemaElement(child, "Magic-Roll", ns)) continue;
    RGMagicSpecial entry;
    ReadMagicRoll(doc, entry, ns, child);
    // Entries are added to what the table already holds; nothing is cleared first.
    table.Add(std::move(entry));
  }
}
