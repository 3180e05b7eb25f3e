#include "xmldata/xml_kept_element.h"

#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_holders.h"

namespace {

constexpr char kHolder[] = "Kept";

// The first element child of the node; null when none.
xmlNode* FirstElementChild(xmlNode* node) {
  for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) return child;
  return nullptr;
}

// A deep copy of the element for `parent` in `to`; its names take the
// declarations in scope at `parent` rather than repeating them.
xmlNode* CopyUnder(xmlNode* element, xmlDoc* to, xmlNode* parent) {
  xmlNode* copy = nullptr;
  if (xmlDOMWrapCloneNode(nullptr, element->doc, element, &copy, to, parent, 1, 0) != 0) {
    if (copy) xmlFreeNode(copy);
    return nullptr;
  }
  return copy;
}

}  // namespace

std::string XmlKeptElementText(const xmlNode* element) {
  if (!element || element->type != XML_ELEMENT_NODE) return {};
  // The element stands inside a holder that declares its namespace, so that
  // putting it back declares nothing again.
  XmlDocPtr alone(xmlNewDoc(XmlChars("1.0")));
  xmlNode* holder = xmlNewDocNode(alone.get(), nullptr, XmlChars(kHolder), nullptr);
  xmlDocSetRootElement(alone.get(), holder);
  if (element->ns) xmlSetNs(holder, xmlNewNs(holder, element->ns->href, element->ns->prefix));
  xmlNode* copy = CopyUnder(const_cast<xmlNode*>(element), alone.get(), holder);
  if (!copy) return {};
  xmlAddChild(holder, copy);
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(alone.get(), &text, &size, "UTF-8");
  const XmlCharsPtr owned(text);
  if (!owned || size <= 0) return {};
  return std::string(reinterpret_cast<const char*>(owned.get()), static_cast<std::size_t>(size));
}

xmlNode* XmlAddKeptElement(xmlNode* parent, std::string_view kept) {
  if (!parent || kept.empty()) return nullptr;
  const XmlParseResult parsed = ParseXmlMemory(kept);
  xmlNode* element = parsed.doc ? FirstElementChild(xmlDocGetRootElement(parsed.doc.get())) : nullptr;
  xmlNode* copy = element ? CopyUnder(element, parent->doc, parent) : nullptr;
  return copy ? xmlAddChild(parent, copy) : nullptr;
}
