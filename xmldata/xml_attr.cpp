#include "xmldata/xml_attr.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/text_codec.h"
#include "xmldata/load_report.h"
#include "xmldata/xml_entities.h"
#include "xmldata/xml_holders.h"

namespace {

// The last attributes and element texts read while a load report collects, so
// that a value found not to be a number can be told by its record and field.
// The number readers get only the text: they know it by the text itself.
struct AttributeRead {
  const xmlNode* element = nullptr;
  std::string name;  // empty for the element's own text
  std::string value;
};
constexpr std::size_t kRememberedReads = 8;

struct RecentReads {
  AttributeRead reads[kRememberedReads];
  std::size_t next = 0;
};

RecentReads& Recent() {
  thread_local RecentReads recent;
  return recent;
}

// Only a text short enough to be a number is worth remembering.
constexpr std::size_t kLongestNumberText = 40;

void Remember(const xmlNode* element, const char* name, const std::string& value) {
  if (value.size() > kLongestNumberText) return;
  RecentReads& recent = Recent();
  AttributeRead& read = recent.reads[recent.next];
  read.element = element;
  read.name = name ? name : "";
  read.value = value;
  recent.next = (recent.next + 1) % kRememberedReads;
}

// The latest remembered read of this text.
const AttributeRead* ReadOf(const char* text) {
  RecentReads& recent = Recent();
  for (std::size_t back = 1; back <= kRememberedReads; ++back) {
    const AttributeRead& read = recent.reads[(recent.next + kRememberedReads - back) % kRememberedReads];
    if (read.element && read.value == text) return &read;
  }
  return nullptr;
}

// A whole decimal number within the range: an optional '-', digits, and
// nothing but line ends or blanks after them.
bool IsWholeNumber(const char* text, std::int64_t lowest, std::int64_t highest) {
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  if (!(*p >= '0' && *p <= '9')) return false;
  std::int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    const int digit = *p - '0';
    if (value > (INT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  if (*p) return false;
  if (negative) value = -value;
  return value >= lowest && value <= highest;
}

// While a report collects, a remembered value that is not a whole number is
// noted with what it reads as.
void NoteIfNotNumber(const char* text, std::int64_t lowest, std::int64_t highest, std::int64_t readAs) {
  if (!text || !*text || !LoadReport::Collecting() || IsWholeNumber(text, lowest, highest)) return;
  const AttributeRead* read = ReadOf(text);
  if (!read) return;
  LoadReport::NoteValue(read->element, read->name.empty() ? nullptr : read->name.c_str(), text, readAs);
}

int ReadInt(const char* text) {
  if (!text || !((*text >= '0' && *text <= '9') || *text == '-')) return 0;
  bool negative = *text == '-';
  if (negative) ++text;
  std::int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::int64_t ReadInt64(const std::string& text) {
  if (!IsXmlNumberText(text)) return 0;
  const bool negative = text[0] == '-';
  // Accumulated as a negative number so that the smallest value fits too.
  std::int64_t value = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    if (value < (INT64_MIN + digit) / 10) {
      value = INT64_MIN;
      break;
    }
    value = value * 10 - digit;
  }
  if (negative) return value;
  return value == INT64_MIN ? INT64_MAX : -value;
}

}  // namespace

void xmldata_detail::ForgetRecentAttributeReads() {
  RecentReads& recent = Recent();
  for (AttributeRead& read : recent.reads) read.element = nullptr;
}

int XmlAttrToInt(const char* text) {
  const int value = ReadInt(text);
  NoteIfNotNumber(text, INT_MIN, INT_MAX, value);
  return value;
}

std::int64_t XmlAttrToInt64(const std::string& text) {
  const std::int64_t value = ReadInt64(text);
  NoteIfNotNumber(text.c_str(), INT64_MIN, INT64_MAX, value);
  return value;
}

bool XmlAttrToBool(const char* text) { return text && (*text == '1' || *text == 'Y' || *text == 'y'); }

bool IsXmlNumberText(const std::string& text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-');
}

bool XmlGetAttr(const xmlNode* element, std::string& out, const char* name) {
  out.clear();
  if (!element) return false;
  // As xmlGetProp, but with entity references expanded in one pass: its
  // concatenation grows quadratic with the number of references.
  const xmlAttr* attr = xmlHasProp(element, XmlChars(name));
  if (!attr) return false;
  if (attr->type == XML_ATTRIBUTE_DECL) {
    const xmlChar* fallback = reinterpret_cast<const xmlAttribute*>(attr)->defaultValue;
    if (fallback) out = reinterpret_cast<const char*>(fallback);
    return true;
  }
  out = XmlListText(attr->children);
  if (LoadReport::Collecting()) Remember(element, name, out);
  return true;
}

bool XmlGetNonEmptyAttr(const xmlNode* element, std::string& out, const char* name) {
  return XmlGetAttr(element, out, name) && !out.empty();
}

std::string XmlNodeText(const xmlNode* element, std::size_t maxChars) {
  if (!element) return {};
  XmlCharsPtr content(xmlNodeGetContent(element));
  if (!content) return {};
  std::string text(platform::Utf8Prefix(reinterpret_cast<const char*>(content.get()), maxChars));
  if (LoadReport::Collecting()) Remember(element, nullptr, text);
  return text;
}

bool XmlNameIs(const xmlNode* node, const char* name) {
  return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, XmlChars(name)) == 0;
}

void XmlSetText(xmlNode* element, const char* name, const std::string& value) {
  xmlSetProp(element, XmlChars(name), XmlChars(value.c_str()));
}

void XmlSetInt(xmlNode* element, const char* name, std::int64_t value) {
  XmlSetText(element, name, std::to_string(value));
}

void XmlSetOrdinal(xmlNode* element, const char* name, int position) {
  XmlSetInt(element, name, static_cast<std::int64_t>(position) + 1);
}

void XmlReadOrdinalAttr(const xmlNode* element, const char* name, int& field) {
  std::string value;
  if (!XmlGetNonEmptyAttr(element, value, name)) return;
  field = static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(XmlAttrToInt(value)) - 1, INT_MIN));
}

void XmlSetYesNo(xmlNode* element, const char* name, bool value) {
  xmlSetProp(element, XmlChars(name), XmlChars(value ? "Yes" : "No"));
}

xmlNode* XmlAddTextChild(xmlNode* parent, xmlNs* ns, const char* name, const std::string& text) {
  return xmlNewTextChild(parent, ns, XmlChars(name), XmlChars(text.c_str()));
}

xmlNode* XmlAddChild(xmlNode* parent, xmlNs* ns, const char* name) {
  xmlNode* node = xmlNewNode(ns, XmlChars(name));
  xmlAddChild(parent, node);
  return node;
}

void XmlReadIntAttr(const xmlNode* element, const char* name, int& field) {
  std::string value;
  if (XmlGetAttr(element, value, name)) field = XmlAttrToInt(value);
}

void XmlReadNonEmptyIntAttr(const xmlNode* element, const char* name, int& field) {
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, name)) field = XmlAttrToInt(value);
}
