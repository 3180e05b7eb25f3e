#pragma once
// Attribute and child tests shared by the generators' XML readers.
#include <libxml/tree.h>

#include <string>

#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

// A child of that name that passes the namespace test; with no namespace
// expected, every child of that name.
inline bool IsWantedChild(const xmlNode* node, const char* name, const xmlNs* ns) {
  return ns ? IsSchemaElement(node, name, ns) : XmlNameIs(node, name);
}

// A number attribute changes the field only when its text is not empty.
inline void ReadIntAttr(const xmlNode* element, const char* name, int& field) {
  std::string text;
  if (XmlGetNonEmptyAttr(element, text, name)) field = XmlAttrToInt(text);
}

// A text attribute changes the field only when it is not empty.
inline void ReadTextAttr(const xmlNode* element, const char* name, std::string& field) {
  std::string text;
  if (XmlGetNonEmptyAttr(element, text, name)) field = std::move(text);
}
