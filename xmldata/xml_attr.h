#pragma once
// Small attribute and text readers and writers shared by every XML element reader
// and writer.
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <string>

// A text as libxml2's character type.
inline const xmlChar* XmlChars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// 0 for an empty text or one whose first character is neither a digit nor '-';
// otherwise the decimal number at the start of the text (the rest is ignored),
// held at the ends of the 32-bit range when it is larger.
int XmlAttrToInt(const char* text);
inline int XmlAttrToInt(const std::string& text) { return XmlAttrToInt(text.c_str()); }
// The same held at the ends of the 64-bit range (time stamps).
std::int64_t XmlAttrToInt64(const std::string& text);
// True when the text begins with '1', 'Y' or 'y'.
bool XmlAttrToBool(const char* text);
inline bool XmlAttrToBool(const std::string& text) { return XmlAttrToBool(text.c_str()); }
// Whether the text begins with a decimal digit or '-', the texts a number is read from.
bool IsXmlNumberText(const std::string& text);

// The attribute's value in `out` and true; an empty `out` and false when absent.
bool XmlGetAttr(const xmlNode* element, std::string& out, const char* name);
// The attribute's value when it is present and not empty.
bool XmlGetNonEmptyAttr(const xmlNode* element, std::string& out, const char* name);
// Sets the field from the attribute when the element has it; leaves it alone otherwise.
void XmlReadIntAttr(const xmlNode* element, const char* name, int& field);
// The same, where an empty attribute also leaves the field alone.
void XmlReadNonEmptyIntAttr(const xmlNode* element, const char* name, int& field);
// A position counted from 0 that the file shows counted from 1 (a room's or an
// encounter's "Number"): the field becomes the attribute's value less one when
// the attribute is present and not empty.
void XmlReadOrdinalAttr(const xmlNode* element, const char* name, int& field);
// The text content of an element (empty for none), cut to `maxChars` characters.
std::string XmlNodeText(const xmlNode* element, std::size_t maxChars = std::string::npos);

// Whether the node is an element of exactly that name.
bool XmlNameIs(const xmlNode* node, const char* name);

// Attribute writers: texts as held, numbers in decimal, flags as "Yes"/"No".
void XmlSetText(xmlNode* element, const char* name, const std::string& value);
void XmlSetInt(xmlNode* element, const char* name, std::int64_t value);
void XmlSetYesNo(xmlNode* element, const char* name, bool value);
// A position counted from 0, written counted from 1.
void XmlSetOrdinal(xmlNode* element, const char* name, int position);
// Appends a child element in `ns` whose text is `text` (escaped as needed); returns it.
xmlNode* XmlAddTextChild(xmlNode* parent, xmlNs* ns, const char* name, const std::string& text);
// Appends an empty child element in `ns`; returns it.
xmlNode* XmlAddChild(xmlNode* parent, xmlNs* ns, const char* name);
