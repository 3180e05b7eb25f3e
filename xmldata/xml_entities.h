#pragma once
// Internal entities of a parsed document: how far they expand it, and its texts
// with the entities expanded in one pass. A document is never read with its
// entities substituted, so a small file could otherwise stand for a huge one.
#include <libxml/tree.h>

#include <cstddef>
#include <string>

// How large a document may become with its entities expanded: a few times the
// bytes it was parsed from, plus a little for small files.
std::size_t EntityExpansionLimit(std::size_t fileBytes);

// Whether the document's text, attribute values included, stays within `limit`
// bytes with every entity reference expanded. A reference cycle is never within.
// Documents without internal entities pass at once.
bool EntityExpansionWithin(xmlDoc* doc, std::size_t limit);

// The text of a node list as libxml2's attribute and text getters give it (text
// and CDATA content, entity references expanded), built in time linear in its length.
std::string XmlListText(const xmlNode* list);
