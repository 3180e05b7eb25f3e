/*
 * Turns arbitrary text into XPath string literals and runs queries against a document, returning
 * the selected nodes in document order. XPathNodes does all the evaluation. The first and last
 * helpers take the two ends of its sorted list, so they give the earliest and latest match in the
 * document, not in the order the expression names them.
 */
#include "xmldata/xml_xpath.h"

#include <libxml/xpathInternals.h>

#include "xmldata/xml_attr.h"
#include "xmldata/xml_holders.h"
#include "xmldata/xml_namespace.h"

namespace {

// Wraps the text in the quote as it stands, with no escaping; callers pass only text that does not
// hold that quote.
std::string Quoted(char quote, std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += quote;
  out.append(text);
  out += quote;
  return out;
}

}  // namespace

std::string XPathLiteral(std::string_view text) {
  if (text.find('\'') == std::string_view::npos) return Quoted('\'', text);
  if (text.find('"') == std::string_view::npos) return Quoted('"', text);
  // Both quotes: runs without a single quote in single quotes, each single quote in double quotes.
  std::string out = "concat(";
  std::size_t start = 0;
  bool first = true;
  // Example: it's "x" becomes concat('it',"'",'s "x"',''). A text ending in a single quote leaves
  // start at its size, where the empty run adds nothing and the loop ends.
  while (start <= text.size()) {
    std::size_t quote = text.find('\'', start);
    std::string_view run = text.substr(start, quote == std::string_view::npos ? std::string_view::npos : quote - start);
    if (!run.empty()) {
      if (!first) out += ",";
      out += Quoted('\'', run);
      first = false;
    }
    if (quote == std::string_view::npos) break;
    if (!first) out += ",";
    out += "\"'\"";
    first = false;
    start = quote + 1;
  }
  // concat() needs two arguments; an empty text adds nothing.
  out += ",'')";
  return out;
}

std::vector<xmlNode*> XPathNodes(xmlDoc* doc, const std::string& expression) {
  std::vector<xmlNode*> nodes;
  if (!doc || !xmlDocGetRootElement(doc)) return nodes;
  XPathContextPtr context(xmlXPathNewContext(doc));
  if (!context) return nodes;
  context->error = [](void*, xmlError*) {};  // a bad expression simply selects nothing
  xmlXPathRegisterNs(context.get(), XmlChars(kSchemaPrefix), XmlChars(kSchemaNamespaceUri));
  XPathObjectPtr result(xmlXPathEvalExpression(XmlChars(expression.c_str()), context.get()));
  if (!result || result->type != XPATH_NODESET || !result->nodesetval) return nodes;
  xmlNodeSet* set = result->nodesetval;
  // Evaluation need not return document order; sorting makes the front and back the first and last
  // nodes in the document.
  xmlXPathNodeSetSort(set);
  nodes.reserve(static_cast<std::size_t>(set->nodeNr));
  for (int i = 0; i < set->nodeNr; ++i) nodes.push_back(set->nodeTab[i]);
  return nodes;
}

xmlNode* XPathFirstNode(xmlDoc* doc, const std::string& expression) {
  std::vector<xmlNode*> nodes = XPathNodes(doc, expression);
  return nodes.empty() ? nullptr : nodes.front();
}

xmlNode* XPathLastNode(xmlDoc* doc, const std::string& expression) {
  std::vector<xmlNode*> nodes = XPathNodes(doc, expression);
  return nodes.empty() ? nullptr : nodes.back();
}
