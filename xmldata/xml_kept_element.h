#pragma once
// An element a reader keeps without interpreting it, so that a save writes it
// back as the file held it: kept as text that parses by itself, put back into
// another document with its names in the namespaces declared there.
#include <libxml/tree.h>

#include <string>
#include <string_view>

// The element, deep, as text; empty for none.
std::string XmlKeptElementText(const xmlNode* element);
// Appends the element kept so to `parent`; null (nothing appended) when the
// text holds no element.
xmlNode* XmlAddKeptElement(xmlNode* parent, std::string_view kept);
