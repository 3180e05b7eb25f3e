#include "xmldata/xml_attr.h"

#include <climits>
#include <cstdint>

#include "platform/text_codec.h"

int XmlAttrToInt(const char* text) {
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

bool XmlAttrToBool(const char* text) { return text && (*text == '1' || *text == 'Y' || *text == 'y'); }

bool XmlGetAttr(const xmlNode* element, std::string& out, const char* name) {
  out.clear();
  if (!element) return false;
  xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
  if (!value) return false;
  out = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return true;
}

std::string XmlNodeText(const xmlNode* element, std::size_t maxChars) {
  if (!element) return {};
  xmlChar* content = xmlNodeGetContent(element);
  if (!content) return {};
  std::string text(platform::Utf8Prefix(reinterpret_cast<const char*>(content), maxChars));
  xmlFree(content);
  return text;
}
