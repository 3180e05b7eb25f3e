/*
 * Writes character collections as nested XML and reads them back: a collection holds lists, and a
 * list holds its name, folder, notes and items. Writing an item loads the file it names through
 * gXmlConfig. When that file classifies as a character document, the taken document goes to the
 * writer installed by SetListItemCharacterWriter. Reading appends a list or item only when its
 * name is not present yet.
 */
#include "xmldata/character_lists_xml.h"

#include <string>
#include <utility>

#include "xmldata/notes_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_namespace.h"

namespace {

// A function-local static, built on first use; it stays an empty std::function until a writer is
// set.
ListItemCharacterWriter& CharacterWriter() {
  static ListItemCharacterWriter writer;
  return writer;
}

}  // namespace

// Replaces any writer set before; an empty function stops characters from being embedded.
void SetListItemCharacterWriter(ListItemCharacterWriter writer) { CharacterWriter() = std::move(writer); }

int WriteCharacterCollection(const RGCharListCollection& collection, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Character-Collection");
  for (const RGCharList& list : collection.lists) WriteCharacterList(list, ns, node);
  return collection.Count();
}

int WriteCharacterList(const RGCharList& list, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Character-List");
  XmlSetText(node, "Name", list.name);
  XmlSetText(node, "FilePath", list.folder);
  WriteNotes(list.notes, ns, node);
  for (const RGCharListItem& item : list.entries) WriteCharListItem(item, ns, node);
  return list.Count();
}

void WriteCharListItem(const RGCharListItem& item, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "List-Item");
  XmlSetText(node, "Name", item.name);
  XmlSetText(node, "FileName", item.path);
  // An item without a path gets no embedded character, and gXmlConfig is left untouched.
  if (item.path.empty()) return;
  // Any kind other than kXmlCharacter leaves the item with its name and file only.
  if (gXmlConfig.LoadAndClassify(item.FilePath().string()) != kXmlCharacter) return;
  // TakeDocument runs only when a writer is set, and the writer receives the document.
  if (const ListItemCharacterWriter& writer = CharacterWriter()) writer(gXmlConfig.TakeDocument(), ns, node);
}

void ReadCharacterCollection(xmlDoc* doc, RGCharListCollection& collection, xmlNs* ns, xmlNode* element) {
  // A null element reads nothing; children other than "Character-List" in the schema namespace are
  // skipped.
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Character-List", ns)) continue;
    RGCharList list;
    ReadCharacterList(doc, list, ns, child);
    // Example: two lists named "Party" in one file keep the first one read, and the second is
    // dropped.
    if (collection.FindList(list.name) < 0) collection.AppendList(std::move(list));
  }
}

void ReadCharacterList(xmlDoc* doc, RGCharList& list, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Name")) list.name = value;
  if (XmlGetAttr(element, value, "FilePath")) list.folder = value;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsSchemaElement(child, "List-Item", ns)) {
      RGCharListItem item;
      ReadCharListItem(doc, item, ns, child);
      // The same first-wins rule applies to items, keyed on the item name.
      if (list.FindEntry(item.name) < 0) list.AppendEntry(std::move(item));
    } else if (IsSchemaElement(child, "Notes", ns)) {
      ReadNotes(doc, list.notes, ns, child);
    }
  }
}

// Only the two attributes are read, and each absent one leaves its field unchanged.
void ReadCharListItem(xmlDoc*, RGCharListItem& item, xmlNs*, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Name")) item.name = value;
  if (XmlGetAttr(element, value, "FileName")) item.path = value;
}
