/*
 * Both public writers and both readers differ only in the child element's name, which they hand to
 * two shared helpers. Writing puts every entry under one new container element. Reading merges the
 * matching children into a list the caller already holds.
 */
#include "xmldata/text_lists_xml.h"

#include <string>

#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// Every entry is written, duplicates included, and the returned count is the size of the list.
int WriteTexts(const RGStrings& list, const char* elementName, const char* childName, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, elementName);
  for (const std::string& entry : list) XmlAddTextChild(node, ns, childName, entry);
  return list.Count();
}

void ReadTexts(RGStrings& list, const char* childName, xmlNs* ns, xmlNode* element) {
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, childName, ns)) continue;
    std::string text = XmlNodeText(child);
    // A text that appears twice within the same element is kept once.
    if (!list.Find(text)) list.Add(std::move(text));
  }
}

}  // namespace

int WriteLanguages(const RGStrings& list, const char* elementName, xmlNs* ns, xmlNode* parent) {
  return WriteTexts(list, elementName, "Language", ns, parent);
}

int WriteDamageCategories(const RGStrings& list, const char* elementName, xmlNs* ns, xmlNode* parent) {
  return WriteTexts(list, elementName, "Damage-Category", ns, parent);
}

void ReadLanguages(xmlDoc*, RGStrings& list, xmlNs* ns, xmlNode* element) { ReadTexts(list, "Language", ns, element); }

void ReadDamageCategories(xmlDoc*, RGStrings& list, xmlNs* ns, xmlNode* element) {
  ReadTexts(list, "Damage-Category", ns, element);
}
