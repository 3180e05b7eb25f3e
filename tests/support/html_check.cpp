/*
 * Parses an HTML string with libxml2, with network access off, and counts every error the parser
 * reports through a structured-error callback that is removed again once parsing ends.
 */
#include "tests/support/html_check.h"

#include <libxml/HTMLparser.h>

HtmlReading ReadHtml(const std::string& html) {
  HtmlReading reading;
  xmlSetStructuredErrorFunc(&reading.errors, [](void* count, xmlErrorPtr) { ++*static_cast<int*>(count); });
  htmlDocPtr doc = htmlReadMemory(html.data(), static_cast<int>(html.size()), "export.html", "UTF-8", HTML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  // A page the parser cannot build at all counts as one more error and gives no text.
  if (!doc) {
    ++reading.errors;
    return reading;
  }
  if (xmlChar* content = xmlNodeGetContent(xmlDocGetRootElement(doc))) {
    reading.text = reinterpret_cast<const char*>(content);
    xmlFree(content);
  }
  xmlFreeDoc(doc);
  return reading;
}
