/*
 * Decides which elements the readers accept as schema or XInclude elements, finds those
 * namespaces' declarations in scope at a document's root, and builds new roots that declare them.
 * The acceptance test is loose: an element with no namespace always passes, and an element whose
 * prefix matches the schema declaration's prefix passes whatever URI that prefix is bound to.
 */
#include "xmldata/xml_namespace.h"

#include <string_view>

#include "platform/case_fold.h"
#include "xmldata/xml_attr.h"

namespace {
std::string_view PrefixOf(const xmlNs* ns) {
  return ns->prefix ? std::string_view(reinterpret_cast<const char*>(ns->prefix)) : std::string_view();
}
}  // namespace

bool IsInSchemaNamespace(const xmlNode* element, const xmlNs* ns) {
  if (!element || !element->ns) return true;
  if (!ns) return false;
  if (element->ns == ns) return true;
  // Example: an element written "VMXML:item" and bound to some other URI still passes against the
  // "vmxml" declaration; two missing prefixes compare equal as empty views.
  return platform::EqualsNoCase(PrefixOf(element->ns), PrefixOf(ns));
}

bool IsSchemaElement(const xmlNode* node, const char* name, const xmlNs* ns) {
  return XmlNameIs(node, name) && IsInSchemaNamespace(node, ns);
}

xmlNs* FindSchemaNamespace(xmlDoc* doc) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  return root ? xmlSearchNsByHref(doc, root, XmlChars(kSchemaNamespaceUri)) : nullptr;
}

xmlNs* FindXIncludeNamespace(xmlDoc* doc) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  return root ? xmlSearchNsByHref(doc, root, XmlChars(kXIncludeNamespaceUri)) : nullptr;
}

bool IsIncludeElement(const xmlNode* node, const xmlNs* xi) {
  if (!node || node->type != XML_ELEMENT_NODE || !XmlNameIs(node, "include")) return false;
  if (IsInSchemaNamespace(node, xi)) return true;
  return node->ns && node->ns->href &&
         std::string_view(reinterpret_cast<const char*>(node->ns->href)) == kXIncludeNamespaceUri;
}

xmlNode* NewSchemaRoot(xmlDoc* doc, const char* name, bool withXInclude, xmlNs** ns) {
  xmlNode* root = xmlNewNode(nullptr, XmlChars(name));
  xmlNs* schema = xmlNewNs(root, XmlChars(kSchemaNamespaceUri), XmlChars(kSchemaPrefix));
  xmlSetNs(root, schema);
  if (withXInclude) xmlNewNs(root, XmlChars(kXIncludeNamespaceUri), XmlChars(kXIncludePrefix));
  xmlDocSetRootElement(doc, root);
  if (ns) *ns = schema;
  return root;
}
