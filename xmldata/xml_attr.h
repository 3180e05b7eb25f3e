#pragma once
// Small attribute and text readers shared by every XML element reader.
#include <libxml/tree.h>

#include <cstddef>
#include <string>

// A text as libxml2's character type.
inline const xmlChar* XmlChars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// 0 for an empty text or one whose first character is neither a digit nor '-';
// otherwise the decimal number at the start of the text (the rest is ignored),
// held at the ends of the 32-bit range when it is larger.
int XmlAttrToInt(const char* text);
inline int XmlAttrToInt(const std::string& text) { return XmlAttrToInt(text.c_str()); }
// True when the text begins with '1', 'Y' or 'y'.
bool XmlAttrToBool(const char* text);
inline bool XmlAttrToBool(const std::string& text) { return XmlAttrToBool(text.c_str()); }

// The attribute's value in `out` and true; an empty `out` and false when absent.
bool XmlGetAttr(const xmlNode* element, std::string& out, const char* name);
// The text content of an element (empty for none), cut to `maxChars` characters.
std::string XmlNodeText(const xmlNode* element, std::size_t maxChars = std::string::npos);
