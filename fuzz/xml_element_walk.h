#pragma once
// Walks the elements of a fuzzed document without recursion, at most 20,000 of
// them. `read` answers whether it took an element; the children of a taken
// element are left to its reader, as in a document.
#include <cstddef>
#include <vector>

#include <libxml/tree.h>

template <class Read>
void WalkElements(xmlDoc* doc, Read&& read) {
  std::vector<xmlNode*> pending{xmlDocGetRootElement(doc)};
  std::size_t visited = 0;
  while (!pending.empty() && visited++ < 20000) {
    xmlNode* node = pending.back();
    pending.pop_back();
    if (!node || read(node)) continue;
    for (xmlNode* child = node->children; child; child = child->next)
      if (child->type == XML_ELEMENT_NODE) pending.push_back(child);
  }
}
