#pragma once
// XPath queries in the program's namespace. Names taken from data go into a query
// only as literals made by XPathLiteral, so no name can change the query.
#include <libxml/tree.h>

#include <string>
#include <string_view>
#include <vector>

// The text as an XPath string literal: in single quotes, in double quotes when it
// holds a single quote, and as a concat() of pieces when it holds both.
std::string XPathLiteral(std::string_view text);

// The nodes the expression selects, in document order, with the prefix "vmxml"
// bound to the schema namespace; empty when the document has no root, the
// expression fails or does not give a node set.
std::vector<xmlNode*> XPathNodes(xmlDoc* doc, const std::string& expression);
xmlNode* XPathFirstNode(xmlDoc* doc, const std::string& expression);
xmlNode* XPathLastNode(xmlDoc* doc, const std::string& expression);
